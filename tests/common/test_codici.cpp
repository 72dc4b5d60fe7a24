#include "common/codici.h"
#include "shell/controllacodice.h"
#include "testsupport.h"

#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

TEST(CodiceFiscaleValido, OnlyTheCheckCharacterDecides) {
    struct Case { QString code; bool valid; };
    const Case cases[] = {
        {"RSSMRA85T10A562S", true},
        {"MRTMTT25D09F205Z", true},
        {"RSSMRAL5T10A562D", true},    // a letter in a digit position takes its own table value
        {"RSSMRA85T10A56:N", true},    // the characters between "9" and "A" are worth nothing
        {"RSSMRA85T10A562T", false},
        {"RSSMRA85T10A562", false},    // 15 characters
        {"rssmra85t10a562s", false},   // the dialog upper-cases before asking
        {QString::fromUtf8("RSÈMRA85T10A562S"), false},
        {QString::fromUtf8("RSSMRA85T10A562È"), false},
        {"RSSMRA85 10A562S", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CodiceFiscaleValido(c.code), c.valid) << c.code.toStdString();
}

TEST(PartitaIvaValida, ElevenDigitsWithTheirCheckDigit) {
    struct Case { QString number; bool valid; };
    const Case cases[] = {
        {"12345670157", true}, {"12345671106", true}, {"00000000000", true}, {"12345670405", true},
        {"12345670158", false}, {"1234567015", false}, {"123456701570", false},
        {"1234567 157", false}, {"1234567015A", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(PartitaIvaValida(c.number), c.valid) << c.number.toStdString();
}

TEST(VatOffices, NamesByCodeAndNothingForCodesOutsideTheTable) {
    EXPECT_EQ(vatOfficeName("001"), "Torino");
    EXPECT_EQ(vatOfficeName("015"), "Milano 1");
    EXPECT_EQ(vatOfficeName("040"), QString::fromUtf8("Forlì"));
    EXPECT_EQ(vatOfficeName("096"), "Monza (Milano 2)");
    EXPECT_EQ(vatOfficeName("102"), "Napoli 2");
    EXPECT_EQ(vatOfficeName("120"), "Bologna 2");
    EXPECT_EQ(vatOfficeName("121"), "Napoli 2");
    for (const char* none : {"000", "103", "110", "119", "122", "999", "15", ""})
        EXPECT_EQ(vatOfficeName(none), "") << none;
}

using ControllaCodiceTest = ProgramTest;

// A code of digits only goes to the VAT-number check, whole: sixteen digits are not a VAT number.
TEST_F(ControllaCodiceTest, DigitsGoToTheVatCheckWholeAnythingElseToTheTaxCodeCheck) {
    struct Case {
        QString code;
        QString dialog;
        QString shownText;
    };
    const Case cases[] = {
        {" 12345670157 ", "frmPartitaIva", "12345670157"},
        {"1234567015712345", "frmPartitaIva", "1234567015712345"},
        {"rssmra85t10a562s", "frmCodFisc", "RSSMRA85T10A562S"},
        {"", "frmCodFisc", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        QString dialog, shown;
        script.onModal = [&](QDialog& d) {
            dialog = d.objectName();
            shown = d.findChild<QLineEdit*>()->text();
        };
        ui::installScript(script);
        QWidget owner;
        QLineEdit code(&owner);
        code.setText(c.code);
        ControllaCodice(&owner, &code);
        EXPECT_EQ(dialog, c.dialog);
        EXPECT_EQ(shown, c.shownText);
    }
}

TEST(ControllaCarta, LuhnCheckDigitAndTheNetworkCode) {
    struct Case { QString number; int result; };
    const Case cases[] = {
        {"4111111111111111", 2},       // Visa
        {"4111 1111 1111 1111", 2},    // blanks between the groups are skipped
        {"4111111111111112", 0},       // wrong check digit
        {"5555555555554444", 3},       // MasterCard
        {"2221000000000009", 3},       // MasterCard of the 2221..2720 series
        {"2720990000000007", 3},
        {"2000000000000002", 0},       // first digit 2 outside the series
        {"378282246310005", 1},        // American Express
        {"30569309025904", 1},         // Diner's Club
        {"3530111333300000", 1},       // JCB
        {"6011111111111117", 4},       // Discover
        {"0", -2},                     // passes the check, names nothing
        {"79927398713", 5},
        {"", 0},
        {"abc", 0},
        // Only the first 20 characters count: the last digit here is the 21st character.
        {"4111-1111-1111-11111", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ControllaCarta(c.number), c.result) << c.number.toStdString();
}

TEST(Iban, CheckDigitsModulo97) {
    EXPECT_EQ(LettereInCifre("IT60X"), "182960" "33");
    EXPECT_EQ(LettereInCifre("AZ9*"), "10359*");
    struct Case { QString iban; int rest; bool valid; };
    const Case cases[] = {
        {"IT60X0542811101000000123456", 1, true},
        {"FR1420041010050500013M02606", 1, true},
        {"GB82WEST12345698765432", 1, true},            // any length, any country
        {"GB82 WEST 1234 5698 7654 32", 1, true},       // blanks are ignored
        {"IBAN GB82WEST12345698765432", 1, true},       // a leading "IBAN" is dropped
        {"it60x0542811101000000123456", 1, true},       // upper-cased first
        {"IT60X0542811101000000123465", 0, false},      // two digits swapped
        {"IT60X05428111010000001234*6", 0, false},      // an asterisk cannot be read
        {"", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iban.toStdString());
        if (c.rest) EXPECT_EQ(ResiduoIban(QString(c.iban).remove(u' ')), c.rest);
        EXPECT_EQ(IbanValido(c.iban), c.valid);
    }
    EXPECT_EQ(ResiduoIban(""), 0);
    EXPECT_EQ(ResiduoIban("IT60X05428111010000001234*6"), 0);
    EXPECT_NE(ResiduoIban("IT60X0542811101000000123465"), 1);
}
