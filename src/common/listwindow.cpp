/*
 * Shows records as lines in a list window that can be searched and printed. The lines are filled
 * in three steps: beginFill clears the list, addLines gathers parts built on other threads or in
 * loops, and endFill sorts them if the settings ask for it and hands one UTF-8 buffer with its
 * line spans to the ListLines model. A buffer the model gives up is kept as a process-wide spare,
 * and a later part's texts reuse it. LineWriter writes Windows-1252 fields as UTF-8 columns
 * straight into a byte array.
 */
#include "common/listwindow.h"

#include "common/linesort.h"
#include "core/routines.h"
#include "core/win1252.h"
#include "platform/buttons.h"
#include "platform/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

// The trimmed text cut or padded with blanks to n characters, built in one string.
QString IncolonnaTesto(const QString& text, int n) {
    const QStringView trimmed = TrimView(text);
    QString column;
    column.reserve(std::max(n, 0));
    // A negative n counts as 0. With text " abc " and n = 5, all of "abc" is copied and the resize
    // pads it to "abc  "; with n = 2 only "ab" is copied.
    column.append(trimmed.first(std::min<qsizetype>(trimmed.size(), std::max(n, 0))));
    column.resize(std::max(n, 0), u' ');
    return column;
}

// The array is stretched to its capacity, and to at least 256 free bytes, so that writes go
// through raw pointers: at_ is where the next byte goes and end_ is the end of the room. Until the
// writer is destroyed, the array's size counts bytes that have not been written.
LineWriter::LineWriter(QByteArray& to) : to_(to) {
    const qsizetype used = to_.size();
    to_.resize(std::max(to_.capacity(), used + 256));
    at_ = to_.data() + used;
    end_ = to_.data() + to_.size();
}

// Cuts the array back to the bytes actually written.
LineWriter::~LineWriter() { to_.resize(at_ - to_.constData()); }

// Doubles the array or makes just enough room, whichever is larger: with 300 bytes used of 356 and
// 100 asked, the size becomes 712. Both pointers are recomputed because the resize may move the
// data.
void LineWriter::grow(qsizetype bytes) {
    const qsizetype used = at_ - to_.constData();
    to_.resize(std::max(2 * to_.size(), used + bytes));
    at_ = to_.data() + used;
    end_ = to_.data() + to_.size();
}

LineWriter& LineWriter::trimmed(QByteArrayView win1252) {
    const QByteArrayView kept = TrimView(win1252);
    // Every Windows-1252 character takes at most three bytes in UTF-8, so four per input byte is
    // always enough room.
    room(4 * kept.size());
    at_ = win1252ToUtf8(kept, at_);
    return *this;
}

// Counts characters by their first bytes: a UTF-8 byte 10xxxxxx goes on a character.
LineWriter& LineWriter::endColumn(int width) {
    // The scan starts at column_ and stops on the first byte of character width + 1. For "ràb"
    // with width 2 it stops on 'b', so at_ is cut back to "rà". A shorter column is padded with
    // blanks.
    width = std::max(width, 0);
    char* p = to_.data() + column_;
    qsizetype chars = 0;
    for (; p < at_; ++p) {
        if ((static_cast<unsigned char>(*p) & 0xC0) == 0x80) continue;
        if (chars == width) break;
        ++chars;
    }
    if (p < at_) {
        at_ = p;
    } else if (chars < width) {
        room(width - chars);
        std::memset(at_, ' ', size_t(width - chars));
        at_ += width - chars;
    }
    return *this;
}

namespace {
// Every line is one text line high and as wide as the list scrolls sideways: the list asks once,
// so the lines carry no size of their own (a large list fills faster).
class LineDelegate : public QStyledItemDelegate {
public:
    LineDelegate(int width, QObject* parent) : QStyledItemDelegate(parent), width_(width) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // The width is the same for every line, so the view's horizontal scroll range comes from
        // the settings and not from the texts.
        return QSize(width_, option.fontMetrics.height() + 4);
    }

private:
    int width_;
};
}  // namespace

