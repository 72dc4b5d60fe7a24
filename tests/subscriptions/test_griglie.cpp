/*
 * Tests the grid windows over the subscription and entry archives: daily, monthly and annual
 * summaries and the two exports. Subscriptions go in through the fixture's archivio and entries
 * through ingressi, both as raw record bytes; visualizza picks month and day on the selection
 * panel and presses Visualizza, and colonna reads one column of every row back. The export tests
 * edit a cell in the modal grid, export, compare the spreadsheet file with bytes built by the
 * spreadsheetbytes helpers and check that the archive file is unchanged. The last test presses
 * every archive command and records which grid opens and its year label.
 */
#include "abbonamentitest.h"
#include "platform/controls.h"
#include "platform/shell.h"
#include "spreadsheetbytes.h"
#include "subscriptions/frmexpabbonamenti.h"
#include "subscriptions/frmexpingressi.h"
#include "subscriptions/frmingressi.h"
#include "subscriptions/frmriepannualeabb.h"
#include "subscriptions/frmriepannualeing.h"
#include "subscriptions/frmriepgiornalieroabb.h"
#include "subscriptions/frmriepgiornalieroing.h"
#include "subscriptions/frmriepmensileabb.h"
#include "subscriptions/frmriepmensileing.h"

#include <QDir>
#include <QFile>
#include <QToolButton>

