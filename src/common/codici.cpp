/*
 * Checks the control characters of Italian tax codes and VAT numbers, of payment card numbers and
 * of IBANs, and looks up VAT office names. positionValue feeds the tax code sum, and
 * doubledDigitSum is shared by the VAT number check and the Luhn check. For cards, cifreCarta
 * keeps the digits, luhnValido tests them and serieMasterCard2 picks out the 2221..2720 range. For
 * IBANs, LettereInCifre turns letters into digits and ResiduoIban takes the remainder in chunks.
 * The only state is the office table, built on first use.
 */
#include "common/codici.h"

#include "core/routines.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {
// Odd-position values by table index: "0".."9" share the first ten with "A".."J". At even
// positions a character is worth its index; the seven characters between "9" and "A" are worth 0.
constexpr std::array<int, 26> oddLetterValues = {1,  0,  5,  7,  9,  13, 15, 17, 19, 21, 2,  4,  18,
                                                 20, 11, 3,  6,  8,  12, 14, 16, 10, 22, 25, 24, 23};

// The value of a character at a one-based position, or nothing when the tables have none.
std::optional<int> positionValue(QChar c, int position) {
    // Tested first, so that ":" through "@" count 0 instead of falling through to "no value".
    // Lower-case letters have no value and make the code invalid.
    if (c > u'9' && c < u'A') return 0;
    int index;
    if (c >= u'0' && c <= u'9')
        index = c.unicode() - u'0';
    else if (c >= u'A' && c <= u'Z')
        index = c.unicode() - u'A';
    else
        return std::nullopt;
    // Positions are one-based, so positions 1, 3, …, 15 use the table and even ones the index: "B"
    // at position 2 is worth 1.
    return position % 2 == 1 ? oddLetterValues[size_t(index)] : index;
}

// Doubling a digit and adding the two decimal digits of the product.
int doubledDigitSum(int digit) {
    // 7 doubles to 14, worth 1 + 4 = 5; 4 doubles to 8, worth 8. The largest result is 9, from 9
    // giving 18.
    int d = digit * 2;
    return d / 10 + d % 10;
}

// Searched in order by vatOfficeName, so when two entries shared a code, the earlier one would
// win.
const std::array<std::pair<const char*, const char*>, 104>& offices() {
    static const std::array<std::pair<const char*, const char*>, 104> table = {{
        {"001", "Torino"},          {"002", "Vercelli"},          {"003", "Novara"},
        {"004", "Cuneo"},           {"005", "Asti"},              {"006", "Alessandria"},
        {"007", "Aosta"},           {"008", "Imperia"},           {"009", "Savona"},
        {"010", "Genova 1"},        {"011", "La Spezia"},         {"012", "Varese"},
        {"013", "Como"},            {"014", "Sondrio"},           {"015", "Milano 1"},
        {"016", "Bergamo"},         {"017", "Brescia 1"},         {"018", "Pavia"},
        {"019", "Cremona"},         {"020", "Mantova"},           {"021", "Bolzano"},
        {"022", "Trento"},          {"023", "Verona"},            {"024", "Vicenza"},
        {"025", "Belluno"},         {"026", "Treviso"},           {"027", "Venezia"},
        {"028", "Padova"},          {"029", "Rovigo"},            {"030", "Udine"},
        {"031", "Gorizia"},         {"032", "Trieste"},           {"033", "Piacenza"},
        {"034", "Parma"},           {"035", "Reggio Emilia"},     {"036", "Modena"},
        {"037", "Bologna 1"},       {"038", "Ferrara"},           {"039", "Ravenna"},
        {"040", "Forlì"},           {"041", "Pesaro"},            {"042", "Ancona"},
        {"043", "Macerata"},        {"044", "Ascoli Piceno"},     {"045", "Massa Carrara"},
        {"046", "Lucca"},           {"047", "Pistoia"},           {"048", "Firenze 1"},
        {"049", "Livorno"},         {"050", "Pisa"},              {"051", "Arezzo"},
        {"052", "Siena"},           {"053", "Grosseto"},          {"054", "Perugia"},
        {"055", "Terni"},           {"056", "Viterbo"},           {"057", "Rieti"},
        {"058", "Roma 1"},          {"059", "Latina"},            {"060", "Frosinone"},
        {"061", "Caserta"},         {"062", "Benevento"},         {"063", "Napoli 1"},
        {"064", "Avellino"},        {"065", "Salerno"},           {"066", "Aquila"},
        {"067", "Teramo"},          {"068", "Pescara"},           {"069", "Chieti"},
        {"070", "Campobasso"},      {"071", "Foggia"},            {"072", "Bari"},
        {"073", "Taranto"},         {"074", "Brindisi"},          {"075", "Lecce"},
        {"076", "Potenza"},         {"077", "Matera"},            {"078", "Cosenza"},
        {"079", "Catanzaro"},       {"080", "Reggio Calabria"},   {"081", "Trapani"},
        {"082", "Palermo"},         {"083", "Messina"},           {"084", "Agrigento"},
        {"085", "Caltanissetta"},   {"086", "Enna"},              {"087", "Catania"},
        {"088", "Ragusa"},          {"089", "Siracusa"},          {"090", "Sassari"},
        {"091", "Nuoro"},           {"092", "Cagliari"},          {"093", "Pordenone"},
        {"094", "Isernia"},         {"095", "Oristano"},          {"096", "Monza (Milano 2)"},
        {"097", "Prato (Firenze 2)"}, {"098", "Brescia 2"},       {"099", "Chiavari (Genova 2)"},
        {"100", "Roma 2"},          {"101", "Bologna 2"},         {"102", "Napoli 2"},
        {"120", "Bologna 2"},       {"121", "Napoli 2"},
    }};
    return table;
}
}  // namespace

