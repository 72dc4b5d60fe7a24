#include "shell/startup.h"

#include "common/folder.h"
#include "shell/helpdocument.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>

void prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("Quorvale"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvale"));
    QApplication::setOrganizationName(QStringLiteral("Quorvale"));
    // Dates read and written as dd/mm/yyyy and numbers with the decimal comma, in every window.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
}

namespace {
// The install step makes the printable guide of the program folder with the installed program itself.
int writeGuide() {
    const QString path = programFile(QStringLiteral("Guida.pdf"));
    if (writeHelpDocument(path)) return 0;
    std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
    return 1;
}
}  // namespace

int runCommandLine(const QStringList& arguments) {
    if (arguments.contains(QStringLiteral("--write-help-document"))) return writeGuide();
    return -1;
}
