/*
 * Drives the instructors window end to end: the exact bytes a save writes to Istruttori.pro,
 * hand-built records read back into the fields, the save checks and their order, the typing rules,
 * the length limits, the check buttons and the start-menu tile. A record is 4043 bytes, and each
 * text field is one length byte followed by room for its maximum length, so scheda can build a
 * record from offset, size and content, and whole files can be compared with what the window
 * writes.
 */
#include "platform/controls.h"
#include "istruttoritest.h"
#include "platform/shell.h"
#include "shell/frmavvio.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Places each given field at its offset in one 4043-byte record; the first byte of a field is its
// length, as the second save shows with 5 before Luigi.
QByteArray scheda(std::initializer_list<FieldBytes> campi) { return handBuiltRecord(4043, campi); }

// A save trims blanks and control characters, cuts over-long text to the field size (60 C's become
// 50, 130 p's become 120), stores sex and province in capitals, stores today as hiring date when
// none was typed and an empty instalment as 0,00, and writes accented letters as single Latin-1
// bytes.
TEST_F(IstruttoriTest, SavingANewInstructorWritesTheRecordByteForByte) {
    w()->txtCognome->setText(QString(60, u'C'));   // a surname the program writes whole: the save keeps 50
    w()->txtNome->setText(u"\t Mario \x01"_s);
    typeText(w()->txtSesso, u"m"_s);
    typeText(w()->txtComuneNasc, u"Forlì"_s);
    typeText(w()->txtProvNasc, u"fc"_s);
    w()->txtIban->setText(u"IT60X0542811101000000123456"_s);
    w()->txtPagamento->setText(QString(130, u'p'));
    w()->txtCodice->setText(u"  IST-01  "_s);
    w()->txtScadenza->setText(u"31/12/2024"_s);
    w()->txtPreavviso->setText(u"30"_s);
    w()->txtTotale->setText(u"1200,00"_s);
    w()->lblFile01->setText(u"contratto.pdf"_s);   // as the attachments dialog writes it
    w()->lblDesc01->setText(u"Contratto è firmato"_s);
    w()->cmdSalva->click();

    EXPECT_EQ(boxTexts(), QStringList{u"La scheda corrente è stata inserita in archivio."_s});
    EXPECT_EQ(pos(), u"1"_s);
    // Offsets follow from the sizes: the surname at 0 takes one length byte plus 50, so the first
    // name starts at 51, and the first attachment at 2537 takes 251 bytes.
    const QByteArray expected = scheda({
        {0, 50, QByteArray(50, 'C')},
        {51, 50, "Mario"},
        {119, 1, "M"},
        {132, 50, "Forl\xec"},
        {183, 2, "FC"},
        {1219, 27, "IT60X0542811101000000123456"},
        {1662, 120, QByteArray(120, 'p')},
        {2209, 30, "IST-01"},
        {2393, 10, "15/03/2024"},   // today, by default
        {2404, 10, "31/12/2024"},
        {2415, 3, "30"},
        {2419, 15, "1200,00"},
        {2486, 50, "0,00"},
        {2537, 250, "contratto.pdf"},
        {3290, 250, "Contratto \xe8 firmato"},
    });
    const QByteArray written = bytes(u"Istruttori.pro"_s);
    ASSERT_EQ(written.size(), 4043);
    // Comparing one byte at a time lets a failure name the first differing offset instead of
    // printing two 4043-byte arrays.
    for (int i = 0; i < 4043; ++i) ASSERT_EQ(written[i], expected[i]) << "first difference at offset " << i;

    // Saved again, the record shown is overwritten in place.
    w()->txtNome->setText(u"Luigi"_s);
    // Installing the script again before this save leaves the check below with only this save's
    // box, as in the save-checks loop.
    ui::installScript(script);
    w()->cmdSalva->click();
    EXPECT_EQ(boxTexts(), QStringList{u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s});
    EXPECT_EQ(pos(), u"1"_s);
    EXPECT_EQ(bytes(u"Istruttori.pro"_s).mid(51, 6), QByteArray("\x05Luigi"));
    // Still one record long: the save rewrote record 1 in place instead of appending.
    EXPECT_EQ(bytes(u"Istruttori.pro"_s).size(), 4043);
}

