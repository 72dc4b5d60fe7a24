/*
 * Tests YearMenu, a module menu built from a Values bundle. Its factories point at two test
 * windows: an archive form with labels the menu fills in, and an empty chart form. Each test types
 * a year or presses a button, then checks which windows are visible, what was written into the
 * archive, lblMemory, the message boxes recorded by the ui layer, and where the focus went. The
 * fixture starts the program's windows before each test and destroys the menu before the base
 * teardown.
 */
#include "shell/frmavvio.h"
#include "shell/frmguida.h"
#include "shell/frmpassword.h"
#include "shell/yearmenu.h"
#include "testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// An archive window with the labels a year menu writes into.
class ArchivioDiProva : public Form {
public:
    // The title, "ANNO" and the empty texts are starting values, so a test can tell whether the
    // menu wrote into them.
    ArchivioDiProva() : Form(nullptr, u"frmArchivio"_s) {
        setWindowTitle(u" Archivio"_s);
        lblFile = hiddenLabel(u"lblFile"_s);
        lblAnnoRit = new QLabel(u"ANNO"_s, this);
        // These object names are the ones listed in Values; the menu writes the year into both of
        // them, one a label and one a line edit.
        lblAnnoRit->setObjectName(u"lblAnnoRit"_s);
        lblAnnoRic = new QLineEdit(this);
        lblAnnoRic->setObjectName(u"lblAnnoRic"_s);
    }
    QLabel *lblFile, *lblAnnoRit;
    QLineEdit* lblAnnoRic;
};

class GraficoDiProva : public Form {
public:
    // Has no controls: the tests only check whether it is shown.
    GraficoDiProva() : Form(nullptr, u"frmGrafico"_s) {}
};

class YearMenuTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The menu's exits lead to frmAvvio, and crea hides frmPassword, so both have to exist.
        startWindows();
    }
    void TearDown() override {
        // Destroyed before the base teardown runs; the archive and chart forms outlive it because
        // they are declared before it.
        menu.reset();
        ProgramTest::TearDown();
    }
    // The menu as a module declares it; `conGrafico` false: the chart window is not built yet.
    void crea(bool conGrafico = true) {
        // A year of 2023 opens the archive with file path("2023.prv"), a title made of the prefix
        // plus the year, and lblMemory set to "prova". An empty std::function for the chart
        // disables the second button.
        menu = std::make_unique<YearMenu>(
            YearMenu::Values{u"frmMenuProva"_s, u" Gestione Quorvale Pro 3.0 - Prova"_s, u":/icons/abbonamenti.svg"_s,
                             u"Archivio prova:"_s, u"Statistiche prova:"_s, u"Descrizione del modulo."_s,
                             u"Titolo della guida."_s, u"Primo paragrafo.\r\n\r\nSecondo paragrafo."_s,
                             [this] { return static_cast<Form*>(&archivio); }, u".prv"_s,
                             {u"lblAnnoRit"_s, u"lblAnnoRic"_s}, u"  Archivio prova anno "_s, u"prova"_s,
                             u"stat_prova"_s,
                             conGrafico ? std::function<Form*()>([this] { return static_cast<Form*>(&grafico); })
                                        : std::function<Form*()>()},
            nullptr);
        // The login window is hidden and the menu activated, so focus lands in the year box.
        frmPassword->Hide();
        activate(menu.get());
        menu->Show();
    }
    QString focusName() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

    ArchivioDiProva archivio;
    GraficoDiProva grafico;
    std::unique_ptr<YearMenu> menu;
};

TEST_F(YearMenuTest, AYearThatIsNotFourDigitsOpensNothing) {
    crea();
    // Each value breaks the four-digit rule in a different way: empty, three digits, a leading
    // space, letters, and an inner space.
    for (const QString& anno : {u""_s, u"202"_s, u" 202"_s, u"ab12"_s, u"20 4"_s}) {
        SCOPED_TRACE(anno.toStdString());
        // Every round expects exactly one box, so the script is reinstalled to start the box
        // record afresh.
        ui::installScript(script);
        menu->txtAnnoFatture->setText(anno);   // as a paste would bring it
        // Focus is put on the button so the later check shows the warning sends it back to the
        // year box.
        menu->btnApriFatture->setFocus();
        menu->btnApriFatture->click();
        ASSERT_EQ(ui::shownBoxes().size(), 1u);
        EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Warning);
        EXPECT_EQ(ui::shownBoxes()[0].text, u"Attenzione: indicare l'anno solare utilizzando quattro cifre."_s);
        EXPECT_EQ(focusName(), u"txtAnnoFatture"_s);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_FALSE(archivio.isVisible());
        // lblMemory stays "avvio" while nothing has been opened.
        EXPECT_EQ(menu->lblMemory->text(), u"avvio"_s);
    }
    EXPECT_EQ(archivio.lblFile->text(), QString());
    EXPECT_EQ(archivio.windowTitle(), u" Archivio"_s);
    EXPECT_EQ(archivio.lblAnnoRit->text(), u"ANNO"_s);
}

