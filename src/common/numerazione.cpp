/*
 * Maps window keys to sections of the main settings file, reads and writes each section's start
 * number and year flag, and proposes the next document number from them. readNumbering and
 * writeNumbering open the settings file anew on each call.
 */
#include "common/numerazione.h"

#include "core/folder.h"
#include "core/records.h"
#include "platform/inifile.h"

#include <array>
#include <utility>

namespace {
const QString startKey = QStringLiteral("Inizio");
const QString yearKey = QStringLiteral("Indicazione Anno Solare");
}  // namespace

QString numberingSection(const QString& key) {
    static const std::array<std::pair<QString, QString>, 3> sections = {{
        {QStringLiteral("ricevute"), QStringLiteral("Numerazione Ricevute")},
        {QStringLiteral("preventivi"), QStringLiteral("Numerazione Preventivi")},
        {QStringLiteral("abbonamenti"), QStringLiteral("Numerazione Abbonamenti")},
    }};
    for (const auto& [k, section] : sections)
        if (k == key) return section;
    return {};
}

QString mainSettingsFile() { return programFile(QStringLiteral("Quorvale.ini")); }

Numerazione readNumbering(const QString& section) {
    IniFile ini(mainSettingsFile());
    return {ini.readString(section, startKey), ini.readString(section, yearKey)};
}

void writeNumbering(const QString& section, const QString& inizio, bool annoSolare) {
    IniFile ini(mainSettingsFile());
    ini.writeString(section, startKey, inizio);
    ini.writeString(section, yearKey, FlagText(annoSolare));
}

std::optional<QString> documentNumber(const Numerazione& settings, qint64 recordCount, const QDate& oggi) {
    QString start = Trim(settings.inizio);
    // A blank start counts as 1, so with no records yet the first number is 1.
    if (start.isEmpty()) start = QStringLiteral("1");
    bool ok = false;
    const qint64 first = start.toLongLong(&ok);
    if (!ok) return std::nullopt;
    // Start "100" with 5 records gives "105"; with the year flag set and oggi in 2024, "105/2024".
    QString number = QString::number(first + recordCount);
    // Only a trimmed text equal to FlagSi() adds the year; any other text leaves it off.
    if (Trim(settings.annoSolare) == FlagSi()) number += u'/' + QString::number(oggi.year()).rightJustified(4, u'0');
    return number;
}
