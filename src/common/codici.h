#pragma once
// Check characters of Italian tax codes and VAT numbers. Only the check character is verified:
// the layout of letters and digits, the birth date and the place code are not.
#include <QString>

// A 16-character upper-case tax code whose last character matches the first fifteen. A character
// that has no value in the tables (accented letters, punctuation below "0") makes it invalid.
bool CodiceFiscaleValido(const QString& codice);

// Eleven digits whose last one is the check digit of the first ten.
bool PartitaIvaValida(const QString& v);

// The name of the VAT office with this three-digit code, empty when no office has it.
QString vatOfficeName(const QString& code);
