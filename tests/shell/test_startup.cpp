#include "shell/frmpassword.h"
#include "shell/windows.h"
#include "testsupport.h"

#include <QApplication>
#include <QPushButton>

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
