#pragma once
// Letter case folded the way every search compares texts: a letter of Windows-1252 becomes its
// small partner in the code page ("À" → "à", "Š" → "š", "Ÿ" → "ÿ"); letters without one ("ß",
// "µ", "ª") and every other character stay as they are, so a folded text still fits the code page.
#include <QString>

unsigned char foldWin1252(unsigned char byte);
// The same fold on a text; characters the code page lacks are kept as they are.
QString foldWin1252(QStringView text);
