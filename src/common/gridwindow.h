#pragma once
// What every grid window shares: the grid of one row per record with its "N." column, the ten
// empty design rows that stay while the file holds no record, the commands (export, help, exit)
// with their hints, and the export of the grid through EsportaExcel. A window declares its column
// table and what it reads; its grid, its export and its commands come from here.
#include "common/archive.h"
#include "common/export.h"
#include "common/ordinagriglia.h"
#include "core/gridrow.h"
#include "core/recordfile.h"
#include "core/recordscan.h"
#include "platform/form.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class StringGrid;

// The columns of a grid after "N.": its name, header and width on screen, whether the operator may
// edit its cells (an edit changes the grid and the next export, never the archive), and the header
// and width of its export.
struct GridColumnSpec {
    QString name;
    QString header;
    int width;
    bool editable;
    QString exportHeader;
    int exportWidth;
};

// The panel of the daily and monthly summaries, laid over the grid and the commands until a fill
// finds records: the month (and the day) to show, and the year the caller writes into lblAnno.
struct SelectionPanel {
    bool withDay;
    QString apri;   // the instruction in lblApri
};

struct GridWindowSettings {
    QString caption;
    QString fileName;    // the export file, in the program folder
    QString sheetName;
    std::optional<SelectionPanel> selection = {};
};

// The look of the grid windows' own controls, added to a window's style sheet.
QString gridStyle();

class GridWindow : public Form {
    Q_OBJECT
public:
    static constexpr int designRows = 10;

    StringGrid* grdRecords;
    QToolButton* cmdEsporta;
    QToolButton* cmdGuida;
    QToolButton* cmdEsci;
    QLabel* panInfo;

    // The selection panel, only in the windows that have one (else all null).
    QWidget* panAnno = nullptr;
    QComboBox* cboGiorno = nullptr;
    QComboBox* cboSelezione = nullptr;
    QLabel* lblAnno = nullptr;
    QLabel* lblApri = nullptr;
    QPushButton* btnVisualizza = nullptr;
    QToolButton* icoEsci = nullptr;
    QToolButton* icoGuida = nullptr;

    // Fills the grid from the window's file; every show fills it anew.
    virtual void CaricaGriglia() = 0;
    void cmdEsportaClick();
    virtual void cmdGuidaClick() = 0;
    void cmdEsciClick() { Close(); }
    void btnVisualizzaClick() { CaricaGriglia(); }

    const std::vector<ExportColumn>& exportColumns() const { return exportColumns_; }
    // The grid column of that name ("colNum" is 0); -1 for no such column.
    int column(const QString& name) const { return int(columnNames_.indexOf(name)); }

protected:
    GridWindow(QWidget* owner, const QString& name, GridWindowSettings settings,
               const std::vector<GridColumnSpec>& columns);
    // A window with the selection panel starts from January (and day 01); the others fill at once.
    void FormShow() override;

    // The rows of the records read; the design rows stay when the file held none.
    void showRows(GridRows rows);
    // The grid's rows taken away, emptied, with their memory for the rows written next.
    GridRows takeRows();
    // A fill found records: the selection panel goes, for good.
    void filled();

    // The chosen month, "gennaio".."dicembre", and day, "01".."31", by the items' positions.
    QString chosenMonth() const;
    QString chosenDay() const;

private:
    void makeSelectionPanel(const SelectionPanel& selection);

    GridWindowSettings settings_;
    QStringList columnNames_{QStringLiteral("colNum")};
    std::vector<ExportColumn> exportColumns_;
};

// Where a text field lies in its record, so that its bytes are found with no call through the
// field's type.
struct FieldPlace {
    quint32 offset;
    quint16 width;
    bool lengthPrefixed;   // ShortStr, else ZStr
    QByteArrayView bytesIn(const char* record) const {
        return lengthPrefixed ? lengthPrefixedBytes(record + offset, width) : zeroTerminatedBytes(record + offset, width);
    }
};

