#include "common/listwindow.h"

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
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>

// The trimmed text cut or padded with blanks to n characters, built in one string.
QString IncolonnaTesto(const QString& text, int n) {
    const QStringView trimmed = TrimView(text);
    QString column;
    column.reserve(std::max(n, 0));
    column.append(trimmed.first(std::min<qsizetype>(trimmed.size(), std::max(n, 0))));
    column.resize(std::max(n, 0), u' ');
    return column;
}

LineWriter::LineWriter(QByteArray& to) : to_(to) {
    const qsizetype used = to_.size();
    to_.resize(std::max(to_.capacity(), used + 256));
    at_ = to_.data() + used;
    end_ = to_.data() + to_.size();
}

LineWriter::~LineWriter() { to_.resize(at_ - to_.constData()); }

void LineWriter::grow(qsizetype bytes) {
    const qsizetype used = at_ - to_.constData();
    to_.resize(std::max(2 * to_.size(), used + bytes));
    at_ = to_.data() + used;
    end_ = to_.data() + to_.size();
}

LineWriter& LineWriter::trimmed(QByteArrayView win1252) {
    const QByteArrayView kept = TrimView(win1252);
    room(4 * kept.size());
    at_ = win1252ToUtf8(kept, at_);
    return *this;
}

// Counts characters by their first bytes: a UTF-8 byte 10xxxxxx goes on a character.
LineWriter& LineWriter::endColumn(int width) {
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
        return QSize(width_, option.fontMetrics.height() + 4);
    }

private:
    int width_;
};

// Sorted lists compare a..z as their capitals and every other character by its code. The lines
// are kept in UTF-8, whose byte order is the order of the characters' codes, and no line holds a
// character beyond the first 65,536 (records hold Windows-1252 text), so comparing the bytes with
// a..z raised compares the lines as the rule says.

// Eight bytes of a line from p (fewer when `left` is less, zeros after them) as a big-endian word,
// a..z raised. The bytes of a multi-byte character are all 0x80 or more, so only letters change.
quint64 raisedWord(const char* p, qsizetype left) {
    quint64 x = 0;
    if (left >= 8) {
        x = qFromBigEndian<quint64>(p);
    } else if (left > 0) {
        unsigned char bytes[8] = {};
        std::memcpy(bytes, p, size_t(left));
        x = qFromBigEndian<quint64>(bytes);
    }
    constexpr quint64 ones = 0x0101010101010101u, high = 0x8080808080808080u;
    const quint64 seven = x & ~high;                    // each byte's low seven bits: no carry between bytes
    const quint64 fromA = seven + (0x80 - 'a') * ones;  // top bit set where the byte is 'a' or more
    const quint64 pastZ = seven + (0x80 - 'z' - 1) * ones;
    const quint64 lower = fromA & ~pastZ & ~x & high;
    return x - (lower >> 2);
}

// A line in the sort: the bytes of its next piece, and where it stands.
constexpr int pieceBytes = 24;
struct SortEntry {
    std::array<quint64, pieceBytes / 8> piece;   // the piece, a..z raised, big-endian words, zeros past the end
    quint32 rest;                                // bytes left from the piece's start, pieceBytes + 1 for "more"
    quint32 line;                                // the line's place in the order the lines were added
};

void loadPieces(SortEntry* b, SortEntry* e, const char* texts, const std::vector<ListLines::Line>& lines,
                qsizetype depth) {
    for (SortEntry* p = b; p != e; ++p) {
        const ListLines::Line& l = lines[p->line];
        const qsizetype left = std::max<qsizetype>(0, l.length - depth);
        for (int w = 0; w < pieceBytes / 8; ++w)
            p->piece[size_t(w)] = raisedWord(texts + l.start + depth + 8 * w, left - 8 * w);
        p->rest = quint32(std::min<qsizetype>(left, pieceBytes + 1));
    }
}

bool samePiece(const SortEntry& x, const SortEntry& y) { return x.piece == y.piece && x.rest == y.rest; }

// Orders the entries by (piece, rest), keeping the order of equal ones: a radix sort of the byte
// places, the least significant first (rest, then the piece's bytes from the last), each a stable
// pass. Only the places where the entries differ are passed over: lines share most of their bytes.
void radixSort(SortEntry* b, SortEntry* e, std::vector<SortEntry>& spare) {
    const size_t n = size_t(e - b);
    std::array<quint64, pieceBytes / 8> differ{};
    bool restDiffers = false;
    for (const SortEntry* x = b + 1; x != e; ++x) {
        for (size_t w = 0; w < differ.size(); ++w) differ[w] |= x->piece[w] ^ b->piece[w];
        restDiffers |= x->rest != b->rest;
    }
    std::vector<int> places;   // 0 is the rest, 1 + i the piece's byte i
    if (restDiffers) places.push_back(0);
    for (int byte = pieceBytes - 1; byte >= 0; --byte)
        if ((differ[size_t(byte / 8)] >> (8 * (7 - byte % 8))) & 0xFF) places.push_back(1 + byte);
    const auto place = [](const SortEntry& x, int p) {
        return p == 0 ? x.rest : quint32(x.piece[size_t((p - 1) / 8)] >> (8 * (7 - (p - 1) % 8))) & 0xFF;
    };
    spare.resize(std::max(spare.size(), n));
    SortEntry* from = b;
    SortEntry* to = spare.data();
    for (int p : places) {
        std::array<quint32, 256> count{};
        for (const SortEntry* x = from; x != from + n; ++x) ++count[place(*x, p)];
        quint32 at = 0;
        for (quint32& k : count) at += std::exchange(k, at);
        for (const SortEntry* x = from; x != from + n; ++x) to[count[place(*x, p)]++] = *x;
        std::swap(from, to);
    }
    if (from != b) std::copy(from, from + n, b);
}

