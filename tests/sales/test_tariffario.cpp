/*
 * Tests the list views of the price list: the one-line form of a product, the search dialog and
 * what a double click loads, the below-threshold list, the spreadsheet export and the printed
 * product sheet. Most tests fill Magazzino.pro through archivio() or RecordFile. They open dialogs
 * through onWindow handlers that run during the modal call, then read back the window and the
 * archive.
 */
#include "documentotest.h"
#include "serviziotest.h"

#include "platform/controls.h"
#include "platform/shell.h"
#include "sales/frmexpservizi.h"
#include "sales/frmsottoscorta.h"
#include "sales/frmstampaservizi.h"
#include "sales/frmtrovaservizi.h"
#include "sales/servizipick.h"
#include "spreadsheetbytes.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Keeps the first 35 characters of each line, the description column, trimmed.
QStringList descrizioni(const ListWindow& d) {
    QStringList l;
    for (const QString& line : d.lines()) l << line.left(35).trimmed();
    return l;
}

// The description is cut at 35 characters and the type is padded to its column. The notes come
// last, trimmed and not padded. The price shows as 10,00, as servizio() leaves it.
TEST(RigaServizio, FixedColumnsThenTheNotes) {
    TServizioRec r = servizio(u"Guanti da boxe in pelle, taglia unica e lacci"_s, u"-3"_s);
    r.Tipologia.setText(u"Attrezzatura"_s);
    r.Note.setText(u" Ordinare a marzo "_s);
    EXPECT_EQ(RigaServizio(r), u"Guanti da boxe in pelle, taglia uni  Tipo: Attrezzatura             "
                               u"  Importo: € 10,00       Giacenza: -3            Note: Ordinare a marzo"_s);
}

class Picker : public ServiziTest {
protected:
    // The key set in lblMemory tells the dialog where a double-clicked record goes. With servizi,
    // the record is loaded into the products window.
    std::unique_ptr<TfrmTrovaServizi> apri(const QString& chiave, QWidget* owner) {
        auto dlg = std::make_unique<TfrmTrovaServizi>(owner);
        dlg->lblMemory->setText(chiave);
        activate(dlg.get());
        return dlg;
    }
};

// Every non-blank filter must appear somewhere in its field, with letter case folded, accented
// capitals included. Results are sorted as text, so Corso 10 comes before Corso 9.
TEST_F(Picker, EveryGivenFilterMustMatchWithLetterCaseFolded) {
    TServizioRec a = servizio(u"Corso 9"_s);
    a.Tipologia.setText(u"Corso di gruppo"_s);
    TServizioRec b = servizio(u"Corso 10"_s);
    b.Tipologia.setText(u"corso individuale"_s);
    b.Fornitore.setText(u"Èlite Sport"_s);
    TServizioRec c = servizio(u"xabcx"_s);
    c.Note.setText(u"a fine mese"_s);
    archivio({a, b, c});
    struct Caso {
        const char* caso;
        std::function<void(TfrmTrovaServizi&)> filtri;
        QStringList attese;
    };
    const std::vector<Caso> casi = {
        {"all blank, sorted as text", [](auto&) {}, {u"Corso 10"_s, u"Corso 9"_s, u"xabcx"_s}},
        {"inside a word, any case", [](auto& d) { d.txtDescrizione->setText(u"ABC"_s); }, {u"xabcx"_s}},
        {"accented capital folded", [](auto& d) { d.txtFornitore->setText(u"èlite"_s); }, {u"Corso 10"_s}},
        {"two filters, one failing", [](auto& d) {
             d.txtTipologia->setText(u"CORSO"_s);
             d.txtNote->setText(u"mese"_s);
         }, {}},
        {"a blank filter is not given", [](auto& d) {
             d.txtTipologia->setText(u"gruppo"_s);
             // Spaces alone count as no filter.
             d.txtOrdine->setText(u"  "_s);
         }, {u"Corso 9"_s}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.caso);
        auto dlg = apri(u"servizi"_s, w());
        k.filtri(*dlg);
        dlg->btnCerca->click();
        EXPECT_EQ(descrizioni(*dlg), k.attese);
        EXPECT_EQ(dlg->lblTrovate->text(), u"Il presente riepilogo contiene %1 schede."_s.arg(k.attese.size()));
    }
}

