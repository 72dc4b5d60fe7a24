/*
 * Checks the export of the instructors archive to a spreadsheet file. The dialog fills a grid from
 * the archive, and its export command writes Istruttori.xls and asks the shell to open it; the
 * tests compare that file byte for byte with one built from the same spreadsheet helpers.
 * headerRow gives the 25 exported columns with their widths, and dataRow pads each row to 25
 * cells.
 */
#include "courses/frmexpistruttori.h"
#include "istruttoritest.h"
#include "platform/controls.h"
#include "platform/shell.h"
#include "spreadsheetbytes.h"

using namespace Qt::StringLiterals;

namespace {
QByteArray headerRow() {
    return spreadsheetHeaderRow({{"Cognome e nome Istruttore", 250}, {"Codice fiscale", 200}, {"Data di nascita", 200},
                                 {"Comune / Stato estero di nascita", 250}, {"Partita IVA", 200},
                                 {"Indirizzo di residenza", 250}, {"Comune di residenza", 250},
                                 {"Recapito preferenziale", 250}, {"Tel. casa", 200}, {"Tel. cellulare", 200},
                                 {"E-mail", 250}, {"Categoria", 250}, {"Qualifica principale", 250},
                                 {"Giorni e orari disponibilit\xE0", 300}, {"IBAN", 300}, {"Intestatario C/C", 250},
                                 {"Modalit\xE0 di pagamento", 250}, {"Attivit\xE0 seguite attualmente", 300},
                                 {"Tipo documento", 250}, {"Numero documento", 250}, {"Ente rilascio", 250},
                                 {"Data rilascio", 200}, {"Data scadenza", 200}, {"Codice Istruttore", 250},
                                 {"Note", 300}});
}
QByteArray dataRow(const std::vector<QByteArray>& cells) { return spreadsheetDataRow(cells, 25); }
const QByteArray beginning = spreadsheetBeginning("Riepilogo Istruttori");

class InstructorsExport : public IstruttoriTest {};
}  // namespace

// The on-screen name keeps a trailing blank when the first name is empty but the cell does not,
// the level field is left out, & and < become entities, and the accented letter is written as one
// Latin-1 byte.
TEST_F(InstructorsExport, TwoInstructorsGiveTheFileByteForByte) {
    TIstruttoreRec a = istruttore(u"Rossi"_s, u""_s);   // no first name
    a.ComuneNasc.setText(u"Forlì"_s);
    a.Iban.setText(u"IT60X0542811101000000123456"_s);
    a.Prodotti.setText(u"Pilates"_s);
    a.Zona.setText(u"Terzo livello"_s);   // not exported
    TIstruttoreRec b{};
    b.Cognome.setText(u"Bianchi & Figli"_s);
    b.Nome.setText(u"Anna"_s);
    b.Note.setText(u"a < b"_s);
    archivio({a, b});
    onWindow(u"frmExpIstruttori"_s, [](QDialog& d) {
        auto& dlg = static_cast<TfrmExpIstruttori&>(d);
        EXPECT_EQ(dlg.windowTitle(), u" Esporta archivio Istruttori in Microsoft Excel"_s);
        ASSERT_EQ(dlg.grdRecords->rowCount(), 2);
        EXPECT_EQ(dlg.grdRecords->cell(0, 1), u"2"_s);
        EXPECT_EQ(dlg.grdRecords->cell(1, 0), u"Rossi "_s);   // the blank stays on screen
        dlg.cmdEsporta->click();
    });
    w()->cmdEsporta->click();

    const QByteArray expected =
        beginning + headerRow() +
        dataRow({"Rossi", "RSSMRA80A01H501U", "", "Forl\xEC", "", "", "", "3331234567", "", "", "", "Fitness", "", "",
                 "IT60X0542811101000000123456", "", "", "Pilates", "", "", "", "", "", "", ""}) +
        dataRow({"Bianchi &amp; Figli Anna", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                 "", "", "", "", "a &lt; b"}) +
        spreadsheetEnding();
    EXPECT_EQ(bytes(u"Istruttori.xls"_s), expected);
    // The path is passed in quotes, so a folder with blanks stays one argument.
    EXPECT_EQ(shell::openedCommands(), QStringList({u'"' + path(u"Istruttori.xls"_s) + u'"'}));
}

TEST_F(InstructorsExport, AnEmptyArchiveExportsTheTenEmptyDesignRows) {
    TfrmExpIstruttori dlg(w());
    activate(&dlg);
    // An empty archive still gives 10 blank grid rows, and the grid has 26 columns against the 25
    // cells of each exported row.
    EXPECT_EQ(dlg.grdRecords->rowCount(), 10);
    EXPECT_EQ(dlg.grdRecords->colCount(), 26);
    // Nothing here wrote the archive, so opening the dialog is what creates the file.
    EXPECT_TRUE(QFile::exists(path(u"Istruttori.pro"_s)));
    dlg.cmdEsporta->click();
    QByteArray rows;
    // Every one of the ten blank grid rows is written, each as 25 empty cells.
    for (int i = 0; i < 10; ++i) rows += dataRow(std::vector<QByteArray>(25));
    EXPECT_EQ(bytes(u"Istruttori.xls"_s), beginning + headerRow() + rows + spreadsheetEnding());
}
