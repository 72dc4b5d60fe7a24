#include "platform/controls.h"
#include "platform/choicestyle.h"

#include "core/routines.h"
#include "core/win1252.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QValidator>
#include <memory>
#include <optional>
#include <algorithm>

namespace {
class LambdaFilter : public QObject {
public:
    LambdaFilter(QObject* target, std::function<bool(QEvent*)> fn) : QObject(target), fn_(std::move(fn)) {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override { return fn_(e); }

private:
    std::function<bool(QEvent*)> fn_;
};

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
bool isTab(int key) { return key == Qt::Key_Tab || key == Qt::Key_Backtab; }

// The keys every digit or amount field lets through.
bool digitFieldKey(const QKeyEvent* k, bool comma) {
    const int key = k->key();
    if (isEnter(key) || isTab(key)) return true;
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left || key == Qt::Key_Right)
        return true;
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const QString t = k->text();
    if (t.size() != 1) return false;
    return (t[0] >= u'0' && t[0] <= u'9') || (comma && t[0] == u',');
}

void keyFilter(QWidget* field, bool comma) {
    onEvent(field, [comma](QEvent* e) {
        if (e->type() != QEvent::KeyPress) return false;
        return !digitFieldKey(static_cast<QKeyEvent*>(e), comma);
    });
}
}  // namespace

QString choiceStyle() {
    return QStringLiteral(R"(
        QCheckBox::indicator { width: 15px; height: 15px; border: 1px solid #8a97a6; border-radius: 3px;
                               background: #ffffff; }
        QCheckBox::indicator:hover { border-color: #2a62c6; }
        QCheckBox::indicator:checked { background: #2a62c6; border-color: #2a62c6; image: url(:/icons/spunta.svg); }
        QCheckBox::indicator:disabled { background: #eef1f5; border-color: #c3ccd7; }
        QCheckBox::indicator:checked:disabled { background: #9aa7b6; border-color: #9aa7b6; }
        QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 20px;
                               border: none; background: transparent; }
        QComboBox::down-arrow { image: url(:/icons/freccia.svg); width: 10px; height: 10px; }
        QComboBox::down-arrow:disabled { image: none; }
    )");
}

void onEvent(QObject* target, std::function<bool(QEvent*)> fn) { new LambdaFilter(target, std::move(fn)); }

bool isEnterPress(const QEvent* e) {
    return e->type() == QEvent::KeyPress && isEnter(static_cast<const QKeyEvent*>(e)->key());
}

QString controlText(const QWidget* c) {
    if (auto* e = qobject_cast<const QLineEdit*>(c)) return e->text();
    if (auto* cb = qobject_cast<const QComboBox*>(c)) return cb->currentText();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(c)) return m->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(c)) return t->toPlainText();
    if (auto* l = qobject_cast<const QLabel*>(c)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(c)) return b->text();
    return {};
}

void setControlText(QWidget* c, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
        if (e->text() != text) e->setText(text);
    } else if (auto* cb = qobject_cast<QComboBox*>(c)) {
        if (text.isEmpty()) cb->setCurrentIndex(-1);
        if (cb->isEditable())
            cb->setEditText(text);
        else
            cb->setCurrentIndex(cb->findText(text));
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(c)) {
        if (m->toPlainText() != text) m->setPlainText(text);
    } else if (auto* t = qobject_cast<QTextEdit*>(c)) {
        if (t->toPlainText() != text) t->setPlainText(text);
    } else if (auto* l = qobject_cast<QLabel*>(c)) {
        l->setText(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
        b->setText(text);
    }
}

void setControlMaxLength(QWidget* c, int length) {
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
        e->setMaxLength(length);
    } else if (auto* cb = qobject_cast<QComboBox*>(c)) {
        if (cb->lineEdit()) cb->lineEdit()->setMaxLength(length);
    } else if (qobject_cast<QPlainTextEdit*>(c)) {
        limitTyping(c, length);
    }
}

namespace {
bool hasSelection(const QWidget* c) {
    if (auto* e = qobject_cast<const QLineEdit*>(c)) return e->hasSelectedText();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(c)) return m->textCursor().hasSelection();
    return false;
}
}  // namespace

