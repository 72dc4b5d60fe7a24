/*
 * Drives the change-password window and checks, for each outcome, the message shown, which edits
 * are emptied, which window stays visible and what the password file holds. Before every test the
 * fixture stores the older scrambled form of ABC, starts the windows and opens the change window
 * from the login window's change button, keeping a pointer to it in w. Tests fill the three edits,
 * press OK or Chiudi and compare the file bytes read before and after, so a refused or failed
 * change is shown to leave the stored value as it was.
 */
#include "passwordfixture.h"
#include "shell/frmcambiapassword.h"
#include "shell/frmpassword.h"
#include "shell/password.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {
const QString oldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString notConfirmed = QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                            "E' necessario reinserire entrambi i valori.");
const QString changeError = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                                           "della password. Si consiglia di reinstallare il software.");
const QString changed = QStringLiteral("Modifica della password completata con successo.");
}  // namespace

class ChangePasswordTest : public PasswordTest {
protected:
    // The scrambled ABC is stored before the windows start, and w is taken only after the change
    // button has opened the change window, so every test begins with that window shown over an
    // existing password file.
    void SetUp() override {
        PasswordTest::SetUp();
        storeScrambled(QStringLiteral("ABC"));
        startWindows();
        frmPassword->btnCambiaPassword->click();
        w = frmCambiaPassword;
    }
    void fill(const QString& old, const QString& fresh, const QString& confirm) {
        type(w->txtPasswordOld, old);
        type(w->txtPasswordNew, fresh);
        type(w->txtConferma, confirm);
    }
    // Passes only when exactly one box was shown and it carried message; the ASSERT stops the test
    // before back() would be called on an empty list.
    void expectOnly(const QString& message) {
        EXPECT_EQ(boxTexts(), QStringList{message});
        ASSERT_FALSE(ui::shownBoxes().empty());
        EXPECT_EQ(ui::shownBoxes().back().kind, ui::Box::Plain);
    }
    TfrmCambiaPassword* w = nullptr;
};

// A blank alone is not enough: a confirmation of " " keeps OK off, typing x after it enables OK,
// and an old password made of a tab alone turns it off again.
TEST_F(ChangePasswordTest, OkNeedsAllThreeEditsNonBlank) {
    EXPECT_FALSE(w->cmdOK->isEnabled());
    fill(QStringLiteral("abc"), QStringLiteral("x"), QStringLiteral(" "));
    EXPECT_FALSE(w->cmdOK->isEnabled());
    QTest::keyClicks(w->txtConferma, QStringLiteral("x"));
    EXPECT_TRUE(w->cmdOK->isEnabled());
    type(w->txtPasswordOld, QStringLiteral("\t"));
    EXPECT_FALSE(w->cmdOK->isEnabled());
}