// An instalment of 40 characters, longer than the 15 the operator may type, written by an earlier
// program: shown whole, and the record saved unchanged stays byte for byte the same.
TEST_F(IstruttoriTest, AnOverLongStoredTextIsShownWholeAndSavedUnchanged) {
    // Forty characters fit the 50-byte instalment field but not the 15 the operator may type.
    const QByteArray rata = "1234567890123456789012345678901234567,50";
    const QByteArray stored = scheda({{0, 50, "Bianchi"}, {51, 50, "Anna"}, {2393, 10, "01/01/2024"},
                                      {2404, 10, "31/12/2024"}, {2415, 3, "30"}, {2419, 15, "1200,00"},
                                      {2486, 50, rata}});
    writeBytes(u"Istruttori.pro"_s, stored);
    w()->cmdPrimo->click();
    EXPECT_EQ(w()->txtRata->text(), QString::fromLatin1(rata));
    w()->cmdSalva->click();
    EXPECT_EQ(boxTexts(), QStringList{u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s});
    // The whole file is unchanged, so the stored hiring date is kept as read rather than replaced
    // by today.
    EXPECT_EQ(bytes(u"Istruttori.pro"_s), stored);

    // The operator cannot make it longer, but can shorten it.
    activate(w());
    w()->txtRata->setFocus();
    w()->txtRata->end(false);
    typeText(w()->txtRata, u"9"_s);
    EXPECT_EQ(w()->txtRata->text(), QString::fromLatin1(rata));
    QTest::keyClick(w()->txtRata, Qt::Key_Backspace);
    EXPECT_EQ(w()->txtRata->text(), QString::fromLatin1(rata.chopped(1)));
}

TEST_F(IstruttoriTest, AHandBuiltFileFillsTheWindow) {
    // The second attachment and third description lie whole fields after the first ones: 2537 +
    // 251 = 2788 and 3290 + 2 × 251 = 3792.
    writeBytes(u"Istruttori.pro"_s,
               scheda({{0, 50, "Bianchi"}, {51, 50, "Anna"}})
                   + scheda({{0, 50, "  Verdi  "}, {51, 50, "Lucia"}, {183, 2, "RM"}, {306, 2, "MI"},
                             {1411, 250, "Pilates, yoga"}, {2291, 50, "Terzo"}, {2404, 10, "30/06/2025"},
                             {2486, 50, "12,50"}, {2788, 250, "attestato.pdf"}, {3792, 250, "Attestato di qualit\xe0"}}));
    // The last record fills every field it holds, province lists included, with the surname's
    // blanks trimmed.
    w()->cmdUltimo->click();
    EXPECT_EQ(pos(), u"2"_s);
    EXPECT_EQ(w()->txtCognome->text(), u"Verdi"_s);
    EXPECT_EQ(w()->txtProvNasc->currentText(), u"RM"_s);
    EXPECT_EQ(w()->txtProvRes->currentText(), u"MI"_s);
    EXPECT_EQ(w()->txtProdotti->text(), u"Pilates, yoga"_s);
    EXPECT_EQ(w()->txtZona->text(), u"Terzo"_s);
    EXPECT_EQ(w()->txtScadenza->text(), u"30/06/2025"_s);
    EXPECT_EQ(w()->txtRata->text(), u"12,50"_s);
    EXPECT_EQ(w()->lblFile02->text(), u"attestato.pdf"_s);
    EXPECT_EQ(w()->lblDesc03->text(), u"Attestato di qualità"_s);
    EXPECT_TRUE(boxTexts().isEmpty());

    // Stepping back empties the fields the first record lacks instead of keeping the values of the
    // record shown before.
    w()->cmdIndietro->click();
    EXPECT_EQ(w()->txtCognome->text(), u"Bianchi"_s);
    EXPECT_EQ(w()->txtProvNasc->currentText(), QString());
    EXPECT_EQ(w()->lblFile02->text(), QString());
    // A new record clears pos and takes the defaults: today as hiring date, 0 notice days and a
    // total of 0,00.
    w()->cmdNuovo->click();
    EXPECT_EQ(pos(), QString());
    EXPECT_EQ(w()->txtDecorrenza->text(), u"15/03/2024"_s);
    EXPECT_EQ(w()->txtPreavviso->text(), u"0"_s);
    EXPECT_EQ(w()->txtTotale->text(), u"0,00"_s);
    EXPECT_EQ(w()->txtCognome->text(), QString());
}

