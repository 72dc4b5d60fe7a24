/*
 * Drives the member window's five summaries, from the operator's panel to the summary dialog and
 * its printout. Each case writes a year file of records in the test folder, fills one panel's
 * member and dates, presses that panel's button and, through the modal script, reads what the
 * summary dialog showed before its print button is pressed. The cases check which records are
 * listed, how totals are summed and formatted, what a missing or unreadable file gives, the print
 * confirmation, the find box and the help text.
 */
#include "members/riepiloghi.h"
#include "memberfixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QToolButton>

#include "shell/frmguida.h"

using namespace Qt::StringLiterals;

namespace {
// rossi is the member whose summaries are asked for; bianchi's records sit in the same files and
// must not appear.
const QString rossi = u"RSSMRA80A01H501U"_s;
const QString bianchi = u"BNCNNA85B41F205X"_s;

// A field as the lines show it: trimmed, filled with blanks and cut to n columns.
QString w(const QString& text, int n) { return text.leftJustified(n, u' ', true); }

template <class Rec>
void scrivi(const QString& file, const std::vector<Rec>& records) {
    // Appends every record in order after any the file already holds, which is why callers remove
    // the file first when it must hold only these.
    RecordFile<Rec> f(file);
    for (const Rec& r : records) f.append(r);
    f.close();
}

// Time, duration and beneficiary are fixed, so two listed lines differ only in date, details and
// cost.
TScadenzaRec scadenza(const QString& cf, const QString& data, const QString& costo,
                      const QString& dettagli = u"Visita medica"_s) {
    TScadenzaRec r;
    r.CodFisc.setText(cf);
    r.Data.setText(data);
    r.Ora.setText(u"10:30"_s);
    r.Rateazione.setText(u"1 ora"_s);
    r.Beneficiario.setText(u"Dott. Verdi"_s);
    r.Dettagli.setText(dettagli);
    r.Costo.setText(costo);
    return r;
}

// emesso fills Data, shown after "del", and dal fills DataRit, shown after "Dal:"; DataRic, shown
// after "Al:", is fixed.
TAbbonamentoRec abbonamento(const QString& cf, const QString& emesso, const QString& dal, const QString& importo) {
    TAbbonamentoRec r;
    r.CodFisc.setText(cf);
    r.NumRic.setText(u"12"_s);
    r.Data.setText(emesso);
    r.DataRit.setText(dal);
    r.DataRic.setText(u"28/02/2025"_s);
    r.Descrizione.setText(u"Mensile sala pesi"_s);
    r.Ingressi.setText(u"12"_s);
    r.Importo.setText(importo);
    return r;
}

TIngressoRec ingresso(const QString& cf, const QString& data, const QString& attivita = u"Sala pesi"_s) {
    TIngressoRec r;
    r.CodFisc.setText(cf);
    r.DataRit.setText(data);
    r.OraRit.setText(u"18:00"_s);
    r.Attivita.setText(attivita);
    r.Ingressi.setText(u"11"_s);
    // The trailing blank of the note is dropped on the listed line.
    r.Note.setText(u"Con istruttore "_s);
    return r;
}

// A course record has no fiscal code field: the members who take it are named only in the
// Frequentatori text.
TCorsoRec corso(const QString& frequentatori, const QString& data, const QString& quota) {
    TCorsoRec r;
    r.Corso.setText(u"Pilates base"_s);
    r.Tipologia.setText(u"Gruppo"_s);
    r.Data.setText(data);
    r.DataFine.setText(u"30/06/2025"_s);
    r.Lezioni.setText(u"20"_s);
    r.Frequentatori.setText(frequentatori);
    r.Quota.setText(quota);
    return r;
}

TAllenamentoRec scheda(const QString& cf, const QString& data, const QString& nome = u"Tonificazione"_s) {
    TAllenamentoRec r;
    r.CodFisc.setText(cf);
    r.Allenamento.setText(nome);
    r.Tipologia.setText(u"Circuito"_s);
    r.Data.setText(data);
    r.DataFine.setText(u"30/04/2025"_s);
    // The instructor's trailing blank is dropped on the listed line.
    r.Istruttore.setText(u"Neri Paolo "_s);
    return r;
}

// What a summary showed when it was opened, and the title and last lines of its printout.
struct Mostrato {
    // caption is the window title, titolo the member heading, totale the total's value and
    // titoloTotale its label, as leggi fills them.
    QString caption, titolo, intervallo, totale, titoloTotale, file;
    QStringList righe;
    bool trovaHaIlFuoco = false;
    QString titoloStampa;
    // The printout's lines after the listed rows: separator, interval and total.
    QStringList fineStampa;
};

// Reads the labels and lines first, then presses Stampa; titoloStampa and fineStampa stay empty
// when no printout exists.
Mostrato leggi(RiepilogoIscritto& d) {
    Mostrato m{d.windowTitle(),
               d.titTipologia->text(),
               d.lblIntervallo->text(),
               d.lblTotale->text(),
               d.infTotKmPercorsi->text(),
               d.lblFile->text(),
               d.lines(),
               d.focusWidget() == d.txtTrova};
    d.btnStampa->click();
    if (!ui::printouts().isEmpty()) {
        const auto& page = d.frxReport.pages().at(0);
        m.titoloStampa = page.text("txtTitolo")->text;
        // mid(righe.size()) skips the memo's first lines, which repeat the listed rows, and keeps
        // only what the print adds below them.
        m.fineStampa = page.text("txtRiepilogo")->lines().mid(m.righe.size());
    }
    return m;
}

class Riepiloghi : public MembersTest {
protected:
    // The member's name typed here is paired with the panel's fiscal code in every summary heading
    // and print title.
    void SetUp() override {
        MembersTest::SetUp();
        frmIscritti->Show();
        frmIscritti->txtTesserato->setText(u"Rossi Mario"_s);
    }
    // The member and interval of a panel, as the operator leaves them before "Visualizza riepilogo".
    void pannello(const QString& suffisso, const QString& codice, const QString& dal, const QString& al) {
        // The panel's fields are found by name: suffix "Abb" gives txtCodFiscAbb, txtDataInizioAbb
        // and txtDataFineAbb.
        frmIscritti->findChild<QLineEdit*>("txtCodFisc" + suffisso)->setText(codice);
        frmIscritti->findChild<QLineEdit*>("txtDataInizio" + suffisso)->setText(dal);
        frmIscritti->findChild<QLineEdit*>("txtDataFine" + suffisso)->setText(al);
    }
    // Presses the panel's button and reads the summary it opens, printing it; nothing when none opens.
    std::optional<Mostrato> visualizza(const QString& suffisso, const QString& finestra) {
        std::optional<Mostrato> m;
        // m is captured by reference: the script runs while the button's click is still under way,
        // so m is filled before click returns; print dialogs are accepted so that printing goes
        // ahead.
        script.onModal = [&](QDialog& d) {
            if (qobject_cast<QPrintDialog*>(&d)) d.accept();
            // Only the window with the given name is read into m.
            if (d.objectName() == finestra) m = leggi(static_cast<RiepilogoIscritto&>(d));
        };
        ui::installScript(script);
        frmIscritti->findChild<QPushButton*>("btnVisualizza" + suffisso)->click();
        return m;
    }
};

// One summary kind: panel suffix, dialog name, year file and a function that writes its records,
// followed by what the dialog and the printout must show.
struct CasoFamiglia {
    QString suffisso, finestra, file;
    std::function<void(const QString& path)> archivio;
    QString caption, titoloTotale, totale;
    QStringList righe;
    QString titoloStampa, intervalloStampa, totaleStampa;
};

// In every kind, rossi's records inside the interval are mixed with records that must be left out:
// past the interval, of bianchi, or with a date or amount that cannot be read. Listed records keep
// file order, so 31/01 comes before 01/01.
std::vector<CasoFamiglia> famiglia() {
    return {
        {u"Sca"_s, u"frmRiepScadenze"_s, u"2025.sca"_s,
         [](const QString& p) {
             // Only 31/01 and 01/01 are listed: 01/02 is past the interval, 31/02 is not a real
             // day, and the 10/01 cost "dieci" is not a number. The total is 10,5 + 20,25 = 30,75,
             // and the long details are cut to 48 columns.
             scrivi<TScadenzaRec>(p, {scadenza(rossi, u"31/01/2025"_s, u"10,5"_s),
                                      scadenza(rossi, u"01/02/2025"_s, u"99"_s),
                                      scadenza(bianchi, u"15/01/2025"_s, u"99"_s),
                                      scadenza(rossi, u"31/02/2025"_s, u"99"_s),   // no such day
                                      scadenza(rossi, u"10/01/2025"_s, u"dieci"_s),
                                      scadenza(rossi, u"01/01/2025"_s, u"20,25"_s,
                                               u"Rinnovo certificato medico sportivo agonistico annuale"_s)});
         },
         u" Gestione Quorvale Pro 3.0 - Riepilogo Scadenze e Appuntamenti"_s, u"TOTALE PAGATO :"_s, u"€ 30,75"_s,
         {w(u"Visita medica"_s, 48) + u"  Data: 31/01/2025  Ora: 10:30  Durata: 1 ora            A:  Dott. Verdi"_s +
              QString(19, u' ') + u"  € 10,5"_s,
          u"Rinnovo certificato medico sportivo agonistico a  Data: 01/01/2025  Ora: 10:30  Durata: 1 ora            "
          u"A:  Dott. Verdi                     € 20,25"_s},
         u"Scadenze e appuntamenti dell'Iscritto "_s, u"INTERVALLO SELEZIONATO :      "_s,
         u"TOTALE PAGATO :               € 30,75"_s},
        {u"Abb"_s, u"frmRiepAbbonamenti"_s, u"2025.abb"_s,
         [](const QString& p) {
             // The 31/01 record is listed although it starts on 01/02, and the 01/02 record is
             // left out although it starts on 15/01, so Data decides; 10 + 20 shows as € 30,00.
             scrivi<TAbbonamentoRec>(p, {abbonamento(rossi, u"31/01/2025"_s, u"01/02/2025"_s, u"10"_s),
                                         abbonamento(rossi, u"01/02/2025"_s, u"15/01/2025"_s, u"99"_s),
                                         abbonamento(bianchi, u"10/01/2025"_s, u"10/01/2025"_s, u"99"_s),
                                         abbonamento(rossi, u"05/01/2025"_s, u"05/01/2025"_s, u"20"_s)});
         },
         u" Gestione Quorvale Pro 3.0 - Riepilogo abbonamenti"_s, u"TOTALE PAGATO :"_s, u"€ 30,00"_s,
         {u"Abb. n. 12 del 31/01/2025   Dal: 01/02/2025  Al: 28/02/2025  "_s + w(u"Mensile sala pesi"_s, 40) +
              u"  Ingressi max n. 12    € 10"_s,
          u"Abb. n. 12 del 05/01/2025   Dal: 05/01/2025  Al: 28/02/2025  "_s + w(u"Mensile sala pesi"_s, 40) +
              u"  Ingressi max n. 12    € 20"_s},
         u"Abbonamenti dell'Iscritto "_s, u"INTERVALLO SELEZIONATO :      "_s, u"TOTALE PAGATO :               € 30,00"_s},
        {u"Ing"_s, u"frmRiepIngressi"_s, u"2025.ing"_s,
         [](const QString& p) {
             // The entries total is the count of listed lines, 2, not a sum of the remaining
             // entries.
             scrivi<TIngressoRec>(p, {ingresso(rossi, u"31/01/2025"_s), ingresso(rossi, u"01/02/2025"_s),
                                      ingresso(bianchi, u"20/01/2025"_s),
                                      ingresso(rossi, u"02/01/2025"_s, u"Corso di nuoto"_s)});
         },
         u" Gestione Quorvale Pro 3.0 - Riepilogo ingressi"_s, u"TOTALE INGRESSI :"_s, u"2"_s,
         {u"Data: 31/01/2025  Ora: 18:00  "_s + w(u"Sala pesi"_s, 40) + u"  Ingressi rim. 11    Note: Con istruttore"_s,
          u"Data: 02/01/2025  Ora: 18:00  "_s + w(u"Corso di nuoto"_s, 40) +
              u"  Ingressi rim. 11    Note: Con istruttore"_s},
         u"Ingressi dell'Iscritto "_s, u"INTERVALLO SELEZIONATO :      "_s, u"TOTALE INGRESSI :             2"_s},
        {u"Cor"_s, u"frmRiepCorsi"_s, u"2025.cor"_s,
         [](const QString& p) {
             // The first course names the member only in lower case, amid other text and a line
             // break, and is still listed; Quotas 0,125 + 1 give € 1,125, keeping the third
             // decimal.
             const QString scritto = u"Bianchi Anna, C.F. BNCNNA85B41F205X, tessera n. 7, tel. 333\n\r"
                                     u"rossi mario cf rssmra80a01h501u (scritto a mano)"_s;
             scrivi<TCorsoRec>(p, {corso(scritto, u"31/01/2025"_s, u"0,125"_s),
                                   corso(u"Bianchi Anna, C.F. BNCNNA85B41F205X"_s, u"10/01/2025"_s, u"99"_s),
                                   corso(u"Rossi Mario, C.F. RSSMRA80A01H501U"_s, u"01/02/2025"_s, u"99"_s),
                                   corso(u"Rossi Mario, C.F. RSSMRA80A01H501U"_s, u"01/01/2025"_s, u"1"_s)});
         },
         u" Gestione Quorvale Pro 3.0 - Riepilogo corsi"_s, u"TOTALE PAGATO :"_s, u"€ 1,125"_s,
         {w(u"Pilates base"_s, 43) + u"  Tipo: "_s + w(u"Gruppo"_s, 30) +
              u"  Da: 31/01/2025  A: 30/06/2025  N. lezioni: 20    Quota: € 0,125"_s,
          w(u"Pilates base"_s, 43) + u"  Tipo: "_s + w(u"Gruppo"_s, 30) +
              u"  Da: 01/01/2025  A: 30/06/2025  N. lezioni: 20    Quota: € 1"_s},
         u"Corsi frequentati dall'Iscritto "_s, u"INTERVALLO SELEZIONATO :      "_s,
         u"TOTALE PAGATO :               € 1,125"_s},
        {u"All"_s, u"frmRiepAllenamenti"_s, u"2025.all"_s,
         [](const QString& p) {
             // 1/13/2025 has no month 13 and is left out; the long name is cut to 40 columns, and
             // the total counts the two listed sheets.
             scrivi<TAllenamentoRec>(p, {scheda(rossi, u"31/01/2025"_s), scheda(rossi, u"01/02/2025"_s),
                                         scheda(bianchi, u"15/01/2025"_s), scheda(rossi, u"1/13/2025"_s),
                                         scheda(rossi, u"01/01/2025"_s, u"Forza e resistenza per il nuoto agonistico"_s)});
         },
         u" Gestione Quorvale Pro 3.0 - Riepilogo Schede Allenamento"_s, u"TOTALE SCHEDE ALLENAMENTO :"_s, u"2"_s,
         {w(u"Tonificazione"_s, 40) + u"  Tipo: "_s + w(u"Circuito"_s, 30) +
              u"  Da: 31/01/2025  A: 30/04/2025  Istruttore: Neri Paolo"_s,
          u"Forza e resistenza per il nuoto agonisti  Tipo: "_s + w(u"Circuito"_s, 30) +
              u"  Da: 01/01/2025  A: 30/04/2025  Istruttore: Neri Paolo"_s},
         u"Schede di allenamento di "_s, u"INTERVALLO SELEZIONATO :        "_s,
         u"TOTALE SCHEDE ALLENAMENTO :     2"_s},
    };
}
}  // namespace