// The window is activated so QApplication::focusWidget reports its edits. Each Enter moves to the
// next edit, and after the confirmation it wraps to the old password instead of submitting, so no
// box appears.
TEST_F(ChangePasswordTest, EnterCyclesThroughTheEditsAndNeverSubmits) {
    activate(w);
    fill(QStringLiteral("abc"), QStringLiteral("new"), QStringLiteral("new"));
    w->txtPasswordOld->setFocus();
    const QList<QLineEdit*> order = {w->txtPasswordNew, w->txtConferma, w->txtPasswordOld};
    for (QLineEdit* next : order) {
        pressEnter(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_TRUE(w->isVisible());
}

// "abd" differs from the stored ABC by one letter; only the old password is cleared, and the new
// one is kept for another try.
TEST_F(ChangePasswordTest, AWrongOldPasswordIsRefused) {
    const QByteArray before = bytes("unins000.dll");
    fill(QStringLiteral("abd"), QStringLiteral("new"), QStringLiteral("new"));
    w->cmdOK->click();
    expectOnly(oldWrong);
    EXPECT_EQ(w->txtPasswordOld->text(), QString());
    EXPECT_EQ(w->txtPasswordNew->text(), QStringLiteral("new"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(bytes("unins000.dll"), before);
}

// " abc " passes the old-password check, so the refusal comes only from "nuova" against "NUOVA":
// the confirmation is compared with case, and both new edits are emptied.
TEST_F(ChangePasswordTest, TheConfirmationIsCaseSensitive) {
    const QByteArray before = bytes("unins000.dll");
    fill(QStringLiteral(" abc "), QStringLiteral("nuova"), QStringLiteral("NUOVA"));
    w->cmdOK->click();
    expectOnly(notConfirmed);
    EXPECT_EQ(w->txtPasswordOld->text(), QStringLiteral(" abc "));
    EXPECT_EQ(w->txtPasswordNew->text(), QString());
    EXPECT_EQ(w->txtConferma->text(), QString());
    EXPECT_EQ(bytes("unins000.dll"), before);
}

// "  Nuova Sede " and "Nuova Sede" differ only in outer blanks and are accepted, and the result
// matches "NUOVA SEDE": outer blanks are dropped, the inner one is kept and matching ignores case.
// No form of the words may appear in the file.
TEST_F(ChangePasswordTest, TheNewPasswordIsStoredAsAHash) {
    fill(QStringLiteral("abc"), QStringLiteral("  Nuova Sede "), QStringLiteral("Nuova Sede"));
    w->cmdOK->click();
    expectOnly(changed);
    const QByteArray file = bytes("unins000.dll");
    EXPECT_TRUE(file.startsWith("[Accesso]\r\nValore=$argon2id$")) << file.constData();
    EXPECT_TRUE(file.endsWith("\r\n"));
    EXPECT_FALSE(file.toUpper().contains("NUOVA"));
    // Back to the emptied login window, which now takes the new password in any case.
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_EQ(frmPassword->txtPassword->text(), QString());
    EXPECT_EQ(w->txtPasswordNew->text(), QString());
    EXPECT_TRUE(passwordMatches(QStringLiteral("NUOVA SEDE")));
    EXPECT_FALSE(passwordMatches(QStringLiteral("ABC")));
}

// The stored hash of PRIMA accepts "prima" as the old password, and a new hash replaces it.
TEST_F(ChangePasswordTest, AHashedPasswordCanBeChangedAgain) {
    storePassword(QStringLiteral("PRIMA"));
    const QByteArray before = bytes("unins000.dll");
    fill(QStringLiteral("prima"), QStringLiteral("dopo"), QStringLiteral("dopo"));
    w->cmdOK->click();
    expectOnly(changed);
    EXPECT_NE(bytes("unins000.dll"), before);
    EXPECT_TRUE(passwordMatches(QStringLiteral("DOPO")));
}

// With no password file no old value can match, and the refusal must not create the file.
TEST_F(ChangePasswordTest, WithoutThePasswordFileTheOldPasswordIsAlwaysWrong) {
    QFile::remove(path("unins000.dll"));
    fill(QStringLiteral("brumelstofacki"), QStringLiteral("new"), QStringLiteral("new"));
    w->cmdOK->click();
    expectOnly(oldWrong);
    EXPECT_FALSE(QFile::exists(path("unins000.dll")));
}

// An unusable stored value gives changeError rather than oldWrong; both edits are emptied, which
// leaves OK disabled.
TEST_F(ChangePasswordTest, AnUnreadableStoredValueGivesTheChangeError) {
    storeValue("XYZ1");
    fill(QStringLiteral("abc"), QStringLiteral("new"), QStringLiteral("new"));
    w->cmdOK->click();
    expectOnly(changeError);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtPasswordOld->text(), QString());
    EXPECT_EQ(w->txtPasswordNew->text(), QString());
    EXPECT_FALSE(w->cmdOK->isEnabled());
}

// The braces end the limit right after the click, so the later reads of the file run without it. A
// write cut at 16 bytes must leave both the bytes and the ABC match unchanged.
TEST_F(ChangePasswordTest, AFailedWriteKeepsTheOldValue) {
    const QByteArray before = bytes("unins000.dll");
    fill(QStringLiteral("abc"), QStringLiteral("new"), QStringLiteral("new"));
    {
        FileSizeLimit limit(16);
        w->cmdOK->click();
    }
    expectOnly(changeError);
    EXPECT_EQ(bytes("unins000.dll"), before);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(passwordMatches(QStringLiteral("ABC")));
}

// Text typed into the hidden window is gone when the change button opens it again, and OK is off
// because every edit is empty.
TEST_F(ChangePasswordTest, ChiudiWritesNothingAndShowingAgainStartsEmpty) {
    const QByteArray before = bytes("unins000.dll");
    fill(QStringLiteral("abc"), QStringLiteral("new"), QStringLiteral("new"));
    w->cmdEsci->click();
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_EQ(bytes("unins000.dll"), before);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(frmPassword->isVisible());
    type(w->txtPasswordOld, QStringLiteral("left behind"));
    frmPassword->btnCambiaPassword->click();
    EXPECT_EQ(w->txtPasswordOld->text(), QString());
    EXPECT_FALSE(w->cmdOK->isEnabled());
}
