/*
 * Drives the numbering dialog, whose key is written into lblMemory before ShowModal, and checks
 * the section it reads and writes in the settings file. apply records the start value and the
 * chkTipo box as shown on opening, runs an optional edit, presses Applica e chiudi and notes
 * whether the dialog stayed open. Tests compare the whole settings file byte for byte, so section
 * names, line order, CRLF endings and the exact yes and no values are all part of what is checked.
 */
#include "common/archive.h"
#include "shell/frmnumerazione.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Filled before edit runs, so inizio and annoSolare show what the dialog loaded; openAfterApplica
// tells whether it was still visible after Applica.
struct Shown {
    QString inizio;
    bool annoSolare = false;
    bool openAfterApplica = false;
};

// The operator leaves the start with Tab, for the next control of the dialog.
void tabOutOfStart(TfrmNumerazione& dlg) {
    // The dialog must be active for Tab to move focus; leaving the edit is what makes the dialog
    // tidy the start value, as the rounding and emptying tests rely on.
    activate(&dlg);
    dlg.txtInizio->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(dlg.txtInizio, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), dlg.txtInizio);
}
}  // namespace

class NumberingTest : public ProgramTest {
protected:
    // Opens the dialog with a key, notes what it shows, lets `edit` change it and presses
    // "Applica e chiudi".
    Shown apply(const QString& key, std::function<void(TfrmNumerazione&)> edit = {}) {
        Shown s;
        script.onModal = [&](QDialog& d) {
            auto& dlg = static_cast<TfrmNumerazione&>(d);
            s.inizio = dlg.txtInizio->text();
            s.annoSolare = dlg.chkTipo->isChecked();
            if (edit) edit(dlg);
            dlg.btnApplica->click();
            s.openAfterApplica = dlg.isVisible();
        };
        ui::installScript(script);
        TfrmNumerazione dlg;
        EXPECT_EQ(dlg.objectName(), "frmNumerazione");
        // The key is set before ShowModal so the loaded values can already be read inside the
        // hook.
        dlg.lblMemory->setText(key);
        dlg.ShowModal();
        return s;
    }
};

// Key ricevute maps to the section Numerazione Ricevute; with no file the dialog shows 1 and
// unchecked, and applying creates the file with just that section.
TEST_F(NumberingTest, FirstUseShowsOneAndCreatesTheSection) {
    Shown s = apply("ricevute");
    EXPECT_EQ(s.inizio, "1");
    EXPECT_FALSE(s.annoSolare);
    EXPECT_FALSE(s.openAfterApplica);
    EXPECT_EQ(bytes("Quorvale.ini"), "[Numerazione Ricevute]\r\nInizio=1\r\nIndicazione Anno Solare=No\r\n");
}

// The key " abbonamenti " loses its blanks and is capitalised into the section name; the new
// section is appended after the existing ones, with the checked box stored as S\xec and the
// unchecked as No. Setting preventivi to 0 then rewrites that section where it stands.
TEST_F(NumberingTest, RoundTripTouchesOnlyTheSectionOfTheKey) {
    const QByteArray before = "[Dati Ditta]\r\nRagione Sociale=Centro Sportivo Sole\r\n"
                              "[Numerazione Preventivi]\r\nInizio=7\r\nIndicazione Anno Solare=No\r\n";
    writeBytes("Quorvale.ini", before);
    Shown first = apply(" abbonamenti ", [](TfrmNumerazione& dlg) {
        dlg.txtInizio->setText("250");
        dlg.chkTipo->setChecked(true);
    });
    EXPECT_EQ(first.inizio, "1");
    EXPECT_EQ(bytes("Quorvale.ini"),
              before + "[Numerazione Abbonamenti]\r\nInizio=250\r\nIndicazione Anno Solare=S\xec\r\n");

    Shown again = apply("abbonamenti");
    EXPECT_EQ(again.inizio, "250");
    EXPECT_TRUE(again.annoSolare);
    Shown quotes = apply("preventivi", [](TfrmNumerazione& dlg) { dlg.txtInizio->setText("0"); });
    EXPECT_EQ(quotes.inizio, "7");
    EXPECT_FALSE(quotes.annoSolare);
    EXPECT_TRUE(bytes("Quorvale.ini").startsWith("[Dati Ditta]\r\nRagione Sociale=Centro Sportivo Sole\r\n"
                                                 "[Numerazione Preventivi]\r\nInizio=0\r\nIndicazione Anno Solare=No\r\n"
                                                 "[Numerazione Abbonamenti]\r\nInizio=250\r\nIndicazione Anno Solare=S\xec\r\n"));
}