// Each summary lists exactly its member's records of the interval, both ends included, in file
// order, with the total of what it lists.
TEST_F(Riepiloghi, EachSummaryListsTheMembersRecordsOfTheInterval) {
    for (const CasoFamiglia& c : famiglia()) {
        SCOPED_TRACE(c.finestra.toStdString());
        // Each kind writes its own file name, so files written for earlier kinds do not affect
        // this one.
        c.archivio(path(c.file));
        // The interval includes both ends, so the records dated 01/01 and 31/01 are both listed.
        pannello(c.suffisso, rossi, u"01/01/2025"_s, u"31/01/2025"_s);
        const auto m = visualizza(c.suffisso, c.finestra);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->righe, c.righe);
        EXPECT_EQ(m->totale, c.totale);
        EXPECT_EQ(m->caption, c.caption);
        EXPECT_EQ(m->titoloTotale, c.titoloTotale);
        EXPECT_EQ(m->titolo, u"Rossi Mario  C.F. RSSMRA80A01H501U"_s);
        EXPECT_EQ(m->intervallo, u"Dal   01/01/2025   al   31/01/2025"_s);
        // The dialog shows the full path of the year file it read, named after the start date's
        // year.
        EXPECT_EQ(m->file, path(c.file));
        EXPECT_TRUE(m->trovaHaIlFuoco);
        // The print title is the kind's prefix followed by the same member heading the dialog
        // shows.
        EXPECT_EQ(m->titoloStampa, c.titoloStampa + u"Rossi Mario  C.F. RSSMRA80A01H501U"_s);
        EXPECT_EQ(m->fineStampa, QStringList({u"- - - - - - - - - - - - - - - -"_s,
                                              c.intervalloStampa + u"Dal   01/01/2025   al   31/01/2025"_s,
                                              c.totaleStampa}));
        EXPECT_EQ(boxTexts(), QStringList{u"Si vuole stampare il presente riepilogo?"_s});
    }
}