// A double click hides the dialog and loads the whole record at position 3, including fields the
// list does not show.
TEST_F(Picker, ServiziLoadsTheWholeRecordWithItsNumber) {
    TServizioRec terzo = servizio(u"Tapis roulant"_s, u"2"_s, u"1"_s);
    terzo.File02.setText(u"manuale.pdf"_s);
    terzo.Ordine.setText(u"Via e-mail"_s);
    archivio({servizio(u"A"_s), servizio(u"B"_s), terzo});
    auto dlg = apri(u"servizi"_s, w());
    dlg->txtDescrizione->setText(u"tapis"_s);
    dlg->btnCerca->click();
    doubleClickRow(dlg->lstRecords, 0);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(pos(), u"3"_s);
    EXPECT_EQ(w()->txtOrdine->text(), u"Via e-mail"_s);
    EXPECT_EQ(w()->lblFile02->text(), u"manuale.pdf"_s);
    EXPECT_EQ(w()->txtSottoscorta->text(), u"1"_s);
}

// The two descriptions differ only after 35 characters, so their lines are equal. recordOf maps
// each row to its record index, and the position shown is that index plus 1.
TEST_F(Picker, OfTwoEqualLinesTheClickedRecordLoads) {
    TServizioRec a = servizio(u"Abbonamento annuale sala pesi e corsi A"_s);
    TServizioRec b = servizio(u"Abbonamento annuale sala pesi e corsi B"_s);
    archivio({a, b});
    for (int riga : {0, 1}) {
        auto dlg = apri(u"servizi"_s, w());
        dlg->btnCerca->click();
        ASSERT_EQ(dlg->line(0), dlg->line(1));
        const qint64 record = dlg->recordOf(riga);
        doubleClickRow(dlg->lstRecords, riga);
        EXPECT_EQ(pos(), QString::number(record + 1));
        EXPECT_TRUE(w()->txtDescrizione->text().endsWith(record == 0 ? u'A' : u'B'));
    }
}

class QuotePicker : public DocumentoTest {};

// Row 6 gives the key pre_07, one-based, and only that row's description and price are written.
// The price stays as stored, the totals are not recomputed, and other rows and the position stay
// untouched.
TEST_F(QuotePicker, ARowKeyWritesItsTwoControlsOnly) {
    TServizioRec r = servizio(u"Corso di nuoto, dieci lezioni"_s);
    r.Prezzo.setText(u"120"_s);
    RecordFile<TServizioRec> f(path(u"Magazzino.pro"_s));
    f.append(r);
    f.close();
    w()->txtTotCorrispettivi->setText(u"5,00"_s);
    w()->txtTotale->setText(u"5,00"_s);
    EXPECT_EQ(pickFirstProduct(script, w()->impMag[6]), u"pre_07"_s);
    EXPECT_EQ(w()->txtDesc[6]->text(), u"Corso di nuoto, dieci lezioni"_s);
    EXPECT_EQ(w()->txtPrezzo[6]->text(), u"120"_s);   // as stored
    EXPECT_EQ(w()->txtTotCorrispettivi->text(), u"5,00"_s);
    EXPECT_EQ(w()->txtTotale->text(), u"5,00"_s);
    for (int n : {5, 7}) EXPECT_EQ(w()->txtDesc[n]->text(), QString());
    EXPECT_EQ(pos(), QString());

    // An unknown key writes nothing anywhere.
    TfrmTrovaServizi altro(w());
    altro.lblMemory->setText(u"lblMemory"_s);
    activate(&altro);
    altro.btnCerca->click();
    w()->txtDesc[0]->clear();
    doubleClickRow(altro.lstRecords, 0);
    EXPECT_EQ(w()->txtDesc[0]->text(), QString());
}

