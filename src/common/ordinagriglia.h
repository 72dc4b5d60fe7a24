#pragma once
#include "core/gridrow.h"
#include "core/pagearray.h"

class StringGrid;

// Reorders the grid's rows, each moved whole ("N." included), by the text of one column, in the
// collation of the operator's locale without regard to case. Rows of equal text keep no
// particular order among themselves.
void OrdinaGriglia(StringGrid& grid, int column);

// The order OrdinaGriglia gives, gathered while the rows are written: each row's code is read
// once, while the row is still at hand, and the rows are put in order before the grid shows them.
class OrdineRighe {
public:
    // Room is made for as many rows as given.
    explicit OrdineRighe(int column, size_t rows = 0) : column_(column) { keys_.reserve(rows); }
    // The row written next. Codes made of digits only and all of one length compare as the
    // collation orders them, so they need no sort key: those of up to nine digits are kept as
    // their number above the row's place.
    void add(GridRowView row) {
        if (!digits_) return;
        const QByteArrayView code = row.cellUtf8(column_);
        if (length_ < 0) length_ = code.size();
        quint64 number = 0;
        for (const char c : code) {
            if (c < '0' || c > '9') {
                digits_ = false;
                return;
            }
            number = number * 10 + quint64(c - '0');
        }
        if (code.size() != length_) digits_ = false;
        if (digits_ && length_ <= 9) keys_.push_back(number << 32 | quint64(keys_.size()));
    }
    // The order gathered apart over the rows written after these (a part of a file read on
    // another thread), their places counted on from `rowsBefore`, the rows added so far.
    void append(const OrdineRighe& part, int rowsBefore);
    // The order of the rows added: the row to stand at r is the one that stood at order[r].
    PageArray<int> order(const GridRows& rows);
    // The rows added, put in that order.
    void apply(GridRows& rows);

private:
    int column_;
    qsizetype length_ = -1;   // of the codes read so far
    bool digits_ = true;      // every code read so far is of digits only, all of one length
    PageArray<quint64> keys_;   // a code of up to nine digits above its row's place
};