TEST_F(Riepiloghi, TheChecksOfThePanelStillComeFirst) {
    // 10/12/2024 to 05/01/2025 crosses into a new year, so the panel refuses before any dialog
    // opens and visualizza returns nothing.
    pannello(u"Abb"_s, rossi, u"10/12/2024"_s, u"05/01/2025"_s);
    EXPECT_FALSE(visualizza(u"Abb"_s, u"frmRiepAbbonamenti"_s).has_value());
    EXPECT_EQ(boxTexts(),
              QStringList{u"Attenzione: l'intervallo di tempo deve essere selezionato all'interno dello stesso anno solare."_s});
}

struct CasoTotale {
    std::vector<QString> importi;
    QString totale;
};

// Sums keep every decimal they have and show at least two; nothing listed is a sum of zero.
TEST_F(Riepiloghi, TotalsOfTheAmountSummaries) {
    // 0,1 + 0,2 shows € 0,30 with no stray digits from binary rounding, and no amounts at all show
    // € 0,00.
    const CasoTotale casi[] = {
        {{u"10,5"_s, u"20,25"_s}, u"€ 30,75"_s}, {{u"10"_s, u"20"_s}, u"€ 30,00"_s},
        {{u"10,5"_s, u"20"_s}, u"€ 30,50"_s},    {{u"0,125"_s, u"1"_s}, u"€ 1,125"_s},
        {{u"0,1"_s, u"0,2"_s}, u"€ 0,30"_s},     {{}, u"€ 0,00"_s},
    };
    // Every record below is dated 15/03, inside March, so every amount is summed.
    pannello(u"Abb"_s, rossi, u"01/03/2025"_s, u"31/03/2025"_s);
    for (const CasoTotale& c : casi) {
        std::vector<TAbbonamentoRec> records;
        for (const QString& i : c.importi) records.push_back(abbonamento(rossi, u"15/03/2025"_s, u"15/03/2025"_s, i));
        // Removed each time because scrivi appends to what is already there.
        QFile::remove(path(u"2025.abb"_s));
        scrivi(path(u"2025.abb"_s), records);
        // Built directly with the member window as parent: its total follows the panel's member
        // and March dates, and is checked once the dialog is shown.
        TfrmRiepAbbonamenti d(frmIscritti);
        d.show();
        // The number of amounts tells which case failed.
        EXPECT_EQ(d.lblTotale->text(), c.totale) << c.importi.size();
    }
}

