/*
 * Tests the install step run from the command line. When no password file exists, it writes the
 * first-access keyword into it as an argon2id hash. It leaves any existing file untouched and
 * returns 0. A start without the flag is not a command-line run: it returns -1 and creates no
 * file.
 */
#include "shell/password.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "testsupport.h"

using FirstAccessTest = ProgramTest;

namespace {
// The first entry stands in for the program name and the second is the flag that selects the
// install step.
const QStringList installStep = {"quorvale", "--write-first-access-password"};
}

TEST_F(FirstAccessTest, TheInstallStepWritesTheKeywordWhenThereIsNoPasswordFile) {
    EXPECT_TRUE(isCommandLineRun(installStep));
    EXPECT_EQ(runCommandLine(installStep), 0);
    const QByteArray file = bytes("unins000.dll");
    EXPECT_TRUE(file.startsWith("[Accesso]\r\nValore=$argon2id$")) << file.constData();
    // The keyword must not appear in the file in any letter case, only its hash.
    EXPECT_FALSE(file.toUpper().contains(firstAccessKeyword().toUpper().toLatin1()));
    EXPECT_TRUE(passwordMatches(passwordForm(firstAccessKeyword())));
}

TEST_F(FirstAccessTest, TheInstallStepNeverReplacesAPasswordFile) {
    // The scrambled value from the older form must survive byte for byte.
    const QByteArray operatorsFile = "[Accesso]\r\nValore=B54F\r\n";
    writeBytes("unins000.dll", operatorsFile);
    EXPECT_EQ(runCommandLine(installStep), 0);
    EXPECT_EQ(bytes("unins000.dll"), operatorsFile);
}

TEST_F(FirstAccessTest, AnOrdinaryStartIsNotAnInstallStep) {
    EXPECT_FALSE(isCommandLineRun({"quorvale"}));
    // -1 is what an ordinary start returns, telling the caller to go on and open the windows.
    EXPECT_EQ(runCommandLine({"quorvale"}), -1);
    EXPECT_FALSE(QFile::exists(path("unins000.dll")));
}