void limitTyping(QWidget* field, int length) {
    onEvent(field, [field, length](QEvent* ev) {
        if (ev->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(ev);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;   // shortcuts
        const QString typed = k->text();
        return !typed.isEmpty() && typed[0].isPrint() && controlText(field).size() >= length && !hasSelection(field);
    });
}

namespace {
// The first character of the text that the code page lacks (a character beyond the basic plane is
// reported as its first half).
std::optional<QChar> firstOutsideWin1252(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!fitsWin1252(text.sliced(i, 1))) return text[i];
    return std::nullopt;
}

void tellRefusal(QWidget* field, QChar c) {
    if (auto* panInfo = field->window()->findChild<QLabel*>(QStringLiteral("panInfo"))) panInfo->setText(refusedCharacterText(c));
}

class Win1252Validator : public QValidator {
public:
    explicit Win1252Validator(QWidget* field) : QValidator(field), field_(field) {}
    State validate(QString& input, int&) const override {
        const std::optional<QChar> c = firstOutsideWin1252(input);
        if (!c) return Acceptable;
        tellRefusal(field_, *c);
        return Invalid;
    }

private:
    QWidget* field_;
};

// A memo has no validator: what was inserted is taken out again at once.
void refuseInMemo(QPlainTextEdit* memo) {
    auto busy = std::make_shared<bool>(false);
    QObject::connect(memo->document(), &QTextDocument::contentsChange, memo, [memo, busy](int at, int, int added) {
        if (*busy || added <= 0) return;
        QTextCursor inserted(memo->document());
        inserted.setPosition(at);
        inserted.setPosition(at + added, QTextCursor::KeepAnchor);
        const QString text = inserted.selectedText().replace(QChar::ParagraphSeparator, u'\n');
        const std::optional<QChar> c = firstOutsideWin1252(text);
        if (!c) return;
        *busy = true;
        inserted.removeSelectedText();
        *busy = false;
        tellRefusal(memo, *c);
    });
}
}  // namespace

QString refusedCharacterText(QChar c) {
    return QStringLiteral("Il carattere \u00AB%1\u00BB non pu\u00F2 essere registrato nella scheda e non \u00E8 stato inserito.")
        .arg(c);
}

void acceptOnlyWin1252(QWidget* field) {
    if (auto* e = qobject_cast<QLineEdit*>(field)) {
        e->setValidator(new Win1252Validator(e));
    } else if (auto* cb = qobject_cast<QComboBox*>(field)) {
        if (cb->lineEdit()) cb->lineEdit()->setValidator(new Win1252Validator(cb));
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(field)) {
        refuseInMemo(m);
    }
}

void bringForward(QWidget* page) {
    for (QWidget* w = page; w && w->parentWidget(); w = w->parentWidget()) {
        QWidget* p = w->parentWidget();
        if (auto* stack = qobject_cast<QStackedWidget*>(p)) {
            stack->setCurrentWidget(w);
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
        }
    }
    if (page) page->raise();
}

void attachHighlight(QWidget* field, QWidget* highlight, std::function<void()> afterExit) {
    highlight->setVisible(field->hasFocus());
    onEvent(field, [highlight, afterExit = std::move(afterExit)](QEvent* e) {
        if (e->type() == QEvent::FocusIn) {
            highlight->setVisible(true);
        } else if (e->type() == QEvent::FocusOut) {
            highlight->setVisible(false);
            if (afterExit) afterExit();
        }
        return false;
    });
}

