#include "shell/frmavvio.h"
#include "shell/frmcambiapassword.h"
#include "shell/frminfo.h"
#include "shell/frmpassword.h"
#include "app/windows.h"
#include "testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using StartupTest = ProgramTest;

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

// Start-up shows the login window before anything else is built; the rest follows its first paint,
// or comes at once when a command needs it sooner.
TEST_F(StartupTest, TheOtherWindowsAreBuiltAfterTheLoginWindowsFirstPaint) {
    createWindows();
    windowsStarted = true;
    EXPECT_NE(frmPassword, nullptr);
    EXPECT_EQ(frmAvvio, nullptr);
    EXPECT_EQ(frmCambiaPassword, nullptr);
    EXPECT_TRUE(windowsPending());
    QTRY_VERIFY_WITH_TIMEOUT(!windowsPending(), 5000);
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

TEST_F(StartupTest, WindowsDestroyedBeforeTheFirstPaintAreNeverBuiltAfterwards) {
    createWindows();
    destroyWindows();
    QTest::qWait(50);
    EXPECT_EQ(frmAvvio, nullptr);
    EXPECT_FALSE(windowsPending());
}