// The year of the file is the start date's: a year with no file gets an empty one and an empty summary.
TEST_F(Riepiloghi, AYearWithoutAFileGivesAnEmptyFileAndAnEmptySummary) {
    pannello(u"Ing"_s, rossi, u"01/03/2025"_s, u"31/03/2025"_s);
    pannello(u"Cor"_s, rossi, u"01/03/2025"_s, u"31/03/2025"_s);
    // No 2025.ing or 2025.cor exists, yet both summaries open, each listing nothing.
    const auto ingressi = visualizza(u"Ing"_s, u"frmRiepIngressi"_s);
    const auto corsi = visualizza(u"Cor"_s, u"frmRiepCorsi"_s);
    ASSERT_TRUE(ingressi && corsi);
    EXPECT_TRUE(ingressi->righe.isEmpty());
    // An empty entries summary totals 0, a count, while the course total keeps the money format €
    // 0,00.
    EXPECT_EQ(ingressi->totale, u"0"_s);
    EXPECT_EQ(corsi->totale, u"€ 0,00"_s);
    for (const char* file : {"2025.ing", "2025.cor"}) {
        EXPECT_TRUE(QFile::exists(path(QLatin1String(file)))) << file;
        // The missing year file is created with no bytes in it.
        EXPECT_TRUE(bytes(QLatin1String(file)).isEmpty()) << file;
    }
    // Only the print of the empty summary says something.
    EXPECT_EQ(boxTexts(), QStringList{u"Operazione di stampa non applicabile: il riepilogo non contiene nessun dato."_s});
}

