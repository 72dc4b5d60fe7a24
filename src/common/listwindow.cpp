#include "common/listwindow.h"

#include "core/routines.h"
#include "platform/buttons.h"
#include "platform/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

QString IncolonnaTesto(const QString& text, int n) {
    return PrimiCaratteri(Trim(text) + QString(n, u' '), uint16_t(n));
}

namespace {
// Sorted lists compare a..z as their capitals and every other character by its code.
QString sortKey(const QString& line) { return UpperCase(line); }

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
}  // namespace

namespace {
bool holds(const QListWidget* list, int row, const QString& key) {
    return !key.isEmpty() && list->item(row)->text().toLower().contains(key);
}
}  // namespace

void TrovaSuccessivo(QListWidget* list, const QString& findText, QString& lastSearch, ui::Box emptyListKind) {
    const int n = list->count();
    if (n == 0) {
        ui::show(emptyListKind, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    if (list->currentRow() < 0) list->setCurrentRow(0);
    const QString key = findText.toLower();
    int start = 0;
    bool found = false;
    if (key != lastSearch) {
        found = holds(list, 0, key);
    } else {
        start = list->currentRow();
    }
    int i = start;
    while (!found) {
        i = (i + 1) % n;
        found = holds(list, i, key);
        if (i == start) break;
    }
    if (found) {
        list->setCurrentRow(i);
        list->scrollToItem(list->item(i));
    }
    lastSearch = key;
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

QStringList listLines(const QListWidget* list) {
    QStringList lines;
    lines.reserve(list->count());
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

QString listStyle() {
    return QStringLiteral(
        "QListWidget#lstRecords { background: white; border: 1px solid #c3cdd9; border-radius: 3px; }"
        "QListWidget#lstRecords::item:selected { background: #2f6fde; color: white; }"
        "QLabel#lblTrovate { color: #1d4f7c; font-weight: 600; }"
        "QLabel[instruction=\"true\"] { color: #4a5a6a; }"
        "QLabel[instruction=\"true\"][loads=\"true\"] { color: crimson; }"
        "QFrame#cardFiltri { background: white; border: 1px solid #d5dbe3; border-radius: 6px; }"
        "QFrame#cardFiltri QLabel { color: #3a4a5a; }");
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
    lstRecords = new QListWidget(panContainer);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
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
    btnChiudi = makeButton(panContainer, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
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
    connect(lstRecords, &QListWidget::itemDoubleClicked, this, [this] { lstRecordsDblClick(); });
}

void ListWindow::btnTrovaClick() {
    TrovaSuccessivo(lstRecords, txtTrova->text(), lastSearch(), settings_.emptyListKind);
}

void ListWindow::btnStampaClick() {
    StampaElenco(frxReport, reportTitle(), listLines(lstRecords) + extraLines(), this);
}

qint64 ListWindow::recordOf(int row) const {
    const QListWidgetItem* item = row >= 0 ? lstRecords->item(row) : nullptr;
    return item ? item->data(Qt::UserRole).toLongLong() : -1;
}

qint64 ListWindow::selectedRecord() const {
    const QListWidgetItem* item = lstRecords->currentItem();
    return item && item->isSelected() ? item->data(Qt::UserRole).toLongLong() : -1;
}

QString ListWindow::selectedLine() const {
    const QListWidgetItem* item = lstRecords->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void ListWindow::beginFill() {
    lstRecords->clear();
    pending_.clear();
}

void ListWindow::addLine(const QString& line, qint64 record) {
    pending_.push_back({line, record, settings_.sorted ? sortKey(line) : QString()});
}

void ListWindow::endFill() {
    if (settings_.sorted)
        std::stable_sort(pending_.begin(), pending_.end(),
                         [](const Pending& a, const Pending& b) { return a.key < b.key; });
    lstRecords->setUpdatesEnabled(false);
    for (const Pending& p : pending_) {
        auto* item = new QListWidgetItem(p.line);
        item->setData(Qt::UserRole, p.record);
        lstRecords->addItem(item);
    }
    lstRecords->setUpdatesEnabled(true);
    pending_.clear();
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ListWindow::setFindFocus() { txtTrova->setFocus(); }

void ListWindow::resetFind() {
    lastSearch().clear();
    if (lstRecords->count() > 0) lstRecords->setCurrentRow(0);
    txtTrova->clear();
}

bool FinisceDopo(const QString& fine, const QDate& oggi) {
    const auto data = LeggiData(Trim(fine));
    return data && oggi < *data;
}
