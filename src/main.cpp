#include "common/folder.h"
#include "shell/startup.h"
#include "shell/windows.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The interface never depends on graphics hardware: widgets paint with the raster engine and
    // anything that asks for OpenGL gets the software implementation.
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QApplication app(argc, argv);
    prepareApplication();
    if (int rc = runCommandLine(app.arguments()); rc >= 0) return rc;
    createWindows();
    int rc = app.exec();
    destroyWindows();
    return rc;
}