// The model is a flat list: any valid parent has no children.
int ListLines::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(lines_.size()); }

QVariant ListLines::data(const QModelIndex& index, int role) const {
    // Only the display role is answered, and rows past the end give an empty value.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    return text(index.row());
}

namespace {
// The largest texts buffer a list gave up, kept for the next list's lines to be written into: a
// list of a few hundred thousand lines is larger than the allocator keeps for reuse, and faulting
// its pages in afresh at every search took far longer than writing the lines.
constexpr qsizetype leastSpareTexts = qsizetype(1) << 20;
// Only buffers between 1 MiB and 96 MiB are worth keeping as the spare.
constexpr qsizetype mostSpareTexts = qsizetype(96) << 20;
struct SpareTexts {
    std::mutex lock;
    QByteArray buffer;
};
SpareTexts& spareTexts() {
    static SpareTexts* s = new SpareTexts;   // never destroyed: lists may be emptied until the very end
    return *s;
}

void giveBack(QByteArray&& texts) {
    // A buffer still shared with another array is not kept. Of two unshared buffers, the larger
    // one becomes the spare, and the smaller one is freed by the caller's variable.
    if (texts.capacity() < leastSpareTexts || texts.capacity() > mostSpareTexts || !texts.isDetached()) return;
    SpareTexts& s = spareTexts();
    const std::lock_guard hold(s.lock);
    if (texts.capacity() > s.buffer.capacity()) std::swap(texts, s.buffer);
}

// The spare buffer in the place of `texts`, with what it holds, when the spare holds at least `least`
// bytes; false when it does not.
bool takeSpare(QByteArray& texts, qsizetype least) {
    SpareTexts& s = spareTexts();
    const std::lock_guard hold(s.lock);
    if (s.buffer.capacity() < least) return false;
    QByteArray spare = std::exchange(s.buffer, QByteArray());
    // The spare's old bytes are dropped but its allocation stays, and the bytes gathered so far
    // are copied in at the same offsets, so the line starts already recorded stay valid.
    spare.resize(0);
    spare.append(texts);
    texts = std::move(spare);
    return true;
}
}  // namespace

void ListLines::reset(QByteArray texts, std::vector<Line> lines) {
    // The reset brackets the swap so that views drop their indexes before the old buffer leaves;
    // the old buffer is given back only after the model no longer refers to it.
    beginResetModel();
    QByteArray old = std::exchange(texts_, std::move(texts));
    lines_ = std::move(lines);
    endResetModel();
    giveBack(std::move(old));
}

QString ListLines::text(int row) const {
    const Line& l = lines_[size_t(row)];
    // The text is decoded from the buffer each time it is asked for; no QString is kept per line.
    return QString::fromUtf8(texts_.constData() + l.start, l.length);
}

// StampaElenco looks up txtTitolo, txtRiepilogo and MasterData by name, so those names must match
// the ones built here.
report::Report RiepilogoDati() {
    using namespace report;
    Report r(QStringLiteral("Riepilogo dati"));
    r.orientation = Orientation::Landscape;
    const QColor slateGrey(0x70, 0x80, 0x90);
    Memo& titolo = r.addBand(QStringLiteral("ReportTitle"), 30.24)
                       .addMemo(QStringLiteral("txtTitolo"), QRectF(7.56, 3.78, 1031.81, 18.9),
                                QStringLiteral("Riepilogo"), Font{QStringLiteral("Verdana"), 9, true, Qt::white},
                                Align::Centre);
    titolo.background = slateGrey;
    Memo& riepilogo = r.addBand(QStringLiteral("MasterData"), 105.83, true)
                          .addMemo(QStringLiteral("txtRiepilogo"), QRectF(11.34, 0, 1031.81, 102.05), QString(),
                                   Font{QStringLiteral("Courier New"), 8});
    riepilogo.lineHeight = 12.822;
    Memo& pagina = r.addBand(QStringLiteral("Footer"), 30.24)
                       .addMemo(QStringLiteral("txtPagina"), QRectF(11.34, 7.56, 1028.03, 18.9),
                                QStringLiteral("Stampa eseguita in data [DATE]"),
                                Font{QStringLiteral("Verdana"), 8, true, Qt::white}, Align::Centre);
    pagina.background = slateGrey;
    pagina.expressions = true;
    return r;
}

