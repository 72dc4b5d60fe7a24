/*
 * Finds the program folder in order of precedence (a folder set in code, then QUORVALE_FOLDER,
 * then the executable's folder) and builds file paths inside it.
 */
#include "core/folder.h"

#include "core/routines.h"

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

// An empty folder clears the choice, so programFolder falls back to the environment and then the
// executable.
void setProgramFolder(const QString& folder) { chosen() = folder.isEmpty() ? QString() : QDir(folder).absolutePath(); }

QString programFile(const QString& name) { return QDir(programFolder()).filePath(name); }

bool isFourDigitYear(const QString& year) { return year.size() == 4 && SoloCifre(year); }

QString yearlyFile(const QString& year, const QString& extension) {
    return isFourDigitYear(year) ? programFile(year + extension) : QString();
}
