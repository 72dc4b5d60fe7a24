#pragma once
// The spreadsheet program of this desktop as the real reader of what the program exports: a file
// is converted headless to CSV by LibreOffice and its cells are read back, so a test compares what
// an operator would see with what the archive holds.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The rows of cells of the file's first sheet as LibreOffice shows them; nothing when LibreOffice
// is missing or could not read the file (the test then fails with the reason on its output).
std::optional<std::vector<QStringList>> cellsSeenByLibreOffice(const QString& file);

// A document as LibreOffice lays it out: converted to PDF in `pdfFolder`, then read back as text
// (pdftotext, layout kept); nothing when either program is missing or failed.
std::optional<QString> textSeenByLibreOffice(const QString& file, const QString& pdfFolder);
bool libreOfficeInstalled();

// The rows of a CSV text written by LibreOffice (comma, double quotes, UTF-8).
std::vector<QStringList> parseCsv(const QByteArray& csv);

// Every difference between the cells LibreOffice shows and the expected rows, one line each
// ("row 3, column 2: "7" instead of "007""); empty when they are equal.
QStringList cellDifferences(const std::vector<QStringList>& seen, const std::vector<QStringList>& expected);
