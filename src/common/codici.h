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

// Payment cards: the Luhn check digit over the digits among the first 20 characters. 0 for a
// number whose check digit is wrong (or that has no digit), otherwise the card's network code:
// the first digit minus 2 (3x gives 1, Visa 2, MasterCard 3, Discover 4); the MasterCard numbers
// that begin with 2221 to 2720 give 3 as well.
int ControllaCarta(const QString& numero);

// IBAN check digits (ISO 7064 MOD 97-10). Every letter A..Z becomes its number, 10..35.
QString LettereInCifre(const QString& testo);
// The remainder modulo 97 of the IBAN rearranged with its first four characters at the end (a
// leading "IBAN" is dropped first); 0 for an empty text or one left with a character that is
// neither a digit nor a letter.
int ResiduoIban(const QString& iban);
// Blanks are ignored; valid when the remainder is 1. The length and the country are not checked.
bool IbanValido(const QString& iban);
