/*
 * Tests the training-card window on its own: the exact bytes a save writes and how a stored record
 * fills the controls; the check that stops a save, with the section and field it brings forward;
 * memos over capacity, which warn and are still saved; where Enter moves the focus; the fields
 * filled by the member and instructor picks; and duplicating a card or starting a new one. Tests
 * that compare bytes build a zero-filled 13175-byte record with put and set only the offsets they
 * expect.
 */
#include "platform/controls.h"
#include "allenamentitest.h"
#include "courses/istruttorepick.h"
#include "members/memberpick.h"
#include "platform/shell.h"

using namespace Qt::StringLiterals;

namespace {
// Overwrites bytes from offset on without changing the record's size.
void put(QByteArray& rec, int offset, const QByteArray& text) { rec.replace(offset, text.size(), text); }

// The warning for a field over its capacity, built from the field's label, its limit and the
// stored length.
QString capienza(const QString& nome, int limite, int n) {
    return u"Attenzione: hai superato la capienza massima del campo di testo "_s + nome +
           u" che consente di memorizzare non più di "_s + QString::number(limite) +
           u" caratteri.\n\r\n\rAttualmente hai inserito "_s + QString::number(n) +
           u" caratteri. Quelli in eccesso non saranno salvati."_s;
}
}  // namespace

TEST_F(AllenamentiTest, SavingANewCardWritesTheRecordByteForByte) {
    minimo();
    // Leading and trailing spaces of the name are stored as typed, as the byte check below shows.
    w()->txtAllenamento->setText(u"  Forza e resistenza  "_s);
    w()->txtFinalita->setText(u"Tonicità"_s);
    // The memo's line feed is stored as CR LF (offset 366 below).
    w()->txtDieta->setPlainText(u"Colazione\nPranzo"_s);
    w()->chkAddominali->setChecked(true);
    w()->chkSpalle->setChecked(true);
    w()->txtAddome_Fine->setText(u"80"_s);
    // 4001 characters in a memo of 4000: the save warns and stores the first 4000.
    w()->txtEsercizi->setPlainText(QString(4000, u'e') + u'X');
    w()->txtFrequenza->setText(u"3 volte"_s);
    // The attachment label's text is saved into File01 at offset 11669.
    w()->lblFile01->setText(u"piano.pdf"_s);
    w()->cmdSalva->click();
    // The capacity warning comes before the message that confirms the save.
    EXPECT_EQ(boxTexts(), QStringList({capienza(u"Esercizi"_s, 4000, 4001),
                                       u"La scheda corrente è stata inserita in archivio."_s}));
    EXPECT_EQ(pos(), u"1"_s);
    // Muscoli is built from the ticked boxes, in flag order and joined by single spaces.
    EXPECT_EQ(w()->txtMuscoli->text(), u"Addominali Spalle"_s);

    QByteArray expected(13175, '\0');
    put(expected, 0, "  Forza e resistenza  ");
    put(expected, 172, "Tonicit\xE0");
    put(expected, 344, "10/01/2024");
    put(expected, 355, "30/06/2024");
    put(expected, 366, "Colazione\r\nPranzo");
    QByteArray flags;
    // Index 0 is Addominali and index 9 Spalle in the twelve-flag order; every other flag is
    // stored as the no word.
    for (int i = 0; i < 12; ++i) flags += (i == 0 || i == 9) ? QByteArray("S\xEC\0", 3) : QByteArray("No\0", 3);
    put(expected, 2488, flags);
    put(expected, 2524, "Addominali Spalle");
    put(expected, 2775, "Rossi Mario");
    put(expected, 2826, "RSSMRA80A01H501U");
    put(expected, 3231, "80");
    put(expected, 5514, QByteArray(4000, 'e'));
    put(expected, 11618, "3 volte");
    put(expected, 11669, "piano.pdf");
    EXPECT_EQ(bytes(u"2024.all"_s), expected);
}

