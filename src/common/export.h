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

// The whole file for the grid's columns 1..columns.size(), every grid row exported.
QByteArray spreadsheetDocument(const StringGrid& grid, const QString& sheetName,
                               const std::vector<ExportColumn>& columns);

// Asks first, writes program folder + fileName, then offers to open it. Texts of cells, headers and
// the sheet name are escaped, so the spreadsheet shows them as they are and no text alters the table.
void EsportaExcel(const StringGrid& grid, const QString& fileName, const QString& sheetName,
                  const std::vector<ExportColumn>& columns);
