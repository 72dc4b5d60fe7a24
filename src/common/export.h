#pragma once
// The one spreadsheet writer: a grid written as an HTML table with the spreadsheet namespaces,
// in Windows-1252, into a fixed ".xls" name of the program folder, then offered to the shell.
#include <QByteArray>
#include <QString>
#include <vector>

class StringGrid;

struct ExportColumn {
    QString header;
    int width;
};

// Asks first, writes program folder + fileName (grid columns 1..columns.size(), every row), then
// offers to open it. The file is streamed as it is written and put in place only when whole. Texts of cells, headers and
// the sheet name are escaped, so the spreadsheet shows them as they are and no text alters the table.
void EsportaExcel(const StringGrid& grid, const QString& fileName, const QString& sheetName,
                  const std::vector<ExportColumn>& columns);