// The record is written by hand, so loading is checked without the window's own save.
TEST_F(AllenamentiTest, AHandBuiltCardLoadsAsStoredAndAnUnknownFlagLeavesItsBox) {
    QByteArray rec(13175, '\0');
    put(rec, 0, "  Cardio  ");
    put(rec, 344, "01/02/2024");
    put(rec, 366, "Frutta\r\nVerdura");
    put(rec, 2488, QByteArray("S\xEC\0", 3));    // Addominali ticked
    // Three bytes that are neither word: the box must keep the state it had before the load.
    put(rec, 2491, QByteArray("Xx\0", 3));       // Adduttori: neither word
    put(rec, 2494, QByteArray("No\0", 3));       // Bicipiti cleared
    put(rec, 2524, "Addominali");
    put(rec, 2775, "Bianchi Anna");
    // The attachment name is stored with spaces, and the label below shows it trimmed.
    put(rec, 11669, "  a.pdf  ");
    writeBytes(u"2024.all"_s, rec);
    // Both boxes are ticked first, so the test can tell "left alone" from "cleared".
    w()->chkAdduttori->setChecked(true);
    w()->chkBicipiti->setChecked(true);
    w()->btnAttivita->click();
    w()->cmdPrimo->click();
    EXPECT_EQ(pos(), u"1"_s);
    EXPECT_EQ(w()->txtAllenamento->text(), u"  Cardio  "_s);
    // The CR LF stored in the memo comes back as a single line feed.
    EXPECT_EQ(w()->txtDieta->toPlainText(), u"Frutta\nVerdura"_s);
    EXPECT_TRUE(w()->chkAddominali->isChecked());
    EXPECT_TRUE(w()->chkAdduttori->isChecked());
    EXPECT_FALSE(w()->chkBicipiti->isChecked());
    EXPECT_EQ(w()->txtMuscoli->text(), u"Addominali"_s);
    EXPECT_EQ(w()->txtTesserato->text(), u"Bianchi Anna"_s);
    EXPECT_EQ(w()->lblFile01->text(), u"a.pdf"_s);
    EXPECT_TRUE(w()->panAttivita->isVisible());   // loading keeps the section shown
}

TEST_F(AllenamentiTest, EachCheckThatStopsASaveBringsItsSectionAndField) {
    struct Case {
        const char* what;
        std::function<void()> fill;
        QString message;
        QWidget* focus;
        QWidget* panel;
    };
    const QString salvare = u"Attenzione: per salvare la scheda è necessario indicare "_s;
    const std::vector<Case> cases = {
        {"no name", [this] { w()->txtAllenamento->setText(u"  "_s); }, salvare + u"il nome dell'allenamento."_s,
         w()->txtAllenamento, w()->panProgramma},
        {"no start", [this] { w()->txtData->clear(); }, salvare + u"la data di inizio allenamento."_s, w()->txtData,
         w()->panProgramma},
        {"no end", [this] { w()->txtDataFine->clear(); }, salvare + u"la data di fine allenamento."_s,
         w()->txtDataFine, w()->panProgramma},
        {"start in another year", [this] { w()->txtData->setText(u"01/02/2023"_s); },
         u"Attenzione: si sta lavorando nell'archivio dell'anno 2024.\n\r\n\rSelezionare una data di inizio "
         u"allenamento nello stesso anno solare."_s,
         w()->txtData, w()->panProgramma},
        {"no member", [this] { w()->txtTesserato->clear(); }, salvare + u"il nome dell'Iscritto."_s,
         w()->txtTesserato, w()->panPartecipanti},
        {"no tax code", [this] { w()->txtCodFisc->setText(u" "_s); },
         salvare + u"il codice fiscale dell'Iscritto."_s, w()->txtCodFisc, w()->panPartecipanti},
    };
    // Each case starts a new card, fills the minimum, breaks one field and shows Attività, so the
    // warning has to bring forward the right section.
    for (const Case& c : cases) {
        w()->cmdNuovo->click();
        minimo();
        c.fill();
        w()->btnAttivita->click();
        ui::installScript(script);
        w()->cmdSalva->click();
        // A blocked save shows exactly one warning.
        ASSERT_EQ(ui::shownBoxes().size(), 1u) << c.what;
        EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Warning) << c.what;
        EXPECT_EQ(ui::shownBoxes()[0].text, c.message) << c.what;
        EXPECT_TRUE(c.panel->isVisible()) << c.what;
        EXPECT_EQ(QApplication::focusWidget(), c.focus) << c.what;
        // No save got through, so the year file was never created.
        EXPECT_FALSE(QFileInfo::exists(path(u"2024.all"_s))) << c.what;
    }
    // The end date is not tied to the year.
    w()->cmdNuovo->click();
    minimo();
    // An end date in 2025 is saved without a warning.
    w()->txtDataFine->setText(u"31/01/2025"_s);
    w()->cmdSalva->click();
    ASSERT_EQ(letti().size(), 1u);
    EXPECT_EQ(letti()[0].DataFine.text(), u"31/01/2025"_s);
}