void StampaElenco(report::Report& frxReport, const QString& title, const QStringList& lines, QWidget* parent) {
    // The memos are used without a null check, so the report must come from RiepilogoDati.
    frxReport.findMemo(QStringLiteral("txtTitolo"))->text = title;
    report::Memo* riepilogo = frxReport.findMemo(QStringLiteral("txtRiepilogo"));
    riepilogo->text = lines.join(u'\n');
    // 12.822 is the line pitch of the 8-point list font; the band keeps 10 units below the list.
    riepilogo->rect.setHeight(lines.size() * 12.822);
    // For 50 lines the memo is 641.1 high and the band 651.1.
    frxReport.findBand(QStringLiteral("MasterData"))->height = riepilogo->rect.height() + 10;
    report::print(frxReport, parent);
}

QString listStyle() {
    // lstRecords and the instruction and loads properties match the object name and properties
    // that the constructor sets.
    return QStringLiteral(
        "QListView#lstRecords { background: white; border: 1px solid #c3cdd9; border-radius: 3px; }"
        "QListView#lstRecords::item:selected { background: #2f6fde; color: white; }"
        "QLabel#lblTrovate { color: #1d4f7c; font-weight: 600; }"
        "QLabel[instruction=\"true\"] { color: #4a5a6a; }"
        "QLabel[instruction=\"true\"][loads=\"true\"] { color: crimson; }"
        "QFrame#cardFiltri { background: white; border: 1px solid #d5dbe3; border-radius: 6px; }"
        "QFrame#cardFiltri QLabel { color: #3a4a5a; }");
}

ListWindowSettings summarySettings() {
    ListWindowSettings s;
    s.sorted = false;
    s.enterMovesToFind = false;
    s.printCaption = QStringLiteral("Stampa riepilogo");
    s.closeName = QStringLiteral("btnEsci");
    s.closeCaption = QStringLiteral("Esci");
    // The last instruction of the defaults is dropped, and Enter in the find field does not move
    // to the find button.
    s.instructions.removeLast();
    return s;
}

ListWindow::ListWindow(QWidget* owner, const QString& name, ListWindowSettings settings)
    : Form(owner, name), frxReport(RiepilogoDati()), settings_(std::move(settings)) {
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panelLayout = new QVBoxLayout(panContainer);
    for (qsizetype i = 0; i < settings_.instructions.size(); ++i) {
        const QString& text = settings_.instructions.at(i);
        auto* l = new QLabel(text, panContainer);
        // The labels are numbered from 1 with two digits, as lblRigo01, lblRigo02 and so on.
        l->setObjectName(QStringLiteral("lblRigo%1").arg(i + 1, 2, 10, QChar(u'0')));
        l->setWordWrap(true);
        l->setProperty("instruction", true);
        l->setProperty("loads", text == ListWindowSettings::doubleClickInstruction());
        panelLayout->addWidget(l);
    }
    model_ = new ListLines(this);
    lstRecords = new QListView(panContainer);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setModel(model_);
    lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    // With uniform sizes the view asks the delegate for one size only, which LineDelegate gives
    // without reading any line.
    lstRecords->setUniformItemSizes(true);
    lstRecords->setItemDelegate(new LineDelegate(settings_.itemWidth, lstRecords));
    report::registerReportFonts();
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(settings_.fontSize);
    lstRecords->setFont(font);
    QPalette pal = lstRecords->palette();
    pal.setColor(QPalette::Text, Qt::black);
    lstRecords->setPalette(pal);
    panelLayout->addWidget(lstRecords, 1);

    txtTrova = new QLineEdit(panContainer);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    btnTrova = makeButton(panContainer, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    btnStampa = makeButton(panContainer, QStringLiteral("btnStampa"), settings_.printCaption);
    btnChiudi = makeButton(panContainer, settings_.closeName, settings_.closeCaption);
    for (QPushButton* b : {btnTrova, btnStampa, btnChiudi}) b->setMinimumWidth(110);
    auto* row = new QHBoxLayout;
    row->addWidget(txtTrova, 1);
    row->addWidget(btnTrova);
    row->addSpacing(24);
    row->addWidget(btnStampa);
    row->addWidget(btnChiudi);
    panelLayout->addLayout(row);

    if (settings_.enterMovesToFind) {
        setEnterNext(txtTrova, btnTrova);
    } else {
        onEvent(txtTrova, [](QEvent* e) { return isEnterPress(e); });
    }
    connect(btnTrova, &QPushButton::clicked, this, &ListWindow::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &ListWindow::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &ListWindow::btnChiudiClick);
    // A double click anywhere on the list, on a line or below the last one, loads the selected line.
    lstRecords->viewport()->installEventFilter(this);
}

bool ListWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only left double clicks on the viewport are taken; every other event goes on to Form.
    if (watched == lstRecords->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        lstRecordsDblClick();
        return true;
    }
    return Form::eventFilter(watched, event);
}



