#include "platform/modules.h"

#include <QCoreApplication>
#include <QLibrary>

QFunctionPointer moduleEntry(const QString& module, const char* entry) {
    QLibrary library(QCoreApplication::applicationDirPath() + u'/' + module);
    return library.resolve(entry);   // a loaded library stays loaded when its QLibrary goes
}
