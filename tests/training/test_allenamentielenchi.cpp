/*
 * Tests the windows reached from the training-card window: search, the list of active cards, the
 * spreadsheet export, the monthly chart and the way in from the start tile and menu. Each test
 * writes its cards into the year file with archivio, works the windows through their buttons, then
 * checks the dialog's list lines, the card loaded with its position, or the exact bytes of the
 * exported file. Dialogs that open modally are driven by an action queued with onWindow before the
 * button that opens them is clicked.
 */
#include "allenamentitest.h"
#include "platform/controls.h"
#include "platform/shell.h"
#include "spreadsheetbytes.h"
#include "shell/frmavvio.h"
#include "training/frmexpallenamenti.h"
#include "training/frmmenuallenamenti.h"
#include "training/frmstatallenamenti.h"
#include "training/frmtrovaallenamenti.h"

using namespace Qt::StringLiterals;

namespace {
// The first 40 characters of a list line are the card name, padded or cut, so trimming them gives
// the name alone.
QStringList names(const ListWindow& d) {
    QStringList l;
    for (const QString& line : d.lines()) l << line.left(40).trimmed();
    return l;
}
}  // namespace

// The name is trimmed and cut to 40 characters before the fixed-width type and date columns, so
// the member always starts at the same column whatever the name; the contact is trimmed after
// "Tel.".
TEST(CardLine, TheMemberStartsAtCharacter108) {
    TAllenamentoRec r = scheda(u" Forza per la schiena, programma di dodici settimane "_s);
    r.Recapito.setText(u" 333 1234567 "_s);
    const QString line = LineaAllenamento(r);
    EXPECT_EQ(line, u"Forza per la schiena, programma di dodic  Tipo: Forza                       Da: 10/01/2024  "
                    u"A: 30/06/2024  Rossi Mario  Tel. 333 1234567"_s);
    // Index 107 counts from zero, so the member is the line's 108th character.
    EXPECT_EQ(line.indexOf(u"Rossi"_s), 107);
}

TEST_F(AllenamentiTest, TheSearchListsTheCardsMatchingEveryGivenFilter) {
    TAllenamentoRec a = scheda(u"Uno"_s), b = scheda(u"Due"_s), c = scheda(u"Tre"_s), d = scheda(u"Quattro"_s);
    a.Livello.setText(u"Base"_s);                  // ros + a
    b.Livello.setText(u"Medio"_s);                 // ros only
    c.Tesserato.setText(u"Bianchi Anna"_s);        // a only
    c.Livello.setText(u"Avanzato"_s);
    d.Tesserato.setText(u"Perè Luca"_s);
    d.Esercizi.setText(u"Panca\r\nStacco"_s);
    // Written as a, b, c, d, yet the blank search lists them by name, so list order does not
    // follow file order.
    archivio({a, b, c, d});
    struct Case {
        const char* what;
        std::function<void(TfrmTrovaAllenamenti&)> filters;
        QStringList expected;
    };
    // Text that is only spaces counts as no filter, so "all blank" lists every card; "A" matches
    // "Base" and "Avanzato" but not "Medio", so matching ignores case; "PERÈ" finds "Perè", so
    // case folding covers accented letters too; "stacco" is found on the second line of a memo
    // with CR LF breaks.
    const std::vector<Case> cases = {
        {"all blank", [](auto& f) { f.txtLivello->setText(u"   "_s); },
         {u"Due"_s, u"Quattro"_s, u"Tre"_s, u"Uno"_s}},
        {"member and level", [](auto& f) { f.txtTesserato->setText(u"ros"_s); f.txtLivello->setText(u"A"_s); },
         {u"Uno"_s}},
        {"an accented capital", [](auto& f) { f.txtTesserato->setText(u"PERÈ"_s); }, {u"Quattro"_s}},
        {"an exercise", [](auto& f) { f.txtEsercizi->setText(u"stacco"_s); }, {u"Quattro"_s}},
        {"nothing", [](auto& f) { f.txtCodFisc->setText(u"zzz"_s); }, {}},
    };
    for (const Case& c : cases) {
        // A fresh dialog for each case, so the filters of one case never reach the next.
        TfrmTrovaAllenamenti dlg(w());
        dlg.lblMemory->setText(u"allenamenti"_s);
        activate(&dlg);
        c.filters(dlg);
        dlg.btnCercaClick();
        EXPECT_EQ(names(dlg), c.expected) << c.what;
        // The count follows the listed cards, so the "nothing" case reads 0.
        EXPECT_EQ(dlg.lblTrovate->text(), u"Il presente riepilogo contiene %1 schede."_s.arg(c.expected.size()))
            << c.what;
    }
}

