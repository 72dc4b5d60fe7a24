/*
 * Tests the main menu, frmAvvio. It opens maximised and hidden and stays on the screen when shown
 * again. Its tiles are enabled only for modules that TfrmAvvio::moduleWindows supplies a window
 * for, and clicking a tile or pressing a key on it shows that window and hides the menu.
 * ModuleInBuild swaps one entry of that table for a test and restores it in its destructor. The
 * guide, information and credits icons open modal dialogs owned by the menu, and closing the menu
 * or its exit icon ends the program.
 */
#include "platform/link.h"
#include "platform/shell.h"
#include "members/frmiscritti.h"
#include "shell/frmavvio.h"
#include "shell/frmpassword.h"
#include "shell/helptext.h"
#include "shell/settings.h"
#include "testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>

namespace {
// Each tile has two tool buttons, "img" and "btn" followed by one of these names, and tilePart
// builds those object names.
const char* const tileNames[] = {"Iscritti", "Tessere", "Scadenze", "Abbonamenti", "Ingressi",
                                 "Preventivi", "Ricevute", "Corsi", "Istruttori", "Allenamenti"};

// A module window standing in for one that a later part of the program provides.
class ModuleStandIn : public Form {
public:
    ModuleStandIn() : Form(nullptr, QStringLiteral("frmModulo")) {}
};

// Gives one tile a window (or none: a module left out of the build) for the length of a test.
class ModuleInBuild {
public:
    // Keeps the previous factory and installs one that returns w. A null w makes the module count
    // as left out of the build.
    ModuleInBuild(TfrmAvvio::Module m, Form* w) : m_(m), saved_(TfrmAvvio::moduleWindows()[m]) {
        TfrmAvvio::moduleWindows()[m] = [w] { return w; };
    }
    // Movable so that instances can be held in a std::vector.
    ModuleInBuild(ModuleInBuild&&) = default;
    // Puts back the saved factory so later tests see the table as it was.
    ~ModuleInBuild() { TfrmAvvio::moduleWindows()[m_] = saved_; }

private:
    TfrmAvvio::Module m_;
    TfrmAvvio::ModuleWindow saved_;
};

QToolButton* tilePart(const char* prefix, const char* name) {
    return child<QToolButton>(frmAvvio, (QByteArray(prefix) + name).constData());
}
}  // namespace

class MenuTest : public ProgramTest {
protected:
    // Hides the login window and shows the menu, as a successful login would.
    void showMenu() {
        frmPassword->Hide();
        frmAvvio->Show();
    }
};

TEST_F(MenuTest, TheMenuIsMaximisedAndHiddenUntilLogin) {
    startWindows();
    EXPECT_EQ(frmAvvio->objectName(), "frmAvvio");
    // The leading space is part of the expected title.
    EXPECT_EQ(frmAvvio->windowTitle(), " Gestione Quorvale Pro 3.0");
    EXPECT_EQ(frmAvvio->placement(), Form::Placement::Maximised);
    EXPECT_FALSE(frmAvvio->isVisible());
}

// The menu comes back each time a module window closes: shown again while it is on the screen, or
// after it was hidden, it keeps its title bar and its status text inside the screen.
TEST_F(MenuTest, ShownAgainTheMenuStaysOnTheScreen) {
    startWindows();
    const QRect area = frmAvvio->screen()->availableGeometry();
    const auto onScreen = [&](const char* when) {
        // Events are processed first so that the window system has applied the geometry before it
        // is read.
        QApplication::processEvents();
        EXPECT_TRUE(area.contains(frmAvvio->frameGeometry())) << when;
        EXPECT_TRUE(area.contains(frmAvvio->geometry())) << when;
        EXPECT_TRUE(frmAvvio->isMaximized()) << when;
    };
    showMenu();
    onScreen("first shown");
    const QRect first = frmAvvio->frameGeometry();
    frmAvvio->Show();
    onScreen("shown again while visible");
    // Showing the menu again must not move or resize its frame.
    EXPECT_EQ(frmAvvio->frameGeometry(), first);
    frmAvvio->Hide();
    frmAvvio->Show();
    onScreen("shown after being hidden");
    EXPECT_EQ(frmAvvio->frameGeometry(), first);
}

TEST_F(MenuTest, TilesOfModulesNotInTheBuildAreDisabled) {
    startWindows();
    std::vector<ModuleInBuild> leftOut;
    // Every module is given a null window, so every tile should be disabled.
    for (int m = 0; m < TfrmAvvio::ModuleCount; ++m) leftOut.emplace_back(TfrmAvvio::Module(m), nullptr);
    showMenu();
    for (const char* name : tileNames) {
        EXPECT_FALSE(tilePart("img", name)->isEnabled()) << name;
        EXPECT_FALSE(tilePart("btn", name)->isEnabled()) << name;
    }
    // The icons that are not module tiles stay enabled regardless.
    for (const char* name : {"imgGuida", "imgInfo", "imgCopyright", "imgSito", "imgEsci"})
        EXPECT_TRUE(child<QToolButton>(frmAvvio, name)->isEnabled()) << name;
}