// A record is listed when its stock is at or under its threshold: 0 of 0, 5 of 5, -3 of 0 and 1 of
// 2 stay, while 6 of 5 and an unreadable stock drop out. Rows are sorted by description. Row 1
// maps to record index 1, shown at position 2.
TEST_F(ServiziTest, BelowThresholdListsStockAtOrUnderItsThreshold) {
    archivio({servizio(u"Zero su zero"_s), servizio(u"Cinque su cinque"_s, u"5"_s, u"5"_s),
              servizio(u"Meno tre"_s, u"-3"_s), servizio(u"Sei su cinque"_s, u"6"_s, u"5"_s),
              servizio(u"Illeggibile"_s, u"x"_s, u"5"_s), servizio(u"Anche questo"_s, u"1"_s, u"2"_s)});
    QStringList elenco;
    qint64 record = -1;
    onWindow(u"frmSottoscorta"_s, [&](QDialog& d) {
        auto& l = static_cast<TfrmSottoscorta&>(d);
        elenco = descrizioni(l);
        record = l.recordOf(1);
        const auto* riga = l.findChild<QLabel*>(u"lblRigo03"_s);
        ASSERT_NE(riga, nullptr);
        EXPECT_EQ(riga->text(), u"Per richiamare i dati di una scheda, selezionarla con un doppio clic."_s);
        EXPECT_EQ(riga->palette().color(QPalette::WindowText), QColor(u"crimson"_s));
        EXPECT_NE(l.findChild<QLabel*>(u"lblRigo01"_s)->palette().color(QPalette::WindowText), QColor(u"crimson"_s));
        doubleClickRow(l.lstRecords, 1);
    });
    w()->cmdSottoscorta->click();
    EXPECT_EQ(elenco, (QStringList{u"Anche questo"_s, u"Cinque su cinque"_s, u"Meno tre"_s, u"Zero su zero"_s}));
    EXPECT_EQ(record, 1);
    EXPECT_EQ(w()->txtDescrizione->text(), u"Cinque su cinque"_s);
    EXPECT_EQ(pos(), u"2"_s);
    EXPECT_TRUE(boxTexts().isEmpty());

    // Replacing the archive with a directory makes the list fail with a single error box.
    QFile::remove(path(u"Magazzino.pro"_s));
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"Magazzino.pro"_s));
    onWindow(u"frmSottoscorta"_s, [](QDialog&) {});
    w()->cmdSottoscorta->click();
    EXPECT_EQ(boxKinds(), std::vector<ui::Box>{ui::Box::Error});
}

// Column titles with their widths, in the order the export writes them.
QByteArray intestazione() {
    return spreadsheetHeaderRow({{"Descrizione prodotto o servizio", 300}, {"Importo", 200}, {"Tipologia", 250},
                                 {"Tempi e orari di erogazione:", 300}, {"Supplementi", 300},
                                 {"Personale addetto", 300}, {"Note", 300}, {"Marca e modello", 250},
                                 {"Collocazione in magazzino", 250}, {"Giacenza", 200}, {"Costo", 200},
                                 {"Valore (costo x giacenza)", 220}, {"Fornitore", 250},
                                 {"Modalit\xE0 ordine merce", 300}});
}

