/*
 * Tests the export of the members' register to Iscritti.xls, started from the members window or
 * from a directly built export window. Each test fills or breaks the archive through the fixture,
 * runs the export, and compares what was written with fragments built by the spreadsheetbytes
 * helpers: the beginning, a header row, one data row per card, and the ending. They also check the
 * message boxes shown, the command handed to the shell to open the file, and, in one test, the
 * cells as LibreOffice reads them back.
 */
#include "common/archive.h"
#include "members/frmexpanagrafica.h"
#include "libreoffice.h"
#include "memberfixture.h"
#include "platform/controls.h"
#include "platform/shell.h"
#include "spreadsheetbytes.h"

#include <QDir>
#include <QToolButton>

namespace {
// Shared opening of every expected file, carrying the sheet title that the export writes.
const QByteArray beginning = spreadsheetBeginning("Riepilogo Anagrafica Iscritti");

// The 25 export columns in order, each with the width the export gives it; the grid has one more
// column in front, the row number.
QByteArray headerRow() {
    const std::pair<const char*, int> headers[] = {
        {"Cognome e nome Iscritto", 250}, {"Attivit\xE0 o disciplina", 250}, {"Tessera n.", 250},
        {"Data di rilascio", 200}, {"Data di scadenza", 200}, {"Data di nascita", 200}, {"Comune di nascita", 250},
        {"Sesso", 100}, {"Comune di residenza", 250}, {"Via e numero civico", 300},
        {"Estremi documento di riconoscimento", 300}, {"Tel. casa", 200}, {"Tel. ufficio", 200},
        {"Tel. cellulare", 200}, {"Fax", 200}, {"Recapito preferenziale", 250}, {"E-mail", 250},
        {"Codice fiscale", 250}, {"Partita IVA", 250}, {"Professione", 250}, {"Pagamenti", 350},
        {"Peso in kg", 180}, {"Statura in cm", 180}, {"Note", 350}, {"Tessera annullata", 150}};
    return spreadsheetHeaderRow({std::begin(headers), std::end(headers)});
}

// Every expected data row must list exactly 25 cells, one per header column, or the bytes will not
// line up.
QByteArray dataRow(const std::vector<QByteArray>& cells) { return spreadsheetDataRow(cells, 25); }

const QByteArray ending = spreadsheetEnding();

// Confirmation question the export asks before writing; the tests compare shown box texts against
// it, so it must match character for character, including the \r\n pairs.
const QString before = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");

class MembersExport : public MembersTest {
protected:
    // The members window's export command, and the export window's own.
    void exportFromMembersWindow() {
        // Registered before the members window's command is clicked, so that the handler is in
        // place when the export window opens, and clicks that window's own export command in turn.
        onWindow("frmExpAnagrafica", [](QDialog& d) {
            static_cast<TfrmExpAnagrafica&>(d).cmdEsporta->click();
        });
        frmIscritti->cmdEsporta->click();
    }
};
}  // namespace

