/*
 * Shared text, number and date helpers. Dates and numbers are parsed by templates that read either
 * a QString or a field's raw Windows-1252 bytes through the same code() accessor, so one parser
 * serves both. Numbers use the decimal comma. A short number with no exponent takes an exact
 * integer path; any other form is rewritten in C form for a library conversion. Amounts are
 * normalised in four steps: parse, round half away from zero, print with no exponent, pad to two
 * decimals. ImportoEsatto values count units of 10^-15. The combo lists are built once on first
 * use and then shared by reference.
 */
#include "core/routines.h"

#include "core/clock.h"
#include "core/importoesatto.h"

#include <QVarLengthArray>
#include <array>
#include <cmath>

// An empty or all-blank text gives an empty view, and nothing is copied.
QStringView TrimView(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 32) ++b;
    while (e > b && s[e - 1].unicode() <= 32) --e;
    return s.sliced(b, e - b);
}

QString Trim(const QString& s) {
    const QStringView kept = TrimView(s);
    // When nothing was trimmed, the argument itself is returned, sharing its data instead of
    // building a new string.
    return kept.size() == s.size() ? s : kept.toString();
}

QString UpperCase(const QString& s) {
    QString r = s;
    // Subtracting 32 turns an ASCII a..z into A..Z.
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return r;
}

QString PrimiCaratteri(const QString& s, uint16_t n) { return s.left(n); }
QString UltimiCaratteri(const QString& s, uint16_t n) { return s.right(n); }

// A position past the end gives an empty string. An n longer than what remains stops at the end:
// ("abcdef", 5, 10) gives "ef".
QString SottoStringa(const QString& s, uint16_t p, uint16_t n) {
    qsizetype start = p == 0 ? 0 : p - 1;   // position 0 reads as the first character
    if (start >= s.size()) return {};
    return s.mid(start, n);
}