TEST_F(AllenamentiTest, MemosOverTheirFieldsWarnInOrderAndTheCardIsStillStored) {
    minimo();
    w()->txtStretching->setPlainText(QString(2001, u's'));
    // 2001 characters typed; each of the 1000 line feeds is stored as two bytes, so the stored
    // length is 3001, and that is the number the warning reports.
    w()->txtDieta->setPlainText(QString(u"d\n"_s).repeated(1000) + u'd');   // 1001 lines: 3001 stored
    w()->cmdSalva->click();
    EXPECT_EQ(boxTexts(), QStringList({capienza(u"Dieta"_s, 2000, 3001), capienza(u"Stretching"_s, 2000, 2001),
                                       u"La scheda corrente è stata inserita in archivio."_s}));
    // After warnings about memos alone, the Attività section is still shown.
    EXPECT_TRUE(w()->panAttivita->isVisible());
    const TAllenamentoRec r = letti().at(0);
    EXPECT_EQ(r.Stretching.text(), QString(2000, u's'));
    // Dieta is cut to its 2000-byte capacity.
    EXPECT_EQ(r.Dieta.bytes().size(), 2000);
    // No box ticked, so Muscoli is empty.
    EXPECT_EQ(r.Muscoli.text(), QString());
}

TEST_F(AllenamentiTest, FieldsFollowTheirKeys) {
    // Programma: Enter along the chain, then the date edit opens the picker.
    w()->txtLivello->setFocus();
    // Enter on Livello moves the focus to the start date.
    QTest::keyClick(w()->txtLivello, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w()->txtData);
    int pickers = 0;
    onWindow(u"frmCalendario"_s, [&](QDialog& d) {
        ++pickers;
        EXPECT_EQ(d.findChild<QLabel*>(u"lblMemory"_s)->text(), u"allenamenti_data"_s);
    });
    QTest::keyClick(w()->txtData, Qt::Key_Return);
    EXPECT_EQ(pickers, 1);
    w()->txtDataFine->setText(u"30/06/2024"_s);
    // Backspace in the end date clears the whole date and opens no picker.
    QTest::keyClick(w()->txtDataFine, Qt::Key_Backspace);
    EXPECT_TRUE(w()->txtDataFine->text().isEmpty());
    EXPECT_EQ(pickers, 1);
    w()->txtIstruttore->setFocus();
    QTest::keyClick(w()->txtIstruttore, Qt::Key_Return);
    // Enter on the last Programma field wraps to the card name.
    EXPECT_EQ(QApplication::focusWidget(), w()->txtAllenamento);

    // Dati personali: the last field goes back to the first; the tax code is upper-cased and trimmed.
    w()->btnPartecipanti->click();
    w()->txtRisultati->setFocus();
    QTest::keyClick(w()->txtRisultati, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w()->txtTesserato);
    typeText(w()->txtCodFisc, u" rssmra "_s);
    // The spaces are dropped and the letters upper-cased as they are typed.
    EXPECT_EQ(w()->txtCodFisc->text(), u"RSSMRA"_s);
    typeText(w()->txtEmail, u" a@b.it "_s);
    EXPECT_EQ(w()->txtEmail->text(), u"a@b.it"_s);

    // Attività: the last edit goes into the warm-up memo.
    w()->btnAttivita->click();
    w()->txtFrequenza->setFocus();
    QTest::keyClick(w()->txtFrequenza, Qt::Key_Return);
    // Enter on Frequenza leaves the edits and lands in the warm-up memo.
    EXPECT_EQ(QApplication::focusWidget(), w()->txtRiscaldamento);
}

TEST_F(AllenamentiTest, PicksFillTheMemberStartMeasuresAndTheInstructor) {
    // "vecchio" shows which fields the pick overwrites and which it leaves alone.
    for (QLineEdit* e : {w()->txtTesserato, w()->txtPeso, w()->txtPeso_Fine, w()->txtAddome_Fine})
        e->setText(u"vecchio"_s);
    TIscrittoRec m{};
    // The member's name is trimmed when it is copied in.
    m.Tesserato.setText(u" Bianchi Anna "_s);
    m.CodFisc.setText(u"BNCNNA85B41H501X"_s);
    m.Recapito.setText(u"333"_s);
    m.NumTessera.setText(u"7"_s);
    m.Email.setText(u"anna@example.it"_s);
    m.Peso.setText(u"60"_s);
    m.Girovita.setText(u"70"_s);
    m.Fianchi.setText(u"90"_s);
    m.Torace.setText(u"85"_s);
    m.Addome.setText(u"75"_s);
    const MemberPick* member = memberPick(u"allenamenti"_s);
    ASSERT_TRUE(member);
    (*member)(m, 0);
    const std::pair<QLineEdit*, QString> attesi[] = {
        {w()->txtTesserato, u"Bianchi Anna"_s}, {w()->txtCodFisc, u"BNCNNA85B41H501X"_s},
        {w()->txtRecapito, u"333"_s},           {w()->txtNumTessera, u"7"_s},
        {w()->txtEmail, u"anna@example.it"_s},  {w()->txtPeso, u"60"_s},
        {w()->txtGirovita, u"70"_s},            {w()->txtFianchi, u"90"_s},
        {w()->txtTorace, u"85"_s},              {w()->txtAddome, u"75"_s},
        {w()->txtPeso_Fine, u"vecchio"_s},      {w()->txtAddome_Fine, u"vecchio"_s},
    };
    // The ten member fields and the start measures are filled, while the end measures keep their
    // earlier text.
    for (const auto& [e, t] : attesi) EXPECT_EQ(e->text(), t) << e->objectName().toStdString();

    TIstruttoreRec i{};
    i.Cognome.setText(u"Verdi"_s);
    i.Nome.setText(u"Luca"_s);
    // The instructor pick replaces the existing text with surname, then first name.
    w()->txtIstruttore->setText(u"Rossi Mario"_s);
    const InstructorPicks::Pick* instructor = InstructorPicks::find(u"allenamenti"_s);
    ASSERT_TRUE(instructor);
    (*instructor)(i, 0);
    EXPECT_EQ(w()->txtIstruttore->text(), u"Verdi Luca"_s);
}

