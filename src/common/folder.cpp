/*
 * Resolves the program folder in a fixed order: a folder set with setProgramFolder, then
 * QUORVALE_FOLDER made absolute, then the executable's directory. An empty setProgramFolder
 * argument clears the choice. yearlyFile names nothing unless the year is exactly four ASCII
 * digits.
 */
#include "common/folder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& chosen() {
    static QString f;
    return f;
}
}  // namespace

QString programFolder() {
    if (!chosen().isEmpty()) return chosen();
    QString env = qEnvironmentVariable("QUORVALE_FOLDER");
    if (!env.isEmpty()) return QDir(env).absolutePath();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) { chosen() = folder.isEmpty() ? QString() : QDir(folder).absolutePath(); }

QString programFile(const QString& name) { return QDir(programFolder()).filePath(name); }

bool isFourDigitYear(const QString& year) {
    if (year.size() != 4) return false;
    for (QChar c : year)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString yearlyFile(const QString& year, const QString& extension) {
    return isFourDigitYear(year) ? programFile(year + extension) : QString();
}
