#pragma once
// Letter case folded the way every search compares texts: a letter of Windows-1252 becomes its
// small partner in the code page ("À" → "à", "Š" → "š", "Ÿ" → "ÿ"); letters without one ("ß",
// "µ", "ª") and every other character stay as they are, so a folded text still fits the code page.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

unsigned char foldWin1252(unsigned char byte);
// The same fold on a text; characters the code page lacks are kept as they are.
QString foldWin1252(QStringView text);

// A text that record fields are compared with from their Windows-1252 bytes, with no string made
// of them: equals(field) is Trim(decoded field) == text, and equalsLowered(field) is
// Trim(decoded field).toLower() == text (the fold above lowers each character of the code page as
// toLower does).
class FieldMatch {
public:
    explicit FieldMatch(const QString& text);
    bool equals(QByteArrayView field) const;
    bool equalsLowered(QByteArrayView field) const;

private:
    QByteArray bytes_;
    bool fits_;   // whether a trimmed field can equal the text at all
};
