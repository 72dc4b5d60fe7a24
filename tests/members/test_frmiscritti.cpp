/*
 * Tests the members window TfrmIscritti through the IscrittiTest fixture. w() is the window, type
 * simulates keystrokes, and scheda and membro build 4670-byte records from offset, length and
 * bytes triples. archive writes those records to Iscritti.pro, pos() reads the record position
 * shown, and panel() gives the visible section. The fixture's day is 15/03/2024, which appears as
 * the default issue date. Most tests either drive the window and compare the archive bytes, or
 * compare the message boxes, focus and status text that the window produces.
 */
#include "iscrittitest.h"
#include "members/frmiscritti.h"
#include "platform/controls.h"
#include "platform/shell.h"
#include "shell/frmpassword.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Dates are set with setText because typing into them is ignored, as FieldRules shows.
TEST_F(IscrittiTest, SavingANewMemberWritesTheRecordByteForByte) {
    type(w()->txtTesserato, u"  Rossi Mario"_s);
    type(w()->txtAttivita, u"Attività"_s);
    type(w()->txtNumTessera, u"125"_s);
    w()->txtDataScade->setText(u"14/03/2025"_s);
    type(w()->txtDataNasc, u"02/05/1980"_s);
    type(w()->txtComuneNasc, u"Forlì"_s);
    type(w()->txtProvNasc, u"fc"_s);
    type(w()->txtSesso, u"M"_s);
    // With the cursor at the start, Delete removes the default 0 to its right; without it the
    // typed 15 would join the 0.
    QTest::keyClick(w()->txtPreavviso, Qt::Key_Delete);   // the default is shown from its start
    type(w()->txtPreavviso, u"15"_s);
    type(w()->txtEmail, u"mario@example.org "_s);
    type(w()->txtCodFisc, u"rssmra80e02d704x"_s);
    type(w()->txtNote, u"Più forza"_s);
    type(w()->txtPeso, u"70"_s);
    type(w()->txtImc, u"22,86"_s);
    w()->chkAnnullata->click();
    w()->lblFile01->setText(u"certificato.pdf"_s);   // as the attachments dialog writes it
    w()->cmdSalva->click();

    EXPECT_EQ(boxTexts(), QStringList{u"La scheda corrente è stata inserita in archivio."_s});
    EXPECT_EQ(pos(), u"1"_s);
    // Each entry is offset, length and bytes. The leading spaces of the name and the trailing
    // space of the e-mail are gone, and the province and tax code are uppercased. Fields not
    // listed must match whatever scheda fills them with.
    const QByteArray expected = scheda({
        tesserato("Rossi Mario"),
        {51, 50, "Attivit\xe0"},
        numTessera("125"),
        dataRil("15/03/2024"),   // today, by default
        dataScade("14/03/2025"),
        {175, 10, "02/05/1980"},
        {186, 50, "Forl\xec"},
        {237, 2, "FC"},
        {240, 1, "M"},
        preavviso("15"),
        {783, 50, "mario@example.org"},
        codFisc("RSSMRA80E02D704X"),
        {1165, 250, "Pi\xf9 forza"},
        {3134, 8, "70"},
        {3152, 8, "22,86"},
        annullata(true),
        {3164, 250, "certificato.pdf"},
    });
    const QByteArray written = bytes(u"Iscritti.pro"_s);
    // A size mismatch stops the test first, so the loop below can index both arrays safely and
    // report the first differing offset.
    ASSERT_EQ(written.size(), 4670);
    for (int i = 0; i < 4670; ++i)
        ASSERT_EQ(written[i], expected[i]) << "first difference at offset " << i;
}