// Accented letters in the expected bytes are single-byte escapes, so the file is written in an
// 8-bit encoding and not UTF-8. The card number, issue date, mobile number and tax code in row one
// come from the socio helper. Row one also shows the composed cells: birth town plus province
// gives "Forl\xEC FC", and postcode, town and province give "47121 Forl\xEC FC". The second card
// shows that outer spaces are trimmed and that & is written as &amp;, just as < becomes &lt; in
// the note.
TEST_F(MembersExport, TwoMembersGiveTheFileByteForByte) {
    TIscrittoRec a = socio("Rossi Mario", "31/12/2024", "a < b");
    a.Attivita.setText(QStringLiteral("Attività motoria"));
    a.DataNasc.setText(QStringLiteral("02/05/1980"));
    a.ComuneNasc.setText(QStringLiteral("Forlì"));
    a.ProvNasc.setText(QStringLiteral("FC"));
    a.Sesso.setText(QStringLiteral("M"));
    a.CapRes.setText(QStringLiteral("47121"));
    a.ComuneRes.setText(QStringLiteral("Forlì"));
    a.ProvRes.setText(QStringLiteral("FC"));
    a.IndirizzoRes.setText(QStringLiteral("Via Roma 1"));
    a.Email.setText(QStringLiteral("mario@example.it"));
    a.Peso.setText(QStringLiteral("80"));
    TIscrittoRec b{};   // an almost empty card, cancelled
    b.Tesserato.setText(QStringLiteral("  Bianchi & Figli  "));
    b.ComuneRes.setText(QStringLiteral("Cesena"));
    b.Annullata.setText(QStringLiteral("Sì"));
    archivio({a, b});
    frmIscritti->Show();
    exportFromMembersWindow();

    const QByteArray expected =
        beginning + headerRow() +
        dataRow({"Rossi Mario", "Attivit\xE0 motoria", "T-ROS", "01/01/2024", "31/12/2024", "02/05/1980", "Forl\xEC FC",
                 "M", "47121 Forl\xEC FC", "Via Roma 1", "", "", "", "", "", "3331234567", "mario@example.it",
                 "RSSMRA80A01H501U", "", "", "", "80", "", "a &lt; b", "No"}) +
        dataRow({"Bianchi &amp; Figli", "", "", "", "", "", "", "", "Cesena", "", "", "", "", "", "", "", "", "", "",
                 "", "", "", "", "", "S\xEC"}) +
        ending;
    // The file is a single line, with no carriage return or line feed anywhere.
    const QByteArray written = bytes("Iscritti.xls");
    EXPECT_EQ(written, expected);
    EXPECT_FALSE(written.contains('\r'));
    EXPECT_FALSE(written.contains('\n'));
    // The written file is handed to the shell as one quoted path, so a path with spaces still
    // opens.
    EXPECT_EQ(shell::openedCommands(), QStringList({u'"' + path("Iscritti.xls") + u'"'}));
}

// With no cards the grid keeps its 10 design rows and 26 columns, and the export writes all of
// them as rows of 25 empty cells.
TEST_F(MembersExport, AnEmptyArchiveExportsTheTenEmptyDesignRows) {
    TfrmExpAnagrafica dlg(frmIscritti);
    activate(&dlg);
    EXPECT_EQ(dlg.grdRecords->rowCount(), 10);
    EXPECT_EQ(dlg.grdRecords->colCount(), 26);
    dlg.cmdEsporta->click();
    QByteArray rows;
    for (int i = 0; i < 10; ++i) rows += dataRow(std::vector<QByteArray>(25));
    EXPECT_EQ(bytes("Iscritti.xls"), beginning + headerRow() + rows + ending);
}

TEST_F(MembersExport, AnsweringNoWritesNothing) {
    writeBytes("Iscritti.xls", "precedente");
    archivio({socio("Rossi Mario")});
    // The scripted answer refuses the confirmation question, so the export stops before touching
    // the existing file.
    script.answer = [](const ui::Shown&) { return false; };
    exportFromMembersWindow();
    EXPECT_EQ(bytes("Iscritti.xls"), "precedente");
    EXPECT_EQ(boxTexts(), QStringList({before}));
}

TEST_F(MembersExport, ATargetThatCannotBeWrittenShowsTheFailure) {
    archivio({socio("Rossi Mario")});
    // A directory in place of the target file makes the write fail. The failure text below
    // separates its parts with \n\r pairs, not \r\n.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Iscritti.xls"));
    exportFromMembersWindow();
    EXPECT_EQ(boxTexts(), QStringList({before, QStringLiteral("Attenzione: il sistema non permette di esportare i "
                                                              "dati.\n\r\n\rAccertarsi che il file di Excel non sia "
                                                              "già aperto.")}));
    // The failure uses a plain box, not a warning or error box, and the shell opens nothing.
    EXPECT_EQ(ui::shownBoxes().back().kind, ui::Box::Plain);
    EXPECT_TRUE(shell::openedCommands().isEmpty());
}

TEST_F(MembersExport, AnUnreadableArchiveIsReportedWhenTheGridIsFilled) {
    // A directory named like the archive makes it unreadable. The error is shown once while the
    // grid fills, and the grid still keeps its 10 design rows.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Iscritti.pro"));
    TfrmExpAnagrafica dlg(frmIscritti);
    activate(&dlg);
    EXPECT_EQ(dlg.grdRecords->rowCount(), 10);
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    EXPECT_EQ(ui::shownBoxes()[0].text, ArchiveAccessError());
}

