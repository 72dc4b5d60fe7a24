#include "shell/startup.h"

#include "common/records.h"
#include "shell/password.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>

namespace {
const QString firstAccessOption = QStringLiteral("--write-first-access-password");

// The install step: a fresh installation opens with the first-access keyword; an existing
// password file is the operator's and stays as it is.
int firstAccessPassword() {
    try {
        writeFirstAccessPassword();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvale: the password file cannot be written: %s\n", e.what());
        return 1;
    }
}
}  // namespace

void prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("Quorvale"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvale"));
    QApplication::setOrganizationName(QStringLiteral("Quorvale"));
    // Dates read and written as dd/mm/yyyy and numbers with the decimal comma, in every window.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
}

bool isCommandLineRun(const QStringList& arguments) { return arguments.contains(firstAccessOption); }

int runCommandLine(const QStringList& arguments) {
    if (arguments.contains(firstAccessOption)) return firstAccessPassword();
    return -1;
}