TEST_F(IscrittiTest, AHandBuiltRecordFillsTheWindow) {
    // Offset 293 is read as the residence province, offset 1416 as the size, and offset 3917 as
    // the first attachment's description; the name's outer spaces are trimmed on loading.
    archive({membro("Bianchi Anna", "BNCNNA"),
             scheda({tesserato("  Verdi Lucia  "), {51, 50, "Attivit\xe0 fisica"}, numTessera("88"),
                     dataRil("01/09/2023"), dataScade("31/08/2024"), {237, 2, "RM"}, {293, 2, "MI"}, preavviso("10"),
                     codFisc("VRDLCU"), {1416, 50, "M"}, {3152, 8, "21,5"}, annullata(true),
                     {3164, 250, "doc.pdf"}, {3917, 250, "Certificato m\xe9" "dico"}})});
    w()->cmdUltimo->click();

    EXPECT_EQ(pos(), u"2"_s);
    EXPECT_EQ(w()->txtTesserato->text(), u"Verdi Lucia"_s);
    EXPECT_EQ(w()->txtAttivita->text(), u"Attività fisica"_s);
    EXPECT_EQ(w()->txtDataScade->text(), u"31/08/2024"_s);
    EXPECT_EQ(w()->txtProvNasc->currentText(), u"RM"_s);
    EXPECT_EQ(w()->txtProvRes->currentText(), u"MI"_s);
    EXPECT_EQ(w()->txtTaglia->text(), u"M"_s);
    EXPECT_EQ(w()->txtImc->text(), u"21,5"_s);
    EXPECT_TRUE(w()->chkAnnullata->isChecked());
    EXPECT_EQ(w()->lblFile01->text(), u"doc.pdf"_s);
    EXPECT_EQ(w()->lblDesc01->text(), u"Certificato médico"_s);
    // The change handlers follow the member shown.
    EXPECT_EQ(w()->titAntropometria->text(), u"DATI ANTROPOMETRICI E ANAMNESTICI di VERDI LUCIA"_s);
    // Only the anthropometric and subscription titles carry the uppercased name; the personal data
    // title stays plain.
    EXPECT_EQ(w()->titAbbonamenti->text(), u"ABBONAMENTI SOTTOSCRITTI da VERDI LUCIA"_s);
    EXPECT_EQ(w()->titAnagrafica->text(), u"DATI ANAGRAFICI"_s);
    // Every summary section mirrors the loaded tax code in its own field.
    for (QLineEdit* e : {w()->txtCodFiscAbb, w()->txtCodFiscIng, w()->txtCodFiscSca, w()->txtCodFiscCor,
                         w()->txtCodFiscAll})
        EXPECT_EQ(e->text(), u"VRDLCU"_s);
    EXPECT_TRUE(boxTexts().isEmpty());

    // Record 1 holds "No": the box is cleared again.
    w()->cmdPrimo->click();
    EXPECT_FALSE(w()->chkAnnullata->isChecked());
    EXPECT_EQ(w()->lblFile01->text(), QString());
}

// Save checks, in the order they run: what is wrong, the message, and where the focus goes.
struct CasoSalvataggio {
    const char* name;
    std::function<void(TfrmIscritti*)> guasta;
    QString message;
    ui::Box kind;
    const char* focus;   // nullptr: the focus stays where it was
};

