/*
 * Builds the expected bytes of an exported spreadsheet, an HTML table with a worksheet header
 * block. A test concatenates the beginning, one header row, the data rows and the ending, in that
 * order, and compares the result with the written file byte for byte.
 */
#pragma once
// The bytes of a spreadsheet file written by the export, piece by piece, for byte-for-byte checks.
#include <QByteArray>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

// Only the sheet name varies; it goes in unescaped between the Name tags.
inline QByteArray spreadsheetBeginning(const QByteArray& sheetName) {
    return R"(<html xmlns:o="urn:schemas-microsoft-com:office:office" xmlns:x="urn:schemas-microsoft-com:office:excel" )"
           R"(xmlns="http://www.w3.org/TR/REC-html40"><head><meta http-equiv="Content-Type" content="text/html; )"
           R"(charset=windows-1252"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>)"
           "<x:Name>" + sheetName + "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>"
           "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False"
           "</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
           "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head>"
           "<body><table x:str>";
}

// Header cells (Windows-1252 text, width).
inline QByteArray spreadsheetHeaderRow(const std::vector<std::pair<const char*, int>>& headers) {
    QByteArray row = "<tr>";
    for (const auto& [text, width] : headers)
        row += R"(<td sdnum="1040;0;@" style="text-align: left; font-weight: bold;" width=)" + QByteArray::number(width) + ">" + text +
               "</td>";
    return row + "</tr>";
}

inline QByteArray spreadsheetDataRow(const std::vector<QByteArray>& cells, size_t columns) {
    // A non-fatal check, because the function has to return a row; a wrong cell count still builds
    // one.
    EXPECT_EQ(cells.size(), columns);
    QByteArray row = "<tr>";
    for (const QByteArray& c : cells) row += R"(<td sdnum="1040;0;@" style="text-align: left;">)" + c + "</td>";
    return row + "</tr>";
}

inline const QByteArray& spreadsheetEnding() {
    // Built once and returned by reference on every call.
    static const QByteArray e = "</table></body></html>";
    return e;
}