// Save checks, in the order they run: what is wrong, the message, its kind, where the focus goes.
struct CasoSalvataggio {
    const char* name;
    // Breaks one thing in an otherwise valid new record.
    std::function<void(TfrmIstruttori*)> guasta;
    QString message;
    ui::Box kind;
    const char* focus;   // nullptr: the focus stays where it was
};

// Each case starts a new record with surname and name filled, breaks one thing, moves the focus to
// the notes and saves; exactly one box must appear, with the case's text and kind, and the focus
// must go to the faulty field or stay on the notes. Missing values give warnings and bad dates
// plain boxes; the blank-expiry case proves a blank expiry is reported before a hiring date that
// does not exist.
TEST_F(IstruttoriTest, SaveChecksRefuseTheRecordInOrder) {
    // Second part of every message about a date that does not exist, joined to the first by
    // line-break pairs.
    const QString valida = u"\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/aaaa."_s;
    const CasoSalvataggio casi[] = {
        {"no surname", [](TfrmIstruttori* f) { f->txtCognome->setText(u"  "_s); },
         u"Attenzione: per salvare la scheda è necessario indicare il cognome dell'istruttore."_s, ui::Box::Warning,
         "txtCognome"},
        {"no name", [](TfrmIstruttori* f) { f->txtNome->clear(); },
         u"Attenzione: per salvare la scheda è necessario indicare il nome dell'istruttore."_s, ui::Box::Warning,
         "txtNome"},
        {"no hiring date", [](TfrmIstruttori* f) { f->txtDecorrenza->clear(); },
         u"Attenzione: per salvare la scheda è necessario indicare la data di assunzione dell'istruttore."_s,
         ui::Box::Warning, "txtDecorrenza"},
        {"blank expiry before a wrong hiring date",
         [](TfrmIstruttori* f) {
             f->txtDecorrenza->setText(u"31/02/2024"_s);
             f->txtScadenza->setText(u"   "_s);
         },
         u"Attenzione: per salvare la scheda è necessario indicare la data di scadenza del contratto."_s,
         ui::Box::Warning, "txtScadenza"},
        {"hiring date that does not exist", [](TfrmIstruttori* f) { f->txtDecorrenza->setText(u"31/02/2024"_s); },
         u"Attenzione: la data di decorrenza 31/02/2024 non esiste."_s + valida, ui::Box::Plain, "txtDecorrenza"},
        {"expiry that does not exist", [](TfrmIstruttori* f) { f->txtScadenza->setText(u"31/04/2025"_s); },
         u"Attenzione: la data di scadenza 31/04/2025 non esiste."_s + valida, ui::Box::Plain, "txtScadenza"},
        {"expiry before hiring",
         [](TfrmIstruttori* f) {
             f->txtDecorrenza->setText(u"10/05/2024"_s);
             f->txtScadenza->setText(u"09/05/2024"_s);
         },
         u"Attenzione: la data di scadenza del contratto (09/05/2024) non può essere anteriore a quella di assunzione "
         u"(10/05/2024).\n\r\n\rPer poter salvare la scheda è necessario indicare un intervallo di tempo valido."_s,
         ui::Box::Plain, nullptr},
        {"no notice days", [](TfrmIstruttori* f) { f->txtPreavviso->clear(); },
         u"Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso."_s, ui::Box::Warning,
         "txtPreavviso"},
    };
    activate(w());
    for (const auto& c : casi) {
        SCOPED_TRACE(c.name);
        w()->cmdNuovoClick();
        w()->txtCognome->setText(u"Rossi"_s);
        w()->txtNome->setText(u"Mario"_s);
        c.guasta(w());
        // Starting from the notes tells a check that moves the focus from one that leaves it.
        w()->txtNote->setFocus();
        ui::installScript(script);
        w()->cmdSalva->click();
        ASSERT_EQ(ui::shownBoxes().size(), 1u);
        EXPECT_EQ(ui::shownBoxes()[0].text, c.message);
        EXPECT_EQ(ui::shownBoxes()[0].kind, c.kind);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.focus ? c.focus : "txtNote"));
    }
    // None of the eight refused saves wrote anything.
    EXPECT_TRUE(bytes(u"Istruttori.pro"_s).isEmpty());

    // Equal dates and a notice of "0" pass.
    w()->cmdNuovoClick();
    w()->txtCognome->setText(u"Rossi"_s);
    w()->txtNome->setText(u"Mario"_s);
    w()->txtDecorrenza->setText(u"10/05/2024"_s);
    w()->txtScadenza->setText(u"10/05/2024"_s);
    ui::installScript(script);
    w()->cmdSalva->click();
    EXPECT_EQ(boxTexts(), QStringList{u"La scheda corrente è stata inserita in archivio."_s});
    // Exactly one record, so the refused saves left nothing before it.
    EXPECT_EQ(bytes(u"Istruttori.pro"_s).size(), 4043);
}