QWidget* makeHighlight(QWidget* field, const QString& name, std::function<void()> afterExit) {
    auto* frame = new QFrame(field->parentWidget());
    frame->setObjectName(name);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setStyleSheet(QStringLiteral("QFrame { border: 2px solid #2f7fd8; border-radius: 4px; background: transparent; }"));
    frame->setVisible(false);
    auto place = [frame, field] {
        frame->setGeometry(field->geometry().adjusted(-3, -3, 3, 3));
        frame->raise();
    };
    onEvent(field, [place](QEvent* e) {
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::FocusIn) place();
        return false;
    });
    attachHighlight(field, frame, std::move(afterExit));
    return frame;
}

void setHint(QWidget* control, QLabel* panInfo, const QString& hint) {
    control->setStatusTip(hint);
    onEvent(control, [panInfo, hint](QEvent* e) {
        if (e->type() == QEvent::Enter) panInfo->setText(hint);
        return false;
    });
}

namespace {
// The background of a window: the window itself, its plain panels and frames, group boxes, page
// stacks, scroll areas and pictures without text. Edits, memos, buttons and captions are controls:
// over them the last hint stays.
bool isBackground(const QWidget* w, const QWidget* window) {
    if (!w || w == window) return true;
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget()); area && area->viewport() == w)
        w = area;
    if (qobject_cast<const QScrollArea*>(w)) return true;
    const QMetaObject* type = w->metaObject();
    if (type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject) return true;
    if (qobject_cast<const QGroupBox*>(w) || qobject_cast<const QStackedWidget*>(w) ||
        qobject_cast<const QTabWidget*>(w))
        return true;
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text().isEmpty();
    return false;
}

bool hasHint(const QWidget* w, const QWidget* window) {
    for (; w && w != window; w = w->parentWidget())
        if (!w->statusTip().isEmpty()) return true;
    return false;
}
}  // namespace

void clearHintOffControls(QWidget* window, QLabel* panInfo) {
    window->setMouseTracking(true);   // moves over children that ignore them reach the window
    onEvent(window, [window, panInfo](QEvent* e) {
        if (e->type() != QEvent::MouseMove) return false;
        const QWidget* w = window->childAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        if (!hasHint(w, window) && isBackground(w, window)) panInfo->clear();
        return false;
    });
}

void setEnterNext(QWidget* from, QWidget* to) {
    onEvent(from, [to](QEvent* e) {
        if (!isEnterPress(e)) return false;
        to->setFocus(Qt::OtherFocusReason);
        return true;
    });
}

void setEnterChain(std::initializer_list<QWidget*> chain) {
    for (auto it = chain.begin(); it + 1 != chain.end(); ++it) setEnterNext(*it, *(it + 1));
}

void FiltroCifre(QWidget* field) { keyFilter(field, false); }
void FiltroImporto(QWidget* field) { keyFilter(field, true); }

namespace {
void rewriteWhileTyped(QLineEdit* field, QString (*rule)(const QString&)) {
    QObject::connect(field, &QLineEdit::textEdited, field, [field, rule](const QString& t) {
        QString r = rule(t);
        if (r == t) return;
        int pos = std::min<int>(field->cursorPosition(), int(r.size()));
        field->setText(r);
        field->setCursorPosition(pos);
    });
}
QString codeRule(const QString& t) { return UpperCase(Trim(t)); }
QString emailRule(const QString& t) { return Trim(t); }
}  // namespace

void makeCodeField(QLineEdit* field) { rewriteWhileTyped(field, codeRule); }
void makeEmailField(QLineEdit* field) { rewriteWhileTyped(field, emailRule); }

void makeAmountField(QLineEdit* field) {
    FiltroImporto(field);
    onEvent(field, [field](QEvent* e) {
        if (e->type() == QEvent::FocusOut) NormalizzaImporto(field);
        return false;
    });
}

void deselectItem(QComboBox* combo) {
    const QSignalBlocker block(combo);
    const QString text = combo->currentText();
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) combo->setEditText(text);
}

namespace {
// No item is selected when the combo takes the focus; the text stays.
void unselectOnFocus(QComboBox* combo) {
    onEvent(combo, [combo](QEvent* e) {
        if (e->type() == QEvent::FocusIn) deselectItem(combo);
        return false;
    });
}
}  // namespace