// The grid edit changes the exported price of the second row but not the archive. Attachments are
// left out, and & is written as &amp;. The shell is then asked to open the written file by its
// quoted path.
TEST_F(ServiziTest, TheExportWritesTheGridWithItsOwnHeaders) {
    TServizioRec a = servizio(u"Tuta"_s, u"4"_s, u"9"_s);
    a.Note.setText(u"Rossi & figli"_s);
    a.Costo.setText(u"20,00"_s);
    a.Valore.setText(u"80,00"_s);
    a.File01.setText(u"foto.jpg"_s);
    TServizioRec b = servizio(u"Ingresso"_s);
    b.Ordine.setText(u"Più copie"_s);
    archivio({a, b});
    const QByteArray prima = archivio();
    onWindow(u"frmExpServizi"_s, [](QDialog& d) {
        auto& dlg = static_cast<TfrmExpServizi&>(d);
        EXPECT_EQ(dlg.windowTitle(), u" Esporta tariffario prodotti e servizi in Microsoft Excel"_s);
        ASSERT_EQ(dlg.grdRecords->rowCount(), 2);
        StringGridModel* m = dlg.grdRecords->grid();
        EXPECT_TRUE(m->setData(m->index(1, 2), u"9,50"_s, Qt::EditRole));   // the price
        EXPECT_FALSE(m->flags(m->index(1, 1)) & Qt::ItemIsEditable);
        dlg.cmdEsporta->click();
    });
    w()->cmdEsporta->click();
    auto riga = [](const std::vector<QByteArray>& c) { return spreadsheetDataRow(c, 14); };
    EXPECT_EQ(bytes(u"Magazzino.xls"_s),
              spreadsheetBeginning("Tariffario Prodotti e Servizi") + intestazione() +
                  riga({"Tuta", "10,00", "", "", "", "", "Rossi &amp; figli", "", "", "4", "20,00", "80,00", "", ""}) +
                  riga({"Ingresso", "9,50", "", "", "", "", "", "", "", "0", "0,00", "0,00", "", "Pi\xF9 copie"}) +
                  spreadsheetEnding());
    EXPECT_EQ(archivio(), prima);
    EXPECT_EQ(shell::openedCommands(), QStringList({u'"' + path(u"Magazzino.xls"_s) + u'"'}));
}

// With no records the grid still has ten rows, and each is exported as fourteen empty cells.
TEST_F(ServiziTest, AnEmptyPriceListExportsTenEmptyRows) {
    TfrmExpServizi dlg(w());
    activate(&dlg);
    EXPECT_EQ(dlg.grdRecords->rowCount(), 10);
    dlg.cmdEsporta->click();
    QByteArray righe;
    for (int i = 0; i < 10; ++i) righe += spreadsheetDataRow(std::vector<QByteArray>(14), 14);
    EXPECT_EQ(bytes(u"Magazzino.xls"_s),
              spreadsheetBeginning("Tariffario Prodotti e Servizi") + intestazione() + righe + spreadsheetEnding());
}

// The sheet phrases stock and threshold as sentences. Layout positions are checked in millimetres
// to within 1e-9.
TEST_F(ServiziTest, TheProductSheetPrintsWhatTheWindowShows) {
    w()->txtDescrizione->setText(u"Tuta da ginnastica"_s);
    w()->txtGiacenza->setText(u"7"_s);
    w()->txtSottoscorta->setText(u"2"_s);
    const auto valori = valoriSchedaServizio();
    ASSERT_EQ(valori.size(), 15u);
    EXPECT_EQ(valori[9].second, u"N. 7 pezzi disponibili"_s);
    EXPECT_EQ(valori[10].second, u"Avviso a n. 2 pezzi rimasti"_s);
    report::Report rep = SchedaServizio();
    EXPECT_NEAR(rep.findObject(u"txtGiacenza"_s)->rect.x(), report::mm(50), 1e-9);
    EXPECT_NEAR(rep.findObject(u"titCampo10"_s)->rect.width(), report::mm(44.8), 1e-9);
    EXPECT_NEAR(rep.findObject(u"shpCalce"_s)->rect.y(), report::mm(84), 1e-9);

    onWindow(u"frmStampaServizi"_s, [](QDialog& d) { static_cast<TfrmStampaServizi&>(d).btnStampa->click(); });
    // Accepts the print dialog and passes any other modal dialog on to the handler that was in
    // place before.
    script.onModal = [prev = script.onModal](QDialog& d) {
        if (d.objectName() == u"printDialog") d.accept();
        else prev(d);
    };
    ui::installScript(script);
    w()->cmdStampa->click();
    ASSERT_EQ(ui::printouts().size(), 1);
    // The printout is read back only when pdftotext is on the path; otherwise the test ends here
    // as skipped.
    const QString tool = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (tool.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start(tool, {ui::printouts().first(), u"-"_s});
    p.waitForFinished(20000);
    const QString testo = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(testo.contains(u"N. 7 pezzi disponibili"_s));
    EXPECT_TRUE(testo.contains(u"Avviso a n. 2 pezzi rimasti"_s));
    EXPECT_TRUE(testo.contains(u"TARIFFA PRODOTTO O SERVIZIO"_s));
}

}  // namespace
