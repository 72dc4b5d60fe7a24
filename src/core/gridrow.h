#pragma once
// A row of grid cells kept compactly: the cells' UTF-8 texts one after the other, after the offset
// where each one ends. The rows built together share large blocks, so a grid of a hundred thousand
// rows costs a few dozen allocations instead of one per row (or a string per cell); a cell is
// decoded only when it is shown, compared or exported.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <vector>

class GridRow {
public:
    GridRow() = default;
    explicit GridRow(const QStringList& cells);

    int size() const;
    // The cell's UTF-8 bytes; empty past the last cell.
    QByteArrayView cellUtf8(int col) const;
    QString cell(int col) const { return QString::fromUtf8(cellUtf8(col)); }
    QStringList cells() const;
    // The same row with one cell replaced (cells missing before it are added empty).
    GridRow with(int col, QStringView text) const;

    // Builds rows cell by cell with no list in between; its buffers are reused from row to row and
    // the rows it makes are packed into blocks that grow up to a megabyte each.
    class Builder {
    public:
        void add(QStringView text);
        // A Windows-1252 text without the blanks and control characters at its ends, as Trim
        // leaves the decoded text.
        void addWin1252Trimmed(QByteArrayView bytes);
        // Several such texts, each trimmed so, joined by one blank into one cell.
        void addWin1252Joined(std::initializer_list<QByteArrayView> parts);
        void addNumber(qint64 n);
        GridRow take();

    private:
        void appendWin1252Trimmed(QByteArrayView bytes);
        void endCell() { ends_.push_back(quint32(text_.size())); }
        char* reserve(size_t bytes);

        std::vector<quint32> ends_;
        QByteArray text_;
        std::shared_ptr<char[]> block_;
        size_t blockSize_ = 0;
        size_t used_ = 0;
    };

private:
    explicit GridRow(std::shared_ptr<const char> bytes) : bytes_(std::move(bytes)) {}

    // Into the block the row was packed in, which it keeps alive: the cell count, the end of each
    // cell (quint32 each), then the texts.
    std::shared_ptr<const char> bytes_;
};