void makeProvinceCombo(QComboBox* combo) {
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(ListaProvince());
    combo->setCompleter(nullptr);   // what is typed stays as typed, upper-cased
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    unselectOnFocus(combo);
    makeCodeField(combo->lineEdit());
}

void makeListCombo(QComboBox* combo, const QStringList& items, ComboKeys keys) {
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    unselectOnFocus(combo);
    // Keys reach the combo itself; its line edit only gets them forwarded.
    onEvent(combo, [combo, keys](QEvent* e) {
        if (e->type() != QEvent::KeyPress || keys == ComboKeys::Free) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (isEnter(key) || isTab(key)) return false;
        if (keys == ComboKeys::Editing) {
            if (key == Qt::Key_Left || key == Qt::Key_Right) return false;
            if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
                combo->setCurrentIndex(-1);
                combo->setEditText(QString());
            }
        }
        return true;
    });
    onEvent(combo, [combo, items](QEvent* e) {
        if (e->type() == QEvent::FocusOut) VoceValida(combo, items);
        return false;
    });
}

void makeDateEdit(QLineEdit* field, std::function<void()> openPicker) {
    field->setReadOnly(true);
    onEvent(field, [field, openPicker = std::move(openPicker)](QEvent* e) {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (isTab(key)) return false;
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
            field->clear();
        else if (openPicker)
            openPicker();
        return true;
    });
}

namespace {
const char* const pictureKey = "picture";

void showScaled(QLabel* control) {
    const QImage img = picture(control);
    if (img.isNull() || control->width() <= 0 || control->height() <= 0) {
        control->clear();
        return;
    }
    const qreal dpr = control->devicePixelRatioF();
    QPixmap pm = QPixmap::fromImage(
        img.scaled(control->contentsRect().size() * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pm.setDevicePixelRatio(dpr);
    control->setPixmap(pm);
}
}  // namespace

void setPicture(QLabel* control, const QImage& img) {
    if (!control->property(pictureKey).isValid()) {
        control->setAlignment(Qt::AlignCenter);
        onEvent(control, [control](QEvent* e) {
            if (e->type() == QEvent::Resize) showScaled(control);
            return false;
        });
    }
    control->setProperty(pictureKey, img);
    showScaled(control);
}

QImage picture(const QLabel* control) { return control->property(pictureKey).value<QImage>(); }

// The toolkit's white on its highlight colour is too faint to read, and a window's style for its
// tool buttons would reach the month and year too: rules set on the calendar itself win over both.
void styleCalendar(QCalendarWidget* calendar) {
    calendar->setStyleSheet(QStringLiteral(
        "QWidget#qt_calendar_navigationbar { background: #e8eef7; border-bottom: 1px solid #c3cdd9; }"
        "QWidget#qt_calendar_navigationbar QToolButton { color: #1b2a41; font-weight: 600; font-size: 14px;"
        " background: transparent; border: none; padding: 4px 8px; }"
        "QWidget#qt_calendar_navigationbar QToolButton:hover { background: #d6e4fb; border-radius: 4px; }"
        "QToolButton::menu-indicator { image: none; }"));
    auto arrow = [calendar](const char* name, const QString& icon) {
        if (auto* b = calendar->findChild<QToolButton*>(QString::fromLatin1(name))) {
            b->setIcon(QIcon(icon));
            b->setIconSize(QSize(18, 18));
        }
    };
    arrow("qt_calendar_prevmonth", QStringLiteral(":/icons/indietro.svg"));
    arrow("qt_calendar_nextmonth", QStringLiteral(":/icons/avanti.svg"));
}

QToolButton* makeCommand(QWidget* parent, const QString& name, const QString& icon, const QString& caption) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    if (!icon.isEmpty()) {
        b->setIcon(QIcon(icon));
        b->setIconSize(QSize(32, 32));
    }
    if (!caption.isEmpty()) {
        b->setText(caption);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    return b;
}

// StringGrid

int StringGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}
int StringGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(headers_.size());
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid()) return {};
    return cell(index.column(), index.row());
}

