#pragma once
#include <QStringList>

// What every run needs before the first window: names, Italian conventions, the window style.
void prepareApplication();
// True when the arguments ask for an install-time task, which runs without any window or display.
bool isCommandLineRun(const QStringList& arguments);
// Handles the install-time options; returns the exit code, or -1 to start the program normally.
// --write-first-access-password: writes the password file with the first-access keyword, only
// when the program folder has none.
int runCommandLine(const QStringList& arguments);
