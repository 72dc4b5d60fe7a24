#pragma once
// The program folder: every file of the program lives there.
#include <QString>

// The folder of the executable, or the one named by QUORVALE_FOLDER, or the one set in code.
QString programFolder();
void setProgramFolder(const QString& folder);
// The full path of a file of the program folder.
QString programFile(const QString& name);
// The full path of a yearly archive: only a year of exactly four ASCII digits names one,
// anything else gives an empty text.
QString yearlyFile(const QString& year, const QString& extension);
bool isFourDigitYear(const QString& year);