bool CodiceFiscaleValido(const QString& codice) {
    // The check character is the letter at sum modulo 26 from "A": a sum of 27 gives 1, so "B". A
    // lower-case 16th character never matches.
    if (codice.size() != 16) return false;
    int sum = 0;
    for (int p = 1; p <= 15; ++p) {
        std::optional<int> v = positionValue(codice[p - 1], p);
        if (!v) return false;
        sum += *v;
    }
    return codice[15] == QChar(u'A' + sum % 26);
}

bool PartitaIvaValida(const QString& v) {
    if (v.size() != 11 || !SoloCifre(v)) return false;
    int sum = 0;
    for (int p = 1; p <= 10; ++p) {
        int digit = v[p - 1].unicode() - u'0';
        // Odd positions add the digit as it is, even ones its doubled digit sum.
        sum += p % 2 == 1 ? digit : doubledDigitSum(digit);
    }
    // The check digit is what brings the sum to a multiple of 10: 43 needs 7, and 40 needs 0
    // because of the outer modulo.
    return v[10].unicode() - u'0' == (10 - sum % 10) % 10;
}

QString vatOfficeName(const QString& code) {
    // Codes are compared as Latin-1 text. Names are decoded as UTF-8, which the accented name in
    // the table needs.
    for (const auto& [c, name] : offices())
        if (code == QLatin1String(c)) return QString::fromUtf8(name);
    return {};
}

namespace {
// The digits among the first 20 characters, in order.
QString cifreCarta(const QString& numero) {
    QString d;
    // The cut at 20 characters comes before blanks are dropped, so in a number written with
    // spaces, digits after the twentieth character are lost.
    for (QChar c : numero.left(20))
        if (c >= u'0' && c <= u'9') d += c;
    return d;
}

bool luhnValido(const QString& d) {
    const int n = int(d.size());
    // An empty string fails here, which also keeps ControllaCarta from reading d[0] of an empty
    // string.
    if (n == 0) return false;
    int sum = 0;
    // The check digit itself is left out, and digits at an odd distance from it are doubled. For
    // "18": n = 2, and 1 is at distance 1, so it doubles to 2; (10 − 2) % 10 = 8 matches the last
    // digit.
    for (int p = 1; p < n; ++p) {
        const int digit = d[p - 1].unicode() - u'0';
        sum += (n - p) % 2 == 1 ? doubledDigitSum(digit) : digit;
    }
    return d[n - 1].unicode() - u'0' == (10 - sum % 10) % 10;
}

// The MasterCard numbers issued after the range 51..55 was no longer enough.
bool serieMasterCard2(const QString& d) {
    const int inizio = d.left(4).toInt();
    // Requiring four digits keeps a shorter string out of the range.
    return d.size() >= 4 && inizio >= 2221 && inizio <= 2720;
}

constexpr int codiceMasterCard = 3;
}  // namespace

int ControllaCarta(const QString& numero) {
    const QString d = cifreCarta(numero);
    if (!luhnValido(d)) return 0;
    // Tested before the first-digit rule: a number starting with 2 would otherwise give 0, the
    // code for an invalid number.
    if (serieMasterCard2(d)) return codiceMasterCard;
    // "4…" gives 2, "5…" gives 3 and "6…" gives 4.
    return d[0].unicode() - u'0' - 2;
}

QString LettereInCifre(const QString& testo) {
    QString t;
    // Each letter becomes two digits, so twice the length is enough.
    t.reserve(testo.size() * 2);
    for (QChar c : testo) {
        // Only "A".."Z" are converted: "A" becomes "10" and "Z" "35". Anything else is copied as
        // it is and is turned away later by comeIntero.
        if (c >= u'A' && c <= u'Z')
            t += QString::number(c.unicode() - u'A' + 10);
        else
            t += c;
    }
    return t;
}

namespace {
// The decimal digits of an accumulator read as a whole number; nothing when it holds anything else.
std::optional<qint64> comeIntero(const QString& t) {
    // Empty text or any non-digit gives nothing, which makes ResiduoIban return 0.
    if (t.isEmpty() || !SoloCifre(t)) return std::nullopt;
    return t.toLongLong();
}
}  // namespace

int ResiduoIban(const QString& iban) {
    // Upper-casing first lets lower-case letters convert. The first "IBAN" is removed wherever it
    // stands, and then the first four characters, the country and check digits, move to the end.
    QString s = UpperCase(iban);
    const qsizetype prefisso = s.indexOf(QStringLiteral("IBAN"));
    if (prefisso >= 0) s.remove(prefisso, 4);
    s = LettereInCifre(s.mid(4) + s.left(4));
    // Nine digits at a time, so the accumulator never exceeds nine digits.
    QString accumulatore;
    int resto = 0;
    qsizetype pezzo = 9;
    qsizetype pos = 0;
    // The text is taken nine digits at a time, each chunk joined after the previous remainder,
    // which has one or two digits. The chunk shrinks to fill the nine: after a remainder of 45,
    // the next chunk has 7 digits. Nine digits stay well inside qint64.
    while (pos < s.size()) {
        pezzo = std::min(pezzo, s.size());
        accumulatore += s.mid(pos, pezzo);
        const std::optional<qint64> valore = comeIntero(accumulatore);
        // A leftover character gives 0, never 1, so IbanValido rejects it.
        if (!valore) return 0;
        resto = int(*valore % 97);
        pos += pezzo;
        accumulatore = QString::number(resto);
        pezzo = 9 - accumulatore.size();
    }
    // An empty text skips the loop and gives 0.
    return resto;
}

// Works on a copy with only the spaces removed; other separators stay and make the remainder 0.
bool IbanValido(const QString& iban) { return ResiduoIban(QString(iban).remove(u' ')) == 1; }