// Under real key events, province, sex and IBAN turn to capitals, blanks are refused in sex, IBAN
// and e-mail, the three digit fields keep only digits, and the instalment stops at 15 characters.
TEST_F(IstruttoriTest, FieldsFollowTheirInputRulesUnderRealKeys) {
    activate(w());
    typeText(w()->txtProvRes, u"rm"_s);
    EXPECT_EQ(w()->txtProvRes->currentText(), u"RM"_s);
    typeText(w()->txtSesso, u"m "_s);
    EXPECT_EQ(w()->txtSesso->text(), u"M"_s);
    typeText(w()->txtIban, u"it60 x"_s);
    EXPECT_EQ(w()->txtIban->text(), u"IT60X"_s);
    typeText(w()->txtEmail, u"mario @x.it"_s);
    EXPECT_EQ(w()->txtEmail->text(), u"mario@x.it"_s);
    for (QLineEdit* cifre : {w()->txtIva, w()->txtCarta, w()->txtPreavviso}) {
        cifre->clear();
        typeText(cifre, u"1a2,3-"_s);
        EXPECT_EQ(cifre->text(), u"123"_s) << cifre->objectName().toStdString();
    }
    w()->txtRata->clear();
    typeText(w()->txtRata, u"12345678901234567890"_s);
    EXPECT_EQ(w()->txtRata->text(), u"123456789012345"_s);

    // Leaving an amount normalises it.
    struct Caso { QString typed; bool pasted; const char* left; };
    // Leaving an amount rewrites it with a decimal comma and two to four decimals, rounding beyond
    // four: 1,23456 becomes 1,2346 and an empty field 0,00. Typed letters are refused, so 1a,5x
    // arrives as 1,5 and ends as 1,50, while inserted text that skips the keys and cannot be read
    // ends as 0,00.
    const Caso casi[] = {{u"12"_s, false, "12,00"},   {u",5"_s, false, "0,50"},
                         {u"1,23456"_s, false, "1,2346"}, {u""_s, false, "0,00"},
                         {u"abc"_s, true, "0,00"},   {u"1a,5x"_s, false, "1,50"}};
    for (QLineEdit* importo : {w()->txtTotale, w()->txtRata}) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.typed.toStdString());
            importo->setFocus();
            importo->clear();
            if (c.pasted)
                importo->insert(c.typed);
            else
                typeText(importo, c.typed);
            // Moving the focus away is what triggers the rewrite.
            w()->txtNote->setFocus();
            EXPECT_EQ(importo->text(), QLatin1String(c.left));
        }
    }

    // One Enter chain through the 45 fields, from the instalment back to the surname.
    w()->txtRata->setFocus();
    QTest::keyClick(w()->txtRata, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w()->txtCognome);
    w()->txtAcquisto->setFocus();
    // Return from txtAcquisto goes on to the hiring date.
    QTest::keyClick(w()->txtAcquisto, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w()->txtDecorrenza);
}

