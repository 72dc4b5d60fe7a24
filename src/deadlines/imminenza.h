#pragma once
// When a deadline is imminent: its notice period has begun and its day has not passed.
#include "deadlines/scadenzarec.h"

#include <QDate>
#include <optional>

// From `avviso` days before the deadline up to the deadline itself, both days included.
bool Imminente(const QDate& scadenza, int avviso, const QDate& oggi);
// The same for a stored deadline; nothing when its date or its notice cannot be read.
std::optional<bool> ScadenzaImminente(const TScadenzaRec& r, const QDate& oggi);
// How many deadlines of the file are imminent; records that cannot be read are skipped. Throws
// FileError when the file itself cannot be read.
int ContaImminenti(const QString& file, const QDate& oggi);