namespace {

// Sets start day, start month name and start date; the other fields keep what abbonamento gives.
Abbonamento iniziato(const QByteArray& numero, const QByteArray& giorno, const QByteArray& mese,
                     const QByteArray& dataRit) {
    Abbonamento a = abbonamento(numero, "Rossi Mario");
    a.giornoRit = giorno;
    a.meseRit = mese;
    a.dataRit = dataRit;
    return a;
}

// Every entry shares activity, member and tax code, so only date, month and time tell them apart.
TIngressoRec ingresso(const QString& data, const QString& mese, const QString& ora) {
    TIngressoRec r{};
    r.GiornoRit.setText(data.left(2));
    r.MeseRit.setText(mese);
    r.AnnoRit.setText(data.right(4));
    r.DataRit.setText(data);
    r.OraRit.setText(ora);
    r.Attivita.setText(u"Sala pesi"_s);
    r.Tesserato.setText(u"Rossi Mario"_s);
    r.CodFisc.setText(u"RSSMRA80A01H501U"_s);
    return r;
}

// Column c of every row of the grid.
QStringList colonna(const GridWindow& g, int c) {
    QStringList l;
    // cell takes the column first, then the row.
    for (int r = 0; r < g.grdRecords->rowCount(); ++r) l << g.grdRecords->cell(c, r);
    return l;
}

class GriglieTest : public AbbonamentiTest {
protected:
    void SetUp() override {
        AbbonamentiTest::SetUp();
        // frmIngressi is pointed at the test folder's 2024.ing and year 2024 for every test.
        frmIngressi->lblFile->setText(path(u"2024.ing"_s));
        frmIngressi->lblAnnoRit->setText(u"2024"_s);
    }
    void ingressi(std::initializer_list<TIngressoRec> records) {
        QByteArray all;
        for (const auto& r : records) all += QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
        writeBytes(u"2024.ing"_s, all);
    }
    // Chooses on the selection panel and presses "Visualizza".
    static void visualizza(GridWindow& g, int mese, int giorno = 0) {
        activate(&g);
        // Combo indexes count from 0, so month 3 is index 2; giorno 0 leaves the day combo
        // untouched, as monthly windows have none.
        g.cboSelezione->setCurrentIndex(mese - 1);
        if (giorno) g.cboGiorno->setCurrentIndex(giorno - 1);
        g.btnVisualizza->click();
    }
};

TEST_F(GriglieTest, TheDailySubscriptionsAreThoseStartingThatDay) {
    Abbonamento emessoIl7 = iniziato("4", "08", "Marzo", "08/03/2024");
    emessoIl7.data = "07/03/2024";
    Abbonamento scadeIl7 = iniziato("5", "01", "Febbraio", "01/02/2024");
    scadeIl7.giornoRic = "07";
    scadeIl7.meseRic = "Marzo";
    // Only records starting on day 07 of March count: " marzo " with blanks and lower case
    // matches, emessoIl7 was emitted on the 7th but starts on the 8th, scadeIl7 expires on 7
    // March, and record 3 starts in April.
    archivio(u"2024.abb"_s, {iniziato("1", "07", " marzo ", "07/03/2024"), emessoIl7, scadeIl7,
                             iniziato("2", "07", "MARZO", "07/03/2024"), iniziato("3", "07", "Aprile", "07/04/2024")});
    TfrmRiepGiornalieroAbb g(w());
    g.lblAnno->setText(u"2024"_s);
    activate(&g);
    // Before any choice the panel shows January and day 01.
    EXPECT_EQ(g.cboSelezione->currentText(), u"GENNAIO"_s);
    EXPECT_EQ(g.cboGiorno->currentText(), u"01"_s);
    EXPECT_TRUE(g.panAnno->isVisible());
    for (const QToolButton* ico : {g.icoGuida, g.icoEsci}) EXPECT_FALSE(ico->icon().pixmap(22).isNull());
    visualizza(g, 3, 7);
    // Results on the grid hide the year panel.
    EXPECT_FALSE(g.panAnno->isVisible());
    EXPECT_EQ(colonna(g, 0), QStringList({u"1"_s, u"2"_s}));
    EXPECT_EQ(colonna(g, 1), QStringList({u"1"_s, u"2"_s}));
    EXPECT_EQ(g.grdRecords->colCount(), 17);
    EXPECT_EQ(g.grdRecords->grid()->headerData(16, Qt::Horizontal, Qt::DisplayRole).toString(), u"Codice Univoco"_s);
    // Column 16 holds 0307 for both rows, matching the chosen 7 March.
    EXPECT_EQ(colonna(g, 16), QStringList({u"0307"_s, u"0307"_s}));

    TfrmRiepMensileAbb m(w());
    visualizza(m, 3);
    // The monthly grid adds emessoIl7, which starts in March, and keeps file order rather than
    // sorting by number.
    EXPECT_EQ(colonna(m, 1), QStringList({u"1"_s, u"4"_s, u"2"_s}));   // file order
    EXPECT_EQ(m.grdRecords->colCount(), 16);
    EXPECT_EQ(m.cboGiorno, nullptr);
}

TEST_F(GriglieTest, EntriesOfTheDayAndTheMonthInSavingOrder) {
    ingressi({ingresso(u"03/03/2024"_s, u"Marzo"_s, u"18:00"_s), ingresso(u"30/03/2024"_s, u"Marzo"_s, u"09:00"_s),
              ingresso(u"03/03/2024"_s, u"Marzo"_s, u"08:00"_s), ingresso(u"03/04/2024"_s, u"Aprile"_s, u"08:00"_s)});
    TfrmRiepGiornalieroIng g(frmIngressi);
    visualizza(g, 3, 3);
    // Two entries of 3 March appear in saving order, 18:00 before 08:00, not sorted by time.
    EXPECT_EQ(colonna(g, 2), QStringList({u"18:00"_s, u"08:00"_s}));
    EXPECT_EQ(g.grdRecords->colCount(), 13);
    TfrmRiepMensileIng m(frmIngressi);
    visualizza(m, 3);
    EXPECT_EQ(colonna(m, 1), QStringList({u"03/03/2024"_s, u"30/03/2024"_s, u"03/03/2024"_s}));
    TfrmRiepAnnualeIng a(frmIngressi);
    activate(&a);
    // The annual grid lists every entry, numbered from 1, and has no year panel.
    EXPECT_EQ(colonna(a, 0), QStringList({u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(a.panAnno, nullptr);
}

TEST_F(GriglieTest, AnEmptyFileLeavesThePanelsAndTheDesignRows) {
    writeBytes(u"2024.abb"_s, {});
    writeBytes(u"2024.ing"_s, {});
    TfrmRiepGiornalieroAbb g(w());
    TfrmRiepMensileIng m(frmIngressi);
    for (GridWindow* p : std::initializer_list<GridWindow*>{&g, &m}) {
        // The monthly entries grid has no day combo, so it gets giorno 0.
        visualizza(*p, 3, p == &g ? 7 : 0);
        EXPECT_TRUE(p->panAnno->isVisible()) << p->objectName().toStdString();
        // With nothing found the year panel stays visible and the grid keeps its ten design rows.
        EXPECT_EQ(p->grdRecords->rowCount(), 10);
    }
    TfrmRiepAnnualeAbb a(w());
    TfrmExpIngressi e(frmIngressi);
    for (GridWindow* p : std::initializer_list<GridWindow*>{&a, &e}) {
        activate(p);
        EXPECT_EQ(p->grdRecords->rowCount(), 10) << p->objectName().toStdString();
        // Annual and export grids also keep ten rows, each with an empty column 1.
        EXPECT_EQ(colonna(*p, 1), QStringList(10, QString()));
    }
}

TEST_F(GriglieTest, AFileThatCannotBeReadIsAnArchiveError) {
    TfrmRiepAnnualeAbb a(w());
    // A folder named like an archive exists but can't be read as a file, which the annual grid
    // reports as one error box with the ArchiveAccessError text.
    QDir(folder.path()).mkdir(u"cartella.abb"_s);
    w()->lblFile->setText(path(u"cartella.abb"_s));
    activate(&a);
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    EXPECT_EQ(ui::shownBoxes()[0].text, ArchiveAccessError());
}

TEST_F(GriglieTest, TheSubscriptionsExportHoldsTheEditedCellsAndTheArchiveStays) {
    Abbonamento a = iniziato("7/2024", "07", "Marzo", "07/03/2024");
    a.email = "mario@example.org";
    a.incaricato = "Bianchi & Figli";
    archivio(u"2024.abb"_s, {a});
    const QByteArray archivioPrima = bytes(u"2024.abb"_s);
    // Runs inside the export dialog that cmdEsporta opens: it edits the number cell of the only
    // row and exports.
    onModalWindow(script, u"frmExpAbbonamenti"_s, [](QDialog& d) {
        auto& e = static_cast<TfrmExpAbbonamenti&>(d);
        EXPECT_EQ(e.windowTitle(), u" Esportazione archivio abbonamenti in Microsoft Excel"_s);
        ASSERT_EQ(e.grdRecords->rowCount(), 1);
        e.grdRecords->grid()->setData(e.grdRecords->grid()->index(0, 1), u"7 bis"_s, Qt::EditRole);
        e.cmdEsporta->click();
    });
    w()->cmdEsporta->click();
    // The edited "7 bis" replaces the archive's number, & in the incaricato field is written as
    // &amp;, and 15 is the column count.
    const QByteArray atteso =
        spreadsheetBeginning("Archivio Abbonamenti") +
        spreadsheetHeaderRow({{"Abbonamento n.", 200}, {"Data emissione", 150}, {"Importo in euro", 150},
                              {"Data inizio", 150}, {"Data scadenza", 150}, {"Descrizione abbonamento", 300},
                              {"N. max ingressi", 150}, {"Tutore (in caso di minore)", 300},
                              {"Estremi ricevuta", 250}, {"Cognome e nome Abbonato", 250}, {"Codice fiscale", 200},
                              {"Recapito preferenziale", 200}, {"Tessera n.", 200}, {"E-mail", 250},
                              {"Persona incaricata", 250}}) +
        spreadsheetDataRow({"7 bis", "10/01/2024", "300,00", "07/03/2024", "09/01/2025", "Annuale sala pesi", "", "",
                            "", "Rossi Mario", "RSSMRA80A01H501U", "3331234567", "T-125", "mario@example.org",
                            "Bianchi &amp; Figli"},
                           15) +
        spreadsheetEnding();
    EXPECT_EQ(bytes(u"Archivio_Abbonamenti.xls"_s), atteso);
    // Only the grid cell changed, so the archive bytes are as before.
    EXPECT_EQ(bytes(u"2024.abb"_s), archivioPrima);
    // The exported file is then opened through the shell, with its path in quotes.
    EXPECT_EQ(shell::openedCommands(), QStringList({u'"' + path(u"Archivio_Abbonamenti.xls"_s) + u'"'}));
}

TEST_F(GriglieTest, TheDailyEntriesExportHasTwelveColumnsAndNoNumbers) {
    TIngressoRec r = ingresso(u"03/03/2024"_s, u"Marzo"_s, u"18:00"_s);
    r.Note.setText(u"Attività extra"_s);
    ingressi({r});
    const QByteArray archivioPrima = bytes(u"2024.ing"_s);
    QString anno;
    onModalWindow(script, u"frmRiepGiornalieroIng"_s, [&](QDialog& d) {
        auto& g = static_cast<TfrmRiepGiornalieroIng&>(d);
        anno = g.lblAnno->text();
        visualizza(g, 3, 3);
        g.grdRecords->grid()->setData(g.grdRecords->grid()->index(0, 2), u"18:05"_s, Qt::EditRole);
        g.cmdEsporta->click();
    });
    // Blanks around the year are trimmed before the daily grid shows it in lblAnno.
    frmIngressi->lblAnnoRit->setText(u" 2024 "_s);
    frmIngressi->cmdRiepGiornaliero->click();
    EXPECT_EQ(anno, u"2024"_s);
    // Twelve columns and no record number; the edited time 18:05 and the note are written.
    const QByteArray atteso =
        spreadsheetBeginning("Ingressi Giornalieri") +
        spreadsheetHeaderRow({{"Data ingresso", 150}, {"Ora ingresso", 150}, {"Attivit\xE0 svolta", 250},
                              {"Ingressi rimanenti", 150}, {"Attrezzature utilizzate", 250},
                              {"Cognome e nome Iscritto", 250}, {"Codice fiscale", 200},
                              {"Recapito preferenziale", 200}, {"Tessera n.", 200}, {"E-mail", 250}, {"Note", 300},
                              {"Persona incaricata", 250}}) +
        spreadsheetDataRow({"03/03/2024", "18:05", "Sala pesi", "", "", "Rossi Mario", "RSSMRA80A01H501U", "", "", "",
                            "Attivit\xE0 extra", ""},
                           12) +
        spreadsheetEnding();
    EXPECT_EQ(bytes(u"Ingressi_Giornalieri.xls"_s), atteso);
    EXPECT_EQ(bytes(u"2024.ing"_s), archivioPrima);
}

TEST_F(GriglieTest, TheArchiveCommandsOpenTheirGrids) {
    QStringList aperte, anni;
    // Records each grid dialog shown modally, with its year label or "-" when the grid has none.
    script.onModal = [&](QDialog& d) {
        auto* g = qobject_cast<GridWindow*>(&d);
        if (!g) return;
        aperte << g->objectName();
        anni << (g->lblAnno ? g->lblAnno->text() : u"-"_s);
    };
    // The handler is replaced after SetUp, so the script is installed again here.
    ui::installScript(script);
    for (QToolButton* c : {w()->cmdRiepGiornaliero, w()->cmdRiepMensile, w()->cmdRiepAnnuale, w()->cmdEsporta,
                           frmIngressi->cmdRiepGiornaliero, frmIngressi->cmdRiepMensile, frmIngressi->cmdRiepAnnuale,
                           frmIngressi->cmdEsporta})
        c->click();
    EXPECT_EQ(aperte, QStringList({u"frmRiepGiornalieroAbb"_s, u"frmRiepMensileAbb"_s, u"frmRiepAnnualeAbb"_s,
                                   u"frmExpAbbonamenti"_s, u"frmRiepGiornalieroIng"_s, u"frmRiepMensileIng"_s,
                                   u"frmRiepAnnualeIng"_s, u"frmExpIngressi"_s}));
    // Daily and monthly grids carry the year 2024; annual and export grids have no lblAnno.
    EXPECT_EQ(anni, QStringList({u"2024"_s, u"2024"_s, u"-"_s, u"-"_s, u"2024"_s, u"2024"_s, u"-"_s, u"-"_s}));
}

}  // namespace
