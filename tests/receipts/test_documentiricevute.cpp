/*
 * Tests the receipt window's documents: the receipt sheet compared with the quote sheet, PDF
 * export, preview, archive search, the unpaid list, spreadsheet export and quote import. Archives
 * are written as raw bytes from records made by documento() and its field builders. The dialogs
 * that each button opens are driven through onModalWindow or the script's onModal handler. PDF
 * text comes from pdftotext, and checks that need it skip when the tool is absent.
 */
#include "ricevutetest.h"

#include "platform/report.h"
#include "platform/shell.h"
#include "receipts/frmexpricevute.h"
#include "receipts/frmimportapreventivi.h"
#include "receipts/frmstamparicevuta.h"
#include "receipts/frmtrovaricevute.h"
#include "sales/frmstampapreventivo.h"
#include "spreadsheetbytes.h"

#include <QDir>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>
#include <set>

namespace {

// Without -layout the text comes in reading order; the result is empty when the tool is missing.
QString pdftotext(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (tool.isEmpty()) return {};
    QProcess p;
    p.start(tool, {pdf, u"-"_s});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The objects of the prepared sheet by name, in drawing order.
std::vector<std::pair<QString, const report::Object*>> oggetti(report::Report& rep) {
    std::vector<std::pair<QString, const report::Object*>> o;
    // Only the first prepared page is listed.
    for (const auto& obj : rep.prepare().front().objects) o.emplace_back(obj->name, obj.get());
    return o;
}

// Kind and rectangle must match. Memos also compare text, font size, bold and alignment, and
// shapes compare their fill. Lines, and any other kind, are equal once their rectangles are.
bool uguali(const report::Object& a, const report::Object& b) {
    if (a.kind() != b.kind() || a.rect != b.rect) return false;
    if (a.kind() == report::Object::Kind::Memo) {
        const auto& m = static_cast<const report::Memo&>(a);
        const auto& n = static_cast<const report::Memo&>(b);
        return m.text == n.text && m.font.points == n.font.points && m.font.bold == n.font.bold && m.align == n.align;
    }
    if (a.kind() == report::Object::Kind::Shape)
        return static_cast<const report::Shape&>(a).fill == static_cast<const report::Shape&>(b).fill;
    return true;
}

// Object by object, the receipt's sheet is the quote's but for the captions, the stamp box, the
// short descriptions beside it and the widths of the VAT notes.
TEST(DupliceRicevuta, DiffersFromTheQuoteSheetOnlyWhereAReceiptDoes) {
    // These names differ in every output mode.
    const std::set<QString> sempre = {u"titTotale_A"_s, u"Memo31"_s, u"Memo100"_s, u"Memo101"_s};
    struct Caso {
        DupliceOutput output;
        std::set<QString> note;   // VAT notes of another width
    };
    // Each output mode has its own VAT notes of another width; the PDF has none.
    const Caso casi[] = {{DupliceOutput::Print, {u"txtBollo_A"_s}},
                         {DupliceOutput::Preview, {u"txtBollo_A"_s, u"Memo7"_s}},
                         {DupliceOutput::Pdf, {}}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(int(c.output));
        report::Report ricevuta = repDuplice(dupliceRicevuta(), c.output);
        report::Report preventivo = repDuplice(duplicePreventivo(), c.output);
        EXPECT_EQ(ricevuta.name, u"Ricevuta"_s);
        const auto r = oggetti(ricevuta);
        const auto p = oggetti(preventivo);
        std::map<QString, const report::Object*> perNome(p.begin(), p.end());
        std::set<QString> diversi, soloRicevuta;
        for (const auto& [nome, o] : r) {
            auto it = perNome.find(nome);
            if (it == perNome.end())
                soloRicevuta.insert(nome);
            else if (!uguali(*o, *it->second))
                diversi.insert(nome);
        }
        std::set<QString> attesi = sempre;
        attesi.insert(c.note.begin(), c.note.end());
        // Descriptions 17 to 30 are the short ones beside the stamp box.
        for (int n = 17; n <= 30; ++n) attesi.insert(u"txtDesc%1_A"_s.arg(n));
        EXPECT_EQ(diversi, attesi);
        EXPECT_EQ(soloRicevuta, (std::set<QString>{u"Shape14"_s, u"Memo9"_s, u"Memo10"_s}));
        // The count confirms the receipt has three objects beyond the quote's.
        EXPECT_EQ(r.size(), p.size() + 3);

        // The stamp box is drawn over the rows' box, and no row text lies under it.
        auto posto = [&r](const QString& nome) {
            return std::find_if(r.begin(), r.end(), [&](const auto& o) { return o.first == nome; }) - r.begin();
        };
        // Being later in drawing order, the stamp box is painted over the rows' box.
        EXPECT_GT(posto(u"Shape14"_s), posto(u"shpDatiImmobile_A"_s));
        const QRectF bollo = ricevuta.findObject(u"Shape14"_s)->rect;
        for (const auto& [nome, o] : r)
            if (nome.startsWith(u"txtDesc"_s) || nome.startsWith(u"txtPrezzo"_s))
                EXPECT_FALSE(bollo.intersects(o->rect)) << nome.toStdString();
        const QRectF d17 = ricevuta.findObject(u"txtDesc17_A"_s)->rect;
        // The rectangle is in report units; dividing by unitsPerMm gives 69.6 mm from the left and
        // 49.6 mm of width.
        EXPECT_NEAR(d17.x() / report::unitsPerMm, 69.6, 1e-9);
        EXPECT_NEAR(d17.width() / report::unitsPerMm, 49.6, 1e-9);
        EXPECT_EQ(ricevuta.findMemo(u"titTotale_A"_s)->text, u"TOTALE SALDATO:"_s);
        EXPECT_EQ(ricevuta.findMemo(u"Memo101"_s)->text, u"FIRMA PER QUIETANZA"_s);
    }
}

TEST_F(RicevuteTest, ThePdfOfAReceiptLeavesTheQuotePdfAlone) {
    // An existing Preventivo.pdf must come out byte for byte as it was.
    writeBytes(u"Preventivo.pdf"_s, "gia' qui");
    // The surrounding spaces are dropped, as the PDF text "Ricevuta n. 7/2026" below shows.
    w()->txtNumRic->setText(u" 7/2026 "_s);
    w()->txtCliente->setText(u"Rossi Mario"_s);
    w()->txtTotale->setText(u"52,00"_s);
    w()->chkSaldata->setChecked(false);
    onModalWindow(script, u"frmPDF_Ricevuta"_s, [](QDialog& d) { static_cast<TfrmPDF_Ricevuta&>(d).btnStampa->click(); });
    w()->cmdPDF->click();
    const QString pdf = path(u"Ricevuta.pdf"_s);
    ASSERT_TRUE(QFile::exists(pdf));
    // The open command is the PDF's path in quotes.
    EXPECT_EQ(shell::openedCommands(), QStringList{u'"' + pdf + u'"'});
    EXPECT_EQ(bytes(u"Preventivo.pdf"_s), "gia' qui");
    const QString testo = pdftotext(pdf);
    if (testo.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    // The sheet is a duplicate, so texts of both copies appear twice, while the stamp box texts
    // appear once.
    EXPECT_EQ(testo.count(u"Ricevuta n. 7/2026"_s), 2);
    EXPECT_EQ(testo.count(u"TOTALE SALDATO:"_s), 2);
    EXPECT_EQ(testo.count(u"FIRMA PER QUIETANZA"_s), 2);
    EXPECT_EQ(testo.count(u"BOLLO VIGENTE"_s), 1);
    EXPECT_EQ(testo.count(u"(ove previsto)"_s), 1);
    // An unchecked paid box puts no "Saldata" anywhere.
    EXPECT_FALSE(testo.contains(u"Saldata"_s));
}

TEST_F(RicevuteTest, ThePreviewIsTitledRicevuta) {
    QStringList titoli;
    script.onModal = [&](QDialog& d) {
        // Titles are collected in order; the second modal comes up after the preview's print
        // button is clicked.
        titoli << d.windowTitle();
        if (d.objectName() == u"frmAnteprimaRicevuta") static_cast<TfrmAnteprimaRicevuta&>(d).btnStampa->click();
    };
    ui::installScript(script);
    w()->cmdAnteprima->click();
    EXPECT_EQ(titoli, (QStringList{u" Anteprima di stampa"_s, u"Ricevuta"_s}));
    ASSERT_EQ(ui::printouts().size(), 1);
    const QString testo = pdftotext(ui::printouts().first());
    if (testo.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(testo.count(u"quarto comma"_s), 2);
}

// The search lists "Ric. n. " lines and loads the receipt kept with the line, its number included.
TEST_F(RicevuteTest, SearchAndUnpaidReceipts) {
    // The third record is cut to 3074 bytes and padded with three zero bytes, yet it is still
    // listed. The first record is paid, the second unpaid, and the third has no paid flag.
    archivio({documento({numRic("1"), data("05/01/2024"), cliente("Rossi Mario"), totCorrispettivi("100,00"),
                         acconti("50,00"), tassa("2,00"), totale("52,00"), saldata(true)}),
              documento({numRic("2"), cliente("Bianchi Anna"), totCorrispettivi("10,00"), saldata(false)}),
              {documento({numRic("3"), cliente("Verdi")}).left(3074) + QByteArray("\x00\x00\x00", 3)}});
    QStringList righe;
    onModalWindow(script, u"frmTrovaRicevute"_s, [&](QDialog& d) {
        auto& dlg = static_cast<TfrmTrovaRicevute&>(d);
        EXPECT_EQ(dlg.windowTitle(), u" Trova ricevute in archivio"_s);
        EXPECT_EQ(dlg.lblMemory->text(), u"ricevute"_s);
        dlg.btnCerca->click();
        righe = dlg.lines();
        // A double click on the first row loads that receipt into the window.
        doubleClickRow(dlg.lstRecords, 0);
    });
    w()->cmdTrova->click();
    ASSERT_EQ(righe.size(), 3);
    EXPECT_TRUE(righe[0].startsWith(u"Ric. n. 1           "_s));
    // Excluding the amount, the line is 143 characters wide.
    EXPECT_EQ(righe[0].size() - QString(u"100,00"_s).size(), 143);
    EXPECT_TRUE(righe[0].endsWith(u"  Totale: € 100,00"_s));
    EXPECT_EQ(w()->txtCliente->text(), u"Rossi Mario"_s);
    EXPECT_TRUE(w()->chkSaldata->isChecked());
    EXPECT_EQ(pos(), u"1"_s);

    // Unpaid: the flag "No" only, not "Sì" nor an empty flag.
    onModalWindow(script, u"frmSospese"_s, [&](QDialog& d) {
        auto& dlg = static_cast<TfrmSospese&>(d);
        EXPECT_EQ(dlg.windowTitle(), u" Riepilogo ricevute non saldate"_s);
        righe = dlg.lines();
        doubleClickRow(dlg.lstRecords, 0);
    });
    w()->cmdSospese->click();
    // Only record 2 carries "No", so it is the one line.
    ASSERT_EQ(righe.size(), 1);
    EXPECT_TRUE(righe[0].startsWith(u"Ric. n. 2 "_s));
    EXPECT_EQ(w()->txtCliente->text(), u"Bianchi Anna"_s);
    EXPECT_FALSE(w()->chkSaldata->isChecked());
    EXPECT_EQ(pos(), u"2"_s);
}

TEST_F(RicevuteTest, TwoReceiptsGiveTheSpreadsheetByteForByte) {
    // Record two has no paid flag and exports "No". The & in the first client's name is escaped,
    // and "=1+1" stays plain text.
    archivio({documento({numRic("1/2024"), data("10/02/2024"), cliente("Rossi & Figli"), cittaCliente("Forl\xec"),
                         provCliente("FC"), totCorrispettivi("100,00"), acconti("50,00"), tassa("2,00"),
                         totale("52,00"), saldata(true)}),
              documento({numRic("2/2024"), codFiscCliente("00123"), note("=1+1")})});
    onModalWindow(script, u"frmExpRicevute"_s, [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), u" Esporta archivio ricevute in Microsoft Excel"_s);
        static_cast<TfrmExpRicevute&>(d).cmdEsporta->click();
    });
    w()->cmdEsporta->click();
    // Each column title is paired with its width in the header row.
    const QByteArray intestazione = spreadsheetHeaderRow(
        {{"Ricevuta n.", 180}, {"Data emissione", 180}, {"Riferimenti", 250}, {"Modalit\xE0 di pagamento", 250},
         {"Banca d'appoggio", 250}, {"Cognome e nome Cliente", 250}, {"Via e numero civico", 250},
         {"Citt\xE0 di residenza", 250}, {"Prov.", 120}, {"Partita IVA", 200}, {"Codice fiscale", 200},
         {"Note", 350}, {"Tot. corrispettivi", 180}, {"Acconti", 180}, {"Imposta di bollo", 180},
         {"Totale saldato", 180}, {"Saldata", 80}});
    const QByteArray atteso =
        spreadsheetBeginning("Archivio Ricevute") + intestazione +
        spreadsheetDataRow({"1/2024", "10/02/2024", "", "", "", "Rossi &amp; Figli", "", "Forl\xEC", "FC", "", "", "",
                            "100,00", "50,00", "2,00", "52,00", "S\xEC"},
                           17) +
        spreadsheetDataRow({"2/2024", "", "", "", "", "", "", "", "", "", "00123", "=1+1", "", "", "", "", "No"}, 17) +
        spreadsheetEnding();
    // The whole file is compared byte for byte with what the helpers build.
    EXPECT_EQ(bytes(u"Archivio_Ricevute.xls"_s), atteso);
}

// A quote of another year fills the receipt on screen with its stored totals, all thirty rows
// included; the receipt keeps its number, date, position and paid box.
TEST_F(RicevuteTest, AQuoteImportedIntoTheReceiptShown) {
    // Two quotes of 2022, and only P2 is dated in March, so the "/03/" search finds it alone.
    writeBytes(u"2022.pre"_s,
               documento({numRic("P1"), data("10/02/2022"), cliente("Altro")}) +
                   documento({numRic("P2"), data("15/03/2022"), ditta("Ditta del preventivo"), provDitta("BO"),
                              cliente("Neri Carlo"), provCliente("MO"), pagamento("Bonifico"), desc(1, "Uno"),
                              desc(2, "Due"), desc(3, "Tre"), prezzo(1, "1,00"), prezzo(2, "2,00"), prezzo(3, "3,00"),
                              totCorrispettivi("99,00"), acconti("1,00"), tassa("2,00"), totale("100,00"),
                              saldata(true)}));
    archivio({documento({numRic("5/2024"), data("01/04/2024"), cliente("Rossi")})});
    w()->cmdPrimo->click();
    // All 30 descriptions are filled, so the import must clear the rows past the quote's three.
    for (int i = 0; i < 30; ++i) w()->txtDesc[size_t(i)]->setText(u"vecchia"_s);
    w()->chkSaldata->setChecked(false);

    QStringList righe;
    onModalWindow(script, u"frmImportaPreventivi"_s, [&](QDialog& d) {
        auto& dlg = static_cast<TfrmImportaPreventivi&>(d);
        EXPECT_EQ(dlg.windowTitle(), u" Importa preventivo in ricevuta"_s);
        EXPECT_EQ(dlg.txtAnno->text(), u"2024"_s);   // the fixture's clock
        // "ab12" and "202" are refused: each shows the four-digit warning and leaves the year
        // panel visible.
        for (const QString& anno : {u"ab12"_s, u"202"_s}) {
            dlg.txtAnno->setText(anno);
            dlg.btnApri->click();
            EXPECT_TRUE(dlg.panAnno->isVisibleTo(&dlg));
        }
        dlg.txtAnno->setText(u"2022"_s);
        dlg.btnApri->click();
        EXPECT_EQ(dlg.lblFile->text(), path(u"2022.pre"_s));
        dlg.txtData->setText(u"/03/"_s);
        dlg.btnCerca->click();
        righe = dlg.lines();
        doubleClickRow(dlg.lstRecords, 0);
    });
    w()->cmdImporta->click();
    EXPECT_EQ(boxTexts(), QStringList(2, u"Attenzione: indicare l'anno solare utilizzando quattro cifre."_s));
    ASSERT_EQ(righe.size(), 1);
    EXPECT_TRUE(righe[0].startsWith(u"Prev. n. P2 "_s));
    EXPECT_EQ(w()->txtCliente->text(), u"Neri Carlo"_s);
    EXPECT_EQ(w()->txtDitta->text(), u"Ditta del preventivo"_s);
    EXPECT_EQ(w()->txtProvCliente->currentText(), u"MO"_s);
    EXPECT_EQ(w()->txtPagamento->text(), u"Bonifico"_s);
    EXPECT_EQ(w()->txtDesc[2]->text(), u"Tre"_s);
    EXPECT_EQ(w()->txtPrezzo[2]->text(), u"3,00"_s);
    // Rows 4 to 30 end up empty, although each held "vecchia" before.
    for (int i = 3; i < 30; ++i) EXPECT_EQ(w()->txtDesc[size_t(i)]->text(), QString()) << i;
    EXPECT_EQ(w()->txtTotCorrispettivi->text(), u"99,00"_s);
    EXPECT_EQ(w()->txtAcconti->text(), u"1,00"_s);
    EXPECT_EQ(w()->txtTassa->text(), u"2,00"_s);
    EXPECT_EQ(w()->txtTotale->text(), u"100,00"_s);
    // Number, date, position and the paid box stay those of the receipt, even though the quote was
    // paid.
    EXPECT_EQ(w()->txtNumRic->text(), u"5/2024"_s);
    EXPECT_EQ(w()->txtData->text(), u"01/04/2024"_s);
    EXPECT_EQ(pos(), u"1"_s);
    EXPECT_FALSE(w()->chkSaldata->isChecked());
}

}  // namespace
