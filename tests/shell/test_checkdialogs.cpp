/*
 * Drives the tax-code and VAT-number check dialogs through CheckDialogTest's case tables,
 * comparing the kind and exact text of each message box an input produces. It also checks that the
 * close button shows nothing, and that Enter first moves focus to the check button and then
 * presses it. Each CheckCase row gives two input texts, the expected box kind, the expected
 * message and a flag.
 */
#include "core/routines.h"
#include "shell/frmcodfisc.h"
#include "shell/frmpartitaiva.h"
#include "checkdialogtest.h"
#include "testsupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Messages are compared whole, so every character counts, including the "\r\n\r\n" between
// paragraphs of the VAT texts.
const QString codeLength =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString codeValid = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString codeWrong = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");
const QString vatLength =
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
const QString vatWrong = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è quindi possibile fornire "
    "informazioni relative all'Ufficio IVA che lo ha rilasciato.");
// An empty office still yields the full sentence ending in "Comune di ." because the office name
// is simply spliced in before the closing full stop.
QString vatValid(const QString& office) {
    return QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato "
                          "dall'Ufficio IVA del Comune di ") + office + u'.';
}
}  // namespace

TEST_F(CheckDialogTest, TaxCode) {
    // Judging by the rows, the first column is text put in the edit and the second is text typed
    // into it. Lower case and surrounding spaces are accepted when typed. An accented letter
    // counts as a wrong code rather than a wrong length. The last field is true exactly on the
    // rows that expect the length warning.
    const CheckCase cases[] = {
        {"RSSMRA85T10A562S", "", ui::Box::Information, codeValid, false},
        {"RSSMRAL5T10A562D", "", ui::Box::Information, codeValid, false},
        {"RSSMRA85T10A562T", "", ui::Box::Warning, codeWrong, false},
        {"RSSMRA85T10A562", "", ui::Box::Warning, codeLength, true},
        {"", "", ui::Box::Warning, codeLength, true},
        {"", "rssmra85t10a562s", ui::Box::Information, codeValid, false},
        {"", " RSSMRA85T10A562S ", ui::Box::Information, codeValid, false},
        {"rssmra85t10a562s", "", ui::Box::Information, codeValid, false},
        {QString::fromUtf8("RSSMRA85T10A56ÈS"), "", ui::Box::Warning, codeWrong, false},
        {"", QString::fromUtf8("rssmra85t10a56ès"), ui::Box::Warning, codeWrong, false},
        // The limit holds for typing only: a longer code brought in by the caller is not cut short.
        {"", "rssmra85t10a562sx", ui::Box::Information, codeValid, false},
        {"RSSMRA85T10A562SX", "", ui::Box::Warning, codeLength, true},
    };
    // The member pointer names the edit that checkAll fills for each row of the table.
    checkAll(cases, &TfrmCodFisc::txtCodFisc);
}

TEST_F(CheckDialogTest, VatNumber) {
    // The first three rows differ only in their last four digits and name different offices, one
    // of them none at all. An inner space keeps the length at 11, so it is judged wrong rather
    // than too short.
    const CheckCase cases[] = {
        {"12345670157", "", ui::Box::Information, vatValid("Milano 1"), false},
        {"12345670405", "", ui::Box::Information, vatValid(QString::fromUtf8("Forlì")), false},
        {"12345671106", "", ui::Box::Information, vatValid(""), false},
        {"12345670158", "", ui::Box::Warning, vatWrong, false},
        {"1234567015", "", ui::Box::Warning, vatLength, true},
        {"", "", ui::Box::Warning, vatLength, true},
        {"1234567 157", "", ui::Box::Warning, vatWrong, false},
        {"", "12a3456x70157", ui::Box::Information, vatValid("Milano 1"), false},   // letters refused
        {"", "123456701579", ui::Box::Information, vatValid("Milano 1"), false},    // the twelfth digit refused
        {"1234567015712345", "", ui::Box::Warning, vatLength, true},   // a 16-digit tax code stays whole
    };
    checkAll(cases, &TfrmPartitaIva::txtPartitaIva);
}

TEST_F(CheckDialogTest, CloseWritesNothingAndShowsNothing) {
    // The close button must hide the dialog without checking anything, so no box may appear after
    // ShowModal returns.
    script.onModal = [](QDialog& d) {
        static_cast<TfrmCodFisc&>(d).btnChiudi->click();
        EXPECT_FALSE(d.isVisible());
    };
    ui::installScript(script);
    TfrmCodFisc dlg;
    EXPECT_EQ(dlg.objectName(), "frmCodFisc");
    dlg.txtCodFisc->setText("RSSMRA85T10A562S");
    dlg.ShowModal();
    EXPECT_TRUE(ui::shownBoxes().empty());
}

// Enter walks from the edit to "Controlla", and Enter on the button presses it.
TEST_F(CheckDialogTest, EnterMovesToControllaAndPressesIt) {
    // The dialog is activated first so that key presses reach the focused widget. The first Enter
    // may only move focus, which is why no box may exist yet.
    script.onModal = [](QDialog& d) {
        auto& dlg = static_cast<TfrmPartitaIva&>(d);
        activate(&dlg);
        QTest::keyClick(dlg.txtPartitaIva, Qt::Key_Return);
        EXPECT_TRUE(dlg.btnControlla->hasFocus());
        EXPECT_TRUE(ui::shownBoxes().empty());
        QTest::keyClick(dlg.btnControlla, Qt::Key_Return);
    };
    ui::installScript(script);
    TfrmPartitaIva dlg;
    dlg.txtPartitaIva->setText("12345670157");
    dlg.ShowModal();
    // Exactly one box, the valid-number message, shows that the second Enter checked once.
    EXPECT_EQ(boxTexts(), QStringList{vatValid("Milano 1")});
}
