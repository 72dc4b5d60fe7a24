/*
 * Checks the export windows of the deadlines window. One grid holds the whole year in file order.
 * Three selecting grids hold the calendar's day, its month and the imminent deadlines, each sorted
 * by a key of month, day, hour and minutes shown in an extra column. Each grid shows the record's
 * number and its fields, writes a spreadsheet file with a title, a header row and one row per grid
 * row, then asks the shell to open it. Reading a year may be split into parts, and the result must
 * match a single reading.
 */
#include "deadlinefixture.h"
#include "deadlines/frmexpscadenze.h"
#include "platform/controls.h"
#include "platform/shell.h"
#include "spreadsheetbytes.h"
#include "core/recordscan.h"

#include <QCalendarWidget>
#include <QDir>
#include <QThread>
#include <algorithm>

namespace {
// The export headers are the same in the four grids; the sorted ones add the key.
QByteArray headerRow(bool withKey) {
    // Header texts and column widths come in the order the exports write them. The selecting grids
    // append the key as a twentieth column.
    std::vector<std::pair<const char*, int>> headers = {
        {"Data scadenza", 150}, {"Ora appuntamento", 150}, {"Cognome e nome Iscritto", 250}, {"Codice fiscale", 200},
        {"Numero tessera", 200}, {"Attivit\xE0 o disciplina", 250}, {"Tel. cellulare", 200},
        {"Recapito preferenziale", 200}, {"Persona da incontrare", 250}, {"Luogo appuntamento", 250},
        {"Durata prevista", 200}, {"Beneficiario pagamento", 250}, {"Causale scadenza", 300},
        {"Modalit\xE0 di pagamento", 300}, {"Importo in euro", 200}, {"Estremi ricevuta", 250},
        {"Appuntamento da confermare", 250}, {"Pagamento effettuato", 250}, {"Note", 300}};
    if (withKey) headers.push_back({"Codice univoco", 150});
    return spreadsheetHeaderRow(headers);
}

// Each row has as many columns as cells given: 19 for the year export, 20 with the key.
QByteArray dataRow(const std::vector<QByteArray>& cells) { return spreadsheetDataRow(cells, cells.size()); }

QByteArray beginning(const QByteArray& sheet) { return spreadsheetBeginning(sheet); }
const QByteArray& ending = spreadsheetEnding();

// A deadline of March 2024 at the given day and time, with every field filled.
TScadenzaRec marzo(const QString& giorno, const QString& ore, const QString& minuti, const QString& pagatore) {
    // Starts from scadenza with two days of notice and fills every other field. The ampersand and
    // angle brackets in two fields and the spaces around the note show the export's escaping and
    // trimming.
    TScadenzaRec r = scadenza(giorno + "/03/2024", "2", QStringLiteral("Quota mensile"), pagatore);
    r.Mese.setText(QStringLiteral("Marzo"));
    r.OreApp.setText(ore);
    r.MinutiApp.setText(minuti);
    r.Ora.setText(ore + ":" + minuti);
    r.NumTessera.setText("T-7");
    r.Carica.setText(QStringLiteral("Attività & sport"));
    r.TelCel.setText("3331234567");
    r.Recapito.setText("0543 1234");
    r.Anticipi.setText("Istruttore");
    r.Complessivo.setText("Sala <A>");
    r.Rateazione.setText("1 ora");
    r.Officina.setText("Contanti");
    r.Contatto.setText("Ric. 12");
    r.Note.setText("  nota  ");
    return r;
}

class DeadlineGrids : public DeadlinesTest {
protected:
    // The selecting grids take their day and month from the calendar's selected date.
    void calendario(const QDate& d) { w->calAppuntamenti->setSelectedDate(d); }
    static QStringList column(const GridWindow& g, int col) {
        QStringList l;
        for (int r = 0; r < g.grdRecords->rowCount(); ++r) l << g.grdRecords->cell(col, r);
        return l;
    }
};
}  // namespace

TEST(CodiceUnivocoTest, MonthDayHourAndMinutes) {
    EXPECT_EQ(CodiceUnivoco(marzo("05", "09", "30", "Rossi")), "03050930");
    TScadenzaRec r = marzo("05", "09", "30", "Rossi");
    r.Data.setText("07/11/2024");
    r.Giorno.setText("07");
    // Mese still reads Marzo, so the key's month 11 comes from the Data field. The key is month,
    // day, hour and minutes, two digits each.
    EXPECT_EQ(CodiceUnivoco(r), "11070930");
}