// Orders the entries by their lines from `depth` on, a piece at a time: entries whose pieces are
// equal and whose lines go on are ordered by the pieces that follow. Equal lines keep the order in
// which they were added: every pass keeps the order of equal entries, and the entries come in that
// order. (A line that ends within the piece is the smaller of two with equal bytes: its zeros are
// padding.) Each piece is read once per line from the texts, and the sort then moves only entries.
void sortLines(SortEntry* b, SortEntry* e, const char* texts, const std::vector<ListLines::Line>& lines,
               qsizetype depth, std::vector<SortEntry>& spare) {
    while (e - b > 1) {
        loadPieces(b, e, texts, lines, depth);
        if (e - b < 64)
            std::sort(b, e, [](const SortEntry& x, const SortEntry& y) {
                if (x.piece != y.piece) return x.piece < y.piece;
                if (x.rest != y.rest) return x.rest < y.rest;
                return x.line < y.line;
            });
        else
            radixSort(b, e, spare);
        SortEntry* largest = nullptr;
        SortEntry* largestEnd = nullptr;
        for (SortEntry* run = b; run != e;) {
            SortEntry* end = run + 1;
            while (end != e && samePiece(*end, *run)) ++end;
            if (run->rest == pieceBytes + 1 && end - run > 1) {
                if (!largest) {
                    largest = run, largestEnd = end;
                } else if (end - run > largestEnd - largest) {
                    sortLines(largest, largestEnd, texts, lines, depth + pieceBytes, spare);
                    largest = run, largestEnd = end;
                } else {
                    sortLines(run, end, texts, lines, depth + pieceBytes, spare);
                }
            }
            run = end;
        }
        if (!largest) return;
        // The largest run goes on in this loop, so the calls nest only as deep as the smaller runs.
        b = largest;
        e = largestEnd;
        depth += pieceBytes;
    }
}
}  // namespace

int ListLines::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(lines_.size()); }

QVariant ListLines::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    return text(index.row());
}

void ListLines::reset(QByteArray texts, std::vector<Line> lines) {
    beginResetModel();
    texts_ = std::move(texts);
    lines_ = std::move(lines);
    endResetModel();
}

QString ListLines::text(int row) const {
    const Line& l = lines_[size_t(row)];
    return QString::fromUtf8(texts_.constData() + l.start, l.length);
}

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
    frxReport.findMemo(QStringLiteral("txtTitolo"))->text = title;
    report::Memo* riepilogo = frxReport.findMemo(QStringLiteral("txtRiepilogo"));
    riepilogo->text = lines.join(u'\n');
    // 12.822 is the line pitch of the 8-point list font; the band keeps 10 units below the list.
    riepilogo->rect.setHeight(lines.size() * 12.822);
    frxReport.findBand(QStringLiteral("MasterData"))->height = riepilogo->rect.height() + 10;
    report::print(frxReport, parent);
}

QString listStyle() {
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
    if (currentRow() < 0) setCurrentRow(0);
    const QString key = findText.toLower();
    const auto holds = [&](int row) { return !key.isEmpty() && line(row).toLower().contains(key); };
    int start = 0;
    bool found = false;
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
    lastSearch() = key;
}

void ListWindow::btnStampaClick() { StampaElenco(frxReport, reportTitle(), lines() + extraLines(), this); }

int ListWindow::lineCount() const { return model_->rowCount(); }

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
    clearLines();
    pending_ = ListPart();
}

void ListPart::addLine(QStringView line, qint64 record) {
    const qsizetype start = texts_.size();
    texts_.resize(start + utf8_.requiredSpace(line.size()));
    char* end = utf8_.appendToBuffer(texts_.data() + start, line);
    texts_.resize(end - texts_.constData());
    lines_.push_back({start, texts_.size() - start, record});
}

void ListPart::addUtf8Line(QByteArrayView line, qint64 record) {
    const qsizetype start = texts_.size();
    texts_.append(line);
    lines_.push_back({start, line.size(), record});
}

void ListWindow::addLines(ListPart&& part) {
    if (pending_.lines_.empty()) {
        pending_ = std::move(part);
        return;
    }
    const qsizetype shift = pending_.texts_.size();
    pending_.texts_.append(part.texts_);
    pending_.lines_.reserve(pending_.lines_.size() + part.lines_.size());
    for (ListLines::Line line : part.lines_) {
        line.start += shift;
        pending_.lines_.push_back(line);
    }
    part = ListPart();
}

void ListWindow::sortPending() {
    std::vector<ListLines::Line>& pending = pending_.lines_;
    std::vector<SortEntry> order(pending.size());
    for (size_t i = 0; i < pending.size(); ++i) order[i].line = quint32(i);
    std::vector<SortEntry> spare;
    sortLines(order.data(), order.data() + order.size(), pending_.texts_.constData(), pending, 0, spare);
    std::vector<ListLines::Line> sorted;
    sorted.reserve(pending.size());
    for (const SortEntry& o : order) sorted.push_back(pending[o.line]);
    pending = std::move(sorted);
}

void ListWindow::endFill() {
    if (settings_.sorted) sortPending();
    model_->reset(std::move(pending_.texts_), std::move(pending_.lines_));
    pending_ = ListPart();
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ListWindow::setFindFocus() { txtTrova->setFocus(); }

void ListWindow::resetFind() {
    lastSearch().clear();
    if (lineCount() > 0) setCurrentRow(0);
    txtTrova->clear();
}

bool FinisceDopo(const QString& fine, const QDate& oggi) {
    const auto data = LeggiData(Trim(fine));
    return data && oggi < *data;
}
