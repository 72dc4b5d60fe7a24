#pragma once
// What every list window shares: fixed-width list lines, the find box that walks the list, the
// printed list report and the loading of a listed record by double click. Each line keeps the
// number of the record it came from, so a double click loads exactly that record.
#include "common/archive.h"
#include "core/recordfile.h"
#include "core/recordscan.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/report.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <QUtf8StringView>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

class QDate;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QVBoxLayout;

// The text trimmed, filled with blanks and cut to exactly n characters.
QString IncolonnaTesto(const QString& text, int n);

// A list line written piece by piece straight into UTF-8, its fields taken as the records hold them
// (Windows-1252): the line that Trim and IncolonnaTesto would build of the decoded texts, with no
// text decoded on the way. A list of a hundred thousand lines is written so at the speed of a copy.
class LineWriter {
public:
    // Writes after what `to` holds; `to` holds the line when the writer is gone.
    explicit LineWriter(QByteArray& to);
    ~LineWriter();
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    // A piece of the line as it stands.
    LineWriter& text(QUtf8StringView piece) {
        room(piece.size());
        std::memcpy(at_, piece.data(), size_t(piece.size()));
        at_ += piece.size();
        return *this;
    }
    // The field's text as Trim leaves it.
    LineWriter& trimmed(QByteArrayView win1252);
    // The field's text trimmed, then filled with blanks or cut to exactly `width` characters.
    LineWriter& column(QByteArrayView win1252, int width) { return beginColumn().trimmed(win1252).endColumn(width); }
    // What is written between the two, filled with blanks or cut to exactly `width` characters.
    LineWriter& beginColumn() {
        column_ = at_ - to_.constData();
        return *this;
    }
    LineWriter& endColumn(int width);

    // The text of the line that `write` writes, for what shows or compares a single line.
    template <class Write>
    static QString lineText(Write&& write) {
        QByteArray bytes;
        {
            LineWriter w(bytes);
            write(w);
        }
        return QString::fromUtf8(bytes);
    }

private:
    // The buffer is kept as large as it has grown, and written through a pointer: a line is a
    // handful of copies with no call into the string class.
    void room(qsizetype bytes) {
        if (end_ - at_ < bytes) grow(bytes);
    }
    void grow(qsizetype bytes);

    QByteArray& to_;
    char* at_;
    char* end_;
    qsizetype column_ = 0;
};

// The line of a record, whether `lineOf` returns it or writes it (LineWriter).
template <class Rec, class LineOf>
QString lineTextOf(const LineOf& lineOf, const Rec& r) {
    if constexpr (std::is_invocable_v<const LineOf&, LineWriter&, const Rec&>)
        return LineWriter::lineText([&](LineWriter& w) { lineOf(w, r); });
    else
        return lineOf(r);
}

// The list report "Riepilogo dati": a title, every line of the list (and extra lines), a footer.
report::Report RiepilogoDati();
// Fills the list report with the title and the lines and prints it (print dialog first).
void StampaElenco(report::Report& frxReport, const QString& title, const QStringList& lines, QWidget* parent);

// The look of the list windows' own controls, added to a window's style sheet.
QString listStyle();

struct ListWindowSettings {
    QString reportTitle;
    bool sorted = true;
    bool enterMovesToFind = true;               // the summaries leave Enter in the find box alone
    ui::Box emptyListKind = ui::Box::Plain;     // the receipt summaries show an information notice
    QString printCaption = QStringLiteral("Stampa");
    QString closeName = QStringLiteral("btnChiudi");
    QString closeCaption = QStringLiteral("Chiudi");
    int fontSize = 12;       // the lines' Courier New
    int itemWidth = 1600;    // how far the list scrolls sideways
    QStringList instructions = {
        QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere il pulsante Trova."),
        QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic su Trova."),
        doubleClickInstruction()};
    // The line that tells how to load a listed record stands out in crimson.
    static QString doubleClickInstruction() {
        return QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.");
    }
};

// What the summary windows share: lines in file order, Enter in the find box does nothing, nothing
// loaded by a double click, "Stampa riepilogo" and "Esci" (btnEsci).
ListWindowSettings summarySettings();