TEST_F(DeadlineGrids, TheSelectingGridsSortByDateAndTimeAndKeepTheirRowNumbers) {
    archivio("2024", {marzo("20", "10", "00", "Primo"), marzo("05", "09", "30", "Secondo"),
                      marzo("05", "08", "00", "Terzo")});
    calendario(QDate(2024, 3, 12));
    auto dlg = open<TfrmExpMensili>();
    EXPECT_EQ(column(*dlg, 20), QStringList({"03050800", "03050930", "03201000"}));
    // Sorting keeps each row's number: the third record, earliest by key, stays numbered 3 at the
    // top.
    EXPECT_EQ(column(*dlg, 0), QStringList({"3", "2", "1"}));
    EXPECT_EQ(column(*dlg, 3), QStringList({"Terzo", "Secondo", "Primo"}));
}

// A year large enough to be read in parts at once: the rows, their numbers and their order are
// those of a reading from the first deadline to the last.
TEST_F(DeadlineGrids, AYearReadInPartsGivesTheRowsOfOneReading) {
    std::vector<TScadenzaRec> anno;
    QStringList marzoInOrdine;   // the payers of March, in file order
    for (int i = 0; i < 7000; ++i) {
        // Days cycle through 1 to 28, hours through 0 to 23 and minutes through 0 to 59. The payer
        // is the index, so each row can be traced back to its record.
        const QString giorno = QString::number(1 + (i * 7) % 28).rightJustified(2, u'0');
        const QString ore = QString::number((i * 5) % 24).rightJustified(2, u'0');
        TScadenzaRec r = marzo(giorno, ore, QString::number(i % 60).rightJustified(2, u'0'), QString::number(i));
        if (i % 3 == 0)
            r.Mese.setText(QStringLiteral("Aprile"));   // another month, left out of the March grid
        else
            marzoInOrdine << QString::number(i);
        anno.push_back(r);
    }
    archivio("2024", anno);
    // With more than one thread, 7000 records must be enough to split the scan into several parts.
    // With one thread the check is skipped.
    if (QThread::idealThreadCount() > 1) ASSERT_GT(recordScanParts(qint64(anno.size()), int(sizeof(TScadenzaRec))), 1);

    calendario(QDate(2024, 3, 12));
    auto mese = open<TfrmExpMensili>();
    ASSERT_EQ(mese->grdRecords->rowCount(), marzoInOrdine.size());
    const QStringList codici = column(*mese, 20), numeri = column(*mese, 0), pagatori = column(*mese, 3);
    EXPECT_TRUE(std::is_sorted(codici.begin(), codici.end()));
    int wrong = 0;
    // A row's number is its place among the March records in file order, not in the whole file.
    // Record 4 is the third March record, so it is numbered 3.
    for (int r = 0; r < numeri.size(); ++r) wrong += marzoInOrdine.indexOf(pagatori[r]) + 1 != numeri[r].toInt();
    EXPECT_EQ(wrong, 0);

    apri();
    auto tutte = open<TfrmExpScadenzario>();
    ASSERT_EQ(tutte->grdRecords->rowCount(), 7000);
    wrong = 0;
    for (int r = 0; r < 7000; ++r)
        wrong += tutte->grdRecords->cell(0, r) != QString::number(r + 1) || tutte->grdRecords->cell(3, r) != QString::number(r);
    EXPECT_EQ(wrong, 0);
}

TEST_F(DeadlineGrids, WhichDeadlinesEachSelectingGridShows) {
    TScadenzaRec maiuscolo = marzo("05", "08", "00", "Maiuscolo");
    maiuscolo.Mese.setText("MARZO");
    TScadenzaRec altroAnno = marzo("12", "08", "00", "Altro anno");
    // Only the Anno field differs, and the date still reads the twelfth of March. The daily grid
    // keeps this record and the monthly grid leaves it out.
    altroAnno.Anno.setText("2023");   // a record of another year kept in this file
    TScadenzaRec giorno = marzo("12", "09", "00", "Giorno");
    TScadenzaRec aprile = scadenza("12/04/2024", "0", "Aprile", "Aprile");
    aprile.Mese.setText("Aprile");
    TScadenzaRec imminente = scadenza("12/06/2024", "2", "Imminente", "Imminente");   // today is 10/06/2024
    TScadenzaRec lontana = scadenza("20/06/2024", "9", "Lontana", "Lontana");
    // The 31st of February does not exist, so this record cannot be read.
    TScadenzaRec illeggibile = scadenza("31/02/2024", "2", "Illeggibile", "Illeggibile");
    TScadenzaRec senzaAvviso = scadenza("10/06/2024", "", "Senza avviso", "Senza avviso");
    TScadenzaRec oggi = scadenza("10/06/2024", "0", "Oggi", "Oggi");
    archivio("2024", {maiuscolo, altroAnno, giorno, aprile, imminente, lontana, illeggibile, senzaAvviso, oggi});
    archivio("2025", {scadenza("02/01/2025", "400", "Anno dopo", "Anno dopo")});

    calendario(QDate(2024, 3, 12));
    EXPECT_EQ(column(*open<TfrmExpGiornaliere>(), 3), QStringList({"Altro anno", "Giorno"}));
    // The monthly grid matches the month name written in capitals. Rows come in key order, the
    // fifth before the twelfth.
    EXPECT_EQ(column(*open<TfrmExpMensili>(), 3), QStringList({"Maiuscolo", "Giorno"}));
    auto imminenti = open<TfrmExpImminenti>();
    // Imminent means today falls between the deadline less its notice and the deadline. The far
    // record's nine days start the day after today. The record in the next year's file is never
    // read despite its 400 days.
    EXPECT_EQ(column(*imminenti, 3), QStringList({"Oggi", "Imminente"}));
    EXPECT_TRUE(ui::shownBoxes().empty());   // unreadable records are passed over without a word
}

