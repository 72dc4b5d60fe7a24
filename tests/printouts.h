#pragma once
// Prints that fail the way a printer that cannot be opened makes them fail.
#include "platform/dialogs.h"

#include <QDir>
#include <QFileInfo>

// The next prints made under a script cannot be written. It takes a printout name of its own,
// which ui::printouts() lists until a script is installed again.
inline void failNextPrintouts(int count = 1) {
    // Printouts are numbered in one folder: a folder where the next ones go keeps them from being written.
    const QFileInfo taken(ui::nextPrintoutPath());
    const QString stem = taken.completeBaseName().section(u'-', 0, -2) + u'-';
    const int n = taken.completeBaseName().section(u'-', -1).toInt();
    for (int k = 1; k <= count; ++k) QDir(taken.path()).mkdir(stem + QString::number(n + k) + QStringLiteral(".pdf"));
}