TEST_F(MenuTest, EachPictureOfABuiltTileShowsItsWindowAndHidesTheMenu) {
    startWindows();
    ModuleStandIn module;
    ModuleInBuild inBuild(TfrmAvvio::Scadenze, &module);
    ModuleInBuild leftOut(TfrmAvvio::Tessere, nullptr);
    // Both the picture and the caption button of a tile must open the module. The module is hidden
    // after each pass so that the next pass starts from the menu alone.
    for (const char* prefix : {"img", "btn"}) {
        SCOPED_TRACE(prefix);
        showMenu();
        ASSERT_TRUE(tilePart(prefix, "Scadenze")->isEnabled());
        EXPECT_FALSE(tilePart(prefix, "Tessere")->isEnabled());
        tilePart(prefix, "Scadenze")->click();
        EXPECT_TRUE(module.isVisible());
        EXPECT_FALSE(frmAvvio->isVisible());
        module.Hide();
    }
    // Hiding the menu must not end the program.
    EXPECT_FALSE(applicationTerminated());
}

TEST_F(MenuTest, TheMembersTileShowsTheMembersWindow) {
    startWindows();
    showMenu();
    // The members tile uses frmIscritti directly, with no ModuleInBuild entry.
    tilePart("img", "Iscritti")->click();
    EXPECT_TRUE(frmIscritti->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
}

TEST_F(MenuTest, TheHelpIconShowsTheWholeProgramGuide) {
    QString title, text;
    script.onModal = [&](QDialog& d) {
        EXPECT_EQ(d.objectName(), "frmGuida");
        EXPECT_EQ(d.parentWidget(), frmAvvio);
        title = child<QLabel>(&d, "lblTitolo")->text();
        text = child<QPlainTextEdit>(&d, "txtGuida")->toPlainText();
    };
    startWindows();
    showMenu();
    child<QToolButton>(frmAvvio, "imgGuida")->click();
    EXPECT_EQ(title, "Uno sguardo a Gestione Quorvale Pro 3.0.");
    // The plain text edit holds line feeds, so the guide text's CRLF pairs are turned into LF
    // before comparing.
    EXPECT_EQ(text, QString(programHelpText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(frmAvvio->isVisible());
}

TEST_F(MenuTest, ClosingTheMenuOrItsExitIconEndsTheProgram) {
    startWindows();
    showMenu();
    frmAvvio->close();
    EXPECT_TRUE(applicationTerminated());

    ui::installScript(script);   // clears the flag
    showMenu();
    ASSERT_FALSE(applicationTerminated());
    child<QToolButton>(frmAvvio, "imgEsci")->click();
    EXPECT_TRUE(applicationTerminated());
}

TEST_F(MenuTest, TheWebIconOpensTheWebLinkUnquoted) {
    startWindows();
    showMenu();
    child<QToolButton>(frmAvvio, "imgSito")->click();
    // Unlike attachment paths, the web link is passed without surrounding quotes.
    EXPECT_EQ(shell::openedCommands(), QStringList{webLink()});
    EXPECT_TRUE(frmAvvio->isVisible());
}

// The information and credits windows: a fresh modal dialog owned by the menu; pressing the link
// turns it orange, releasing it dark blue, and the click opens its target.
struct LinkCase {
    const char* icon;        // the menu icon
    const char* dialog;      // objectName of the dialog it opens
    const char* linkIcon;    // the icon next to the link text
    bool centredOnOwner;
};

// Runs the same link test once for each LinkCase value.
class InformationWindowTest : public ProgramTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(InformationWindowTest, TheLinkChangesColourAndOpensItsTarget) {
    const LinkCase c = GetParam();
    int shown = 0;
    script.onModal = [&](QDialog& d) {
        ++shown;
        EXPECT_EQ(d.objectName(), c.dialog);
        EXPECT_EQ(d.parentWidget(), frmAvvio);
        EXPECT_EQ(static_cast<Form&>(d).placement(),
                  c.centredOnOwner ? Form::Placement::CentredOnOwner : Form::Placement::CentredOnScreen);
        auto* link = child<QLabel>(&d, "lnkWeb");
        auto* icon = child<QLabel>(&d, c.linkIcon);
        ASSERT_TRUE(link && icon);
        // While the button is down the link is orange and nothing has been opened yet.
        QTest::mousePress(icon, Qt::LeftButton);
        EXPECT_EQ(linkColour(link), QColor(0xFF, 0xA5, 0x00));
        EXPECT_TRUE(shell::openedCommands().isEmpty());
        // Release turns it dark blue and opens the target once; a later click on the text itself
        // opens it a second time.
        QTest::mouseRelease(icon, Qt::LeftButton);
        EXPECT_EQ(linkColour(link), QColor(0x00, 0x00, 0x8B));
        EXPECT_EQ(shell::openedCommands().size(), 1);
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_EQ(shell::openedCommands().size(), 2);
        child<QPushButton>(&d, "btnChiudi")->click();
        EXPECT_FALSE(d.isVisible());
    };
    startWindows();
    frmPassword->Hide();
    frmAvvio->Show();
    child<QToolButton>(frmAvvio, c.icon)->click();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_TRUE(boxTexts().isEmpty());
}

// Each instance is named after the dialog's objectName.
INSTANTIATE_TEST_SUITE_P(Menu, InformationWindowTest,
                         ::testing::Values(LinkCase{"imgInfo", "frmInfo", "imgEmail", false},
                                           LinkCase{"imgCopyright", "frmSplash", "imgWeb", true}),
                         [](const auto& info) { return std::string(info.param.dialog); });

TEST_F(MenuTest, TheInformationLinkWritesToTheContactAddress) {
    script.onModal = [](QDialog& d) { QTest::mouseClick(child<QLabel>(&d, "lnkWeb"), Qt::LeftButton); };
    startWindows();
    child<QToolButton>(frmAvvio, "imgInfo")->click();
    child<QToolButton>(frmAvvio, "imgCopyright")->click();
    // The information dialog's link yields a quoted mailto with a fixed subject and body, and the
    // credits dialog's link yields the bare web link.
    EXPECT_EQ(shell::openedCommands(),
              (QStringList{"\"mailto:" + contactEmail() +
                               "?subject=Software Gestione Quorvale Pro 3.0&body=Salve, desidererei avere le seguenti "
                               "informazioni sul software in oggetto:\"",
                           webLink()}));
}

// The whole tile is the click target, through the window system as a pointer would click it:
// near its corner, away from its picture and caption.
TEST_F(MenuTest, ATileOpensWhenClickedNearItsCorner) {
    startWindows();
    showMenu();
    QWidget* tile = tilePart("img", "Iscritti")->parentWidget();
    // A point 10 pixels in from the tile's left edge and 10 up from its bottom, mapped into menu
    // coordinates.
    const QPoint corner = tile->mapTo(frmAvvio, QPoint(10, tile->height() - 10));
    // Confirms that the point hits the tile itself and not its picture or caption, so the click
    // tests the tile as a target.
    ASSERT_EQ(frmAvvio->childAt(corner), tile);
    // Sent through the window handle so that the window system routes it the way a real pointer
    // click would be.
    QTest::mouseClick(frmAvvio->windowHandle(), Qt::LeftButton, {}, corner);
    EXPECT_TRUE(frmIscritti->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
}

TEST_F(MenuTest, AFocusedTileOpensOnEnterOrSpace) {
    startWindows();
    // Return, keypad Enter and Space must each open the tile. frmIscritti is hidden at the start
    // of each pass so the check is fresh.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        frmIscritti->Hide();
        showMenu();
        QWidget* tile = tilePart("img", "Iscritti")->parentWidget();
        EXPECT_EQ(tile->focusPolicy(), Qt::StrongFocus);
        tile->setFocus();
        QTest::keyClick(tile, key);
        EXPECT_TRUE(frmIscritti->isVisible()) << key;
        EXPECT_FALSE(frmAvvio->isVisible()) << key;
    }
}

// Whatever a module's colour, its disabled tile shows the same grey square.
TEST_F(MenuTest, DisabledTilesShareOneGrey) {
    startWindows();
    std::vector<ModuleInBuild> leftOut;
    for (int m = 0; m < TfrmAvvio::ModuleCount; ++m) leftOut.emplace_back(TfrmAvvio::Module(m), nullptr);
    showMenu();
    QSet<QRgb> squares;
    for (const char* name : {"Scadenze", "Abbonamenti", "Corsi", "Allenamenti"}) {
        QToolButton* img = tilePart("img", name);
        ASSERT_FALSE(img->isEnabled()) << name;
        const QImage disabled = img->icon().pixmap(img->iconSize(), QIcon::Disabled).toImage();
        const QImage normal = img->icon().pixmap(img->iconSize()).toImage();
        // Samples the horizontal centre at one sixteenth of the height; for a 64-pixel icon that
        // is point (32, 4).
        const QPoint square(disabled.width() / 2, disabled.height() / 16);
        squares << disabled.pixel(square);
        EXPECT_NE(normal.pixel(square), disabled.pixel(square)) << name;
    }
    // One value in the set means that all four disabled tiles show the same grey at that point,
    // although their normal colours differ from it.
    EXPECT_EQ(squares.size(), 1);
}