// The cell a column shows for a record: any text made from the record or, made by cellOf,
// cellJoining and cellWritten, Windows-1252 bytes of the record written into the row as UTF-8
// with no string between.
template <class Rec>
class GridCell {
public:
    template <class F, std::enable_if_t<std::is_invocable_r_v<QString, const F&, const Rec&>, int> = 0>
    GridCell(F text) : text_(std::move(text)) {}

    // Where the one trimmed field of the cell lies; nothing for a cell made otherwise.
    const std::optional<FieldPlace>& place() const { return field_; }
    void addTo(GridRowWriter& row, const Rec& r) const {
        if (field_)
            row.addWin1252Trimmed(field_->bytesIn(reinterpret_cast<const char*>(&r)));
        else if (write_)
            write_(row, r);
        else
            row.add(text_(r));
    }

    template <int N>
    static GridCell ofField(ShortStr<N> Rec::*member) {
        return placed({offsetOf(member), quint16(N), true});
    }
    template <int W>
    static GridCell ofField(ZStr<W> Rec::*member) {
        return placed({offsetOf(member), quint16(W), false});
    }
    static GridCell written(std::function<void(GridRowWriter&, const Rec&)> write) {
        GridCell c;
        c.write_ = std::move(write);
        return c;
    }

private:
    GridCell() = default;
    static GridCell placed(FieldPlace place) {
        GridCell c;
        c.field_ = place;
        return c;
    }
    template <class Field>
    static quint32 offsetOf(Field Rec::*member) {
        const Rec probe{};
        return quint32(reinterpret_cast<const char*>(&(probe.*member)) - reinterpret_cast<const char*>(&probe));
    }

    std::optional<FieldPlace> field_;                                 // one trimmed field
    std::function<void(GridRowWriter&, const Rec&)> write_;           // written from the record's bytes
    std::function<QString(const Rec&)> text_;
};

// A column of a record's grid: as GridColumnSpec, with the cell it shows for a record.
template <class Rec>
struct GridColumn {
    QString name;
    QString header;
    int width;
    GridCell<Rec> cell;
    bool editable;
    QString exportHeader;
    int exportWidth;
};

// The trimmed text of a record field, the cell of most columns.
template <class Rec, int N>
GridCell<Rec> cellOf(ShortStr<N> Rec::*field) {
    return GridCell<Rec>::ofField(field);
}
template <class Rec, int W>
GridCell<Rec> cellOf(ZStr<W> Rec::*field) {
    return GridCell<Rec>::ofField(field);
}
// The trimmed texts of several fields joined by a blank, as one cell ("47121 Forlì FC").
template <class Rec, class... Fields>
GridCell<Rec> cellJoining(Fields Rec::*... fields) {
    return GridCell<Rec>::written(
        [fields...](GridRowWriter& row, const Rec& r) { row.addWin1252Joined({(r.*fields).bytes()...}); });
}
// A cell the window writes from the record's bytes through the writer's add calls, one cell.
template <class Rec>
GridCell<Rec> cellWritten(std::function<void(GridRowWriter&, const Rec&)> write) {
    return GridCell<Rec>::written(std::move(write));
}

template <class Rec>
class GridWindowOf : public GridWindow {
protected:
    GridWindowOf(QWidget* owner, const QString& name, GridWindowSettings settings, std::vector<GridColumn<Rec>> columns)
        : GridWindow(owner, name, std::move(settings), specs(columns)), columns_(std::move(columns)) {
        for (size_t c = 0; c < columns_.size(); ++c) {
            const std::optional<FieldPlace>& field = columns_[c].cell.place();
            sources_.push_back(field ? CellSource{*field, -1} : CellSource{{}, int(c)});
        }
    }

