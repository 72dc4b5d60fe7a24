#pragma once
// Windows-1252, the code page of every record and settings file: one byte per character.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The byte of one character; "?" for a character the code page lacks.
char win1252Byte(char32_t c);
// True when the code page holds every character of the text.
bool fitsWin1252(QStringView text);
// Characters the code page lacks become "?".
QByteArray toWin1252(const QString& text);
QString fromWin1252(const char* bytes, qsizetype length);
inline QString fromWin1252(const QByteArray& bytes) { return fromWin1252(bytes.constData(), bytes.size()); }

// Writes the UTF-8 of Windows-1252 bytes at `to`, which has room for three bytes per byte and one
// more; returns where the writing ended (each byte takes one to three, but is copied four at a time).
char* win1252ToUtf8(QByteArrayView win1252, char* to);