// Two cards give equal lines: each line loads its own, leaving the section shown as it was.
TEST_F(AllenamentiTest, APickLoadsTheCardKeptWithTheLine) {
    // The two Yoga cards differ only in level and the Glutei flag, which shows which one was
    // loaded.
    TAllenamentoRec primo = scheda(u"Yoga"_s), secondo = scheda(u"Yoga"_s);
    primo.Livello.setText(u"Primo"_s);
    secondo.Livello.setText(u"Secondo"_s);
    secondo.Glutei.setText(FlagSi());
    archivio({scheda(u"Acquagym"_s), primo, secondo});
    // The Attività section is shown first, so the check after each pick proves that loading does
    // not switch sections.
    w()->btnAttivita->click();
    for (int row : {1, 2}) {
        onWindow(u"frmTrovaAllenamenti"_s, [row](QDialog& d) {
            auto& dlg = static_cast<TfrmTrovaAllenamenti&>(d);
            dlg.btnCercaClick();
            doubleClickRow(dlg.lstRecords, row);
        });
        w()->cmdTrova->click();
        // Acquagym sorts first, so list rows 1 and 2 are the Yoga cards at file positions 2 and 3.
        EXPECT_EQ(pos(), QString::number(row + 1));
        EXPECT_EQ(w()->txtLivello->text(), row == 1 ? u"Primo"_s : u"Secondo"_s);
        EXPECT_EQ(w()->chkGlutei->isChecked(), row == 2);
        EXPECT_TRUE(w()->panAttivita->isVisible());
    }
}