TEST_F(IscrittiTest, SaveChecksRefuseTheCardInOrder) {
    // For impossible dates the detail line is joined with \n\r pairs, and the box is plain, not a
    // warning.
    const QString valida = u"Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/aaaa."_s;
    const CasoSalvataggio casi[] = {
        {"no name", [](TfrmIscritti* f) { f->txtTesserato->setText(u"   "_s); },
         u"Attenzione: per salvare la scheda è necessario indicare il nome dell'Iscritto."_s, ui::Box::Warning,
         "txtTesserato"},
        {"no issue date", [](TfrmIscritti* f) { f->txtDataRil->clear(); },
         u"Attenzione: per salvare la scheda è necessario indicare la data di rilascio del tesserino."_s,
         ui::Box::Warning, "txtDataRil"},
        {"no expiry date", [](TfrmIscritti* f) { f->txtDataScade->clear(); },
         u"Attenzione: per salvare la scheda è necessario indicare la data di scadenza del tesserino."_s,
         ui::Box::Warning, "txtDataScade"},
        {"issue date that does not exist", [](TfrmIscritti* f) { f->txtDataRil->setText(u"30/02/2024"_s); },
         u"Attenzione: la data di rilascio della tessera 30/02/2024 non esiste.\n\r\n\r"_s + valida, ui::Box::Plain,
         "txtDataRil"},
        {"expiry date that does not exist", [](TfrmIscritti* f) { f->txtDataScade->setText(u"31/04/2025"_s); },
         u"Attenzione: la data di scadenza della tessera 31/04/2025 non esiste.\n\r\n\r"_s + valida, ui::Box::Plain,
         "txtDataScade"},
        {"expiry before issue", [](TfrmIscritti* f) { f->txtDataScade->setText(u"14/03/2024"_s); },
         u"Attenzione: la data di scadenza (14/03/2024) non può essere anteriore a quella di rilascio della tessera "
         u"(15/03/2024).\n\r\n\rPer poter salvare la scheda è necessario indicare un intervallo di tempo valido."_s,
         ui::Box::Plain, nullptr},
        {"no notice days", [](TfrmIscritti* f) { f->txtPreavviso->clear(); },
         u"Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso."_s, ui::Box::Warning,
         "txtPreavviso"},
        {"no tax code", [](TfrmIscritti* f) { f->txtCodFisc->clear(); },
         u"Attenzione: per salvare la scheda è necessario indicare il codice fiscale dell'Iscritto."_s,
         ui::Box::Warning, "txtCodFisc"},
    };
    activate(w());
    // Each case starts from a new, valid card and breaks one field. When focus is expected to
    // move, another section is shown first, to prove the save brings the personal data forward.
    // When focus is expected to stay, it is left on the note. pos() stays empty because nothing
    // was saved.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.name);
        w()->cmdNuovoClick();
        fillValid();
        c.guasta(w());
        if (c.focus)
            w()->btnAntropometria->click();   // the personal data must come forward
        else
            w()->txtNote->setFocus();
        // Installed again before every save; the check for exactly one box per case relies on the
        // shown boxes starting afresh.
        ui::installScript(script);
        w()->cmdSalva->click();
        ASSERT_EQ(ui::shownBoxes().size(), 1u);
        EXPECT_EQ(ui::shownBoxes()[0].text, c.message);
        EXPECT_EQ(ui::shownBoxes()[0].kind, c.kind);
        EXPECT_EQ(panel(), w()->panAnagrafica);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.focus ? c.focus : "txtNote"));
        EXPECT_EQ(pos(), QString());
    }
    // No failed case wrote anything to the archive.
    EXPECT_TRUE(bytes(u"Iscritti.pro"_s).isEmpty());

    // Equal dates and a notice of "0" pass.
    w()->cmdNuovoClick();
    fillValid();
    // The issue date from fillValid is 15/03/2024, as the expiry-before-issue message shows, so
    // this sets equal dates. The notice days keep the 0 the form starts with.
    w()->txtDataScade->setText(u"15/03/2024"_s);
    ui::installScript(script);
    w()->cmdSalva->click();
    EXPECT_EQ(boxTexts(), QStringList{u"La scheda corrente è stata inserita in archivio."_s});
    EXPECT_EQ(bytes(u"Iscritti.pro"_s).size(), 4670);
}

