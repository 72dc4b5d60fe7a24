#pragma once
#include <QString>

// Writes the printable guide "Guida.pdf" from the whole-program help text (A4, one heading per section).
// Returns false when the file cannot be written.
bool writeHelpDocument(const QString& path);
