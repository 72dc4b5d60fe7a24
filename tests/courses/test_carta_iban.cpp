/*
 * Tests the credit-card and IBAN check dialogs. Each case sets or types a number, presses the
 * check button and compares the kind and text of the message box shown. checkAll runs a table of
 * cases against the dialog's entry field. Two more tests cover focus after a length warning, the
 * window titles and the prompt labels.
 */
#include "checkdialogtest.h"
#include "courses/frmcarta.h"
#include "courses/frmiban.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The message strings are built here once, so each case states only which outcome it expects.
const QString cartaVuota =
    u"Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."_s;
const QString cartaErrata = u"Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon è quindi possibile fornire "
                            u"informazioni relative al tipo di carta di credito."_s;
// The reported number is the field's text as it stands, so a number set with blanks is echoed with
// its blanks.
QString cartaValida(const QString& numero, const QString& tipo) {
    return u"Il numero di carta di credito "_s + numero + u" risulta valido.\r\n\r\nLa carta di credito è del tipo "_s +
           tipo + u'.';
}
const QString ibanLunghezza = u"Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."_s;
const QString ibanValido = u"L'IBAN digitato è VALIDO."_s;
const QString ibanErrato = u"Attenzione: l'IBAN digitato è ERRATO!"_s;
}  // namespace

// Each case gives text set straight into the field, text typed key by key, the expected box kind
// and message, and a flag. The flag is true only for the empty-field warnings.
TEST_F(CheckDialogTest, CardNumber) {
    using ui::Box;
    const CheckCase cases[] = {
        {u"4111111111111111"_s, {}, Box::Information, cartaValida(u"4111111111111111"_s, u"Visa"_s), false},
        {u"5555555555554444"_s, {}, Box::Information, cartaValida(u"5555555555554444"_s, u"MasterCard"_s), false},
        {u"2221000000000009"_s, {}, Box::Information, cartaValida(u"2221000000000009"_s, u"MasterCard"_s), false},
        {u"378282246310005"_s, {}, Box::Information, cartaValida(u"378282246310005"_s, u"American Express"_s), false},
        {u"30569309025904"_s, {}, Box::Information,
         cartaValida(u"30569309025904"_s, u"Diner's Club / Carte Blanche"_s), false},
        {u"3530111333300000"_s, {}, Box::Information, cartaValida(u"3530111333300000"_s, u"JCB"_s), false},
        {u"6011111111111117"_s, {}, Box::Information, cartaValida(u"6011111111111117"_s, u"Discover"_s), false},
        {u"4111 1111 1111 1111"_s, {}, Box::Information, cartaValida(u"4111 1111 1111 1111"_s, u"Visa"_s), false},
        {u"4111111111111112"_s, {}, Box::Warning, cartaErrata, false},
        {u"0"_s, {}, Box::Warning, cartaErrata, false},
        {u"32000000000000"_s, {}, Box::Warning, cartaErrata, false},   // right check digit, prefix 32
        {u"79927398713"_s, {}, Box::Warning, cartaErrata, false},      // right check digit, first digit 7
        {{}, {}, Box::Warning, cartaVuota, true},
        {{}, u"   "_s, Box::Warning, cartaVuota, true},
        // Typed: letters and blanks never reach the field.
        {{}, u"4111 1111x1111-1111"_s, Box::Information, cartaValida(u"4111111111111111"_s, u"Visa"_s), false},
    };
    checkAll(cases, &TfrmCarta::txtNumero);
}

TEST_F(CheckDialogTest, Iban) {
    using ui::Box;
    // The third case differs from the first only in the order of its last two digits, and the
    // fourth has a symbol in place of one digit. Both have the right length, so both reach the
    // full check and fail it rather than the length check. A 26-character entry and an empty field
    // both get the length warning. Lowercase letters typed into the field still pass.
    const CheckCase cases[] = {
        {u"IT60X0542811101000000123456"_s, {}, Box::Information, ibanValido, false},
        {u"FR1420041010050500013M02606"_s, {}, Box::Information, ibanValido, false},
        {u"IT60X0542811101000000123465"_s, {}, Box::Warning, ibanErrato, false},
        {u"IT60X05428111010000001234*6"_s, {}, Box::Warning, ibanErrato, false},
        {u"IT60X054281110100000012345"_s, {}, Box::Warning, ibanLunghezza, true},
        {{}, {}, Box::Warning, ibanLunghezza, true},
        {{}, u"it60x0542811101000000123456"_s, Box::Information, ibanValido, false},
    };
    checkAll(cases, &TfrmIban::txtIban);
}

// The script runs once the dialog becomes modal. Return in the field moves the focus to the check
// button. Pressing it with a short IBAN warns and puts the focus back in the field. The close
// button then hides the dialog without running another check.
TEST_F(CheckDialogTest, CardAndIbanKeepTheFocusAfterALengthWarningAndCloseWithoutACheck) {
    script.onModal = [](QDialog& d) {
        auto& dlg = static_cast<TfrmIban&>(d);
        activate(&dlg);
        EXPECT_TRUE(dlg.txtIban->hasFocus());
        QTest::keyClick(dlg.txtIban, Qt::Key_Return);
        EXPECT_TRUE(dlg.btnControlla->hasFocus());
        dlg.btnControlla->click();
        EXPECT_TRUE(dlg.txtIban->hasFocus());
        dlg.btnChiudi->click();
        EXPECT_FALSE(dlg.isVisible());
    };
    ui::installScript(script);
    TfrmIban dlg;
    EXPECT_EQ(dlg.windowTitle(), u" Controllo IBAN"_s);
    dlg.txtIban->setText(u"IT60"_s);
    dlg.ShowModal();
    // Only the one length warning is recorded. Closing the dialog shows no box.
    EXPECT_EQ(boxTexts(), QStringList{ibanLunghezza});

    TfrmCarta carta;
    // Both window titles begin with a blank, so the comparison keeps it.
    EXPECT_EQ(carta.windowTitle(), u" Controllo carta di credito"_s);
}

TEST_F(CheckDialogTest, CardAndIbanPromptsAreTheirLblTitolo) {
    TfrmCarta carta;
    TfrmIban iban;
    const std::pair<QWidget*, QString> prompts[] = {
        {&carta, u"Immettere il numero di carta di credito e premere il pulsante di controllo."_s},
        {&iban, u"Immettere l'IBAN e premere il pulsante di controllo."_s},
    };
    // The prompt is looked up by object name, so renaming the label in either dialog fails the
    // assertion rather than crashing on a null pointer.
    for (const auto& [dlg, text] : prompts) {
        auto* lblTitolo = dlg->findChild<QLabel*>(u"lblTitolo"_s);
        ASSERT_NE(lblTitolo, nullptr) << dlg->objectName().toStdString();
        EXPECT_EQ(lblTitolo->text(), text);
    }
}