    // Reads the file in order and shows a row for every record kept, "N." counting the rows added
    // (the record number when every record is kept); given a column, the rows come in its order
    // (OrdinaGriglia's). A file that holds no record leaves the design rows. True when the file
    // held records; a file that cannot be read shows the archive error notice, and the grid keeps
    // the rows read up to the failure, in file order. A large file is read in parts at once:
    // `keep` and the cells are called on several threads, and read nothing but the record.
    bool fill(const QString& path, const std::function<bool(const Rec&)>& keep = {}, int orderColumn = -1) {
        // A part after the first numbers the rows it keeps from one, with room before each number
        // to be numbered on in place once the rows before it are known.
        struct Part {
            GridRows rows;
            std::optional<OrdineRighe> order;
            int numberRoom = 0;
        };
        std::vector<Part> parts;
        qint64 count = 0;
        RecordScanResult read;
        try {
            RecordFile<Rec> f(path);
            count = f.count();
            if (count > 0) {
                parts.resize(size_t(recordScanParts(count, int(sizeof(Rec)))));
                // The old rows go before the new ones are made, and the new ones are written over
                // their memory, shared among the parts, so that a refill needs no more memory
                // than the first fill.
                parts[0].rows = takeRows();
                const size_t share = parts[0].rows.blockBytes() / parts.size();
                for (size_t p = parts.size() - 1; p > 0; --p) parts[p].rows = parts[0].rows.takeBlocks(share);
                for (size_t p = 0; p < parts.size(); ++p) {
                    const qint64 records = recordScanPartStart(count, p + 1, parts.size()) -
                                           recordScanPartStart(count, p, parts.size());
                    parts[p].rows.reserve(size_t(records));
                    if (orderColumn >= 0) parts[p].order.emplace(orderColumn, size_t(records));
                    if (keep && p > 0) parts[p].numberRoom = int(QByteArray::number(count).size());
                }
            }
            read = scanRecordsInParts(f, count, std::span<Part>(parts), [&](Part& part, const Rec& r, qint64 index) {
                if (keep && !keep(r)) return;
                GridRows& rows = part.rows;
                if (part.numberRoom > 0)
                    rows.addNumberWithRoom(qint64(rows.size()) + 1, part.numberRoom);
                else
                    rows.addNumber(keep ? qint64(rows.size()) + 1 : index + 1);
                const char* bytes = reinterpret_cast<const char*>(&r);
                for (const CellSource& c : sources_) {
                    if (c.column >= 0)
                        columns_[size_t(c.column)].cell.addTo(rows, r);
                    else
                        rows.addWin1252Trimmed(c.field.bytesIn(bytes));
                }
                rows.endRow();
                if (part.order) part.order->add(rows.row(rows.size() - 1));
            });
            if (!read.failed) f.close();
        } catch (const FileError&) {
            read.failed = true;
        }
        // The parts in file order, each numbered on from the rows before it; a part's rows are
        // kept up to a failure, and none after it.
        GridRows rows;
        std::optional<OrdineRighe> order;
        for (size_t p = 0; p < read.partsRead; ++p) {
            Part& part = parts[p];
            part.rows.releaseSpare();
            const int before = rows.size();
            if (p == 0) {
                rows = std::move(part.rows);
                order = std::move(part.order);
            } else {
                rows.append(std::move(part.rows), keep ? before : 0);
                if (order) order->append(*part.order, before);
            }
        }
        parts.clear();
        if (read.failed) {
            if (rows.size() > 0) showRows(std::move(rows));
            ui::error(ArchiveAccessError());
            return false;
        }
        if (count == 0) return false;
        if (order) order->apply(rows);
        showRows(std::move(rows));
        filled();
        return true;
    }

private:
    static std::vector<GridColumnSpec> specs(const std::vector<GridColumn<Rec>>& columns) {
        std::vector<GridColumnSpec> l;
        for (const GridColumn<Rec>& c : columns)
            l.push_back({c.name, c.header, c.width, c.editable, c.exportHeader, c.exportWidth});
        return l;
    }
    // Where each cell comes from, side by side for the loop over the records: the column's one
    // field, read where it lies, or (column set) the column's own cell.
    struct CellSource {
        FieldPlace field;
        int column;
    };
    std::vector<GridColumn<Rec>> columns_;
    std::vector<CellSource> sources_;
};