TEST_F(Riepiloghi, AFileThatCannotBeReadSaysSoAndListsNothing) {
    // A directory with the year file's name makes that file unreadable.
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"2025.sca"_s));
    pannello(u"Sca"_s, rossi, u"01/01/2025"_s, u"31/01/2025"_s);
    const auto m = visualizza(u"Sca"_s, u"frmRiepScadenze"_s);
    ASSERT_TRUE(m.has_value());
    EXPECT_TRUE(m->righe.isEmpty());
    // With an unreadable file the total is 0,00 with no euro sign, and the interval label keeps
    // its gg/mm/aaaa placeholder.
    EXPECT_EQ(m->totale, u"0,00"_s);
    EXPECT_EQ(m->intervallo, u"Dal gg/mm/aaaa al gg/mm/aaaa"_s);
    ASSERT_EQ(ui::shownBoxes().size(), 2u);   // then the print refuses the empty list
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Plain);
    EXPECT_EQ(ui::shownBoxes()[0].text, u"Attenzione: il file di archivio non risulta accessibile."_s);
    EXPECT_EQ(ui::shownBoxes()[1].kind, ui::Box::Warning);
}

TEST_F(Riepiloghi, PrintRefusesAnEmptySummaryAndAsksBeforePrinting) {
    pannello(u"Abb"_s, rossi, u"01/01/2025"_s, u"31/01/2025"_s);
    bool si = true;
    // Every question box gets the answer held in si, which changes between the presses below.
    script.answer = [&](const ui::Shown&) { return si; };
    script.onModal = [](QDialog& d) {
        if (qobject_cast<QPrintDialog*>(&d)) d.accept();
    };
    ui::installScript(script);
    {
        // No 2025.abb exists yet, so this window lists nothing and printing stops at the warning,
        // before any question is asked.
        TfrmRiepAbbonamenti vuoto(frmIscritti);
        vuoto.show();
        vuoto.btnStampa->click();
        ASSERT_EQ(ui::shownBoxes().size(), 1u);
        EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Warning);
        EXPECT_EQ(ui::shownBoxes()[0].text,
                  u"Operazione di stampa non applicabile: il riepilogo non contiene nessun dato."_s);
        EXPECT_TRUE(ui::printouts().isEmpty());
    }
    // 10,5 + 20 + 0,25 make the € 30,75 of the printed total.
    scrivi<TAbbonamentoRec>(path(u"2025.abb"_s), {abbonamento(rossi, u"02/01/2025"_s, u"02/01/2025"_s, u"10,5"_s),
                                                  abbonamento(rossi, u"03/01/2025"_s, u"03/01/2025"_s, u"20"_s),
                                                  abbonamento(rossi, u"04/01/2025"_s, u"04/01/2025"_s, u"0,25"_s)});
    ui::installScript(script);
    TfrmRiepAbbonamenti d(frmIscritti);
    d.show();
    // Refusing the question prints nothing.
    si = false;
    d.btnStampa->click();
    EXPECT_EQ(boxTexts(), QStringList{u"Si vuole stampare il presente riepilogo?"_s});
    EXPECT_TRUE(ui::printouts().isEmpty());

    si = true;
    d.btnStampa->click();
    ASSERT_EQ(ui::printouts().size(), 1);
    const auto& page = d.frxReport.pages().at(0);
    EXPECT_EQ(page.text("txtTitolo")->text, u"Abbonamenti dell'Iscritto Rossi Mario  C.F. RSSMRA80A01H501U"_s);
    const QStringList memo = page.text("txtRiepilogo")->lines();
    // Three rows, then separator, interval and total.
    ASSERT_EQ(memo.size(), 6);
    EXPECT_EQ(memo.mid(0, 3), d.lines());
    EXPECT_EQ(memo[3], u"- - - - - - - - - - - - - - - -"_s);
    EXPECT_EQ(memo[4], u"INTERVALLO SELEZIONATO :      Dal   01/01/2025   al   31/01/2025"_s);
    EXPECT_EQ(memo[5], u"TOTALE PAGATO :               € 30,75"_s);
    // The memo's height follows its line count: 6 lines at 12.822 each make 76.932.
    EXPECT_NEAR(d.frxReport.findMemo("txtRiepilogo")->rect.height(), 6 * 12.822, 0.001);
}