// The lines a list window shows, each with the number of the record it came from. The texts lie
// side by side in one UTF-8 buffer, so a list of a hundred thousand lines is a few allocations,
// and the view asks only for the lines it draws.
class ListLines : public QAbstractListModel {
public:
    struct Line {
        qsizetype start;
        qsizetype length;
        qint64 record;
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The texts and the lines that point into them, shown in one reset.
    void reset(QByteArray texts, std::vector<Line> lines);
    QString text(int row) const;
    qint64 record(int row) const { return lines_[size_t(row)].record; }

private:
    QByteArray texts_;
    std::vector<Line> lines_;
};

// Lines gathered apart from a list, as a part of a file read on another thread gathers them, and
// added to the list after the lines before them (ListWindow::addLines).
class ListPart {
public:
    // A line, kept with its record number.
    void addLine(QStringView line, qint64 record);
    // A line already in UTF-8 (from a search index), taken as it is.
    void addUtf8Line(QByteArrayView line, qint64 record);
    // A line that `write` writes (LineWriter).
    template <class Write>
    void addWrittenLine(qint64 record, Write&& write) {
        const qsizetype start = texts_.size();
        {
            LineWriter w(texts_);
            write(w);
        }
        lines_.push_back({start, texts_.size() - start, record});
    }
    // The line of a record, whether `lineOf` returns it or writes it.
    template <class Rec, class LineOf>
    void addLineOf(const LineOf& lineOf, const Rec& r, qint64 record) {
        if constexpr (std::is_invocable_v<const LineOf&, LineWriter&, const Rec&>)
            addWrittenLine(record, [&](LineWriter& w) { lineOf(w, r); });
        else
            addLine(lineOf(r), record);
    }

private:
    friend class ListWindow;
    QByteArray texts_;
    std::vector<ListLines::Line> lines_;
    std::vector<quint32> order_;   // of a sorted list, when known for the lines (ListWindow::setPendingOrder)
    QStringEncoder utf8_{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

class ListWindow : public Form {
    Q_OBJECT
public:
    QWidget* panContainer;
    QListView* lstRecords;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QPushButton* btnStampa;
    QPushButton* btnChiudi;
    report::Report frxReport;

    void btnTrovaClick();
    virtual void btnStampaClick();
    void btnChiudiClick() { Close(); }
    virtual void lstRecordsDblClick() {}

    int lineCount() const;
    QString line(int row) const;
    QStringList lines() const;
    // The record number (zero-based index) kept with a line; -1 when there is no such line.
    qint64 recordOf(int row) const;
    qint64 selectedRecord() const;
    QString selectedLine() const;
    // The line holding the cursor (-1 for none); setting it selects that line alone.
    int currentRow() const;
    void setCurrentRow(int row);
    void clearLines();
    const ListWindowSettings& settings() const { return settings_; }

protected:
    ListWindow(QWidget* owner, const QString& name, ListWindowSettings settings);

    // The remembered find text: one per window class (see ListWindowOf).
    virtual QString& lastSearch() = 0;
    // Lines printed after the list's own (the summaries' totals).
    virtual QStringList extraLines() const { return {}; }
    // The title of the printed list: the settings' own, or one that follows what the list shows.
    virtual QString reportTitle() const { return settings_.reportTitle; }

    // Moves the selection to the next line containing the find text, from the top when the text is
    // not the class's remembered one.
    void TrovaSuccessivo(const QString& findText);

    // Filling: lines are gathered, then shown at once in the list's order.
    void beginFill();
    void addLine(QStringView line, qint64 record) { pending_.addLine(line, record); }
    // A line already in UTF-8 (from a search index), taken as it is.
    void addUtf8Line(QByteArrayView line, qint64 record) { pending_.addUtf8Line(line, record); }
    // A line that `write` writes straight into the list (LineWriter).
    template <class Write>
    void addWrittenLine(qint64 record, Write&& write) {
        pending_.addWrittenLine(record, std::forward<Write>(write));
    }
    // The lines of a part gathered apart, after those added so far.
    void addLines(ListPart&& part);
    qsizetype pendingLineCount() const { return qsizetype(pending_.lines_.size()); }
    // The order in which a sorted list shows every line gathered so far (their places in the order
    // they were added), when it is known already: the fill then shows them so without sorting them.
    // Lines added after it are sorted with the others as usual.
    void setPendingOrder(std::vector<quint32> order);
    void endFill();
    // How a fill reads its file: in order on the calling thread, or, when large, in parts at once
    // (core/recordscan.h), where `keep` and `lineOf` run on several threads and must read nothing
    // but the record.
    enum class Reading { InOrder, InParts };
    // Fills the list with the line of every record of the file that `keep` accepts, in file order,
    // each line kept with its record number; `lineOf` returns the line or writes it (LineWriter).
    // False when the file cannot be read: the list then holds what was read before the failure.
    template <class Rec, class Keep, class LineOf>
    bool fillFromFile(const QString& path, Keep keep, LineOf lineOf, Reading reading = Reading::InOrder) {
        beginFill();
        std::vector<ListPart> parts;
        const RecordScanResult read = scanFileInParts<Rec>(
            path, parts, reading == Reading::InParts,
            [&](ListPart& part, const Rec& r, qint64 index) {
                if (keep(r)) part.addLineOf(lineOf, r, index);
            });
        for (size_t p = 0; p < read.partsRead; ++p) addLines(std::move(parts[p]));
        endFill();
        return !read.failed;
    }
    // The list a window builds when it is shown: the find box emptied, the list filled from the
    // file, the focus in the find box; a file that cannot be read shows the archive error notice.
    template <class Rec, class Keep, class LineOf>
    void showListOf(const QString& path, Keep keep, LineOf lineOf, Reading reading = Reading::InOrder) {
        resetFind();
        if (!fillFromFile<Rec>(path, keep, lineOf, reading)) {
            ui::error(ArchiveAccessError());
            return;
        }
        setFindFocus();
    }
    void setFindFocus();
    // Empties the remembered find text and the find box, and selects the first line.
    void resetFind();

    QVBoxLayout* panelLayout;   // the result panel's layout, for a window's own extra controls

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void sortPending();

    ListWindowSettings settings_;
    ListLines* model_;
    ListPart pending_;
};

// A list window class with its own remembered find text, shared by all its instances.
template <class Derived>
class ListWindowOf : public ListWindow {
protected:
    using ListWindow::ListWindow;
    QString& lastSearch() override {
        static QString text;
        return text;
    }
};

// Whether a record ending on the date text `fine` is still running on `oggi`; a record whose end
// date cannot be read is not.
bool FinisceDopo(const QString& fine, const QDate& oggi);

// The record kept with the selected line, read from the window's file, provided it still gives
// that line (another copy of the program may have changed it since the list was made).
template <class Rec, class LineOf>
std::optional<Rec> selectedRecordOf(const ListWindow& w, const QString& path, LineOf lineOf) {
    const qint64 index = w.selectedRecord();
    if (index < 0) return std::nullopt;
    try {
        RecordFile<Rec> f(path);
        if (index >= f.count()) return std::nullopt;
        Rec r = f.read(index);
        f.close();
        if (Trim(lineTextOf(lineOf, r)) != Trim(w.selectedLine())) return std::nullopt;
        return r;
    } catch (const FileError&) {
        return std::nullopt;
    }
}
