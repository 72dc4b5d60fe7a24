#pragma once
#include <QStringList>

// What every run needs before the first window: names, Italian conventions, the window style.
void prepareApplication();
// Handles the install-time options; returns the exit code, or -1 to start the program normally.
int runCommandLine(const QStringList& arguments);
