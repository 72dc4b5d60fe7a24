#pragma once
// Text, number and date routines shared by every window.
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>


// The paragraph break inside the program's messages: line feed, carriage return, line feed,
// carriage return.
inline QString ACapo() { return QStringLiteral("\n\r\n\r"); }
// A notice that something could not be written in the program folder: its first line, the
// paragraph break, then the reminder about the write permission.
QString AvvisoScrittura(const QString& primaRiga);

// Removes every character of code 0..32 at both ends.
QString Trim(const QString& s);
// The same without a copy: the part of s that Trim keeps.
QStringView TrimView(QStringView s);
// The part of a Windows-1252 or UTF-8 text that Trim keeps of the decoded text.
inline QByteArrayView TrimView(QByteArrayView bytes) {
    const char* from = bytes.data();
    const char* to = from + bytes.size();
    while (from < to && static_cast<unsigned char>(*from) <= 32) ++from;
    while (to > from && static_cast<unsigned char>(to[-1]) <= 32) --to;
    return QByteArrayView(from, to - from);
}
// Changes only the letters a..z; accented letters stay as they are.
QString UpperCase(const QString& s);

QString PrimiCaratteri(const QString& s, uint16_t n);
QString UltimiCaratteri(const QString& s, uint16_t n);
QString SottoStringa(const QString& s, uint16_t p, uint16_t n);  // p is one-based
bool SoloCifre(const QString& s);

// "d/m[/y]" with optional blanks around; a two-digit year falls in the hundred years from fifty
// years before the current one; a missing year is the current one.
std::optional<QDate> LeggiData(const QString& s);
// The same rule over a field's Windows-1252 bytes as the record holds them (no text decoded).
std::optional<QDate> LeggiDataCampo(QByteArrayView win1252);
// The month and the year of such a field's date, without making the date: what a scan that
// sorts thousands of records by month needs.
struct MeseAnnoLetto {
    int mese;
    int anno;
};
std::optional<MeseAnnoLetto> LeggiMeseAnnoCampo(QByteArrayView win1252);
bool DataValida(const QString& s);
QString FormatoData(const QDate& d);   // dd/MM/yyyy

// Halves go away from zero, for negative values too.
double ArrotondaDecimali(double x, int32_t d);

// A number written with the decimal comma (optional sign and exponent, blanks around ignored).
std::optional<double> LeggiNumero(const QString& s);
// The same rule over a field's Windows-1252 bytes as the record holds them.
std::optional<double> LeggiNumeroCampo(QByteArrayView win1252);
// Shortest decimal form with the decimal comma, no thousands separator, at most 15 significant
// digits and never an exponent.
QString FormatoNumero(double x);
// Appends ",00" when there is no comma, "0" after a single decimal.
QString CompletaDecimali(const QString& s);

QString ImportoNormalizzato(const QString& text, const QString& blankDefault);
QString InteroNormalizzato(const QString& text, const QString& def);

// The fixed item lists of the list combos.
const QStringList& ListaGiorni();
const QStringList& ListaMesi();
const QStringList& ListaOre();
const QStringList& ListaMinuti();
// The two-letter province codes of the province combos.
const QStringList& ListaProvince();