TEST_F(YearMenuTest, AFourDigitYearOpensThatYearsArchive) {
    crea();
    menu->txtAnnoFatture->setText(u"2023"_s);
    menu->btnApriFatture->click();
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_EQ(archivio.lblFile->text(), path(u"2023.prv"_s));
    EXPECT_EQ(archivio.windowTitle(), u"  Archivio prova anno 2023"_s);
    EXPECT_EQ(archivio.lblAnnoRit->text(), u"2023"_s);
    EXPECT_EQ(archivio.lblAnnoRic->text(), u"2023"_s);
    EXPECT_EQ(menu->lblMemory->text(), u"prova"_s);
    EXPECT_TRUE(archivio.isVisible());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
}

TEST_F(YearMenuTest, TheYearBoxTakesFourDigitsAndEnterGoesToOpen) {
    crea();
    EXPECT_EQ(menu->txtAnnoFatture->maxLength(), 4);
    EXPECT_EQ(focusName(), u"txtAnnoFatture"_s);
    menu->txtAnnoFatture->clear();
    // Only digits get through and four at most: "2a0 -25x9" keeps 2, 0, 2, 5 and refuses the final
    // 9.
    QTest::keyClicks(menu->txtAnnoFatture, "2a0 -25x9");
    EXPECT_EQ(menu->txtAnnoFatture->text(), u"2025"_s);
    QTest::keyClick(menu->txtAnnoFatture, Qt::Key_Home);
    QTest::keyClick(menu->txtAnnoFatture, Qt::Key_Backspace);
    EXPECT_EQ(menu->txtAnnoFatture->text(), u"202"_s);   // Home was refused: Backspace took the last digit
    QTest::keyClick(menu->txtAnnoFatture, Qt::Key_Return);
    EXPECT_EQ(focusName(), u"btnApriFatture"_s);
    EXPECT_TRUE(menu->isVisible());
    QTest::keyClick(menu->btnApriFatture, Qt::Key_Return);   // Enter presses it: three digits are refused
    EXPECT_EQ(boxTexts(), QStringList{u"Attenzione: indicare l'anno solare utilizzando quattro cifre."_s});
}

TEST_F(YearMenuTest, EveryOtherWayOutLeadsBackToTheMainMenu) {
    crea();
    menu->imgEsci->click();
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(menu->isVisible());

    frmAvvio->Hide();
    menu->Show();
    menu->close();   // the window's own close box
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(archivio.isVisible());
}

TEST_F(YearMenuTest, ShowingTheMenuAgainStartsFromTheCurrentYear) {
    crea();
    // The year box starts from the test clock's year.
    EXPECT_EQ(menu->txtAnnoFatture->text(), u"2024"_s);
    menu->txtAnnoFatture->setText(u"2019"_s);
    menu->btnApriFatture->click();
    archivio.Hide();
    // Showing the menu again after the clock moves resets both the year box and lblMemory.
    ui::fixClock(QDateTime(QDate(2026, 1, 2), QTime(8, 0)));
    menu->Show();
    EXPECT_EQ(menu->txtAnnoFatture->text(), u"2026"_s);
    EXPECT_EQ(menu->lblMemory->text(), u"avvio"_s);
    menu->imgEsci->click();
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(archivio.isVisible());
}

TEST_F(YearMenuTest, TheSecondButtonOpensItsWindowAndLeavesTheArchiveAlone) {
    crea();
    // Enabled because crea was given the chart factory.
    EXPECT_TRUE(menu->btnApriRiepStats->isEnabled());
    menu->txtAnnoFatture->setText(u"2022"_s);
    menu->btnApriRiepStats->click();
    EXPECT_TRUE(grafico.isVisible());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
    // The archive keeps its starting texts: the second button writes nothing into it.
    EXPECT_EQ(archivio.lblFile->text(), QString());
    EXPECT_EQ(archivio.lblAnnoRit->text(), u"ANNO"_s);
    EXPECT_EQ(archivio.windowTitle(), u" Archivio"_s);
}

TEST_F(YearMenuTest, WithoutItsSecondWindowTheSecondButtonIsDisabled) {
    crea(false);
    EXPECT_FALSE(menu->btnApriRiepStats->isEnabled());
    EXPECT_TRUE(menu->btnApriFatture->isEnabled());
}

TEST_F(YearMenuTest, TheHelpIconShowsTheMenusTopic) {
    crea();
    QString titolo, testo, nome;
    script.onModal = [&](QDialog& d) {
        auto& g = static_cast<TfrmGuida&>(d);
        nome = g.objectName();
        titolo = g.lblTitolo->text();
        testo = g.txtGuida->toPlainText();
    };
    ui::installScript(script);
    // The guide shows the title and text given in Values; the text has two paragraphs, and the
    // check looks only for the second.
    menu->imgGuida->click();
    EXPECT_EQ(nome, u"frmGuida"_s);
    EXPECT_EQ(titolo, u"Titolo della guida."_s);
    EXPECT_TRUE(testo.contains(u"Secondo paragrafo."_s));
    EXPECT_TRUE(menu->isVisible());
}
}  // namespace