// Keys are matched with case, so Ricevute is unknown: nothing is loaded and Applica closes without
// writing the 99.
TEST_F(NumberingTest, AnUnknownKeyLoadsNothingAndClosesWithoutWriting) {
    writeBytes("Quorvale.ini", "[Numerazione Ricevute]\r\nInizio=40\r\nIndicazione Anno Solare=S\xec\r\n");
    const QByteArray before = bytes("Quorvale.ini");
    Shown s = apply("Ricevute", [](TfrmNumerazione& dlg) { dlg.txtInizio->setText("99"); });
    EXPECT_EQ(s.inizio, "1");
    EXPECT_FALSE(s.annoSolare);
    EXPECT_FALSE(s.openAfterApplica);
    EXPECT_EQ(bytes("Quorvale.ini"), before);
}

// 12,6 uses a decimal comma; leaving the edit rounds it to 13, which is written with the missing
// second line added as No.
TEST_F(NumberingTest, AStartThatIsNotAWholeNumberIsRoundedWhenLeft) {
    writeBytes("Quorvale.ini", "[Numerazione Ricevute]\r\nInizio=12,6\r\n");
    Shown s = apply("ricevute", [](TfrmNumerazione& dlg) {
        EXPECT_EQ(dlg.txtInizio->text(), "12,6");
        tabOutOfStart(dlg);
        EXPECT_EQ(dlg.txtInizio->text(), "13");
    });
    EXPECT_EQ(s.inizio, "12,6");
    EXPECT_EQ(bytes("Quorvale.ini"), "[Numerazione Ricevute]\r\nInizio=13\r\nIndicazione Anno Solare=No\r\n");
}

// Five digits is what the operator can type; a longer start edited by hand is shown and kept whole.
TEST_F(NumberingTest, AStartLongerThanTheEditIsShownWhole) {
    // The six-digit value is shown whole, the 7 typed at its end is not added, and the file keeps
    // 123456.
    writeBytes("Quorvale.ini", "[Numerazione Ricevute]\r\nInizio=123456\r\n");
    Shown s = apply("ricevute", [](TfrmNumerazione& dlg) {
        dlg.txtInizio->setFocus();
        dlg.txtInizio->end(false);
        QTest::keyClick(dlg.txtInizio, Qt::Key_7);
    });
    EXPECT_EQ(s.inizio, "123456");
    EXPECT_EQ(bytes("Quorvale.ini"), "[Numerazione Ricevute]\r\nInizio=123456\r\nIndicazione Anno Solare=No\r\n");
}

// Clearing the edit and leaving it puts 1 back, and 1 is what gets written.
TEST_F(NumberingTest, AnEmptiedStartBecomesOneWhenLeft) {
    apply("preventivi", [](TfrmNumerazione& dlg) {
        dlg.txtInizio->clear();
        tabOutOfStart(dlg);
    });
    EXPECT_EQ(bytes("Quorvale.ini"), "[Numerazione Preventivi]\r\nInizio=1\r\nIndicazione Anno Solare=No\r\n");
}

// A directory at the settings path makes the write fail with exactly one Error box carrying
// ArchiveAccessError, and the dialog stays open.
TEST_F(NumberingTest, ASettingsFileThatCannotBeWrittenShowsTheErrorAndKeepsTheDialogOpen) {
    ASSERT_TRUE(QDir().mkpath(path("Quorvale.ini")));
    Shown s = apply("ricevute");
    EXPECT_TRUE(s.openAfterApplica);
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    EXPECT_EQ(ui::shownBoxes()[0].text, ArchiveAccessError());
}

// With no settings file before, an edit followed by Annulla leaves none after.
TEST_F(NumberingTest, AnnullaWritesNothing) {
    script.onModal = [](QDialog& d) {
        auto& dlg = static_cast<TfrmNumerazione&>(d);
        dlg.txtInizio->setText("5");
        dlg.btnAnnulla->click();
        EXPECT_FALSE(dlg.isVisible());
    };
    ui::installScript(script);
    TfrmNumerazione dlg;
    dlg.lblMemory->setText("ricevute");
    dlg.ShowModal();
    EXPECT_FALSE(QFile::exists(path("Quorvale.ini")));
}
