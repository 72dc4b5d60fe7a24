#include "common/export.h"

#include "core/folder.h"
#include "core/routines.h"
#include "core/win1252.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/shell.h"

#include <QFile>

namespace {
const char* const beginning[] = {
    R"(<html xmlns:o="urn:schemas-microsoft-com:office:office" xmlns:x="urn:schemas-microsoft-com:office:excel" xmlns="http://www.w3.org/TR/REC-html40">)",
    "<head>",
    R"(<meta http-equiv="Content-Type" content="text/html; charset=windows-1252">)",
    "<!--[if gte mso 9]><xml>",
    "<x:ExcelWorkbook>",
    "<x:ExcelWorksheets>",
    "<x:ExcelWorksheet>",
    nullptr,   // the sheet name
    "<x:WorksheetOptions>",
    "<x:Selected/>",
    "<x:Panes>",
    "<x:Pane>",
    "<x:Number>1</x:Number>",
    "<x:ActiveRow>3</x:ActiveRow>",
    "</x:Pane>",
    "</x:Panes>",
    "<x:ProtectContents>False</x:ProtectContents>",
    "<x:ProtectObjects>False</x:ProtectObjects>",
    "<x:ProtectScenarios>False</x:ProtectScenarios>",
    "</x:WorksheetOptions>",
    "</x:ExcelWorksheet>",
    "</x:ExcelWorksheets>",
    "</x:ExcelWorkbook>",
    "</xml><![endif]-->",
    "</head>",
};

QByteArray escaped(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (const char c : toWin1252(text)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

const QString& questionBefore() {
    static const QString t = QStringLiteral(
        "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
        "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
    return t;
}
const QString& questionAfter() {
    static const QString t =
        QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
    return t;
}
const QString& failure() {
    static const QString t = QStringLiteral(
        "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già aperto.");
    return t;
}
}  // namespace

QByteArray spreadsheetDocument(const StringGrid& grid, const QString& sheetName,
                               const std::vector<ExportColumn>& columns) {
    QByteArray out;
    for (const char* piece : beginning)
        out += piece ? QByteArray(piece) : "<x:Name>" + escaped(sheetName) + "</x:Name>";
    out += "<body><table x:str><tr>";
    for (const ExportColumn& c : columns)
        out += R"(<td style="text-align: left; font-weight: bold;" width=)" + QByteArray::number(c.width) + ">" +
               escaped(c.header) + "</td>";
    out += "</tr>";
    const int rows = grid.rowCount();
    const int n = int(columns.size());
    for (int r = 0; r < rows; ++r) {
        out += "<tr>";
        for (int c = 1; c <= n; ++c) out += R"(<td style="text-align: left;">)" + escaped(Trim(grid.cell(c, r))) + "</td>";
        out += "</tr>";
    }
    out += "</table></body></html>";
    return out;
}

void EsportaExcel(const StringGrid& grid, const QString& fileName, const QString& sheetName,
                  const std::vector<ExportColumn>& columns) {
    if (!ui::question(questionBefore())) return;
    const QString path = programFile(fileName);
    QFile file(path);
    const QByteArray document = spreadsheetDocument(grid, sheetName, columns);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(document) != document.size() ||
        !file.flush()) {
        ui::message(failure());
        return;
    }
    file.close();
    if (ui::question(questionAfter())) TMisc::Open(u'"' + path + u'"');
}
