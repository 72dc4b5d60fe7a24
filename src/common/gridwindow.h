#pragma once
// What every grid window shares: the grid of one row per record with its "N." column, the ten
// empty design rows that stay while the file holds no record, the commands (export, help, exit)
// with their hints, and the export of the grid through EsportaExcel. A window declares its column
// table and what it reads; its grid, its export and its commands come from here.
#include "common/archive.h"
#include "common/export.h"
#include "core/gridblocks.h"
#include "core/gridrow.h"
#include "core/recordfile.h"
#include "platform/form.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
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
    void showRows(std::vector<GridRow> rows);
    // An empty grid, its rows freed.
    void dropRows();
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

// The cell a column shows for a record: any text made from the record or, made by cellOf and
// cellJoining, the trimmed text of fields, copied from the record's bytes into the row with no
// string between.
template <class Rec>
class GridCell {
public:
    template <class F, std::enable_if_t<std::is_invocable_r_v<QString, const F&, const Rec&>, int> = 0>
    GridCell(F text) : text_(std::move(text)) {}

    QString operator()(const Rec& r) const { return text_(r); }
    void addTo(GridRow::Builder& row, const Rec& r) const {
        if (fields_)
            fields_(row, r);
        else
            row.add(text_(r));
    }

    template <class... Fields>
    static GridCell ofFields(Fields Rec::*... members) {
        GridCell c([members...](const Rec& r) {
            return QStringList{Trim((r.*members).text())...}.join(u' ');
        });
        if constexpr (sizeof...(members) == 1)
            c.fields_ = [members...](GridRow::Builder& row, const Rec& r) { row.addWin1252Trimmed((r.*members).bytes()...); };
        else
            c.fields_ = [members...](GridRow::Builder& row, const Rec& r) { row.addWin1252Joined({(r.*members).bytes()...}); };
        return c;
    }

private:
    std::function<QString(const Rec&)> text_;
    std::function<void(GridRow::Builder&, const Rec&)> fields_;   // from the fields' Windows-1252 bytes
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
    return GridCell<Rec>::ofFields(field);
}
template <class Rec, int W>
GridCell<Rec> cellOf(ZStr<W> Rec::*field) {
    return GridCell<Rec>::ofFields(field);
}
// The trimmed texts of several fields joined by a blank, as one cell ("47121 Forlì FC").
template <class Rec, class... Fields>
GridCell<Rec> cellJoining(Fields Rec::*... fields) {
    return GridCell<Rec>::ofFields(fields...);
}

template <class Rec>
class GridWindowOf : public GridWindow {
protected:
    GridWindowOf(QWidget* owner, const QString& name, GridWindowSettings settings, std::vector<GridColumn<Rec>> columns)
        : GridWindow(owner, name, std::move(settings), specs(columns)), columns_(std::move(columns)) {}

    // Reads the file in order and shows a row for every record kept, "N." counting the rows added
    // (the record number when every record is kept). A file that holds no record leaves the design
    // rows. True when the file held records; a file that cannot be read shows the archive error
    // notice, and the grid keeps the rows read up to the failure.
    bool fill(const QString& path, const std::function<bool(const Rec&)>& keep = {}) {
        const GridBlockReuse reuse;   // the old rows' blocks, freed below, take the new rows
        std::vector<GridRow> rows;
        GridRow::Builder row;
        qint64 count = 0;
        try {
            RecordFile<Rec> f(path);
            count = f.count();
            if (count > 0) {
                // The old rows go before the new ones are made, so that a refill needs no more
                // memory than the first fill and writes into the blocks the old rows held.
                dropRows();
                if (!keep) rows.reserve(size_t(count));
            }
            for (qint64 i = 0; i < count; ++i) {
                const Rec& r = f.view(i);
                if (!keep || keep(r)) rows.push_back(rowOf(row, r, rows.size() + 1));
            }
            f.close();
        } catch (const FileError&) {
            if (!rows.empty()) showRows(std::move(rows));
            ui::error(ArchiveAccessError());
            return false;
        }
        if (count == 0) return false;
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
    // Cell by cell into one compact row, with no list of strings in between.
    GridRow rowOf(GridRow::Builder& row, const Rec& r, size_t number) const {
        row.addNumber(qint64(number));
        for (const GridColumn<Rec>& c : columns_) c.cell.addTo(row, r);
        return row.take();
    }

    std::vector<GridColumn<Rec>> columns_;
};
