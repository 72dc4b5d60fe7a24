#include "core/routines.h"

#include "core/clock.h"

#include <cmath>

QStringView TrimView(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 32) ++b;
    while (e > b && s[e - 1].unicode() <= 32) --e;
    return s.sliced(b, e - b);
}

QString Trim(const QString& s) {
    const QStringView kept = TrimView(s);
    return kept.size() == s.size() ? s : kept.toString();
}

QString UpperCase(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return r;
}

QString PrimiCaratteri(const QString& s, uint16_t n) { return s.left(n); }
QString UltimiCaratteri(const QString& s, uint16_t n) { return s.right(n); }

QString SottoStringa(const QString& s, uint16_t p, uint16_t n) {
    qsizetype start = p == 0 ? 0 : p - 1;   // position 0 reads as the first character
    if (start >= s.size()) return {};
    return s.mid(start, n);
}

bool SoloCifre(const QString& s) {
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

std::optional<QDate> LeggiData(const QString& s) {
    qsizetype i = 0;
    const qsizetype n = s.size();
    auto skipBlanks = [&] { while (i < n && s[i] == u' ') ++i; };
    auto number = [&](int maxDigits, int& value, int& digits) {
        value = 0;
        digits = 0;
        while (i < n && s[i] >= u'0' && s[i] <= u'9') {
            if (++digits > maxDigits) return false;
            value = value * 10 + (s[i].unicode() - u'0');
            ++i;
        }
        return digits > 0;
    };
    int day, month, year, dd, md, yd = 0;
    skipBlanks();
    if (!number(9, day, dd) || i >= n || s[i] != u'/') return std::nullopt;
    ++i;
    if (!number(9, month, md)) return std::nullopt;
    // The clock is asked only for a date that needs the current year: reading it costs a look at
    // the time zone, which would otherwise dominate every scan of a file of dates.
    if (i < n && s[i] == u'/') {
        ++i;
        if (!number(4, year, yd)) return std::nullopt;
        if (yd <= 2) {
            const int first = today().year() - 50;
            year += first - first % 100;
            if (year < first) year += 100;
        }
    } else {
        year = today().year();
    }
    skipBlanks();
    if (i != n || year < 1) return std::nullopt;
    QDate d(year, month, day);
    if (!d.isValid()) return std::nullopt;
    return d;
}

bool DataValida(const QString& s) { return LeggiData(s).has_value(); }

QString FormatoData(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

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

std::optional<double> LeggiNumero(const QString& text) {
    QString s = Trim(text);
    QByteArray ascii;
    ascii.reserve(s.size());
    qsizetype i = 0;
    const qsizetype n = s.size();
    auto digitsAt = [&] {
        qsizetype start = i;
        while (i < n && s[i] >= u'0' && s[i] <= u'9') ascii.append(char(s[i++].unicode()));
        return i - start;
    };
    if (i < n && (s[i] == u'+' || s[i] == u'-')) ascii.append(char(s[i++].unicode()));
    qsizetype mantissa = digitsAt();
    if (i < n && s[i] == u',') {
        ascii.append('.');
        ++i;
        mantissa += digitsAt();
    }
    if (mantissa == 0) return std::nullopt;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ascii.append('e');
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-')) ascii.append(char(s[i++].unicode()));
        if (digitsAt() == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    bool ok = false;
    double v = ascii.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString FormatoNumero(double x) {
    if (!std::isfinite(x)) return QStringLiteral("0");
    double a = std::fabs(x);
    int intDigits = a < 1 ? 0 : int(std::floor(std::log10(a))) + 1;
    int decimals = std::max(0, 15 - intDigits);
    QString t = QString::number(x, 'f', decimals);
    if (t.contains(u'.')) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
    }
    if (t == u"-0") t = QStringLiteral("0");
    t.replace(u'.', u',');
    return t;
}

QString CompletaDecimali(const QString& s) {
    qsizetype comma = s.indexOf(u',');
    if (comma < 0) return s + QStringLiteral(",00");
    if (s.size() - comma - 1 == 1) return s + u'0';
    return s;
}

QString ImportoNormalizzato(const QString& text, const QString& blankDefault) {
    if (Trim(text).isEmpty()) return blankDefault;
    auto v = LeggiNumero(text);
    if (!v) return QStringLiteral("0,00");
    return CompletaDecimali(FormatoNumero(ArrotondaDecimali(*v, 4)));
}

QString InteroNormalizzato(const QString& text, const QString& def) {
    if (Trim(text).isEmpty()) return def;
    auto v = LeggiNumero(text);
    if (!v) return def;
    return FormatoNumero(ArrotondaDecimali(*v, 0));
}

namespace {
QStringList twoDigits(int from, int to) {
    QStringList l;
    for (int i = from; i <= to; ++i) l << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return l;
}
}  // namespace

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
