#pragma once
// Numbering of subscriptions, quotes and receipts: one section of the main settings file per kind
// of document, and the number proposed for a new document.
#include <QDate>
#include <QString>
#include <optional>

// What the settings file holds for one kind of document; missing keys read as empty texts.
struct Numerazione {
    QString inizio;      // the number of the first document of a year
    QString annoSolare;  // "Sì" when the number carries the year
};

// The section of "Quorvale.ini" for a window key ("ricevute", "preventivi", "abbonamenti"),
// compared exactly; empty for any other key.
QString numberingSection(const QString& key);

QString mainSettingsFile();
Numerazione readNumbering(const QString& section);
// Throws FileError when the settings file cannot be written.
void writeNumbering(const QString& section, const QString& inizio, bool annoSolare);

// The start ("1" when blank) plus the records already in the year's file, then "/" and the year of
// `oggi` when the settings ask for it. Nothing when the start is not a whole number.
std::optional<QString> documentNumber(const Numerazione& settings, qint64 recordCount, const QDate& oggi);
