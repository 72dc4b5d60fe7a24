/*
 * Tests the quotes export dialog. Each test puts records in the archive with the fixture's
 * `documento` builder and opens the dialog, which loads them into a grid. It clicks the export
 * button and compares the written `.xls` file byte for byte with a spreadsheet built from the same
 * helpers: beginning, header, one row per grid row, and ending. Edits made in the grid reach the
 * file but not the archive. After writing, the file is handed to the shell to open.
 */
#include "documentotest.h"

#include "platform/controls.h"
#include "platform/shell.h"
#include "sales/frmexppreventivi.h"
#include "spreadsheetbytes.h"

#include <QDir>
#include <QToolButton>

namespace {

// The 17 header cells, each with a column width, in the order every data row must follow. The
// issuing company has no column, so its name never reaches the export.
QByteArray intestazione() {
    return spreadsheetHeaderRow({{"Preventivo n.", 180}, {"Data emissione", 180}, {"Riferimenti", 250},
                                 {"Modalit\xE0 di pagamento", 250}, {"Banca d'appoggio", 250},
                                 {"Cognome e nome Cliente", 250}, {"Via e numero civico", 250},
                                 {"Citt\xE0 di residenza", 250}, {"Prov.", 120}, {"Partita IVA", 200},
                                 {"Codice fiscale", 200}, {"Note", 350}, {"Tot. corrispettivi", 180}, {"Acconti", 180},
                                 {"Imposta di bollo", 180}, {"Totale preventivo", 180}, {"In sospeso", 80}});
}
// Every expected data row has exactly 17 cells, matching the header.
QByteArray riga(const std::vector<QByteArray>& celle) { return spreadsheetDataRow(celle, 17); }
// The sheet title that opens every expected file.
const QByteArray inizio = spreadsheetBeginning("Archivio Preventivi");

// The first quote is settled and shows "Sì"; the second shows "No". The `&` and `<` come out
// escaped. The second quote has no stored date, so its date can only come from the grid edit made
// inside the dialog.
TEST_F(DocumentoTest, TwoQuotesGiveTheSpreadsheetByteForByte) {
    archivio({documento({numRic("1/2025"), data("10/02/2025"), ditta("Non esportata"), cliente("Rossi & Figli"),
                         cittaCliente("Forl\xec"), provCliente("FC"), note("a < b"), desc(1, "Corso"),
                         prezzo(1, "100,00"), totCorrispettivi("100,00"), acconti("50,00"), tassa("2,00"),
                         totale("52,00"), saldata(true)}),
              documento({numRic("2/2025"), riferimenti("Rif. 7"), pagamento("Bonifico"), banca("Banca X"),
                         codFiscCliente("RSSMRA80A01H501U")})});
    // The callback runs once the dialog opened by the click further down appears. It checks the
    // grid, edits it and exports from inside the dialog.
    onWindow(u"frmExpPreventivi"_s, [](QDialog& d) {
        auto& dlg = static_cast<TfrmExpPreventivi&>(d);
        EXPECT_EQ(dlg.windowTitle(), u" Esporta archivio preventivi in Microsoft Excel"_s);
        ASSERT_EQ(dlg.grdRecords->rowCount(), 2);
        EXPECT_EQ(dlg.grdRecords->cell(0, 1), u"2"_s);
        // An edit in an editable column changes the export only; the number column takes none.
        StringGridModel* m = dlg.grdRecords->grid();
        // Row 1 is the second quote. Its new date appears in the export, while the archive size
        // check at the end shows the archive gained nothing.
        EXPECT_TRUE(m->setData(m->index(1, 2), u"11/02/2025"_s, Qt::EditRole));
        EXPECT_FALSE(m->flags(m->index(1, 1)) & Qt::ItemIsEditable);
        dlg.cmdEsporta->click();
    });
    w()->cmdEsporta->click();

    const QByteArray atteso =
        inizio + intestazione() +
        riga({"1/2025", "10/02/2025", "", "", "", "Rossi &amp; Figli", "", "Forl\xEC", "FC", "", "", "a &lt; b",
              "100,00", "50,00", "2,00", "52,00", "S\xEC"}) +
        riga({"2/2025", "11/02/2025", "Rif. 7", "Bonifico", "Banca X", "", "", "", "", "", "RSSMRA80A01H501U", "", "",
              "", "", "", "No"}) +
        spreadsheetEnding();
    EXPECT_EQ(bytes(u"Archivio_Preventivi.xls"_s), atteso);
    // The shell is asked to open the written file, with the path wrapped in double quotes.
    EXPECT_EQ(shell::openedCommands(), QStringList({u'"' + path(u"Archivio_Preventivi.xls"_s) + u'"'}));
    // Still two records of 3077 bytes each: neither the grid edit nor the export writes back to
    // the archive.
    EXPECT_EQ(archivio().size(), 2 * 3077);
}

// An empty archive still fills the grid with 10 rows of 18 columns. Refusing the first question
// stops the export before any file exists; accepting writes ten rows of 17 empty cells.
TEST_F(DocumentoTest, AnEmptyArchiveExportsTenEmptyRowsAndNoToTheFirstQuestionWritesNothing) {
    TfrmExpPreventivi dlg(w());
    activate(&dlg);
    EXPECT_EQ(dlg.grdRecords->rowCount(), 10);
    EXPECT_EQ(dlg.grdRecords->colCount(), 18);
    // The scripted reply answers "no" to the first box that asks a question.
    script.answer = [](const ui::Shown&) { return false; };
    ui::installScript(script);
    dlg.cmdEsporta->click();
    EXPECT_FALSE(QFile::exists(path(u"Archivio_Preventivi.xls"_s)));

    // An empty answer function drops the refusal, so the export goes through.
    script.answer = {};
    ui::installScript(script);
    dlg.cmdEsporta->click();
    QByteArray righe;
    for (int i = 0; i < 10; ++i) righe += riga(std::vector<QByteArray>(17));
    EXPECT_EQ(bytes(u"Archivio_Preventivi.xls"_s), inizio + intestazione() + righe + spreadsheetEnding());
}

TEST_F(DocumentoTest, AnUnreadableArchiveGivesTheArchiveNoticeInTheExport) {
    // A directory named like the archive cannot be read as a file. The dialog still opens with 10
    // empty rows and shows exactly one error box with the archive access text.
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"2025.pre"_s));
    TfrmExpPreventivi dlg(w());
    activate(&dlg);
    EXPECT_EQ(dlg.grdRecords->rowCount(), 10);
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    EXPECT_EQ(ui::shownBoxes()[0].text, ArchiveAccessError());
}

}  // namespace