TEST_F(IscrittiTest, NavigationOverASmallArchive) {
    // A missing archive is created empty and reported.
    w()->cmdPrimo->click();
    EXPECT_EQ(boxTexts(), QStringList{u"L'archivio non contiene nessuna scheda."_s});
    EXPECT_TRUE(QFile::exists(path(u"Iscritti.pro"_s)));

    archive({membro("Uno", "AAA"), membro("Due", "BBB"), membro("Tre", "CCC")});
    ui::installScript(script);
    auto shows = [this](const char* nome, const char* numero) {
        EXPECT_EQ(w()->txtTesserato->text(), QLatin1String(nome));
        EXPECT_EQ(pos(), QLatin1String(numero));
    };
    // From a new card both Avanti and Indietro go to record 1. At either end, moving further keeps
    // the same record and shows no box.
    w()->cmdAvanti->click();   // from a new card: the first member
    shows("Uno", "1");
    w()->cmdAvanti->click();
    w()->cmdAvanti->click();
    shows("Tre", "3");
    w()->cmdAvanti->click();   // past the last: nothing
    shows("Tre", "3");
    w()->cmdIndietro->click();
    shows("Due", "2");
    w()->cmdPrimo->click();
    w()->cmdIndietro->click();   // before the first: nothing
    shows("Uno", "1");
    w()->cmdUltimo->click();
    shows("Tre", "3");
    w()->cmdNuovo->click();
    shows("", "");
    w()->cmdIndietro->click();   // from a new card: the first member too
    shows("Uno", "1");
    EXPECT_TRUE(boxTexts().isEmpty());

    // A summary section stays on screen and follows the member; its dates stay.
    w()->btnIngressi->click();
    w()->txtDataInizioIng->setText(u"01/01/2024"_s);
    w()->cmdAvanti->click();
    EXPECT_EQ(panel(), w()->panIngressi);
    EXPECT_EQ(w()->txtCodFiscIng->text(), u"BBB"_s);
    EXPECT_EQ(w()->titIngressi->text(), u"INGRESSI EFFETTUATI da DUE"_s);
    EXPECT_EQ(w()->txtDataInizioIng->text(), u"01/01/2024"_s);
}

TEST_F(IscrittiTest, AppendThenOverwrite) {
    archive({membro("A", "1"), membro("B", "2"), membro("C", "3"), membro("D", "4"), membro("E", "5"),
             membro("F", "6"), membro("G", "7")});
    // A new card is appended after the seven records, at position 8.
    fillValid();
    w()->cmdSalva->click();
    EXPECT_EQ(pos(), u"8"_s);
    ASSERT_EQ(bytes(u"Iscritti.pro"_s).size(), 8 * 4670);
    // The record starts with a length byte, 0x0b = 11, the length of "Rossi Mario", followed by
    // the name.
    EXPECT_EQ(bytes(u"Iscritti.pro"_s).mid(7 * 4670, 12), QByteArray("\x0bRossi Mario"));

    w()->txtTesserato->setText(u"Rossi Marco"_s);
    // Saving while at position 8 overwrites that record in place: the size is unchanged, record 1
    // is intact, and the message differs from the one for an insert.
    w()->cmdSalva->click();
    const QByteArray after = bytes(u"Iscritti.pro"_s);
    ASSERT_EQ(after.size(), 8 * 4670);
    EXPECT_EQ(after.mid(7 * 4670, 12), QByteArray("\x0bRossi Marco"));
    EXPECT_EQ(after.left(4670), membro("A", "1"));
    EXPECT_EQ(boxTexts(), (QStringList{u"La scheda corrente è stata inserita in archivio."_s,
                                       u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s}));
    EXPECT_EQ(pos(), u"8"_s);
}

TEST_F(IscrittiTest, ShowingTheWindowStartsANewCard) {
    archive({membro("Uno", "AAA")});
    w()->cmdPrimo->click();
    w()->btnAntropometria->click();
    w()->cmdEsci->click();
    EXPECT_FALSE(w()->isVisible());
    // Show resets the window to a new card: no position, empty name and mirrors, today's issue
    // date, a notice of 0, a title without the name, and the personal data section.
    w()->Show();
    EXPECT_EQ(pos(), QString());
    EXPECT_EQ(w()->txtTesserato->text(), QString());
    EXPECT_EQ(w()->txtCodFiscAbb->text(), QString());
    EXPECT_EQ(w()->txtDataRil->text(), u"15/03/2024"_s);
    EXPECT_EQ(w()->txtPreavviso->text(), u"0"_s);
    EXPECT_EQ(w()->titAntropometria->text(), u"DATI ANTROPOMETRICI E ANAMNESTICI"_s);
    EXPECT_EQ(panel(), w()->panAnagrafica);
}

