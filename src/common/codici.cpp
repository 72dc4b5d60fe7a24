#include "common/codici.h"

#include "core/routines.h"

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
    if (c > u'9' && c < u'A') return 0;
    int index;
    if (c >= u'0' && c <= u'9')
        index = c.unicode() - u'0';
    else if (c >= u'A' && c <= u'Z')
        index = c.unicode() - u'A';
    else
        return std::nullopt;
    return position % 2 == 1 ? oddLetterValues[size_t(index)] : index;
}

// Doubling a digit and adding the two decimal digits of the product.
int doubledDigitSum(int digit) {
    int d = digit * 2;
    return d / 10 + d % 10;
}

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
        sum += p % 2 == 1 ? digit : doubledDigitSum(digit);
    }
    return v[10].unicode() - u'0' == (10 - sum % 10) % 10;
}

QString vatOfficeName(const QString& code) {
    for (const auto& [c, name] : offices())
        if (code == QLatin1String(c)) return QString::fromUtf8(name);
    return {};
}