TEST_F(MembersExport, TheGridNumbersTheRowsAndComposesTheTowns) {
    TIscrittoRec a = socio("Rossi Mario");
    a.ComuneNasc.setText(QStringLiteral("Forlì"));
    archivio({a, socio("Bianchi Anna")});
    TfrmExpAnagrafica dlg(frmIscritti);
    activate(&dlg);
    ASSERT_EQ(dlg.grdRecords->rowCount(), 2);
    EXPECT_EQ(dlg.grdRecords->cell(0, 1), "2");
    EXPECT_EQ(dlg.grdRecords->cell(1, 1), "Bianchi Anna");
    EXPECT_EQ(dlg.grdRecords->cell(7, 0), "Forlì ");
    EXPECT_EQ(dlg.grdRecords->cell(9, 0), "  ");
    EXPECT_EQ(dlg.grdRecords->model()->headerData(25, Qt::Horizontal).toString(), "Tessera annullata");
}

// What the operator sees in the spreadsheet program of this desktop: every cell as the archive
// holds it, never a number, a date or a live formula made of it.
TEST_F(MembersExport, LibreOfficeShowsEveryCellAsTheArchiveHoldsIt) {
    // Each value is one that a spreadsheet could read as a formula, an exponent, a negative
    // number, a decimal comma or a number with leading zeros. The expected cells must come back as
    // the same text.
    TIscrittoRec a{};
    a.Tesserato.setText(QStringLiteral("=1+1"));
    a.Attivita.setText(QStringLiteral("a < b & c"));
    a.NumTessera.setText(QStringLiteral("007"));
    a.DataRil.setText(QStringLiteral("1E5"));
    a.DataScade.setText(QStringLiteral("-5"));
    a.DataNasc.setText(QStringLiteral("0,5"));
    a.ComuneNasc.setText(QStringLiteral("Forlì"));
    a.Sesso.setText(QStringLiteral("F"));
    a.CapRes.setText(QStringLiteral("00123"));
    a.TelCasa.setText(QStringLiteral("00123"));
    a.PartitaIva.setText(QStringLiteral("01234567890"));
    a.Peso.setText(QStringLiteral("0,5"));
    a.Statura.setText(QStringLiteral("1E5"));
    a.Note.setText(QStringLiteral("\"virgolette\", e virgole"));
    a.Annullata.setText(QStringLiteral("No"));
    TIscrittoRec b{};
    b.Tesserato.setText(QStringLiteral("Forlì"));
    b.NumTessera.setText(QStringLiteral("01234567890"));
    b.DataScade.setText(QStringLiteral("31/12/2024"));
    b.Annullata.setText(QStringLiteral("Sì"));
    archivio({a, b});
    exportFromMembersWindow();

    // The first entry is the header row as LibreOffice reads it. Unlike the grid, the composed
    // towns come back without their trailing spaces.
    const std::vector<QStringList> expected = {
        {"Cognome e nome Iscritto", "Attività o disciplina", "Tessera n.", "Data di rilascio", "Data di scadenza",
         "Data di nascita", "Comune di nascita", "Sesso", "Comune di residenza", "Via e numero civico",
         "Estremi documento di riconoscimento", "Tel. casa", "Tel. ufficio", "Tel. cellulare", "Fax",
         "Recapito preferenziale", "E-mail", "Codice fiscale", "Partita IVA", "Professione", "Pagamenti",
         "Peso in kg", "Statura in cm", "Note", "Tessera annullata"},
        {"=1+1", "a < b & c", "007", "1E5", "-5", "0,5", "Forlì", "F", "00123", "", "", "00123", "", "", "", "", "",
         "", "01234567890", "", "", "0,5", "1E5", "\"virgolette\", e virgole", "No"},
        {"Forlì", "", "01234567890", "", "31/12/2024", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
         "", "", "", "Sì"},
    };
    const auto seen = cellsSeenByLibreOffice(path("Iscritti.xls"));
    // No value means LibreOffice could not be run or could not read the file, and the comparison
    // is skipped.
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(cellDifferences(*seen, expected), QStringList());
}