TEST_F(IscrittiTest, FieldRules) {
    // The tax code is uppercased and loses its spaces, and its summary mirror follows. Typing into
    // a mirror appends to the shared text, so "x y" gives ABCXY.
    type(w()->txtCodFisc, u"abc "_s);
    EXPECT_EQ(w()->txtCodFisc->text(), u"ABC"_s);
    EXPECT_EQ(w()->txtCodFiscAll->text(), u"ABC"_s);
    type(w()->txtCodFiscSca, u"x y"_s);
    EXPECT_EQ(w()->txtCodFiscSca->text(), u"ABCXY"_s);
    type(w()->txtEmail, u" a@b.it "_s);
    EXPECT_EQ(w()->txtEmail->text(), u"a@b.it"_s);
    // Weight keeps only digits: letters, the comma, the minus and the space are dropped, so "7a,-0
    // " gives 70.
    type(w()->txtPeso, u"7a,-0 "_s);
    EXPECT_EQ(w()->txtPeso->text(), u"70"_s);
    type(w()->txtProvRes, u" mi"_s);
    EXPECT_EQ(w()->txtProvRes->currentText(), u"MI"_s);
    // The province list is trimmed and uppercased, and has 112 entries.
    EXPECT_EQ(w()->txtProvRes->count(), 112);
    // The name stops at 50 characters, the length of its record field.
    type(w()->txtTesserato, QString(60, u'x'));
    EXPECT_EQ(w()->txtTesserato->text().size(), 50);
    EXPECT_EQ(typingLimit(w()->txtDocumento), 250);
    EXPECT_EQ(w()->txtCodFiscAbb->maxLength(), 16);
    EXPECT_EQ(typingLimit(w()->txtImc), 8);
    // The dates come only from the picker; Delete empties them.
    type(w()->txtDataRil, u"1"_s);
    EXPECT_EQ(w()->txtDataRil->text(), u"15/03/2024"_s);
    QTest::keyClick(w()->txtDataRil, Qt::Key_Delete);
    EXPECT_EQ(w()->txtDataRil->text(), QString());
    w()->txtTesserato->clear();
    // Emptying the name also resets the courses title to its plain form.
    EXPECT_EQ(w()->titCorsi->text(), u"CORSI FREQUENTATI"_s);
    // A name the record cannot hold is not changed silently: its foreign letters are refused.
    type(w()->txtTesserato, u"Łukasz Żółć"_s);
    // Ł, Ż, ł and ć are refused, while ó is kept. The status text names the last refused letter,
    // ć.
    EXPECT_EQ(w()->txtTesserato->text(), u"ukasz ó"_s);
    EXPECT_EQ(w()->panInfo->text(), refusedCharacterText(u'ć'));
}

