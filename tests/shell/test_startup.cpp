#include "app/windows.h"
#include "courses/frmcarta.h"
#include "courses/frmdarinnovare.h"
#include "courses/frmiban.h"
#include "members/frmimc.h"
#include "members/frmsospesi.h"
#include "members/frmanteprimatessera.h"
#include "members/frmdatiente.h"
#include "members/frmstampatessera.h"
#include "shell/frmallegacartella.h"
#include "shell/frmavvio.h"
#include "shell/frmcalendario.h"
#include "shell/frmcambiapassword.h"
#include "shell/frmcodfisc.h"
#include "shell/frminfo.h"
#include "shell/frmlogo.h"
#include "shell/frmnumerazione.h"
#include "shell/frmpartitaiva.h"
#include "shell/frmpassword.h"
#include "shell/frmsplash.h"
#include "platform/controls.h"
#include "training/frmstatallenamenti.h"
#include "testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWindow>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

using StartupTest = ProgramTest;

// The toolkit's own dialogs and menus speak Italian: the print dialog, the file dialogs and the
// context menu of the edits.
TEST(Startup, TheToolkitTextsAreItalian) {
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "Stampa");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Cerca in:");
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), "Ann&ulla");
}

TEST_F(StartupTest, OnlyTheLoginWindowIsShown) {
    startWindows();
    ASSERT_NE(frmPassword, nullptr);
    EXPECT_EQ(frmPassword->objectName(), "frmPassword");
    QStringList visible;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) visible << w->objectName();
    EXPECT_EQ(visible, QStringList{"frmPassword"});
}

TEST_F(StartupTest, EsciEndsTheProgram) {
    startWindows();
    frmPassword->cmdEsci->click();
    EXPECT_TRUE(applicationTerminated());
    EXPECT_FALSE(frmPassword->isVisible());
}

TEST_F(StartupTest, DestroyWindowsLeavesNoInstance) {
    startWindows();
    destroyWindows();
    windowsStarted = false;
    EXPECT_EQ(frmPassword, nullptr);
}

// Escape puts away an on-demand dialog, never a resident window: on the login window or the main
// menu it would end the program with one stray key.
TEST_F(StartupTest, EscapeClosesOnlyOnDemandDialogs) {
    startWindows();
    activate(frmPassword);
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Escape);
    EXPECT_FALSE(applicationTerminated());
    EXPECT_TRUE(frmPassword->isVisible());

    frmAvvio->Show();
    activate(frmAvvio);
    QTest::keyClick(frmAvvio, Qt::Key_Escape);
    EXPECT_FALSE(applicationTerminated());
    EXPECT_TRUE(frmAvvio->isVisible());

    bool closed = false;
    script.onModal = [&](QDialog& d) {
        activate(&d);
        QTest::keyClick(&d, Qt::Key_Escape);
        closed = !d.isVisible();
    };
    ui::installScript(script);
    TfrmInfo dlg(frmAvvio);
    dlg.ShowModal();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(applicationTerminated());
}

// The login and password windows leave only by their buttons; the main menu has its close box.
TEST_F(StartupTest, OnlyMaximisedWindowsHaveBorderIcons) {
    startWindows();
    for (QWidget* w : {static_cast<QWidget*>(frmPassword), static_cast<QWidget*>(frmCambiaPassword)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(w->windowFlags() & Qt::WindowSystemMenuHint);
    }
    EXPECT_TRUE(frmAvvio->windowFlags() & Qt::WindowCloseButtonHint);
}

namespace {
// Each fixed-border window: the resident ones through their instance, the dialogs as a fresh one.
struct FixedWindow {
    const char* name;
    std::function<Form*(std::unique_ptr<Form>& own)> open;
};

template <class T>
FixedWindow dialog(const char* name) {
    return {name, [](std::unique_ptr<Form>& own) {
                own = std::make_unique<T>(frmAvvio);
                return own.get();
            }};
}

int boldWidth(const QWidget* w, const QString& text) {
    QFont f = w->font();
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(text);
}
}  // namespace

// Fixed-border windows keep the size they open with: no maximise button and equal minimum and
// maximum sizes, which is what a window manager honours; their whole caption fits their width.
TEST_F(StartupTest, FixedBorderWindowsCannotBeResizedOrMaximised) {
    startWindows();
    const std::vector<FixedWindow> windows = {
        {"frmPassword", [](std::unique_ptr<Form>&) -> Form* { return frmPassword; }},
        {"frmCambiaPassword", [](std::unique_ptr<Form>&) -> Form* { return frmCambiaPassword; }},
        dialog<TfrmCalendario>("frmCalendario"),
        dialog<TfrmCodFisc>("frmCodFisc"),
        dialog<TfrmPartitaIva>("frmPartitaIva"),
        dialog<TfrmAllegaCartella>("frmAllegaCartella"),
        dialog<TfrmNumerazione>("frmNumerazione"),
        dialog<TfrmLogo>("frmLogo"),
        dialog<TfrmDatiEnte>("frmDatiEnte"),
        dialog<TfrmStampaTessera>("frmStampaTessera"),
        dialog<TfrmAnteprimaTessera>("frmAnteprimaTessera"),
        dialog<TfrmInfo>("frmInfo"),
        dialog<TfrmSplash>("frmSplash"),
        dialog<TfrmImc>("frmImc"),
        dialog<TfrmSospesi>("frmSospesi"),
        dialog<TfrmIban>("frmIban"),
        dialog<TfrmCarta>("frmCarta"),
        dialog<TfrmDaRinnovare>("frmDaRinnovare"),
    };
    for (const FixedWindow& fw : windows) {
        SCOPED_TRACE(fw.name);
        std::unique_ptr<Form> own;
        Form* w = fw.open(own);
        ASSERT_EQ(w->objectName(), fw.name);
        w->Show();
        const QSize opened = w->size();
        EXPECT_EQ(w->minimumSize(), opened);
        EXPECT_EQ(w->maximumSize(), opened);
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_GE(w->width(), boldWidth(w, w->windowTitle()));
        w->resize(opened + QSize(300, 200));
        EXPECT_EQ(w->size(), opened);
        w->Hide();
    }
}

// Start-up shows the login window before anything else is built; the rest follows its first paint,
// or comes at once when a command needs it sooner.
TEST_F(StartupTest, TheOtherWindowsAreBuiltAfterTheLoginWindowsFirstPaint) {
    createWindows();
    windowsStarted = true;
    EXPECT_NE(frmPassword, nullptr);
    EXPECT_EQ(frmAvvio, nullptr);
    EXPECT_EQ(frmCambiaPassword, nullptr);
    EXPECT_TRUE(windowsPending());
    ASSERT_TRUE(waitForWindows());
    EXPECT_NE(frmAvvio, nullptr);
    EXPECT_NE(frmCambiaPassword, nullptr);
    QStringList built;
    for (QWidget* w : QApplication::topLevelWidgets()) built << w->objectName();
    EXPECT_TRUE(built.contains("frmIscritti"));
    EXPECT_TRUE(built.contains("frmTessera"));
    destroyWindows();
    windowsStarted = false;
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->objectName().startsWith("frm")) << w->objectName().toStdString();
}

