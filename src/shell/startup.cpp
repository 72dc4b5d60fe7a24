#include "shell/startup.h"

#include <QApplication>
#include <QLocale>

void prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("Quorvale"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvale"));
    QApplication::setOrganizationName(QStringLiteral("Quorvale"));
    // Dates read and written as dd/mm/yyyy and numbers with the decimal comma, in every window.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
}

int runCommandLine(const QStringList&) { return -1; }