TEST_F(IscrittiTest, EnterRunsThroughTheTwoChains) {
    activate(w());
    w()->txtNote->setFocus();
    // Enter on the note, the last field of the first chain, wraps to the name.
    QTest::keyClick(w()->txtNote, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w()->txtTesserato);
    w()->txtDataNasc->setFocus();
    QTest::keyClick(w()->txtDataNasc, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w()->txtComuneNasc);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Focus may land on the province box's inner editor, hence the ancestor check. effProvNasc
    // becomes visible with it.
    EXPECT_TRUE(w()->txtProvNasc->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == w()->txtProvNasc);
    EXPECT_TRUE(w()->findChild<QWidget*>(u"effProvNasc"_s)->isVisible());
    w()->btnAntropometria->click();
    // The anthropometric section starts its chain at the size field. Enter on the index wraps back
    // there, and only the focused field's companion widget is visible.
    EXPECT_EQ(QApplication::focusWidget(), w()->txtTaglia);
    w()->txtImc->setFocus();
    QTest::keyClick(w()->txtImc, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w()->txtTaglia);
    EXPECT_TRUE(w()->findChild<QWidget*>(u"effTaglia"_s)->isVisible());
    EXPECT_FALSE(w()->findChild<QWidget*>(u"effImc"_s)->isVisible());
}

TEST_F(IscrittiTest, RenewalAndPlainEmail) {
    // The plain e-mail needs only the address. The renewal message checks the name before the
    // address, and, as the next block shows, the card number before the address too.
    w()->cmdEmail->click();
    w()->btnEmail->click();
    EXPECT_EQ(boxTexts(),
              (QStringList{u"Attenzione: indicare l'indirizzo e-mail dell'iscritto."_s,
                           u"Attenzione: per inviare l'avviso è necessario indicare cognome e nome dell'iscritto."_s}));
    type(w()->txtTesserato, u"Rossi Mario"_s);
    ui::installScript(script);
    w()->btnEmail->click();
    type(w()->txtNumTessera, u"125"_s);
    w()->txtDataScade->setText(u"14/03/2025"_s);
    w()->btnEmail->click();
    EXPECT_EQ(boxTexts(),
              (QStringList{u"Attenzione: per inviare l'avviso è necessario indicare il numero della tessera."_s,
                           u"Attenzione: per inviare l'avviso è necessario indicare l'indirizzo e-mail dell'iscritto."_s}));
    EXPECT_TRUE(shell::openedCommands().isEmpty());

    // The card is not saved: the draft uses what the window shows.
    type(w()->txtEmail, u"mario@example.org"_s);
    w()->btnEmail->click();
    w()->cmdEmail->click();
    ASSERT_EQ(shell::openedCommands().size(), 2);
    // The shell command carries the subject and body with plain spaces inside the quotes, while
    // the URL itself is percent-encoded.
    EXPECT_EQ(shell::openedCommands()[0],
              u"\"mailto:mario@example.org?subject=Rinnovo tessera&body=Gentile Sig. Rossi Mario, con la presente le "
              u"ricordiamo che la sua tessera n. 125, rilasciata in data 15/03/2024 e con scadenza in data "
              u"14/03/2025, ha bisogno di essere rinnovata. Pertanto, la preghiamo di recarsi con cortese "
              u"sollecitudine presso i nostri uffici per provvedere al rinnovo. In attesa di un suo riscontro, le "
              u"porgiamo cordiali saluti.\""_s);
    EXPECT_EQ(shell::openedCommands()[1], u"\"mailto:mario@example.org\""_s);
    EXPECT_TRUE(shell::openedUrls()[0].toEncoded().startsWith("mailto:mario@example.org?subject=Rinnovo%20tessera"));
    // The draft is built from the window, so the archive stays empty.
    EXPECT_TRUE(QFile(path(u"Iscritti.pro"_s)).size() == 0);
}

struct CasoRiepilogo {
    const char* codice;
    const char* inizio;
    const char* fine;
    QString message;
    ui::Box kind;
    const char* focus;
};