TEST_F(DeadlineGrids, ACalendarYearWithoutAFileGetsAnEmptyFileAndTheDesignRows) {
    calendario(QDate(2031, 5, 4));
    // Both windows are opened before either is owned. Then each pointer is taken over by a
    // unique_ptr, which deletes the window at the end of its turn.
    for (auto* g : std::initializer_list<GridWindow*>{open<TfrmExpGiornaliere>().release(), open<TfrmExpMensili>().release()}) {
        std::unique_ptr<GridWindow> owned(g);
        // With no records a grid shows ten empty design rows. Its 21 columns are the number, the
        // 19 fields and the key.
        EXPECT_EQ(g->grdRecords->rowCount(), 10);
        EXPECT_EQ(g->grdRecords->colCount(), 21);
    }
    ASSERT_TRUE(QFileInfo::exists(path("2031.sca")));
    EXPECT_EQ(QFileInfo(path("2031.sca")).size(), 0);
}

TEST_F(DeadlineGrids, TheYearExportWritesEveryDeadlineInFileOrder) {
    TScadenzaRec a = marzo("20", "10", "00", "Rossi Mario");
    TScadenzaRec b = scadenza("05/01/2024", "0", QStringLiteral("Affitto"), QStringLiteral("Bianchi Anna"));
    b.DaConfermare.setText(FlagSi());
    archivio("2024", {a, b});
    apri();
    // The year window is modal, so the script clicks its export button while it is open.
    onModalWindow(script, "frmExpScadenzario", [](QDialog& d) { static_cast<TfrmExpScadenzario&>(d).cmdEsporta->click(); });
    w->cmdEsporta->click();
    // Rows follow file order, so the January deadline comes after the March one. The note is
    // trimmed, and the ampersand and angle brackets are escaped.
    const QByteArray expected =
        beginning("Scadenzario e Appuntamenti") + headerRow(false) +
        dataRow({"20/03/2024", "10:00", "Rossi Mario", "RSSMRA80A01H501U", "T-7", "Attivit\xE0 &amp; sport",
                 "3331234567", "0543 1234", "Istruttore", "Sala &lt;A&gt;", "1 ora", "Centro Ardesia", "Quota mensile",
                 "Contanti", "10,00", "Ric. 12", "No", "No", "nota"}) +
        dataRow({"05/01/2024", "09:30", "Bianchi Anna", "RSSMRA80A01H501U", "", "", "", "", "", "", "", "Centro Ardesia",
                 "Affitto", "", "10,00", "", "S\xEC", "No", ""}) +
        ending;
    EXPECT_EQ(bytes("Scadenzario_e_Appuntamenti.xls"), expected);
    // The shell gets the exported file's path in double quotes.
    EXPECT_EQ(shell::openedCommands(), QStringList({u'"' + path("Scadenzario_e_Appuntamenti.xls") + u'"'}));
}

TEST_F(DeadlineGrids, TheMonthExportWritesTheSortedRowsWithTheirKey) {
    archivio("2024", {marzo("20", "10", "00", "Rossi Mario"), marzo("05", "08", "00", "Bianchi Anna")});
    calendario(QDate(2024, 3, 1));
    auto dlg = open<TfrmExpMensili>();
    // The grid's headers and widths are its own and differ from the export's header row and
    // widths.
    EXPECT_EQ(dlg->grdRecords->model()->headerData(5, Qt::Horizontal).toString(), "Tessera n.");
    EXPECT_EQ(dlg->grdRecords->columnWidth(7), 180);
    dlg->cmdEsporta->click();
    const auto row = [](const QByteArray& data, const QByteArray& time, const QByteArray& name, const QByteArray& key) {
        return dataRow({data, time, name, "RSSMRA80A01H501U", "T-7", "Attivit\xE0 &amp; sport", "3331234567",
                        "0543 1234", "Istruttore", "Sala &lt;A&gt;", "1 ora", "Centro Ardesia", "Quota mensile", "Contanti",
                        "10,00", "Ric. 12", "No", "No", "nota", key});
    };
    EXPECT_EQ(bytes("Scadenze_Mensili.xls"),
              beginning("Scadenze del mese") + headerRow(true) +
                  row("05/03/2024", "08:00", "Bianchi Anna", "03050800") +
                  row("20/03/2024", "10:00", "Rossi Mario", "03201000") + ending);
}