TEST_F(AllenamentiTest, TheActiveListHoldsTheCardsEndingAfterToday) {
    // Today is 05/03/2024; an unreadable end date is passed over.
    archivio({scheda(u"Finisce domani"_s, u"01/01/2024"_s, u"06/03/2024"_s),
              scheda(u"Finisce oggi"_s, u"01/01/2024"_s, u"05/03/2024"_s),
              scheda(u"Data rotta"_s, u"01/01/2024"_s, u"31/02/2024"_s),
              scheda(u"Non ancora iniziato"_s, u"01/09/2024"_s, u"30/09/2024"_s)});
    onWindow(u"frmAllenamentiAttivi"_s, [](QDialog& d) {
        auto& dlg = static_cast<TfrmAllenamentiAttivi&>(d);
        EXPECT_EQ(names(dlg), QStringList({u"Finisce domani"_s, u"Non ancora iniziato"_s}));
        // List row 1 is the not-yet-started card, stored fourth, so the window shows position 4.
        doubleClickRow(dlg.lstRecords, 1);
    });
    w()->cmdAttivi->click();
    EXPECT_EQ(pos(), u"4"_s);
    EXPECT_EQ(w()->txtAllenamento->text(), u"Non ancora iniziato"_s);
    // The unreadable date shows no message box either.
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(AllenamentiTest, TheExportWritesEveryCardOfTheYear) {
    // Dieta and Email are filled to prove they are left out of the export.
    TAllenamentoRec a = scheda(u"Forza & tono"_s);
    a.Finalita.setText(u"Tonicità"_s);
    a.Istruttore.setText(u"Verdi Luca"_s);
    a.Muscoli.setText(u"Addominali Spalle"_s);
    a.Recapito.setText(u"333"_s);
    a.Peso.setText(u"80"_s);
    a.Addome_Fine.setText(u"90"_s);
    a.Risultati.setText(u"<meno 5 kg>"_s);
    a.Durata.setText(u"60 minuti"_s);
    a.Dieta.setText(u"non esportata"_s);
    a.Email.setText(u"non@esportata.it"_s);
    // The name is trimmed on export and its level and frequency land in their own columns.
    TAllenamentoRec b = scheda(u"  Cardio  "_s, u"01/02/2024"_s, u"01/03/2024"_s);
    b.Livello.setText(u"Avanzato"_s);
    b.Frequenza.setText(u"3 volte"_s);
    archivio({a, b});
    onWindow(u"frmExpAllenamenti"_s, [](QDialog& d) { static_cast<TfrmExpAllenamenti&>(d).cmdEsporta->click(); });
    w()->cmdEsporta->click();
    // Twenty-five columns, each with its own width; the header bytes are Windows-1252, so à is the
    // single byte E0.
    const QByteArray header = spreadsheetHeaderRow(
        {{"Nome allenamento", 250}, {"Tipologia", 250}, {"Finalit\xE0", 250}, {"Livello", 250},
         {"Data inizio", 150}, {"Data fine", 150}, {"Istruttore", 250}, {"Gruppi muscolari interessati", 350},
         {"Cognome e nome Iscritto", 250}, {"Codice fiscale", 200}, {"Recapito preferenziale", 200},
         {"Peso (inizio)", 150}, {"Giro vita (inizio)", 150}, {"Fianchi (inizio)", 150}, {"Torace (inizio)", 150},
         {"Addome (inizio)", 150}, {"Peso (fine)", 150}, {"Giro vita (fine)", 150}, {"Fianchi (fine)", 150},
         {"Torace (fine)", 150}, {"Addome (fine)", 150}, {"Altri risultati conseguiti", 300},
         {"Durata totale", 250}, {"Tempo recupero", 250}, {"Frequenza", 250}});
    // Text is escaped as markup, so "&" becomes "&amp;" and the angle brackets become "&lt;" and
    // "&gt;"; Addome_Fine "90" is column 21 of 25, with empty cells for every unset measure.
    EXPECT_EQ(bytes(u"Allenamenti.xls"_s),
              spreadsheetBeginning("Riepilogo Schede Allenamento") + header +
                  spreadsheetDataRow({"Forza &amp; tono", "Forza", "Tonicit\xE0", "", "10/01/2024", "30/06/2024",
                                      "Verdi Luca", "Addominali Spalle", "Rossi Mario", "RSSMRA80A01H501U", "333", "80",
                                      "", "", "", "", "", "", "", "", "90", "&lt;meno 5 kg&gt;", "60 minuti", "", ""},
                                     25) +
                  spreadsheetDataRow({"Cardio", "Forza", "", "Avanzato", "01/02/2024", "01/03/2024", "", "",
                                      "Rossi Mario", "RSSMRA80A01H501U", "", "", "", "", "", "", "", "", "", "", "",
                                      "", "", "", "3 volte"},
                                     25) +
                  spreadsheetEnding());
    // After writing, the file is opened through the shell with its path in double quotes.
    EXPECT_EQ(shell::openedCommands(), QStringList({u'"' + path(u"Allenamenti.xls"_s) + u'"'}));

    TfrmExpAllenamenti dlg(w());
    activate(&dlg);
    // The export dialog's own grid, whose header at index 22 reads "raggiunti" while the file's
    // header says "conseguiti"; the test pins both texts.
    EXPECT_EQ(dlg.grdRecords->grid()->headers().at(22), u"Altri risultati raggiunti"_s);
}

TEST_F(AllenamentiTest, TheTileAndTheMenuOpenTheYearInTheTrainingCardWindow) {
    // The window is hidden first, so being visible afterwards can only come from the menu.
    w()->Hide();
    frmAvvio->Show();
    frmAvvio->imgAllenamentiClick();
    ASSERT_TRUE(frmMenuAllenamenti->isVisible());
    // The year typed in the menu, not the 2024 set by the fixture, decides the title, the file
    // label and the year label.
    frmMenuAllenamenti->txtAnnoFatture->setText(u"2025"_s);
    frmMenuAllenamenti->btnApriFatture->click();
    EXPECT_TRUE(w()->isVisible());
    EXPECT_FALSE(frmMenuAllenamenti->isVisible());
    EXPECT_EQ(w()->windowTitle(), u"  Gestione Quorvale Pro 3.0 - Archivio schede allenamento anno 2025"_s);
    EXPECT_EQ(w()->lblFile->text(), path(u"2025.all"_s));
    EXPECT_EQ(w()->lblAnno->text(), u"2025"_s);
    // Leaving the training window brings back the start window.
    w()->cmdEsci->click();
    EXPECT_TRUE(frmAvvio->isVisible());
}

TEST_F(AllenamentiTest, TheChartCountsTheCardsByTheMonthTheyStart) {
    // E starts in December and ends in 2025, and counts in December; F's start date cannot be
    // read, so it counts in no month.
    archivio({scheda(u"A"_s, u"02/05/2024"_s), scheda(u"B"_s, u"31/05/2024"_s), scheda(u"C"_s, u"15/05/2024"_s),
              scheda(u"D"_s, u"01/06/2024"_s), scheda(u"E"_s, u"20/12/2024"_s, u"20/02/2025"_s),
              scheda(u"F"_s, u"non letta"_s)});
    const auto mesi = [] {
        QStringList l;
        for (QLabel* m : frmStatAllenamenti->mem) l << m->text();
        return l;
    };
    frmStatAllenamenti->Show();
    frmStatAllenamenti->txtAnno->setText(u"2024"_s);
    frmStatAllenamenti->btnApri->click();
    // Indices start at zero for January: index 4 is May with A, B and C, 5 is June with D, 11 is
    // December with E.
    QStringList attesi(12, u"0"_s);
    attesi[4] = u"3"_s;
    attesi[5] = u"1"_s;
    attesi[11] = u"1"_s;
    EXPECT_EQ(mesi(), attesi);
    EXPECT_EQ(frmStatAllenamenti->lblTitolo->text(),
              u"Rappresentazione grafica delle schede di allenamento dell'anno 2024."_s);
    EXPECT_EQ(frmStatAllenamenti->panInfo->text(), u"Grafico statistico delle schede di allenamento mensili."_s);
}
