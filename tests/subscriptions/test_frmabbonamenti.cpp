/*
 * Tests the subscription archive window and its year menu against record files built by hand. Each
 * saved card must match, byte for byte, a 955-byte record made by the Abbonamento helper, and
 * reading the file back must refill the same controls. The tests start with the archive for 2024
 * open in w(). They act through button clicks and read the result from the controls, the boxes
 * shown, the focus and the bytes on disk. They cover numbering of new and duplicated cards, the
 * order of the save and e-mail checks, navigation, input rules, and the dialogs opened from the
 * window.
 */
#include "platform/controls.h"
#include "abbonamentitest.h"
#include "common/archive.h"
#include "common/numerazione.h"
#include "core/recordfile.h"
#include "members/frmtrovaanagrafica.h"
#include "members/memberpick.h"
#include "platform/shell.h"
#include "shell/frmguida.h"
#include "shell/frmnumerazione.h"

#include <QFile>
#include <QPlainTextEdit>

namespace {

// Sets each field of a zeroed record through setText and compares the raw memory of the struct
// with the helper's bytes. So the struct must have no padding and its fields must follow the
// file's order. The texts with ù and ò must come out as one byte per character, as in the expected
// literal.
TEST(AbbonamentoRec, FieldsLieBackToBackAsInTheFile) {
    // Value-initialised so the bytes past each text are zero, as the byte comparison below needs.
    TAbbonamentoRec r{};
    const QString testi[] = {u"7/2025"_s, u"20/12/2024"_s, u"31"_s, u"Dicembre"_s, u"2024"_s, u"31/12/2024"_s,
                             u"01"_s, u"Gennaio"_s, u"2024"_s, u"01/01/2024"_s, u"45,50"_s, u"Più forza"_s, u"12"_s,
                             u"Verdi Niccolò"_s, u"Ric. 12"_s, u"Rossi Mario"_s, u"RSSMRA80A01H501U"_s, u"333"_s,
                             u"T-9"_s, u"m@x.it"_s, u"Anna"_s};
    r.NumRic.setText(testi[0]);
    r.Data.setText(testi[1]);
    r.GiornoRit.setText(testi[2]);
    r.MeseRit.setText(testi[3]);
    r.AnnoRit.setText(testi[4]);
    r.DataRit.setText(testi[5]);
    r.GiornoRic.setText(testi[6]);
    r.MeseRic.setText(testi[7]);
    r.AnnoRic.setText(testi[8]);
    r.DataRic.setText(testi[9]);
    r.Importo.setText(testi[10]);
    r.Descrizione.setText(testi[11]);
    r.Ingressi.setText(testi[12]);
    r.Tutore.setText(testi[13]);
    r.Ricevuta.setText(testi[14]);
    r.Tesserato.setText(testi[15]);
    r.CodFisc.setText(testi[16]);
    r.Recapito.setText(testi[17]);
    r.NumTessera.setText(testi[18]);
    r.Email.setText(testi[19]);
    r.Incaricato.setText(testi[20]);
    const QByteArray atteso =
        Abbonamento{"7/2025", "20/12/2024", "31", "Dicembre", "2024", "31/12/2024", "01", "Gennaio", "2024",
                    "01/01/2024", "45,50", "Pi\xf9 forza", "12", "Verdi Niccol\xf2", "Ric. 12", "Rossi Mario",
                    "RSSMRA80A01H501U", "333", "T-9", "m@x.it", "Anna"}
            .bytes();
    // 955 is the size of one record; the archive tests below rely on it for offsets and counts.
    ASSERT_EQ(atteso.size(), 955);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&r), sizeof r), atteso);

    // A text longer than its field keeps its start, the length byte says the capacity.
    r.Ingressi.setText(u"123456"_s);
    // A field of capacity n takes n+1 bytes. Ingressi's length byte sits at offset 236 with
    // capacity 4, so six digits become the byte 4 followed by the first four digits.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&r) + 236, 5), QByteArray("\x04" "1234", 5));
}

// A fixture with nothing beyond ProgramTest: the test below touches only the file and RecordFile.
class AbbonamentiFileTest : public ProgramTest {};

TEST_F(AbbonamentiFileTest, ThreeRecordsFill2865BytesAndTheThirdStartsAt1910) {
    QByteArray tre = abbonamento("1", "Uno").bytes() + abbonamento("2", "Due").bytes() +
                     abbonamento("3", "Tre").bytes();
    // Records sit end to end: 3 × 955 = 2865. The third begins at 2 × 955 = 1910, and the
    // subscriber's text starts 614 bytes into a record, after its length byte at 613.
    ASSERT_EQ(tre.size(), 2865);
    EXPECT_EQ(tre.mid(1910 + 614, 3), QByteArray("Tre"));
    writeBytes(u"2024.abb"_s, tre);
    RecordFile<TAbbonamentoRec> f(path(u"2024.abb"_s));
    // count gives 3 for the 2865-byte file, and read takes a zero-based index, so 2 is the third
    // record.
    EXPECT_EQ(f.count(), 3);
    EXPECT_EQ(f.read(2).Tesserato.text(), u"Tre"_s);
}