TEST_F(StartupTest, ACommandBeforeTheFirstPaintBuildsTheWindowsItNeeds) {
    createWindows();
    windowsStarted = true;
    ASSERT_EQ(frmCambiaPassword, nullptr);
    frmPassword->btnCambiaPassword->click();
    ASSERT_NE(frmCambiaPassword, nullptr);
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_FALSE(windowsPending());
}

// The windows after the login window are built a slice at a time between events, so a key typed
// right after the first paint does not wait for all of them.
TEST_F(StartupTest, AKeyTypedRightAfterTheFirstPaintReachesThePasswordFieldAtOnce) {
    createWindows();
    windowsStarted = true;
    bool typed = false;
    onEvent(frmPassword, [&typed](QEvent* e) {
        if (e->type() == QEvent::Paint && !typed) {
            typed = true;
            // The window system hands the key over once the paint is on the screen.
            QMetaObject::invokeMethod(
                frmPassword,
                [] {
                    QWindow* w = frmPassword->windowHandle();
                    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
                    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
                },
                Qt::QueuedConnection);
        }
        return false;
    });
    QObject watch;
    std::optional<bool> pendingWhenTaken;
    QObject::connect(frmPassword->txtPassword, &QLineEdit::textChanged, &watch, [&pendingWhenTaken] {
        if (!pendingWhenTaken) pendingWhenTaken = windowsPending();
    });
    ASSERT_TRUE(waitForWindows());
    ASSERT_TRUE(pendingWhenTaken.has_value()) << "the key never reached the password field";
    EXPECT_TRUE(*pendingWhenTaken) << "the key waited until every window was built";
    EXPECT_EQ(frmPassword->txtPassword->text(), QStringLiteral("a"));
    EXPECT_NE(frmStatAllenamenti, nullptr);
    EXPECT_FALSE(frmAvvio->isVisible());
}

TEST_F(StartupTest, WindowsDestroyedWhileTheyAreBeingBuiltAreNeverBuiltAfterwards) {
    createWindows();
    QElapsedTimer waited;
    waited.start();
    while (!frmAvvio && waited.elapsed() < windowsWait.count()) QCoreApplication::processEvents();
    ASSERT_NE(frmAvvio, nullptr);
    ASSERT_TRUE(windowsPending());
    destroyWindows();
    QTest::qWait(100);
    EXPECT_EQ(frmAvvio, nullptr);
    EXPECT_EQ(frmStatAllenamenti, nullptr);
    EXPECT_FALSE(windowsPending());
}

// A login window whose first paint never comes stops the test at startWindows with one clear
// failure: nothing of the test goes on with windows that do not exist.
TEST_F(StartupTest, ALoginWindowNeverPaintedStopsTheTestAtStartWindows) {
    struct NoPaint : QObject {
        bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Paint; }
    } noPaint;
    qApp->installEventFilter(&noPaint);
    windowsWait = std::chrono::milliseconds(300);
    EXPECT_THROW(startWindows(), WindowsNotBuilt);
    qApp->removeEventFilter(&noPaint);
    EXPECT_EQ(frmAvvio, nullptr);
    EXPECT_TRUE(windowsPending());
}

TEST_F(StartupTest, WindowsDestroyedBeforeTheFirstPaintAreNeverBuiltAfterwards) {
    createWindows();
    destroyWindows();
    QTest::qWait(50);
    EXPECT_EQ(frmAvvio, nullptr);
    EXPECT_FALSE(windowsPending());
}
