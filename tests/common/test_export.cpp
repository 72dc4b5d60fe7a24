/*
 * Tests EsportaExcel, which writes a grid to an HTML table that a spreadsheet program opens, in
 * Windows-1252 with a named worksheet. The chosen columns become bold header cells with their
 * widths, and each row of the grid becomes a row of trimmed, escaped cells. A message box asks
 * before anything is written and another asks afterwards, and answering yes to the second opens
 * the file through the shell. Failed or short writes leave an old file as it was and report the
 * failure, while a replacing write keeps the old file's permissions.
 */
#include "common/export.h"
#include "core/folder.h"
#include "platform/controls.h"
#include "platform/shell.h"
#include "testsupport.h"

#include <QDir>

namespace {
// The fixed text before the worksheet name; only the name between this and fixedAfterName changes
// from one export to another.
const QByteArray fixedBeginning =
    R"(<html xmlns:o="urn:schemas-microsoft-com:office:office" xmlns:x="urn:schemas-microsoft-com:office:excel" )"
    R"(xmlns="http://www.w3.org/TR/REC-html40"><head><meta http-equiv="Content-Type" content="text/html; )"
    R"(charset=windows-1252"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>)";
const QByteArray fixedAfterName =
    "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets>"
    "</x:ExcelWorkbook></xml><![endif]--></head>";

// The question asked before writing; answering no leaves the target untouched.
const QString before = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
// The question asked after a successful write; answering yes opens the file.
const QString after =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");

struct Grid {
    StringGrid grid;
    Grid() {
        grid.setHeaders({"N.", "Nome", "Nota", "Non esportata"});
        // The texts test the output: blanks around "Città & Co" are trimmed, and &, <, > and the
        // double quote become entities. The fourth column, absent from columns, never appears, and
        // the second row's empty cells still produce cells.
        grid.grid()->setRows({{"1", "  Città & Co ", "a < b > \"c\"", "x"}, {"2", "", "", "y"}});
    }
};
// Each width becomes the width attribute of that column's header cell, and a quote in a column
// title is escaped there too.
const std::vector<ExportColumn> columns = {{"Nome", 250}, {"Nota \"N\"", 350}};

class Export : public ProgramTest {};
}  // namespace

// With the default yes to both questions: "à" is written as the single Windows-1252 byte E0, the
// sheet name "Foglio <1>" is escaped, and the file is opened by its quoted full path.
TEST_F(Export, WritesTheDocumentWithEscapedTextsAndOffersToOpenIt) {
    Grid g;
    EsportaExcel(g.grid, "Prova.xls", "Foglio <1>", columns);
    const QByteArray expected =
        fixedBeginning + "<x:Name>Foglio &lt;1&gt;</x:Name>" + fixedAfterName +
        R"(<body><table x:str><tr><td sdnum="1040;0;@" style="text-align: left; font-weight: bold;" width=250>)"
        R"(Nome</td><td sdnum="1040;0;@" style="text-align: left; font-weight: bold;" width=350>)"
        R"(Nota &quot;N&quot;</td></tr>)"
        "<tr><td sdnum=\"1040;0;@\" style=\"text-align: left;\">Citt\xE0 &amp; Co</td>"
        R"(<td sdnum="1040;0;@" style="text-align: left;">a &lt; b &gt; &quot;c&quot;</td></tr>)"
        R"(<tr><td sdnum="1040;0;@" style="text-align: left;"></td><td sdnum="1040;0;@" style="text-align: left;"></td></tr>)"
        "</table></body></html>";
    EXPECT_EQ(bytes("Prova.xls"), expected);
    EXPECT_EQ(boxTexts(), QStringList({before, after}));
    EXPECT_EQ(shell::openedCommands(), QStringList({u'"' + path("Prova.xls") + u'"'}));
}

TEST_F(Export, AnsweringNoFirstWritesNothingAndNoAfterDoesNotOpen) {
    writeBytes("Prova.xls", "vecchio");
    // Answering no to the first question skips the write, so "vecchio" stays and the second
    // question never comes.
    script.answer = [](const ui::Shown& s) { return s.text != before; };
    ui::installScript(script);
    Grid g;
    EsportaExcel(g.grid, "Prova.xls", "Foglio", columns);
    EXPECT_EQ(bytes("Prova.xls"), "vecchio");
    EXPECT_EQ(boxTexts(), QStringList({before}));

    // Now only the second question gets no: the file is written, but nothing is opened.
    script.answer = [](const ui::Shown& s) { return s.text != after; };
    ui::installScript(script);
    EsportaExcel(g.grid, "Prova.xls", "Foglio", columns);
    EXPECT_TRUE(bytes("Prova.xls").startsWith("<html"));
    EXPECT_EQ(boxTexts(), QStringList({before, after}));
    EXPECT_TRUE(shell::openedCommands().isEmpty());
}

TEST_F(Export, ATargetThatCannotBeWrittenGivesTheFailureMessage) {
    // A folder under the target name cannot be opened as a file for writing.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Prova.xls"));
    Grid g;
    EsportaExcel(g.grid, "Prova.xls", "Foglio", columns);
    // The first box is the question before writing; the second is the plain failure message.
    ASSERT_EQ(ui::shownBoxes().size(), 2u);
    EXPECT_EQ(ui::shownBoxes()[1].kind, ui::Box::Plain);
    EXPECT_EQ(ui::shownBoxes()[1].text,
              QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file "
                             "di Excel non sia già aperto."));
    EXPECT_TRUE(shell::openedCommands().isEmpty());
}

TEST_F(Export, AWriteThatFallsShortKeepsTheOldFileAndLeavesNothingBeside) {
    writeBytes("Prova.xls", "vecchio");
    // An unusual mode, so that the replacing write can be checked for keeping it.
    QFile::setPermissions(path("Prova.xls"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    Grid g;
    {
        // For the life of limit, writes beyond 100 bytes fail, and the export is longer than that,
        // so it falls short partway.
        FileSizeLimit limit(100);
        EsportaExcel(g.grid, "Prova.xls", "Foglio", columns);
    }
    EXPECT_EQ(bytes("Prova.xls"), "vecchio");
    ASSERT_EQ(ui::shownBoxes().size(), 2u);
    EXPECT_TRUE(ui::shownBoxes()[1].text.startsWith(QStringLiteral("Attenzione: il sistema non permette")));

    // Without the limit the same export replaces the file completely.
    EsportaExcel(g.grid, "Prova.xls", "Foglio", columns);
    EXPECT_TRUE(bytes("Prova.xls").endsWith("</table></body></html>"));
    // Keeps the owner, group and other bits and drops Qt's "User" bits, which depend on who runs
    // the test.
    const QFile::Permissions ownerGroupOther(0x7077);
    EXPECT_EQ(QFile::permissions(path("Prova.xls")) & ownerGroupOther, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup)
        << "a replaced export keeps the mode of the file it replaces";
    // Only the target remains in the folder: the failed and the successful writes left no other
    // file beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"Prova.xls"}));
}