TEST_F(AbbonamentiTest, TheMenuOpensTheYearsArchive) {
    EXPECT_EQ(frmMenuAbbonamenti->windowTitle(), u" Gestione Quorvale Pro 3.0 - Sottoscrizione Abbonamenti"_s);
    EXPECT_EQ(frmMenuAbbonamenti->intAnnoFatture->text(), u"Archivio abbonamenti:"_s);
    EXPECT_EQ(frmMenuAbbonamenti->intAnnoRiepStats->text(), u"Statistiche incassi abbonamenti:"_s);
    // Opening the year hides the year menu and shows the archive window maximised. Both year
    // labels hold the opened year and the focus is on the start day.
    EXPECT_FALSE(frmMenuAbbonamenti->isVisible());
    EXPECT_TRUE(w()->isVisible());
    EXPECT_EQ(w()->placement(), Form::Placement::Maximised);
    EXPECT_EQ(w()->windowTitle(), u"  Gestione Quorvale Pro 3.0 - Archivio abbonamenti anno 2024"_s);
    EXPECT_EQ(w()->lblFile->text(), path(u"2024.abb"_s));
    EXPECT_EQ(w()->lblAnnoRit->text(), u"2024"_s);
    EXPECT_EQ(w()->lblAnnoRic->text(), u"2024"_s);
    EXPECT_EQ(focusName(), u"txtGiornoRit"_s);

    // Closing the archive leads back to the main menu; its tile shows the year menu again.
    w()->cmdEsci->click();
    EXPECT_FALSE(w()->isVisible());
    ASSERT_TRUE(frmAvvio->isVisible());
    ASSERT_TRUE(frmAvvio->imgAbbonamenti->isEnabled());
    frmAvvio->imgAbbonamenti->click();
    EXPECT_TRUE(frmMenuAbbonamenti->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
    EXPECT_EQ(frmMenuAbbonamenti->txtAnnoFatture->text(), u"2024"_s);
    EXPECT_TRUE(frmMenuAbbonamenti->btnApriRiepStats->isEnabled());
    // A year that is not four digits is refused with a warning, and the archive window keeps the
    // file it had.
    frmMenuAbbonamenti->txtAnnoFatture->setText(u"ab12"_s);
    frmMenuAbbonamenti->btnApriFatture->click();
    EXPECT_EQ(boxTexts(), QStringList{u"Attenzione: indicare l'anno solare utilizzando quattro cifre."_s});
    EXPECT_EQ(w()->lblFile->text(), path(u"2024.abb"_s));
}

TEST_F(AbbonamentiTest, ASubscriptionSavedIsTheHandBuiltRecordAndReadsBack) {
    // scegli puts the text into a combo. The start and expiry years are never typed: they come
    // from the year labels, which hold the archive year.
    scegli(w()->txtGiornoRit, u"31"_s);
    scegli(w()->txtMeseRit, u"Dicembre"_s);
    typeText(w()->txtNumRic, u"7/2025"_s);
    w()->txtData->setText(u"20/12/2024"_s);   // as the date picker writes it
    w()->txtImporto->setFocus();
    // The amount is cleared before typing because it holds a default. Typed text goes through the
    // field's filter, so 45,5x ends as 45,50, as checked before saving.
    w()->txtImporto->clear();
    typeText(w()->txtImporto, u"45,5x"_s);
    w()->txtDescrizione->setFocus();
    typeText(w()->txtDescrizione, u"  Più forza  "_s);
    typeText(w()->txtIngressi, u"1a2"_s);
    typeText(w()->txtTutore, u"Verdi Niccolò"_s);
    typeText(w()->txtRicevuta, u"Ric. 12"_s);
    typeText(w()->txtTesserato, u"Rossi Mario"_s);
    typeText(w()->txtCodFisc, u"rssmra80a01h501u"_s);
    typeText(w()->txtRecapito, u"333"_s);
    typeText(w()->txtNumTessera, u"T-9"_s);
    typeText(w()->txtEmail, u" m@x.it "_s);
    scegli(w()->txtGiornoRic, u"01"_s);
    scegli(w()->txtMeseRic, u"Gennaio"_s);
    typeText(w()->txtIncaricato, u"Anna"_s);
    EXPECT_EQ(w()->txtImporto->text(), u"45,50"_s);
    w()->cmdSalva->click();

    EXPECT_EQ(boxTexts(), QStringList{u"La scheda corrente è stata salvata in archivio."_s});
    // pos() shows the one-based position of the card in the file; it is 1 because the archive was
    // empty.
    EXPECT_EQ(pos(), u"1"_s);
    // The expected record shows what the input rules made of the typed text. Spaces are trimmed
    // from the description and the e-mail, the letter is dropped from the entries, and the tax
    // code is upper-cased. Both dates are composed as day/month number/year from the combos and
    // the year labels.
    const QByteArray atteso =
        Abbonamento{"7/2025", "20/12/2024", "31", "Dicembre", "2024", "31/12/2024", "01", "Gennaio", "2024",
                    "01/01/2024", "45,50", "Pi\xf9 forza", "12", "Verdi Niccol\xf2", "Ric. 12", "Rossi Mario",
                    "RSSMRA80A01H501U", "333", "T-9", "m@x.it", "Anna"}
            .bytes();
    EXPECT_EQ(bytes(u"2024.abb"_s), atteso);

    // Clearing and then going to the first record proves the controls are refilled from the file,
    // not left over from typing.
    w()->cmdNuovo->click();
    EXPECT_EQ(w()->txtTesserato->text(), QString());
    w()->cmdPrimo->click();
    EXPECT_EQ(pos(), u"1"_s);
    EXPECT_EQ(w()->txtNumRic->text(), u"7/2025"_s);
    EXPECT_EQ(w()->txtGiornoRit->currentText(), u"31"_s);
    EXPECT_EQ(w()->txtMeseRic->currentText(), u"Gennaio"_s);
    EXPECT_EQ(w()->lblDataRit->text(), u"31/12/2024"_s);
    EXPECT_EQ(w()->lblDataRic->text(), u"01/01/2024"_s);
    EXPECT_EQ(w()->txtDescrizione->text(), u"Più forza"_s);
    EXPECT_EQ(w()->txtTutore->text(), u"Verdi Niccolò"_s);
    EXPECT_EQ(w()->txtIncaricato->text(), u"Anna"_s);

    // Saving a record shown overwrites it in place.
    w()->txtRecapito->setText(u"444"_s);
    ui::installScript(script);
    w()->cmdSalva->click();
    EXPECT_EQ(boxTexts(),
              QStringList{u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s});
    EXPECT_EQ(pos(), u"1"_s);
    // Still 955 bytes, so the record is rewritten at its place, not appended. Recapito's length
    // byte sits at 681, after the subscriber field (613 + 51) and the tax code (664 + 17).
    EXPECT_EQ(bytes(u"2024.abb"_s).size(), 955);
    EXPECT_EQ(bytes(u"2024.abb"_s).mid(681, 4), QByteArray("\x03" "444"));
}

TEST_F(AbbonamentiTest, ClearingKeepsTheYearsAndEmptiesTheRest) {
    // A record whose expiry year differs from the archive year shows that the expiry year label is
    // read from the card, and that clearing keeps it.
    Abbonamento a = abbonamento("1", "Uno");
    a.annoRic = "2025";
    archivio(u"2024.abb"_s, {a});
    w()->cmdPrimo->click();
    EXPECT_EQ(w()->lblAnnoRic->text(), u"2025"_s);
    // Each list combo holds an item picked from its drop-down, which the clear must let go.
    for (QComboBox* c : {w()->txtGiornoRit, w()->txtMeseRit, w()->txtGiornoRic, w()->txtMeseRic}) {
        c->setCurrentIndex(1);
        // The assert makes sure item 1 exists, so the later check for -1 tests the clear and not
        // an empty list.
        ASSERT_EQ(c->currentIndex(), 1) << c->objectName().toStdString();
    }
    w()->cmdNuovo->click();
    EXPECT_EQ(pos(), QString());
    EXPECT_EQ(w()->lblAnnoRit->text(), u"2024"_s);
    EXPECT_EQ(w()->lblAnnoRic->text(), u"2025"_s);
    // A cleared amount shows 0,00, not an empty text.
    EXPECT_EQ(w()->txtImporto->text(), u"0,00"_s);
    for (QComboBox* c : {w()->txtGiornoRit, w()->txtMeseRit, w()->txtGiornoRic, w()->txtMeseRic}) {
        EXPECT_EQ(c->currentIndex(), -1) << c->objectName().toStdString();
        EXPECT_EQ(c->currentText(), QString());
    }
    for (QLineEdit* e : {w()->txtDescrizione, w()->txtTesserato, w()->txtCodFisc, w()->txtEmail, w()->txtIncaricato})
        EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
    EXPECT_EQ(focusName(), u"txtGiornoRit"_s);

    // Opening the archive again from the menu clears the card and sets both years anew.
    w()->Hide();
    apriAnno(u"2023"_s);
    EXPECT_EQ(w()->lblAnnoRic->text(), u"2023"_s);
    EXPECT_EQ(w()->txtNumRic->text(), QString());
}

struct CasoNumero {
    const char* nome;
    const char* inizio;   // nullptr: no settings file
    // Whether the number is followed by a slash and the current year.
    bool annoSolare;
    // How many records the archive holds before the new card; the next number counts on from the
    // start by this many.
    int schede;
    QDate oggi;
    // The number expected on the new card.
    QString numero;
};

TEST_F(AbbonamentiTest, TheNewCardGetsTheNextNumberAndTodaysDate) {
    // The number is the start plus the record count. With no settings the count starts from 1, so
    // 0 records give 1. A start of 100 with 4 records gives 104, followed by the year of the
    // clock, not of the archive. A blank start counts from 1 like no settings, so 2 records give
    // 3.
    const CasoNumero casi[] = {
        {"no settings, empty archive", nullptr, false, 0, QDate(2024, 3, 15), u"1"_s},
        {"start 100 with the year, archive of 2024 used in 2025", "100", true, 4, QDate(2025, 1, 7), u"104/2025"_s},
        {"blank start", "  ", false, 2, QDate(2024, 3, 15), u"3"_s},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The settings file is removed in each case, so a start written by an earlier case cannot
        // carry over.
        QFile::remove(path(u"Quorvale.ini"_s));
        if (c.inizio) writeNumbering(u"Numerazione Abbonamenti"_s, QString::fromLatin1(c.inizio), c.annoSolare);
        QByteArray schede;
        for (int i = 0; i < c.schede; ++i) schede += abbonamento("1", "Uno").bytes();
        writeBytes(u"2024.abb"_s, schede);
        ui::fixClock(QDateTime(c.oggi, QTime(9, 0)));
        for (int volta = 0; volta < 2; ++volta) {   // twice without saving: the same number
            // A text in the description shows that each New clears the card.
            w()->txtDescrizione->setText(u"resto"_s);
            w()->cmdNuovo->click();
            EXPECT_EQ(w()->txtNumRic->text(), c.numero);
            EXPECT_EQ(w()->txtData->text(), c.oggi.toString(u"dd/MM/yyyy"_s));
            EXPECT_EQ(w()->txtDescrizione->text(), QString());
            EXPECT_EQ(focusName(), u"txtGiornoRit"_s);
        }
    }
    // After the last case, with a blank start, the start label shows 1.
    EXPECT_EQ(w()->lblInizio->text(), u"1"_s);
    // No case may show a box, the blank start included.
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(AbbonamentiTest, AStartThatIsNoWholeNumberIsAnArchiveError) {
    writeNumbering(u"Numerazione Abbonamenti"_s, u"12a"_s, false);
    w()->txtDescrizione->setText(u"resto"_s);
    w()->cmdNuovo->click();
    // A start with a letter does not count from 1 like a blank one. It stops the numbering with an
    // error box, yet the card is still cleared.
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    EXPECT_EQ(ui::shownBoxes()[0].text, ArchiveAccessError());
    EXPECT_EQ(w()->txtDescrizione->text(), QString());   // cleared, without number and date
    EXPECT_EQ(w()->txtNumRic->text(), QString());
    EXPECT_EQ(w()->txtData->text(), QString());
}

// The new number is made before anything changes: when it cannot be made, the card keeps what it
// shows, dates included, and the error says why.
TEST_F(AbbonamentiTest, ADuplicateThatCannotBeNumberedLeavesTheCardAsItWas) {
    archivio(u"2024.abb"_s, {abbonamento("1", "Uno"), abbonamento("2", "Due")});
    writeNumbering(u"Numerazione Abbonamenti"_s, u"12a"_s, false);
    // The last record is shown, so the duplicate has a card to copy.
    w()->cmdUltimo->click();
    // fromWindow packs the card into record bytes, so comparing it before and after covers every
    // field at once.
    const QByteArray prima = w()->archive->fromWindow();
    ui::installScript(script);
    w()->cmdDuplica->click();
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    EXPECT_EQ(ui::shownBoxes()[0].text, ArchiveAccessError());
    // These dates are those of the second record, which a successful duplicate would have emptied.
    EXPECT_EQ(w()->txtGiornoRit->currentText(), u"10"_s);
    EXPECT_EQ(w()->txtMeseRit->currentText(), u"Gennaio"_s);
    EXPECT_EQ(w()->txtGiornoRic->currentText(), u"09"_s);
    EXPECT_EQ(w()->txtMeseRic->currentText(), u"Gennaio"_s);
    EXPECT_EQ(w()->txtNumRic->text(), u"2"_s);
    EXPECT_EQ(w()->archive->fromWindow(), prima);
    EXPECT_EQ(pos(), QString());   // the card shown counts as a new one all the same
}

TEST_F(AbbonamentiTest, DuplicatingMakesANewCardWithTheSameData) {
    archivio(u"2024.abb"_s, {abbonamento("1", "Uno"), abbonamento("2", "Due")});
    w()->cmdDuplica->click();
    EXPECT_EQ(boxTexts(), QStringList{u"Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                                      u"questa è stata inserita in archivio."_s});

    ui::installScript(script);
    w()->cmdUltimo->click();
    // An expiry year set by hand must survive the duplicate, while the four date combos are
    // emptied for new dates.
    w()->lblAnnoRic->setText(u"2026"_s);
    w()->cmdDuplica->click();
    EXPECT_EQ(boxTexts(), QStringList{u"E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                      u"Al termine premere Salva per inserire la scheda in archivio."_s});
    EXPECT_EQ(pos(), QString());
    // Number 3 is the start of 1 plus the two records; the emission date is today's date from the
    // clock.
    EXPECT_EQ(w()->txtNumRic->text(), u"3"_s);
    EXPECT_EQ(w()->txtData->text(), u"15/03/2024"_s);
    for (QComboBox* c : {w()->txtGiornoRit, w()->txtMeseRit, w()->txtGiornoRic, w()->txtMeseRic})
        EXPECT_EQ(c->currentText(), QString()) << c->objectName().toStdString();
    EXPECT_EQ(w()->txtTesserato->text(), u"Due"_s);
    EXPECT_EQ(w()->txtImporto->text(), u"300,00"_s);
    EXPECT_EQ(w()->lblAnnoRic->text(), u"2026"_s);
    EXPECT_EQ(focusName(), u"txtGiornoRit"_s);

    scegli(w()->txtGiornoRit, u"10"_s);
    scegli(w()->txtMeseRit, u"Gennaio"_s);
    scegli(w()->txtGiornoRic, u"09"_s);
    scegli(w()->txtMeseRic, u"Gennaio"_s);
    ui::installScript(script);
    w()->cmdSalva->click();
    EXPECT_EQ(boxTexts(), QStringList{u"La scheda corrente è stata salvata in archivio."_s});
    // The duplicate is appended as the third record, with its expiry date composed from the kept
    // year.
    EXPECT_EQ(pos(), u"3"_s);
    RecordFile<TAbbonamentoRec> f(path(u"2024.abb"_s));
    ASSERT_EQ(f.count(), 3);
    EXPECT_EQ(f.read(2).Tesserato.text(), u"Due"_s);
    EXPECT_EQ(f.read(2).DataRic.text(), u"09/01/2026"_s);
}

TEST_F(AbbonamentiTest, SaveChecksRefuseTheCardInOrder) {
    const QString salvare = u"Attenzione: per salvare la scheda è necessario indicare "_s;
    const QString valida = u"\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida."_s;
    // Each case names a way to break a filled card, the message expected, the box kind and the
    // control that must take the focus. The list follows the order in which the checks run: start
    // day, start month, number, emission date, the subscriber cases, then month names, expiry year
    // and impossible dates.
    std::vector<CasoControllo> casi = {
        {"no start day", scrivi(&TfrmAbbonamenti::txtGiornoRit, ""),
         salvare + u"il giorno della data di inizio abbonamento."_s, ui::Box::Warning, "txtGiornoRit"},
        {"start day of one digit", scrivi(&TfrmAbbonamenti::txtGiornoRit, "5 "),
         salvare + u"il giorno della data di inizio abbonamento usando due cifre."_s, ui::Box::Warning,
         "txtGiornoRit"},
        {"no start month", scrivi(&TfrmAbbonamenti::txtMeseRit, " "),
         salvare + u"il mese della data di inizio abbonamento."_s, ui::Box::Warning, "txtMeseRit"},
        {"no number", svuota(&TfrmAbbonamenti::txtNumRic), salvare + u"il numero di abbonamento."_s,
         ui::Box::Warning, "txtNumRic"},
        {"no emission date", svuota(&TfrmAbbonamenti::txtData),
         salvare + u"la data di emissione dell'abbonamento."_s, ui::Box::Warning, "txtData"},
    };
    // The subscriber cases from casiAbbonato are moved in at this point, so the list keeps the
    // order of the checks.
    for (auto& c : casiAbbonato(salvare)) casi.push_back(std::move(c));
    casi.insert(casi.end(), {
        {"start month no month", scrivi(&TfrmAbbonamenti::txtMeseRit, "Marzolino"),
         u"Attenzione: selezionare il mese dal menu a cascata."_s + valida, ui::Box::Warning, "txtMeseRit"},
        {"expiry month no month", scrivi(&TfrmAbbonamenti::txtMeseRic, "Apr"),
         u"Attenzione: selezionare il mese dal menu a cascata."_s + valida, ui::Box::Warning, "txtMeseRic"},
        {"expiry year of two digits", [](TfrmAbbonamenti* f) { f->lblAnnoRic->setText(u"24"_s); },
         u"Attenzione: indicare l'anno di scadenza abbonamento utilizzando quattro cifre."_s, ui::Box::Warning,
         "lblAnnoRic"},
        {"31 February",
         [](TfrmAbbonamenti* f) {
             f->txtGiornoRit->setEditText(u"31"_s);
             f->txtMeseRit->setEditText(u"Febbraio"_s);
         },
         u"Attenzione: la data 31/02/2024 non esiste."_s + valida, ui::Box::Plain, "txtGiornoRit"},
        {"31 April", [](TfrmAbbonamenti* f) { f->txtGiornoRic->setEditText(u"31"_s); },
         u"Attenzione: la data 31/04/2024 non esiste."_s + valida, ui::Box::Plain, "txtGiornoRic"},
    });
    // Each card is also broken as the next row breaks it, on another control: the row's own check
    // still has to speak first, so two checks that swap places fail here.
    for (size_t i = 0; i < casi.size(); ++i) {
        const CasoControllo& c = casi[i];
        SCOPED_TRACE(c.nome);
        // Each case starts from a new card filled by compila, so only the broken controls are
        // wrong.
        w()->cmdNuovoClick();
        compila();
        w()->txtIncaricato->setFocus();   // a combo left with a text off its list would be emptied
        c.guasta(w());
        // The next row's break is skipped when it targets the same control, because it would
        // overwrite this row's own break.
        if (i + 1 < casi.size() && qstrcmp(casi[i + 1].focus, c.focus) != 0) casi[i + 1].guasta(w());
        ui::installScript(script);
        w()->cmdSalva->click();
        ASSERT_EQ(ui::shownBoxes().size(), 1u);
        EXPECT_EQ(ui::shownBoxes()[0].text, c.messaggio);
        EXPECT_EQ(ui::shownBoxes()[0].kind, c.tipo);
        EXPECT_EQ(focusName(), QLatin1String(c.focus));
        // A refused save leaves the card counted as new.
        EXPECT_EQ(pos(), QString());
    }
    // None of the refused saves wrote to the archive.
    EXPECT_TRUE(bytes(u"2024.abb"_s).isEmpty());

    // An expiry before the start is a valid subscription; a month in small letters is a month.
    w()->cmdNuovoClick();
    compila();
    // A lower-case month name is accepted and saved as month 03, as the start date at offset 61
    // shows. The expiry date at offset 91 falls before it and is still saved.
    w()->txtMeseRit->setEditText(u"marzo"_s);
    scegli(w()->txtGiornoRic, u"01"_s);
    scegli(w()->txtMeseRic, u"Gennaio"_s);
    ui::installScript(script);
    w()->cmdSalva->click();
    EXPECT_EQ(boxTexts(), QStringList{u"La scheda corrente è stata salvata in archivio."_s});
    EXPECT_EQ(bytes(u"2024.abb"_s).mid(61, 11), QByteArray("\x0a" "10/03/2024"));
    EXPECT_EQ(bytes(u"2024.abb"_s).mid(91, 11), QByteArray("\x0a" "01/01/2024"));
}

TEST_F(AbbonamentiTest, NavigationOverTheYearsRecords) {
    w()->cmdUltimo->click();
    // Asking for the last record of an empty archive only warns; the year's file exists all the
    // same.
    EXPECT_EQ(boxTexts(), QStringList{u"L'archivio non contiene nessuna scheda."_s});
    EXPECT_TRUE(QFile::exists(path(u"2024.abb"_s)));

    archivio(u"2024.abb"_s, {abbonamento("1", "Uno"), abbonamento("2", "Due"), abbonamento("3", "Tre")});
    ui::installScript(script);
    w()->cmdAvanti->click();   // from a new card: the first record
    EXPECT_EQ(pos(), u"1"_s);
    EXPECT_EQ(w()->txtTesserato->text(), u"Uno"_s);
    w()->cmdIndietro->click();   // before the first: nothing
    EXPECT_EQ(pos(), u"1"_s);
    w()->cmdUltimo->click();
    EXPECT_EQ(w()->txtNumRic->text(), u"3"_s);
    w()->cmdIndietro->click();
    EXPECT_EQ(w()->txtTesserato->text(), u"Due"_s);
    // A record shows its own expiry year and months, here those the helper gives record 2.
    EXPECT_EQ(w()->lblAnnoRic->text(), u"2025"_s);
    EXPECT_EQ(w()->txtMeseRit->currentText(), u"Gennaio"_s);
    w()->cmdNuovo->click();
    w()->cmdIndietro->click();   // from a new card: record 1
    EXPECT_EQ(pos(), u"1"_s);
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(AbbonamentiTest, TheFieldsFollowTheirInputRules) {
    // typingLimit gives each field's maximum length, matching the capacities of the record fields.
    EXPECT_EQ(typingLimit(w()->txtNumRic), 30);
    EXPECT_EQ(typingLimit(w()->txtTutore), 250);
    EXPECT_EQ(typingLimit(w()->txtCodFisc), 16);
    EXPECT_EQ(typingLimit(w()->lblAnnoRic), 4);
    EXPECT_EQ(typingLimit(w()->txtIngressi), 4);
    EXPECT_TRUE(w()->txtData->isReadOnly());

    // The Enter chain, through the combos and on to the transfer button.
    const char* catena[] = {"txtGiornoRit", "txtMeseRit", "txtNumRic", "txtData"};
    w()->txtGiornoRit->setFocus();
    // Return moves the focus along the chain, one control per press, starting from the start day.
    for (size_t i = 1; i < std::size(catena); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(focusName(), QLatin1String(catena[i]));
    }
    w()->txtEmail->setFocus();
    for (const char* prossimo : {"txtGiornoRic", "txtMeseRic", "lblAnnoRic", "btnInserisciSca"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(focusName(), QLatin1String(prossimo));
    }
    w()->txtIncaricato->setFocus();
    // Return on the last field wraps round to the start day.
    QTest::keyClick(w()->txtIncaricato, Qt::Key_Return);
    EXPECT_EQ(focusName(), u"txtGiornoRit"_s);

    // List combos refuse typing and empty on Backspace; the highlight follows the focus.
    scegli(w()->txtMeseRit, u"Marzo"_s);
    w()->txtMeseRit->setFocus();
    // effMeseRit is the highlight shown by the focused combo; it hides once the focus moves away.
    EXPECT_TRUE(child<QWidget>(w(), "effMeseRit")->isVisible());
    QTest::keyClicks(w()->txtMeseRit, "x");
    EXPECT_EQ(w()->txtMeseRit->currentText(), u"Marzo"_s);
    QTest::keyClick(w()->txtMeseRit, Qt::Key_Backspace);
    EXPECT_EQ(w()->txtMeseRit->currentText(), QString());
    w()->lblAnnoRic->setFocus();
    EXPECT_FALSE(child<QWidget>(w(), "effMeseRit")->isVisible());
    EXPECT_TRUE(child<QWidget>(w(), "effAnnoRic")->isVisible());

    // Digits only in the year and the entries; an empty amount becomes 0,00 when left.
    w()->lblAnnoRic->clear();
    // Letters and spaces are dropped as they are typed, so 2a0 25 becomes 2025.
    QTest::keyClicks(w()->lblAnnoRic, "2a0 25");
    EXPECT_EQ(w()->lblAnnoRic->text(), u"2025"_s);
    w()->txtImporto->setFocus();
    w()->txtImporto->clear();
    w()->txtDescrizione->setFocus();
    EXPECT_EQ(w()->txtImporto->text(), u"0,00"_s);
    // The tax code is trimmed and upper-cased.
    typeText(w()->txtCodFisc, u" rss "_s);
    EXPECT_EQ(w()->txtCodFisc->text(), u"RSS"_s);
}

TEST_F(AbbonamentiTest, TheStartIconPutsTodaysDayAndMonth) {
    ui::fixClock(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
    w()->impRitiro->click();
    EXPECT_EQ(w()->txtGiornoRit->currentText(), u"05"_s);
    EXPECT_EQ(w()->txtMeseRit->currentText(), u"Marzo"_s);
    // The icon fills the day and month from the clock but leaves the start year at the archive
    // year, although the clock is in the next year.
    EXPECT_EQ(w()->lblAnnoRit->text(), u"2024"_s);
}

TEST_F(AbbonamentiTest, APickedMemberFillsTheSubscriberOnly) {
    QString chiave;
    // The search dialog's lblMemory carries the key that tells it which window the pick should
    // fill.
    script.onModal = [&](QDialog& d) {
        if (d.objectName() == u"frmTrovaAnagrafica"_s) chiave = static_cast<TfrmTrovaAnagrafica&>(d).lblMemory->text();
    };
    ui::installScript(script);
    w()->impCliente->click();
    EXPECT_EQ(chiave, u"abbonamenti"_s);

    archivio(u"2024.abb"_s, {abbonamento("1", "Uno")});
    w()->cmdPrimo->click();
    TIscrittoRec m{};
    m.Tesserato.setText(u" Bianchi Anna "_s);
    m.CodFisc.setText(u"BNCNNA80A41H501X"_s);
    m.Recapito.setText(u"0612345"_s);
    m.NumTessera.setText(u"T-77"_s);
    m.Email.setText(u"anna@example.org"_s);
    // memberPick looks up the callback registered under that key; calling it as the search dialog
    // would fills the window.
    const MemberPick* pick = memberPick(u"abbonamenti"_s);
    ASSERT_NE(pick, nullptr);
    (*pick)(m, 4);
    // Only the subscriber fields change, and they are trimmed; the position and the description of
    // the shown record stay.
    EXPECT_EQ(w()->txtTesserato->text(), u"Bianchi Anna"_s);
    EXPECT_EQ(w()->txtCodFisc->text(), u"BNCNNA80A41H501X"_s);
    EXPECT_EQ(w()->txtRecapito->text(), u"0612345"_s);
    EXPECT_EQ(w()->txtNumTessera->text(), u"T-77"_s);
    EXPECT_EQ(w()->txtEmail->text(), u"anna@example.org"_s);
    EXPECT_EQ(pos(), u"1"_s);
    EXPECT_EQ(w()->txtDescrizione->text(), u"Annuale sala pesi"_s);
}

TEST_F(AbbonamentiTest, EmailChecksThenTheConfirmationDraft) {
    const QString inviare = u"Attenzione: per inviare l'e-mail è necessario indicare "_s;
    // Each pair holds the control a check focuses and its warning, in the order the checks run.
    const std::pair<QWidget*, QString> controlli[] = {
        {w()->txtTesserato, inviare + u"cognome e nome dell'abbonato."_s},
        {w()->txtNumTessera, inviare + u"il numero di tessera."_s},
        {w()->txtGiornoRit, inviare + u"il giorno della data di inizio abbonamento."_s},
        {w()->txtMeseRit, inviare + u"il mese della data di inizio abbonamento."_s},
        {w()->txtGiornoRic, inviare + u"il giorno della data di scadenza abbonamento."_s},
        {w()->txtMeseRic, inviare + u"il mese della data di scadenza abbonamento."_s},
        {w()->txtDescrizione, inviare + u"la descrizione dell'abbonamento."_s},
        {w()->txtEmail, inviare + u"l'indirizzo e-mail dell'Iscritto."_s},
    };
    // Filled one by one, in order: each press stops at the next empty control.
    const QString valori[] = {u"Rossi Mario"_s, u"T-9"_s, u"05"_s, u"Marzo"_s, u"04"_s, u"Aprile"_s,
                              u"Mensile"_s, u"mario@example.org"_s};
    // Each round fills the control just reported, so the next press reaches the next check. A
    // combo gets its text through setEditText and a line edit through setText.
    for (size_t i = 0; i < std::size(controlli); ++i) {
        SCOPED_TRACE(controlli[i].first->objectName().toStdString());
        ui::installScript(script);
        w()->cmdEmail->click();
        ASSERT_EQ(ui::shownBoxes().size(), 1u);
        EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Warning);
        EXPECT_EQ(ui::shownBoxes()[0].text, controlli[i].second);
        EXPECT_EQ(QApplication::focusWidget(), controlli[i].first);
        if (auto* c = qobject_cast<QComboBox*>(controlli[i].first))
            c->setEditText(valori[i]);
        else
            static_cast<QLineEdit*>(controlli[i].first)->setText(valori[i]);
    }
    // No mail was opened while a check failed.
    EXPECT_TRUE(shell::openedCommands().isEmpty());
    w()->lblAnnoRic->setText(u" 202"_s);   // the date parts go into the text as they stand
    ui::installScript(script);
    w()->cmdEmail->click();   // the card was never saved
    EXPECT_TRUE(boxTexts().isEmpty());
    // The command is the quoted mailto URL. Its subject is fixed, and its body is built from the
    // card, with the start and expiry written as day, month name and year.
    ASSERT_EQ(shell::openedCommands().size(), 1);
    EXPECT_EQ(shell::openedCommands()[0],
              u"\"mailto:mario@example.org?subject=Conferma sottoscrizione abbonamento&body=Gentile Sig. Rossi Mario, "
              u"con la presente le confermiamo la sottoscrizione del suo abbonamento per Mensile, abbinato alla sua "
              u"tessera n. T-9. L'abbonamento è valido a partire dal 05 Marzo 2024 e scade in data 04 Aprile  202. "
              u"Ringraziandola per la preferenza accordataci, le porgiamo cordiali saluti.\""_s);
    const QUrl url = shell::openedUrls()[0];
    EXPECT_EQ(url.scheme(), u"mailto"_s);
    EXPECT_TRUE(url.toEncoded().contains("subject=Conferma%20sottoscrizione%20abbonamento"));
    // Sending the e-mail writes nothing to the archive.
    EXPECT_TRUE(bytes(u"2024.abb"_s).isEmpty());
}

TEST_F(AbbonamentiTest, NumberingAndHelpOpenTheirDialogs) {
    QStringList visti;
    script.onModal = [&](QDialog& d) {
        // Each dialog adds two strings, so the three dialogs give six: the numbering key and
        // title, then the help title and text for each of the two help buttons.
        if (auto* n = qobject_cast<TfrmNumerazione*>(&d)) visti << n->lblMemory->text() << n->windowTitle();
        if (auto* g = qobject_cast<TfrmGuida*>(&d)) visti << g->lblTitolo->text() << g->txtGuida->toPlainText();
    };
    ui::installScript(script);
    w()->cmdNumerazione->click();
    w()->cmdGuida->click();
    frmMenuAbbonamenti->imgGuida->click();
    ASSERT_EQ(visti.size(), 6);
    EXPECT_EQ(visti[0], u"abbonamenti"_s);
    EXPECT_EQ(visti[1], u"Impostazione inizio numerazione abbonamenti"_s);
    EXPECT_EQ(visti[2], u"Applicazione Sottoscrizione Abbonamenti."_s);
    // The help text holds 14 paragraphs separated by blank lines.
    EXPECT_EQ(TfrmAbbonamenti::testoGuida().split(u"\r\n\r\n"_s).size(), 14);
    EXPECT_FALSE(visti[3].isEmpty());
    // The menu's help button opens the same help as the window's.
    EXPECT_EQ(visti[4], visti[2]);
    EXPECT_EQ(visti[5], visti[3]);
}

}  // namespace
