#pragma once
// The order of a sorted list: letters a..z compare as their capitals, every other character by
// its code, and equal lines keep the order in which they came.
#include <QByteArrayView>
#include <QtGlobal>
#include <span>
#include <vector>

// A line lying in a buffer of UTF-8 texts.
struct LineSpan {
    qsizetype start;
    qsizetype length;
};

// The places of the lines in the order a sorted list shows them.
std::vector<quint32> sortedLineOrder(const char* texts, std::span<const LineSpan> lines);

// Whether line a comes before line b by their texts alone (equal lines keep the order they came in).
bool lineBefore(QByteArrayView a, QByteArrayView b);