TEST_F(IscrittiTest, SummaryChecks) {
    // Detail line added to the messages for impossible summary dates, again joined with \n\r
    // pairs.
    const QString valida = u"\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida."_s;
    // Checks run in order: tax code, start date, end date, their existence, their order, and the
    // same calendar year. When the end precedes the start, focus stays on the tax code, where the
    // loop puts it.
    const CasoRiepilogo casi[] = {
        {"", "01/01/2024", "31/01/2024",
         u"Attenzione: indicare il codice fiscale dell'iscritto.\n\r\n\rSe il nominativo è in archivio, è possibile "
         u"richiamarlo utilizzando il pulsante Trova."_s,
         ui::Box::Warning, "txtCodFiscCor"},
        {"ABC", "", "31/01/2024", u"Attenzione: indicare la data di inizio intervallo."_s, ui::Box::Warning,
         "txtDataInizioCor"},
        {"ABC", "01/01/2024", "", u"Attenzione: indicare la data di fine intervallo."_s, ui::Box::Warning,
         "txtDataFineCor"},
        {"ABC", "30/02/2024", "31/03/2024", u"Attenzione: la data 30/02/2024 di inizio intervallo non esiste."_s + valida,
         ui::Box::Plain, "txtDataInizioCor"},
        {"ABC", "01/02/2024", "32/03/2024", u"Attenzione: la data 32/03/2024 di fine intervallo non esiste."_s + valida,
         ui::Box::Plain, "txtDataFineCor"},
        {"ABC", "05/03/2024", "04/03/2024",
         u"Attenzione: la data di fine intervallo (04/03/2024) non può essere anteriore a quella di inizio intervallo "
         u"(05/03/2024).\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un intervallo di tempo "
         u"valido."_s,
         ui::Box::Plain, "txtCodFiscCor"},
        {"ABC", "10/12/2023", "05/01/2024",
         u"Attenzione: l'intervallo di tempo deve essere selezionato all'interno dello stesso anno solare."_s,
         ui::Box::Warning, "txtDataInizioCor"},
    };
    activate(w());
    w()->btnCorsi->click();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.message.toStdString());
        w()->txtCodFiscCor->setText(QLatin1String(c.codice));
        w()->txtDataInizioCor->setText(QLatin1String(c.inizio));
        w()->txtDataFineCor->setText(QLatin1String(c.fine));
        w()->txtCodFiscCor->setFocus();
        ui::installScript(script);
        w()->btnVisualizzaCor->click();
        ASSERT_EQ(ui::shownBoxes().size(), 1u);
        EXPECT_EQ(ui::shownBoxes()[0].text, c.message);
        EXPECT_EQ(ui::shownBoxes()[0].kind, c.kind);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.focus));
    }
    // Equal dates pass every check.
    w()->txtDataInizioCor->setText(u"05/03/2024"_s);
    w()->txtDataFineCor->setText(u"05/03/2024"_s);
    ui::installScript(script);
    w()->btnVisualizzaCor->click();
    EXPECT_TRUE(boxTexts().isEmpty());
    // Showing a summary section empties its dates and puts the focus on its tax code.
    w()->btnAnagrafica->click();
    // Showing a summary section through its icon empties both dates and focuses its tax code.
    w()->icoCorsi->click();
    EXPECT_EQ(w()->txtDataInizioCor->text(), QString());
    EXPECT_EQ(w()->txtDataFineCor->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), w()->txtCodFiscCor);
}

