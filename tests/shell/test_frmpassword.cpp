/*
 * Checks the login window against each kind of stored password: the older scrambled form, an
 * argon2id hash, a missing file and values that cannot be read. login types the password and
 * presses Enter. expectAccepted requires the start window shown, the login window hidden and both
 * the edit and lblMemory emptied. expectRefused requires a single plain box with the given message
 * and the login window still shown. Tests that store a value do so before startWindows.
 */
#include "passwordfixture.h"
#include "shell/frmavvio.h"
#include "shell/frmcambiapassword.h"
#include "shell/frmpassword.h"
#include "shell/password.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

namespace {
const QString wrong = QStringLiteral("Attenzione: password errata.");
const QString readError = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                                         "della password. Si consiglia di reinstallare il software.");
}  // namespace

class LoginTest : public PasswordTest {
protected:
    void login(const QString& typed) {
        type(frmPassword->txtPassword, typed);
        pressEnter(frmPassword->txtPassword);
    }
    void expectAccepted(const QString& typed) {
        SCOPED_TRACE(typed.toStdString());
        login(typed);
        EXPECT_TRUE(boxTexts().isEmpty());
        EXPECT_TRUE(frmAvvio->isVisible());
        EXPECT_FALSE(frmPassword->isVisible());
        // Nothing of the password stays in a control once it has been checked.
        EXPECT_EQ(frmPassword->txtPassword->text(), QString());
        EXPECT_EQ(frmPassword->lblMemory->text(), QString());
    }
    void expectRefused(const QString& typed, const QString& message) {
        SCOPED_TRACE(typed.toStdString());
        login(typed);
        EXPECT_EQ(boxTexts(), QStringList{message});
        ASSERT_FALSE(ui::shownBoxes().empty());
        EXPECT_EQ(ui::shownBoxes().back().kind, ui::Box::Plain);
        EXPECT_TRUE(frmPassword->isVisible());
        EXPECT_FALSE(frmAvvio->isVisible());
        EXPECT_EQ(frmPassword->lblMemory->text(), QString());
    }
};

// Three blanks keep OK disabled and Enter on them does nothing; one typed letter enables OK, and
// Backspace disables it again.
TEST_F(LoginTest, OkIsEnabledOnlyForANonBlankPassword) {
    startWindows();
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    type(frmPassword->txtPassword, QStringLiteral("   "));
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    pressEnter(frmPassword->txtPassword);   // a blank password cannot be submitted
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_TRUE(frmPassword->isVisible());
    QTest::keyClicks(frmPassword->txtPassword, QStringLiteral("x"));
    EXPECT_TRUE(frmPassword->cmdOK->isEnabled());
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Backspace);
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
}

// Against the scrambled ABC, "  aBc \t" is accepted: case is ignored and outer blanks and tabs are
// dropped.
TEST_F(LoginTest, TheOlderScrambledPasswordIsCaseInsensitiveAndIgnoresBlanks) {
    storeScrambled(QStringLiteral("ABC"));
    startWindows();
    expectAccepted(QStringLiteral("  aBc \t"));
}

// The hashed form also ignores case and the trailing blank of "ardesia ".
TEST_F(LoginTest, AHashedPasswordLogsIn) {
    storePassword(QStringLiteral("ARDESIA"));
    startWindows();
    expectAccepted(QStringLiteral("ardesia "));
}

TEST_F(LoginTest, OkButtonLogsInLikeEnter) {
    storePassword(QStringLiteral("ABC"));
    startWindows();
    type(frmPassword->txtPassword, QStringLiteral("abc"));
    frmPassword->cmdOK->click();
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(frmPassword->isVisible());
}

// The refusal empties the edit, and an empty edit leaves OK disabled.
TEST_F(LoginTest, AWrongPasswordEmptiesTheEditAndDisablesOk) {
    storePassword(QStringLiteral("ABC"));
    startWindows();
    expectRefused(QStringLiteral("abd"), wrong);
    EXPECT_EQ(frmPassword->txtPassword->text(), QString());
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
}

// "ab c" is refused although only an inner blank differs, so blanks inside the password count.
TEST_F(LoginTest, AWrongPasswordAgainstTheOlderForm) {
    storeScrambled(QStringLiteral("ABC"));
    startWindows();
    expectRefused(QStringLiteral("ab c"), wrong);
}

// With no password file every password is refused as wrong, and the check must not create the
// file.
TEST_F(LoginTest, WithoutThePasswordFileNoPasswordIsAccepted) {
    startWindows();
    expectRefused(QStringLiteral("brumelstofacki"), wrong);
    EXPECT_FALSE(QFile::exists(path("unins000.dll")));
}

TEST_F(LoginTest, AnUnreadableValueGivesTheReadError) {
    // The windows start once for the whole loop, and each value replaces the stored one; every
    // refusal must also empty the edit.
    const QList<QByteArray> bad = {"B5G1", "$argon2id$v=19$broken", "$"};
    for (const QByteArray& value : bad) {
        storeValue(value);
        if (!windowsStarted) startWindows();
        ui::installScript(script);
        expectRefused(QStringLiteral("abc"), readError);
        EXPECT_EQ(frmPassword->txtPassword->text(), QString());
    }
}

// An edited file asking for more memory or passes than the program's own hashes is refused at
// once: the 1 GiB, eight-pass hash would take seconds and a gigabyte to check.
TEST_F(LoginTest, AHashCostlierThanTheProgramsOwnGivesTheReadErrorWithoutBeingComputed) {
    // The middle three values differ from m=65536,t=2,p=1 in a single parameter by the smallest
    // step, the first asks for 1 GiB over eight passes and the last for an enormous memory figure.
    // A refusal within 1500 ms shows that no hash was computed.
    const QList<QByteArray> costly = {
        "$argon2id$v=19$m=1048576,t=8,p=1$c29tZXNhbHRzb21lc2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g",
        "$argon2id$v=19$m=65537,t=2,p=1$c29tZXNhbHRzb21lc2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g",
        "$argon2id$v=19$m=65536,t=3,p=1$c29tZXNhbHRzb21lc2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g",
        "$argon2id$v=19$m=65536,t=2,p=4$c29tZXNhbHRzb21lc2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g",
        "$argon2id$v=19$m=99999999999999,t=2,p=1$c29tZXNhbHRzb21lc2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaA"};
    startWindows();
    for (const QByteArray& value : costly) {
        storeValue(value);
        ui::installScript(script);
        QElapsedTimer timer;
        timer.start();
        expectRefused(QStringLiteral("abc"), readError);
        EXPECT_LT(timer.elapsed(), 1500) << value.constData();
    }
}

TEST_F(LoginTest, APasswordFileThatCannotBeOpenedGivesTheReadError) {
    // A directory with the password file's name cannot be read, which must give the read error and
    // not the wrong-password one.
    ASSERT_TRUE(QDir(folder.path()).mkdir("unins000.dll"));
    startWindows();
    expectRefused(QStringLiteral("abc"), readError);
}

TEST_F(LoginTest, ChangePasswordSwapsTheWindows) {
    startWindows();
    frmPassword->btnCambiaPassword->click();
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_FALSE(frmPassword->isVisible());
}

TEST_F(LoginTest, ClosingTheLoginWindowEndsTheProgram) {
    startWindows();
    // Closing the login window alone is enough to end the whole program.
    frmPassword->close();
    EXPECT_TRUE(applicationTerminated());
}