TEST_F(AllenamentiTest, TheMailButtonNeedsAnAddress) {
    w()->btnPartecipanti->click();
    // An address made only of spaces counts as none.
    w()->txtEmail->setText(u"  "_s);
    w()->cmdEmail->click();
    EXPECT_EQ(boxTexts(), QStringList({u"Attenzione: indicare l'indirizzo e-mail dell'Iscritto."_s}));
    EXPECT_EQ(QApplication::focusWidget(), w()->txtEmail);
    EXPECT_TRUE(shell::openedCommands().isEmpty());
    w()->txtEmail->setText(u"anna@example.it"_s);
    w()->cmdEmail->click();
    // The address goes to the shell as a mailto command in double quotes.
    EXPECT_EQ(shell::openedCommands(), QStringList({u"\"mailto:anna@example.it\""_s}));
}

TEST_F(AllenamentiTest, ADuplicateIsAppendedWithoutAttachmentsAndANewCardStartsEmpty) {
    TAllenamentoRec r = scheda(u"Cardio"_s);
    r.Spalle.setText(FlagSi());
    r.File01.setText(u"a.pdf"_s);
    archivio({r});
    // Loads the only card and shows another section, so the duplicate's return to Programma can be
    // seen.
    w()->cmdUltimo->click();
    w()->btnPartecipanti->click();
    w()->cmdDuplica->click();
    // The duplicate has no position, so the next save appends it rather than overwriting record 1.
    EXPECT_TRUE(pos().isEmpty());
    EXPECT_TRUE(w()->panProgramma->isVisible());
    w()->cmdSalva->click();
    EXPECT_EQ(pos(), u"2"_s);
    ASSERT_EQ(letti().size(), 2u);
    EXPECT_EQ(letti()[1].Allenamento.text(), u"Cardio"_s);
    // The duplicate keeps the card's fields and ticks, Muscoli rebuilt from Spalle, but drops
    // File01.
    EXPECT_EQ(letti()[1].Muscoli.text(), u"Spalle"_s);
    EXPECT_TRUE(letti()[1].File01.text().isEmpty());

    // Nuovo clears the text, the boxes and the derived muscle list, and puts the focus on the
    // name.
    w()->cmdNuovo->click();
    EXPECT_TRUE(w()->txtAllenamento->text().isEmpty());
    EXPECT_TRUE(w()->txtData->text().isEmpty());
    EXPECT_FALSE(w()->chkSpalle->isChecked());
    EXPECT_TRUE(w()->txtMuscoli->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w()->txtAllenamento);
}

TEST_F(AllenamentiTest, EditsTakeAsManyCharactersAsTheirFieldsAndMemosAny) {
    // Each edit takes as many characters as its field stores: Allenamento 120, matching the 121
    // bytes with terminator before Tipologia at offset 121, and the tax code 16.
    const std::pair<QLineEdit*, int> edits[] = {
        {w()->txtAllenamento, 120}, {w()->txtTipologia, 50}, {w()->txtData, 10},    {w()->txtIstruttore, 120},
        {w()->txtCodFisc, 16},      {w()->txtPeso, 8},       {w()->txtAddome_Fine, 30}, {w()->txtRisultati, 250},
        {w()->txtFrequenza, 50},
    };
    for (const auto& [e, n] : edits) EXPECT_EQ(typingLimit(e), n) << e->objectName().toStdString();
    w()->btnAttivita->click();
    // Memos accept typing past their 2000 capacity; the cut and the warning come only at save.
    typeText(w()->txtStretching, QString(2100, u's'));
    EXPECT_EQ(w()->txtStretching->toPlainText().size(), 2100);
}