// Each limit equals the field's size in the record, such as 50 for the surname, 27 for the IBAN
// and 3 for the notice days, except the instalment: its record field holds 50 but it accepts 15
// keys, as the total does.
TEST_F(IstruttoriTest, MaximumLengthsComeFromTheFieldsExceptTheInstalment) {
    EXPECT_EQ(typingLimit(w()->txtCognome), 50);
    EXPECT_EQ(typingLimit(w()->txtCodFisc), 16);
    EXPECT_EQ(typingLimit(w()->txtSesso), 1);
    EXPECT_EQ(typingLimit(w()->txtIban), 27);
    EXPECT_EQ(typingLimit(w()->txtPagamento), 120);
    EXPECT_EQ(typingLimit(w()->txtPreavviso), 3);
    EXPECT_EQ(typingLimit(w()->txtTotale), 15);
    EXPECT_EQ(typingLimit(w()->txtRata), 15);
    EXPECT_EQ(typingLimit(w()->txtProvNasc), 2);
}

// Each check button opens its dialog with the matching field's text in the dialog's line edit, an
// empty field opens it empty, and the 11-digit fiscal code opens frmPartitaIva. The mail button
// asks the shell for a bare mailto: with no address and shows no box.
TEST_F(IstruttoriTest, CheckButtonsOpenTheirDialogsPrefilledAndTheMailButtonAnEmptyDraft) {
    w()->txtCarta->setText(u"4111111111111111"_s);
    w()->txtIban->setText(u"IT60X0542811101000000123456"_s);
    w()->txtCodFisc->setText(u"12345670157"_s);
    w()->txtIva->setText(QString());
    QStringList seen;
    script.onModal = [&seen](QDialog& d) {
        auto* edit = d.findChild<QLineEdit*>();
        seen << d.objectName() + u'=' + (edit ? edit->text() : QString());
    };
    ui::installScript(script);
    for (QToolButton* b : {w()->btnCarta, w()->btnIban, w()->btnCodFisc, w()->btnIva}) b->click();
    EXPECT_EQ(seen, QStringList({u"frmCarta=4111111111111111"_s, u"frmIban=IT60X0542811101000000123456"_s,
                                 u"frmPartitaIva=12345670157"_s, u"frmPartitaIva="_s}));
    w()->btnEmail->click();
    ASSERT_EQ(shell::openedCommands().size(), 1);
    EXPECT_EQ(shell::openedCommands()[0], u"\"mailto:\""_s);
    EXPECT_TRUE(boxTexts().isEmpty());
}

// The menu tile hides the menu and shows this window maximised; the exit command reverses both.
TEST_F(IstruttoriTest, TheInstructorsTileShowsTheWindowAndClosingItShowsTheMenu) {
    w()->Hide();
    frmAvvio->Show();
    ASSERT_TRUE(child<QToolButton>(frmAvvio, "imgIstruttori")->isEnabled());
    child<QToolButton>(frmAvvio, "imgIstruttori")->click();
    EXPECT_TRUE(w()->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
    EXPECT_EQ(w()->placement(), Form::Placement::Maximised);
    EXPECT_EQ(w()->windowTitle(), u" Gestione Quorvale Pro 3.0 - Anagrafica Istruttori"_s);
    w()->cmdEsci->click();
    EXPECT_FALSE(w()->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
}

}  // namespace