// The find text is remembered from one opening to the next, and Enter in the find box does nothing.
TEST_F(Riepiloghi, TheFindTextOutlivesTheWindow) {
    // Both entries hold "Sala pesi", so a search for "sala" matches either row.
    scrivi<TIngressoRec>(path(u"2025.ing"_s), {ingresso(rossi, u"02/01/2025"_s), ingresso(rossi, u"03/01/2025"_s)});
    pannello(u"Ing"_s, rossi, u"01/01/2025"_s, u"31/01/2025"_s);
    {
        TfrmRiepIngressi d(frmIscritti);
        activate(&d);
        d.txtTrova->setText(u"sala"_s);
        d.btnTrova->click();
        EXPECT_EQ(d.currentRow(), 0);
        // Enter in the find box neither moves the row nor takes the focus away.
        QTest::keyClick(d.txtTrova, Qt::Key_Return);
        EXPECT_EQ(d.currentRow(), 0);
        EXPECT_EQ(QApplication::focusWidget(), d.txtTrova);
    }
    // A new window over the same panel, whose find box starts empty.
    TfrmRiepIngressi d(frmIscritti);
    activate(&d);
    EXPECT_TRUE(d.txtTrova->text().isEmpty());
    // Upper case still matches, so the search ignores case.
    d.txtTrova->setText(u"SALA"_s);
    d.btnTrova->click();
    EXPECT_EQ(d.currentRow(), 1);   // the same search goes on after the first line
}

TEST_F(Riepiloghi, HelpHasTheSummarysTopicInFourParagraphs) {
    QString titolo, testo;
    // Captures the help dialog's title and text when it opens modally.
    onWindow(u"frmGuida"_s, [&](QDialog& d) {
        auto& g = static_cast<TfrmGuida&>(d);
        titolo = g.lblTitolo->text();
        testo = g.txtGuida->toPlainText();
    });
    TfrmRiepCorsi d(frmIscritti);
    // The help opens from the image button of a summary that was never shown.
    d.imgGuida->click();
    EXPECT_EQ(titolo, u"Riepilogo Corsi."_s);
    // Paragraphs of one line each, an empty line between them.
    EXPECT_EQ(QString(testo).remove(u'\r').split(u'\n', Qt::SkipEmptyParts).size(), 4) << testo.toStdString();
}