QVariant StringGridModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal) return section < headers_.size() ? headers_[section] : QVariant();
    return section + 1;
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && editable_.contains(index.column())) f |= Qt::ItemIsEditable;
    return f;
}

bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !editable_.contains(index.column())) return false;
    setCell(index.column(), index.row(), value.toString());
    return true;
}

void StringGridModel::setHeaders(const QStringList& headers) {
    beginResetModel();
    headers_ = headers;
    endResetModel();
}

void StringGridModel::setRows(const std::vector<QStringList>& rows) {
    std::vector<GridRow> compact;
    compact.reserve(rows.size());
    GridRow::Builder row;
    for (const QStringList& r : rows) {
        for (const QString& c : r) row.add(c);
        compact.push_back(row.take());
    }
    setRows(std::move(compact));
}

void StringGridModel::setRows(std::vector<GridRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void StringGridModel::setRowCount(int rows) {
    beginResetModel();
    rows_.assign(size_t(std::max(0, rows)), GridRow());
    endResetModel();
}

QString StringGridModel::cell(int col, int row) const {
    if (row < 0 || size_t(row) >= rows_.size()) return {};
    return rows_[size_t(row)].cell(col);
}

void StringGridModel::setCell(int col, int row, const QString& text) {
    if (row < 0 || size_t(row) >= rows_.size() || col < 0) return;
    rows_[size_t(row)] = rows_[size_t(row)].with(col, text);
    Q_EMIT dataChanged(index(row, col), index(row, col));
}

// The column is decoded once, then the rows are put in its order.
void StringGridModel::sortByColumn(int col, Qt::SortOrder order) {
    beginResetModel();
    std::vector<std::pair<QString, size_t>> keys;
    keys.reserve(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i) keys.emplace_back(rows_[i].cell(col), i);
    std::stable_sort(keys.begin(), keys.end(), [order](const auto& a, const auto& b) {
        return order == Qt::AscendingOrder ? a.first < b.first : b.first < a.first;
    });
    std::vector<GridRow> sorted;
    sorted.reserve(rows_.size());
    for (const auto& k : keys) sorted.push_back(std::move(rows_[k.second]));
    rows_ = std::move(sorted);
    endResetModel();
}

void StringGridModel::reorderRows(const std::vector<int>& order) {
    if (order.size() != rows_.size()) return;
    beginResetModel();
    std::vector<GridRow> moved;
    moved.reserve(order.size());
    for (const int from : order) moved.push_back(std::move(rows_[size_t(from)]));
    rows_ = std::move(moved);
    endResetModel();
}

StringGrid::StringGrid(QWidget* parent) : QTableView(parent), model_(new StringGridModel(this)) {
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAlternatingRowColors(true);
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
}

void StringGrid::setEditableColumns(const QList<int>& columns) {
    model_->setEditableColumns(columns);
    setEditTriggers(columns.isEmpty() ? QAbstractItemView::NoEditTriggers
                                      : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                            QAbstractItemView::AnyKeyPressed);
}

void StringGrid::setColumnWidths(const QList<int>& widths) {
    for (int i = 0; i < widths.size(); ++i) setColumnWidth(i, widths[i]);
}

void NormalizzaImporto(QLineEdit* field, const QString& blankDefault) {
    field->setText(ImportoNormalizzato(field->text(), blankDefault));
}

void NormalizzaIntero(QLineEdit* field, const QString& def) {
    field->setText(InteroNormalizzato(field->text(), def));
}

void VoceValida(QComboBox* combo, const QStringList& items) {
    if (items.contains(Trim(combo->currentText()))) return;
    if (combo->isEditable())
        combo->setEditText(QString());
    else
        combo->setCurrentIndex(-1);
}
