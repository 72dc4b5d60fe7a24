#pragma once
// Amounts as whole numbers, for sums that must come out the same whatever the order of their
// additions (a file read in parts on any number of cores).
#include <QByteArrayView>
#include <optional>

// An amount in whole 10^-15 parts of its unit: every number of fifteen digits or fewer with no
// exponent (every amount a record field holds) is exact, so a sum rounded to four decimals only
// when shown has the digits the plain sum in file order has for ordinary amounts; a cent or a
// ten-thousandth as the unit would round an amount of more decimals before adding it. Below 10^15
// in magnitude each, a hundred million of them add up without overflow.
using ImportoEsatto = __int128;

// A field's amount by the rule of LeggiNumeroCampo: exact when written without an exponent; with
// one, rounded to the nearest part, or none beyond 10^15 in magnitude.
std::optional<ImportoEsatto> LeggiImportoEsattoCampo(QByteArrayView win1252);

// The amount to four decimals, halves away from zero as ArrotondaDecimali takes them.
double ImportoArrotondato4(ImportoEsatto importo);