TEST_F(IscrittiTest, HintsGoToTheStatusText) {
    EXPECT_EQ(w()->panInfo->text(), u"Pronto per archiviare una nuova scheda..."_s);
    w()->resize(1200, 800);
    activate(w());
    // The pointer first enters the window, so the later moves reach its widgets and write the
    // hints.
    QTest::mouseMove(w(), QPoint(3, 3));   // the pointer comes into the window
    QTest::mouseMove(w()->cmdScadenze);
    EXPECT_EQ(w()->panInfo->text(), u"Visualizza l'elenco delle tessere in attesa di rinnovo."_s);
    w()->icoAllenamenti->click();   // the training cards' summary, with its date icons
    QTest::mouseMove(w()->impDataFineAll);
    EXPECT_EQ(w()->panInfo->text(), u"Importa una data dal calendario."_s);
    w()->btnAnagrafica->click();

    // Over a command the hint stays; over the background of a panel the status text empties.
    QTest::mouseMove(w()->cmdSalva);
    EXPECT_EQ(w()->panInfo->text(), u"Salva la scheda corrente in archivio."_s);
    // Over a panel's background, its title band, or a label such as the record position, the
    // status text empties instead of keeping the last hint.
    QTest::mouseMove(w()->panAnagrafica, QPoint(w()->panAnagrafica->width() / 2, w()->panAnagrafica->height() - 5));
    EXPECT_EQ(w()->panInfo->text(), QString());
    // The section's title band is background too; the record's position, a label with a text, as well.
    for (QWidget* background : std::initializer_list<QWidget*>{w()->titAnagrafica, w()->lblPosizione}) {
        QTest::mouseMove(w()->cmdSalva);
        ASSERT_EQ(w()->panInfo->text(), u"Salva la scheda corrente in archivio."_s);
        QTest::mouseMove(background, QPoint(5, 5));
        EXPECT_EQ(w()->panInfo->text(), QString()) << background->objectName().toStdString();
    }
}

// A field's caption is part of the panel it stands on: the mouse over it empties the status text,
// and the control beside it still writes its own hint.
TEST_F(IscrittiTest, OverAFieldsCaptionTheStatusTextEmpties) {
    // The password window is hidden so that widgetAt finds the members window's widgets under the
    // mouse.
    frmPassword->Hide();   // no other window under the mouse
    w()->resize(1200, 800);
    activate(w());
    QTest::mouseMove(w(), QPoint(3, 3));
    const QString calendario = u"Premi un tasto qualsiasi per importare una data dal calendario."_s;
    const struct {
        QPushButton* page;
        QString caption;
        QWidget* control;   // an enabled control with a hint on the same page
        QString hint;
    } cases[] = {
        {w()->btnAnagrafica, u"Sesso:"_s, w()->cmdSalva, u"Salva la scheda corrente in archivio."_s},
        {w()->btnAnagrafica, u"E-mail:"_s, w()->cmdScadenze, u"Visualizza l'elenco delle tessere in attesa di rinnovo."_s},
        {w()->btnAnagrafica, u"Codice fiscale:"_s, w()->btnSfoglia, u"Carica la foto dell'iscritto."_s},
        {w()->btnAnagrafica, u"Data rilascio:"_s, w()->txtDataRil, calendario},
        {w()->btnAnagrafica, u"Note:"_s, w()->cmdNuovo,
         u"Predispone la schermata per l'inserimento di una nuova scheda."_s},
        {w()->btnAntropometria, u"Peso in kg:"_s, w()->cmdSalva, u"Salva la scheda corrente in archivio."_s},
        {w()->btnAbbonamenti, u"Data inizio intervallo:"_s, w()->impDataInizioAbb,
         u"Importa una data dal calendario."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        c.page->click();
        QLabel* caption = nullptr;
        // Captions are found by text among visible labels only, because the same caption may exist
        // on a hidden page.
        for (QLabel* l : w()->findChildren<QLabel*>())
            if (l->text() == c.caption && l->isVisible()) caption = l;
        ASSERT_TRUE(caption);
        // Both must lie on the screen, or the mouse reaches neither.
        ASSERT_EQ(QApplication::widgetAt(c.control->mapToGlobal(c.control->rect().center())), c.control);
        ASSERT_EQ(QApplication::widgetAt(caption->mapToGlobal(QPoint(3, caption->height() / 2))), caption);
        QTest::mouseMove(c.control);
        EXPECT_EQ(w()->panInfo->text(), c.hint);
        // The point 3 pixels in from the caption's left edge is the same one widgetAt checked
        // above, so the move lands on the caption itself.
        QTest::mouseMove(caption, QPoint(3, caption->height() / 2));
        EXPECT_EQ(w()->panInfo->text(), QString());
    }
}

}  // namespace
