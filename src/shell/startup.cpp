#include "shell/startup.h"

#include "core/folder.h"
#include "core/records.h"
#include "shell/helpdocument.h"
#include "shell/password.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

namespace {
const QString firstAccessOption = QStringLiteral("--write-first-access-password");
const QString helpDocumentOption = QStringLiteral("--write-help-document");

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

namespace {
// The toolkit's own dialogs and menus (print dialog, file dialogs, the edits' context menu)
// speak Italian like the program's windows.
void loadItalianTranslations() {
    auto* translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
}  // namespace

// No display name: Qt would append it to every caption, and each window's caption is its own.
void prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("Quorvale"));
    QApplication::setOrganizationName(QStringLiteral("Quorvale"));
    // Dates read and written as dd/mm/yyyy and numbers with the decimal comma, in every window.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    loadItalianTranslations();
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

bool isCommandLineRun(const QStringList& arguments) {
    return arguments.contains(firstAccessOption) || arguments.contains(helpDocumentOption);
}

int runCommandLine(const QStringList& arguments) {
    if (arguments.contains(firstAccessOption)) return firstAccessPassword();
    if (arguments.contains(helpDocumentOption)) return writeGuide();
    return -1;
}
