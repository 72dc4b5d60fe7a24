#pragma once
// The program's loadable modules, beside the program: each links a large part of Qt that only some
// windows need, so the program loads it at its first use instead of at start-up.
#include <QFunctionPointer>
#include <QString>

// The entry point of the module (a name without "lib" and suffix), the module loaded and kept
// for the rest of the run; null when the module or its entry point cannot be found.
QFunctionPointer moduleEntry(const QString& module, const char* entry);