TEST_F(DeadlineGrids, AnEmptyYearExportsTenEmptyRowsAndAYearWithNoneSelectedOnlyTheHeader) {
    apri("2030");
    auto anno = open<TfrmExpScadenzario>();
    EXPECT_EQ(anno->grdRecords->rowCount(), 10);
    anno->cmdEsporta->click();
    QByteArray empty;
    // The year export writes the grid's ten design rows as empty 19-cell rows. A selecting grid
    // with no match has no rows and writes only its header.
    for (int i = 0; i < 10; ++i) empty += dataRow(std::vector<QByteArray>(19));
    EXPECT_EQ(bytes("Scadenzario_e_Appuntamenti.xls"), beginning("Scadenzario e Appuntamenti") + headerRow(false) + empty + ending);

    archivio("2024", {marzo("20", "10", "00", "Rossi Mario")});
    calendario(QDate(2024, 4, 1));
    auto giorno = open<TfrmExpGiornaliere>();
    EXPECT_EQ(giorno->grdRecords->rowCount(), 0);
    giorno->cmdEsporta->click();
    EXPECT_EQ(bytes("Scadenze_Giornaliere.xls"), beginning("Scadenze del giorno") + headerRow(true) + ending);
}

TEST_F(DeadlineGrids, AnEditedAmountGoesToTheExportAndNeverToTheArchive) {
    archivio("2024", {marzo("20", "10", "00", "Rossi Mario")});
    const QByteArray archived = bytes("2024.sca");
    calendario(QDate(2024, 3, 20));
    auto dlg = open<TfrmExpGiornaliere>();
    StringGrid* g = dlg->grdRecords;
    const int costo = dlg->column("colCosto");
    ASSERT_EQ(costo, 15);
    g->setCurrentIndex(g->model()->index(0, costo));
    g->setFocus();
    // Typing a digit on the focused cell opens an editor that starts with that digit. The rest of
    // the amount goes to that editor, and Return commits it.
    QTest::keyClick(g, Qt::Key_5);
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClicks(editor, ",50");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g->cell(costo, 0), "5,50");
    dlg->cmdEsporta->click();
    EXPECT_TRUE(bytes("Scadenze_Giornaliere.xls").contains(R"(<td sdnum="1040;0;@" style="text-align: left;">5,50</td>)"));
    // The edited cell changes only the grid and the export, leaving the file's bytes as they were.
    EXPECT_EQ(bytes("2024.sca"), archived);
}

TEST_F(DeadlineGrids, AFileThatCannotBeReadShowsTheArchiveNotice) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("2024.sca"));
    auto dlg = open<TfrmExpImminenti>();
    // Even when the file cannot be read, the grid keeps its ten design rows and shows one error
    // box.
    EXPECT_EQ(dlg->grdRecords->rowCount(), 10);
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    EXPECT_EQ(ui::shownBoxes()[0].text, ArchiveAccessError());
}

TEST_F(DeadlineGrids, TheDeadlinesWindowOpensEachGridAndList) {
    apri();
    QStringList opened;
    script.onModal = [&opened](QDialog& d) { opened << d.objectName() + ":" + d.windowTitle(); };
    ui::installScript(script);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             w->cmdEsporta, w->btnOK, w->btnGiorno, w->btnMese, w->cmdDaConfermare, w->cmdDaEffettuare,
             w->cmdEffettuate}) {
        // Some buttons may start disabled, such as OK when nothing is imminent, so each one is
        // enabled before the click.
        b->setEnabled(true);
        b->click();
    }
    // Each button opens its window modally, and the script logs each window's object name and
    // title in click order.
    EXPECT_EQ(opened, QStringList({"frmExpScadenzario: Esporta archivio Scadenzario e appuntamenti",
                                   "frmExpImminenti: Scadenze imminenti", "frmExpGiornaliere: Scadenze del giorno",
                                   "frmExpMensili: Scadenze del mese",
                                   "frmDaConfermare: Riepilogo appuntamenti da confermare",
                                   "frmConfermati: Riepilogo pagamenti da effettuare",
                                   "frmNonConfermati: Riepilogo pagamenti effettuati"}));
}