// An empty text has no non-digit, so it returns true.
bool SoloCifre(const QString& s) {
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

namespace {
// The code of each character, for the same rules over a QString and over Windows-1252 bytes: every
// character the rules look for is ASCII, where the code page and Unicode agree, and no other byte
// reads as one of them.
inline char16_t code(QStringView s, qsizetype i) { return s[i].unicode(); }
inline char16_t code(QByteArrayView s, qsizetype i) { return static_cast<unsigned char>(s[i]); }

struct Parti {
    int giorno, mese, anno;
};

// The day, month and year of an existing date, not yet made into one.
template <class View>
std::optional<Parti> leggiData(View s) {
    qsizetype i = 0;
    const qsizetype n = s.size();
    // Only the space character is skipped here, not tabs. The field versions pass their bytes
    // untrimmed, so a tab around a date makes it unreadable.
    auto skipBlanks = [&] { while (i < n && code(s, i) == u' ') ++i; };
    // Reads at most maxDigits digits. A longer run fails the whole date, and so does a run of
    // none, which rejects "/3" and "3//".
    auto number = [&](int maxDigits, int& value, int& digits) {
        value = 0;
        digits = 0;
        while (i < n && code(s, i) >= u'0' && code(s, i) <= u'9') {
            if (++digits > maxDigits) return false;
            value = value * 10 + (code(s, i) - u'0');
            ++i;
        }
        return digits > 0;
    };
    int day, month, year, dd, md, yd = 0;
    skipBlanks();
    if (!number(9, day, dd) || i >= n || code(s, i) != u'/') return std::nullopt;
    ++i;
    if (!number(9, month, md)) return std::nullopt;
    // The clock is asked only for a date that needs the current year: reading it costs a look at
    // the time zone, which would otherwise dominate every scan of a file of dates.
    if (i < n && code(s, i) == u'/') {
        ++i;
        if (!number(4, year, yd)) return std::nullopt;
        // One or two year digits are placed in the hundred years that start fifty years back. With
        // first = 1974 the base is 1900, so "80" gives 1980; "05" gives 1905, which is below first
        // and becomes 2005.
        if (yd <= 2) {
            const int first = today().year() - 50;
            year += first - first % 100;
            if (year < first) year += 100;
        }
    } else {
        year = today().year();
    }
    skipBlanks();
    // Trailing spaces are allowed, but nothing else may follow. QDate::isValid rejects a day or
    // month out of range, such as 31/4 or 29/2 of a common year, and years below 1 are refused as
    // well.
    if (i != n || year < 1 || !QDate::isValid(year, month, day)) return std::nullopt;
    return Parti{day, month, year};
}

// The parts reach here only after leggiData has checked them with QDate::isValid, so the QDate
// built is valid.
std::optional<QDate> data(const std::optional<Parti>& p) {
    if (!p) return std::nullopt;
    return QDate(p->anno, p->mese, p->giorno);
}

// Powers of ten a double holds exactly.
constexpr std::array<double, 23> potenzeDieci = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A number of fifteen digits or fewer with no exponent, the amounts of every record: its digits as
// an integer and how many of them follow the comma.
struct Semplice {
    qint64 cifre;
    int decimali;
    bool meno;
};

template <class View>
std::optional<Semplice> numeroSemplice(View s) {
    qsizetype i = 0;
    const qsizetype n = s.size();
    // The sign is read once: "+" is accepted and ignored, while "-" sets meno.
    const bool meno = n > 0 && code(s, 0) == u'-';
    if (n > 0 && (meno || code(s, 0) == u'+')) ++i;
    qint64 cifre = 0;
    int quante = 0, decimali = 0;
    bool virgola = false;
    // The loop stops as soon as a sixteenth digit is read. A longer number leaves quante at 16 and
    // falls through to the full conversion.
    for (; i < n && quante <= 15; ++i) {
        const char16_t c = code(s, i);
        if (c >= u'0' && c <= u'9') {
            cifre = cifre * 10 + (c - u'0');
            ++quante;
            // Digits after the comma count as decimals. A second comma or any other character ends
            // the scan and, since it is not at the end, rejects the simple form.
            decimali += virgola;
        } else if (c == u',' && !virgola) {
            virgola = true;
        } else {
            break;
        }
    }
    // A lone sign or a lone comma has no digits and is rejected, while "12," and ",5" are
    // accepted.
    if (i == n && quante > 0 && quante <= 15) return Semplice{cifre, decimali, meno};
    return std::nullopt;
}

template <class View>
std::optional<double> leggiNumero(View s) {
    // The digits of a simple number make an integer that a double holds exactly, and one division
    // by an exact power of ten rounds correctly, so the value is the one the full conversion below
    // would give.
    if (const std::optional<Semplice> n = numeroSemplice(s)) {
        // For "-12,50", cifre is 1250 and decimali is 2, so 1250 / 100 = 12.5, which is then
        // negated. decimali never exceeds 15, so it stays inside the table.
        const double v = double(n->cifre) / potenzeDieci[size_t(n->decimali)];
        return n->meno ? -v : v;
    }
    // The number rewritten in the C form that the conversion reads; it is never longer than the text.
    QVarLengthArray<char, 64> ascii;
    qsizetype i = 0;
    const qsizetype n = s.size();
    auto digitsAt = [&] {
        qsizetype start = i;
        while (i < n && code(s, i) >= u'0' && code(s, i) <= u'9') ascii.append(char(code(s, i++)));
        return i - start;
    };
    if (i < n && (code(s, i) == u'+' || code(s, i) == u'-')) ascii.append(char(code(s, i++)));
    qsizetype mantissa = digitsAt();
    if (i < n && code(s, i) == u',') {
        ascii.append('.');
        ++i;
        mantissa += digitsAt();
    }
    // A digit is needed before or after the comma, so "," and "-,e5" are rejected before the
    // exponent is looked at.
    if (mantissa == 0) return std::nullopt;
    // An exponent must carry at least one digit, so "1e" and "1e+" return nothing.
    if (i < n && (code(s, i) == u'e' || code(s, i) == u'E')) {
        ascii.append('e');
        ++i;
        if (i < n && (code(s, i) == u'+' || code(s, i) == u'-')) ascii.append(char(code(s, i++)));
        if (digitsAt() == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    bool ok = false;
    double v = QByteArrayView(ascii.constData(), ascii.size()).toDouble(&ok);
    // A failed conversion or an overflow such as "1e400" gives no number instead of an infinity.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}
}  // namespace

std::optional<QDate> LeggiData(const QString& s) { return data(leggiData(QStringView(s))); }
std::optional<QDate> LeggiDataCampo(QByteArrayView win1252) { return data(leggiData(win1252)); }

// Stops at the parts, so no QDate is built. The parts have passed the same validity check as in
// LeggiData.
std::optional<MeseAnnoLetto> LeggiMeseAnnoCampo(QByteArrayView win1252) {
    const std::optional<Parti> p = leggiData(win1252);
    if (!p) return std::nullopt;
    return MeseAnnoLetto{p->mese, p->anno};
}

bool DataValida(const QString& s) { return LeggiData(s).has_value(); }

QString FormatoData(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// p is 10^d, built by repeated multiplication, and d of 0 or below leaves p at 1. The half is
// added to the magnitude and truncated in long double, so 2.5 with d 0 gives 3 and -2.5 gives -3.
double ArrotondaDecimali(double x, int32_t d) {
    double p = 1;
    if (d == 1)
        p = 10;
    else
        for (int32_t i = 0; i < d; ++i) p *= 10;
    long double y = static_cast<long double>(std::fabs(x)) * p + 0.5L;
    long double r = std::trunc(y);
    double result = static_cast<double>(r / p);
    return x < 0 ? -result : result;
}

// Codes 0..32 at both ends are dropped before parsing, so " 1,5\t" reads as 1.5.
std::optional<double> LeggiNumero(const QString& text) { return leggiNumero(TrimView(text)); }
std::optional<double> LeggiNumeroCampo(QByteArrayView win1252) { return leggiNumero(TrimView(win1252)); }

std::optional<ImportoEsatto> LeggiImportoEsattoCampo(QByteArrayView win1252) {
    const QByteArrayView testo = TrimView(win1252);
    if (const std::optional<Semplice> n = numeroSemplice(testo)) {
        ImportoEsatto v = n->cifre;
        // Simple numbers are scaled exactly: "12,5" is cifre 125 with one decimal, multiplied by
        // 10 fourteen times to give 125 × 10^14 units of 10^-15.
        for (int d = n->decimali; d < 15; ++d) v *= 10;
        return n->meno ? -v : v;
    }
    const std::optional<double> v = leggiNumero(testo);
    // Other forms go through the double, and any magnitude from 10^15 up is refused before
    // scaling.
    if (!v || !(std::fabs(*v) < 1e15)) return std::nullopt;
    return ImportoEsatto(std::roundl(static_cast<long double>(*v) * 1e15L));
}

QString FormatoNumero(double x) {
    if (!std::isfinite(x)) return QStringLiteral("0");
    double a = std::fabs(x);
    // intDigits counts the digits before the point. For 1234.5 it is 4, so 11 decimals are printed
    // as "1234.50000000000", which the stripping below turns into "1234,5". Values under 1 get 15
    // places.
    int intDigits = a < 1 ? 0 : int(std::floor(std::log10(a))) + 1;
    int decimals = std::max(0, 15 - intDigits);
    QString t = QString::number(x, 'f', decimals);
    // Zeros are stripped only when a point was printed. From 10^15 up no decimals are printed, and
    // a number like "1000" must keep its zeros.
    if (t.contains(u'.')) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
    }
    // A tiny negative value prints as "-0.000…" and strips down to "-0", which is shown as "0".
    if (t == u"-0") t = QStringLiteral("0");
    t.replace(u'.', u',');
    return t;
}

QString CompletaDecimali(const QString& s) {
    qsizetype comma = s.indexOf(u',');
    // "12" gives "12,00" and "12,5" gives "12,50"; two or more decimals stay as they are.
    if (comma < 0) return s + QStringLiteral(",00");
    if (s.size() - comma - 1 == 1) return s + u'0';
    return s;
}

// Blank text gives the caller's default and unreadable text gives "0,00". Otherwise the value is
// rounded to four decimals, so " 3,14159" becomes "3,1416" and "7" becomes "7,00".
QString ImportoNormalizzato(const QString& text, const QString& blankDefault) {
    if (Trim(text).isEmpty()) return blankDefault;
    auto v = LeggiNumero(text);
    if (!v) return QStringLiteral("0,00");
    return CompletaDecimali(FormatoNumero(ArrotondaDecimali(*v, 4)));
}

// Rounds half away from zero to a whole number, so "2,5" gives "3". Blank or unreadable text gives
// def.
QString InteroNormalizzato(const QString& text, const QString& def) {
    if (Trim(text).isEmpty()) return def;
    auto v = LeggiNumero(text);
    if (!v) return def;
    return FormatoNumero(ArrotondaDecimali(*v, 0));
}

namespace {
// Each number is zero-padded to two digits, so 7 becomes "07".
QStringList twoDigits(int from, int to) {
    QStringList l;
    for (int i = from; i <= to; ++i) l << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return l;
}
}  // namespace

// Each list is built on the first call only, and every later call returns the same object.
const QStringList& ListaGiorni() {
    static const QStringList l = twoDigits(1, 31);
    return l;
}
const QStringList& ListaMesi() {
    static const QStringList l = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                  "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    return l;
}
const QStringList& ListaOre() {
    static const QStringList l = twoDigits(0, 23);
    return l;
}
const QStringList& ListaMinuti() {
    static const QStringList l = twoDigits(0, 59);
    return l;
}

const QStringList& ListaProvince() {
    static const QStringList l = QStringLiteral(
        "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC FE "
        "FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA NO NU OG OR OT PA PC PD "
        "PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA "
        "VB VC VE VI VR VT VV").split(u' ');
    return l;
}

QString AvvisoScrittura(const QString& primaRiga) {
    return primaRiga + ACapo() +
           QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
                          "programma.");
}

// passo is 10^11 units, and adding half of it before the integer division rounds the magnitude
// half away from zero. For example, 1234550000000000 units (1.23455) becomes 12346
// ten-thousandths, that is 1.2346. The sign is put back afterwards.
double ImportoArrotondato4(ImportoEsatto importo) {
    constexpr ImportoEsatto passo = 100'000'000'000;   // a ten-thousandth in parts of 10^-15
    const ImportoEsatto modulo = importo < 0 ? -importo : importo;
    const double v = double(static_cast<long double>((modulo + passo / 2) / passo) / 10000.0L);
    return importo < 0 ? -v : v;
}
