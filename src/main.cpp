#include "core/folder.h"
#include "shell/startup.h"
#include "app/windows.h"

#include <QApplication>

namespace {
QStringList argumentsOf(int argc, char* argv[]) {
    QStringList l;
    for (int i = 0; i < argc; ++i) l << QString::fromLocal8Bit(argv[i]);
    return l;
}
}  // namespace

int main(int argc, char* argv[]) {
    // Install-time tasks run where there may be no display at all: they paint offscreen.
    if (isCommandLineRun(argumentsOf(argc, argv))) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        prepareApplication();
        return runCommandLine(app.arguments());
    }
    // The interface never depends on graphics hardware: widgets paint with the raster engine and
    // anything that asks for OpenGL gets the software implementation.
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QApplication app(argc, argv);
    prepareApplication();
    createWindows();
    int rc = app.exec();
    destroyWindows();
    return rc;
}