void ListWindow::btnTrovaClick() { TrovaSuccessivo(txtTrova->text()); }

void ListWindow::TrovaSuccessivo(const QString& findText) {
    const int n = lineCount();
    if (n == 0) {
        ui::show(settings_.emptyListKind, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    // When no row is current, row 0 becomes current, so a repeated search has a row to go on from.
    if (currentRow() < 0) setCurrentRow(0);
    const QString key = findText.toLower();
    // An empty key never matches, and the match ignores case.
    const auto holds = [&](int row) { return !key.isEmpty() && line(row).toLower().contains(key); };
    int start = 0;
    bool found = false;
    // A new key checks row 0 first and then goes on from row 1. The same key as before starts
    // after the current row: with 3 lines and row 1 current it checks 2, 0 and then 1, so a row
    // that is the only match stays selected.
    if (key != lastSearch()) {
        found = holds(0);
    } else {
        start = currentRow();
    }
    int i = start;
    while (!found) {
        i = (i + 1) % n;
        found = holds(i);
        if (i == start) break;
    }
    if (found) {
        setCurrentRow(i);
        lstRecords->scrollTo(model_->index(i));
    }
    // The key is kept even when nothing matched, so pressing Find again goes on from the current
    // row.
    lastSearch() = key;
}

// The printout holds the list's lines followed by extraLines.
void ListWindow::btnStampaClick() { StampaElenco(frxReport, reportTitle(), lines() + extraLines(), this); }

int ListWindow::lineCount() const { return model_->rowCount(); }

// A row out of range gives an empty string, as recordOf gives -1.
QString ListWindow::line(int row) const { return row >= 0 && row < lineCount() ? model_->text(row) : QString(); }

QStringList ListWindow::lines() const {
    QStringList l;
    l.reserve(lineCount());
    for (int i = 0; i < lineCount(); ++i) l << model_->text(i);
    return l;
}

qint64 ListWindow::recordOf(int row) const { return row >= 0 && row < lineCount() ? model_->record(row) : -1; }

int ListWindow::currentRow() const { return lstRecords->currentIndex().row(); }

void ListWindow::setCurrentRow(int row) { lstRecords->setCurrentIndex(model_->index(row)); }

qint64 ListWindow::selectedRecord() const {
    const QModelIndex current = lstRecords->currentIndex();
    // A current index with no selection on it counts as no selection.
    return current.isValid() && lstRecords->selectionModel()->isSelected(current) ? model_->record(current.row())
                                                                                  : -1;
}

QString ListWindow::selectedLine() const {
    const QModelIndex current = lstRecords->currentIndex();
    return current.isValid() && lstRecords->selectionModel()->isSelected(current) ? model_->text(current.row())
                                                                                  : QString();
}

void ListWindow::clearLines() { model_->reset({}, {}); }

void ListWindow::beginFill() {
    // Both the shown lines and any part not yet shown are dropped.
    clearLines();
    pending_ = ListPart();
}

void ListPart::addLine(QStringView line, qint64 record) {
    const qsizetype start = texts_.size();
    // The buffer is first grown to the encoder's worst case for the line and then cut back to the
    // bytes actually written.
    texts_.resize(start + utf8_.requiredSpace(line.size()));
    char* end = utf8_.appendToBuffer(texts_.data() + start, line);
    texts_.resize(end - texts_.constData());
    lines_.push_back({start, texts_.size() - start, record});
}

void ListPart::addUtf8Line(QByteArrayView line, qint64 record) {
    const qsizetype start = texts_.size();
    // The buffer doubles as the lines come: appending a view leaves the growth to a path of the
    // toolkit that copied far more than that now and then (a hundred thousand lines took 30 times
    // as long in some runs).
    if (texts_.capacity() - start < line.size() && !takeSpare(texts_, 2 * (start + line.size())))
        texts_.reserve(std::max(2 * texts_.capacity(), start + line.size() + 4096));
    texts_.append(line);
    // Example of the growth: with 1,000 bytes held, a capacity of 1,024 and a 50-byte line, a
    // spare of at least 2,100 bytes is taken; without one, 5,146 bytes are reserved.
    lines_.push_back({start, line.size(), record});
}

void ListWindow::addLines(ListPart&& part) {
    // The first part is moved in whole, so its buffer is not copied.
    if (pending_.lines_.empty()) {
        pending_ = std::move(part);
        return;
    }
    // Later parts are appended, and their starts move by the bytes already held: a line at 0 in a
    // part that follows 500 bytes starts at 500.
    const qsizetype shift = pending_.texts_.size();
    pending_.texts_.append(part.texts_);
    pending_.lines_.reserve(pending_.lines_.size() + part.lines_.size());
    for (ListLines::Line line : part.lines_) {
        line.start += shift;
        pending_.lines_.push_back(line);
    }
    // The part is left empty and can be used again.
    part = ListPart();
}

void ListWindow::setPendingOrder(std::vector<quint32> order) {
    // The order must index each gathered line; the assert checks only its length, and only in
    // debug builds.
    Q_ASSERT(order.size() == pending_.lines_.size());
    pending_.order_ = std::move(order);
}

void ListWindow::sortPending() {
    std::vector<ListLines::Line>& pending = pending_.lines_;
    // An order given for every line gathered (none added since) stands; otherwise the lines are sorted.
    std::vector<quint32> order = std::move(pending_.order_);
    // Lines added after setPendingOrder make the sizes differ, and the given order is then dropped
    // for a full sort.
    if (order.size() != pending.size()) {
        std::vector<LineSpan> spans;
        spans.reserve(pending.size());
        for (const ListLines::Line& l : pending) spans.push_back({l.start, l.length});
        order = sortedLineOrder(pending_.texts_.constData(), spans);
    }
    std::vector<ListLines::Line> sorted;
    sorted.reserve(pending.size());
    // The spans are reordered, while the bytes stay where they are in the buffer.
    for (const quint32 o : order) sorted.push_back(pending[o]);
    pending = std::move(sorted);
}

void ListWindow::endFill() {
    if (settings_.sorted) sortPending();
    // The model takes the gathered buffer, and the pending part is emptied for the next fill.
    model_->reset(std::move(pending_.texts_), std::move(pending_.lines_));
    pending_ = ListPart();
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ListWindow::setFindFocus() { txtTrova->setFocus(); }

void ListWindow::resetFind() {
    // With the last key forgotten, the next search checks row 0 first.
    lastSearch().clear();
    if (lineCount() > 0) setCurrentRow(0);
    txtTrova->clear();
}

bool FinisceDopo(const QString& fine, const QDate& oggi) {
    // An unreadable date gives false; a readable one must be strictly later than oggi.
    const auto data = LeggiData(Trim(fine));
    return data && oggi < *data;
}
