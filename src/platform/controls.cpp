#include "platform/controls.h"
#include "platform/choicestyle.h"

#include "core/routines.h"
#include "core/win1252.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>
#include <memory>
#include <optional>
#include <algorithm>
#include <utility>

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

void setControlMaxLength(QWidget* c, int length) { limitTyping(c, length); }

namespace {
// What an edit, combo or memo lets the operator put into it.
struct InputRules {
    int limit = -1;          // characters; none when negative
    bool win1252 = false;    // only characters a record can hold
};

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

// One edit of the operator's: `inserted` characters at `from` of the new text took the place of
// `removed` characters of the old one. The text after the cursor is what the edit kept, when it
// matches the end of the old text; otherwise the common ends tell.
struct Change {
    qsizetype from, removed, inserted;
};
Change changeBetween(QStringView before, QStringView now, qsizetype cursor) {
    const qsizetype common = std::min(before.size(), now.size());
    qsizetype suffix = 0;
    const qsizetype after = now.size() - cursor;
    if (cursor >= 0 && after >= 0 && after <= common && before.endsWith(now.last(after))) {
        suffix = after;
    } else {
        while (suffix < common && before[before.size() - 1 - suffix] == now[now.size() - 1 - suffix]) ++suffix;
    }
    qsizetype prefix = 0;
    while (prefix < common - suffix && before[prefix] == now[prefix]) ++prefix;
    return {prefix, before.size() - prefix - suffix, now.size() - prefix - suffix};
}

// The text the operator's edit leaves under the rules: an insertion holding a character the code
// page lacks is refused whole (nothing when refused); one beyond the limit is cut to what fits,
// and a text already longer than the limit (written by the program) can shrink but not grow.
std::optional<QString> underRules(const InputRules& rules, QWidget* field, const QString& before, const QString& now,
                                  Change& ch) {
    if (ch.inserted <= 0) return now;
    const QStringView inserted = QStringView(now).sliced(ch.from, ch.inserted);
    if (rules.win1252) {
        if (const std::optional<QChar> c = firstOutsideWin1252(inserted)) {
            tellRefusal(field, *c);
            return std::nullopt;
        }
    }
    if (rules.limit < 0 || now.size() <= rules.limit) return now;
    const qsizetype room = std::max<qsizetype>(0, rules.limit - (now.size() - ch.inserted));
    if (room == 0) return std::nullopt;
    ch.inserted = room;
    return before.first(ch.from) + inserted.first(room).toString() + before.sliced(ch.from + ch.removed);
}

// The rules of an edit (or a combo's edit). What the program writes with setText resets the edit's
// modified state and passes whole; what the operator types, pastes or drops is checked.
// A text the program writes (a setting, a default, a total) is read from its start: setText leaves
// the cursor at the end, and a field narrower than its text would show only its tail. An edit of the
// operator's keeps the cursor where it left it, also when a rule rewrites the text as it is typed:
// Qt signals such an edit (textEdited) before the change, and the rewrite happens in the same turn of
// the event loop.
class FieldValidator : public QValidator {
public:
    FieldValidator(QLineEdit* edit, QWidget* field) : QValidator(edit), edit_(edit), field_(field), before_(edit->text()) {
        connect(edit, &QLineEdit::textEdited, this, [this] {
            if (std::exchange(typing_, true)) return;
            QTimer::singleShot(0, this, [this] { typing_ = false; });
        });
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) {
            before_ = t;
            if (!typing_ && !edit_->isModified()) edit_->setCursorPosition(0);
        });
    }
    InputRules rules;

    State validate(QString& input, int& pos) const override {
        if (!edit_->isModified() || input == before_) return Acceptable;
        Change ch = changeBetween(before_, input, pos);
        const std::optional<QString> kept = underRules(rules, field_, before_, input, ch);
        if (!kept) return Invalid;
        if (*kept != input) {
            input = *kept;
            pos = int(ch.from + ch.inserted);
        }
        return Acceptable;
    }

private:
    QLineEdit* edit_;
    QWidget* field_;
    QString before_;
    bool typing_ = false;   // an edit of the operator's is under way in this turn of the event loop
};

// A memo has no validator: an edit of the operator's that breaks the rules is put right at once,
// within the memo's text (never past its end). The program's own writes (setPlainText, clear) run
// with the undo history off and pass whole.
class MemoRules : public QObject {
public:
    explicit MemoRules(QPlainTextEdit* memo) : QObject(memo), memo_(memo), before_(memo->toPlainText()) {
        connect(memo->document(), &QTextDocument::contentsChanged, this, &MemoRules::check);
    }
    InputRules rules;

private:
    void check() {
        if (busy_) return;
        const QString now = memo_->toPlainText();
        const QString before = std::exchange(before_, now);
        if (!memo_->document()->isUndoRedoEnabled() || now == before) return;
        Change ch = changeBetween(before, now, memo_->textCursor().position());
        const std::optional<QString> kept = underRules(rules, memo_, before, now, ch);
        if (kept && *kept == now) return;
        const QString put = kept ? now.sliced(ch.from, ch.inserted) : before.sliced(ch.from, ch.removed);
        QTextCursor c(memo_->document());
        c.setPosition(int(ch.from));
        c.setPosition(int(ch.from + (now.size() - before.size()) + ch.removed), QTextCursor::KeepAnchor);
        busy_ = true;
        c.insertText(put);
        busy_ = false;
        before_ = memo_->toPlainText();
    }

    QPlainTextEdit* memo_;
    QString before_;
    bool busy_ = false;
};

InputRules* rulesOf(QWidget* field) {
    QLineEdit* edit = qobject_cast<QLineEdit*>(field);
    if (auto* cb = qobject_cast<QComboBox*>(field)) edit = cb->lineEdit();
    if (edit) {
        auto* v = dynamic_cast<FieldValidator*>(const_cast<QValidator*>(edit->validator()));
        if (!v) {
            v = new FieldValidator(edit, field);
            edit->setValidator(v);
        }
        return &v->rules;
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        for (QObject* c : memo->children())
            if (auto* r = dynamic_cast<MemoRules*>(c)) return &r->rules;
        return &(new MemoRules(memo))->rules;
    }
    return nullptr;
}
}  // namespace

void limitTyping(QWidget* field, int length) {
    if (InputRules* r = rulesOf(field)) r->limit = length;
}

int typingLimit(const QWidget* field) {
    const QLineEdit* edit = qobject_cast<const QLineEdit*>(field);
    if (auto* cb = qobject_cast<const QComboBox*>(field)) edit = cb->lineEdit();
    if (edit) {
        if (auto* v = dynamic_cast<const FieldValidator*>(edit->validator())) return v->rules.limit;
        return -1;
    }
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(field))
        for (const QObject* c : memo->children())
            if (auto* r = dynamic_cast<const MemoRules*>(c)) return r->rules.limit;
    return -1;
}

QString refusedCharacterText(QChar c) {
    return QStringLiteral("Il carattere \u00AB%1\u00BB non pu\u00F2 essere registrato nella scheda e non \u00E8 stato inserito.")
        .arg(c);
}

void acceptOnlyWin1252(QWidget* field) {
    if (InputRules* r = rulesOf(field)) r->win1252 = true;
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

namespace {
// The focus went to another control of the field's window, for a reason of the operator's. A popup
// (context menu, drop-down) or another window taking the focus leaves the field's focus where it
// was or gives it to no control of this window; so does the destruction of the window, which takes
// the focus from its controls one by one and hands it to none.
bool leavesForAnotherControl(const QWidget* field, const QFocusEvent* e) {
    switch (e->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason: break;   // the Enter chain and the focus a save check gives
    default: return false;
    }
    const QWidget* next = QApplication::focusWidget();
    return next && next != field && !field->isAncestorOf(next) && next->window() == field->window();
}
}  // namespace

void onLeave(QWidget* field, std::function<void()> fn) {
    onEvent(field, [field, fn = std::move(fn)](QEvent* e) {
        if (e->type() == QEvent::FocusOut && leavesForAnotherControl(field, static_cast<QFocusEvent*>(e))) fn();
        return false;
    });
}

void attachHighlight(QWidget* field, QWidget* highlight, std::function<void()> afterExit) {
    highlight->setVisible(field->hasFocus());
    onEvent(field, [highlight = QPointer<QWidget>(highlight)](QEvent* e) {
        if (!highlight) return false;
        if (e->type() == QEvent::FocusIn)
            highlight->setVisible(true);
        else if (e->type() == QEvent::FocusOut)
            highlight->setVisible(false);
        return false;
    });
    if (afterExit) onLeave(field, std::move(afterExit));
}

QWidget* makeHighlight(QWidget* field, const QString& name, std::function<void()> afterExit) {
    auto* frame = new QFrame(field->parentWidget());
    frame->setObjectName(name);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setAutoFillBackground(true);
    QPalette yellow = frame->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 0));
    frame->setPalette(yellow);
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: #ffff00; border: none; }").arg(name));
    frame->setVisible(false);
    auto place = [frame = QPointer<QFrame>(frame), field] {
        if (!frame) return;
        frame->setGeometry(field->geometry().adjusted(-4, -4, 4, 4));
        frame->stackUnder(field);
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
    // Background empties the status text when the mouse moves over it (clearHintOffControls), not
    // on an Enter alone: a popup closing over it, such as a cell editor's context menu after a
    // refused paste, moves nothing and must leave the text that says why.
    if (hint.isEmpty()) {
        countAsBackground(control);
        return;
    }
    onEvent(control, [panInfo, hint](QEvent* e) {
        if (e->type() == QEvent::Enter) panInfo->setText(hint);
        return false;
    });
}

namespace {
const char* const backgroundKey = "countsAsBackground";
const char* const captionKey = "fieldCaption";
const char* const captionsAreControlsKey = "captionsAreControls";
const char* const panInfoKey = "statusText";

// The background of a window: the window itself, its plain panels and frames, group boxes, page
// stacks, scroll areas, pictures without text, field captions, a grid's empty area and what the
// window marks as background. Edits, memos, buttons and values are controls: over them the last
// hint stays.
bool isBackground(const QWidget* w, const QWidget* window, QPoint atWindow) {
    if (!w || w == window) return true;
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget()); area && area->viewport() == w) {
        if (auto* view = qobject_cast<const QAbstractItemView*>(area))
            if (!view->indexAt(w->mapFrom(window, atWindow)).isValid()) return true;
        w = area;
    }
    // A cell's editor is an edit, although the grid it opens in is background.
    if (qobject_cast<const QLineEdit*>(w)) return false;
    for (const QWidget* a = w; a && a != window; a = a->parentWidget())
        if (a->property(backgroundKey).toBool()) return true;
    if (qobject_cast<const QScrollArea*>(w)) return true;
    const QMetaObject* type = w->metaObject();
    if (type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject) return true;
    if (qobject_cast<const QGroupBox*>(w) || qobject_cast<const QStackedWidget*>(w) ||
        qobject_cast<const QTabWidget*>(w))
        return true;
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text().isEmpty() ||
               (l->property(captionKey).toBool() && !window->property(captionsAreControlsKey).toBool());
    return false;
}

bool hasHint(const QWidget* w, const QWidget* window) {
    for (; w && w != window; w = w->parentWidget())
        if (!w->statusTip().isEmpty()) return true;
    return false;
}

// A child without mouse tracking never hands a move on to its window, but every move passes the
// application's filters: one filter serves every window with a status text.
class BackgroundMoves : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::MouseMove || !o->isWidgetType()) return false;
        QWidget* window = static_cast<QWidget*>(o)->window();
        auto* panInfo = qobject_cast<QLabel*>(window->property(panInfoKey).value<QObject*>());
        if (!panInfo) return false;
        const QPoint at = window->mapFromGlobal(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
        const QWidget* under = window->childAt(at);
        if (!hasHint(under, window) && isBackground(under, window, at)) panInfo->clear();
        return false;
    }
};
}  // namespace

void clearHintOffControls(QWidget* window, QLabel* panInfo, Captions captions) {
    static QPointer<BackgroundMoves> moves;
    if (!moves) {
        moves = new BackgroundMoves(qApp);
        qApp->installEventFilter(moves);
    }
    window->setProperty(panInfoKey, QVariant::fromValue<QObject*>(panInfo));
    window->setProperty(captionsAreControlsKey, captions == Captions::Controls);
}

void markCaption(QLabel* caption) { caption->setProperty(captionKey, true); }

void countAsBackground(QWidget* control) { control->setProperty(backgroundKey, true); }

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
    onLeave(field, [field] { NormalizzaImporto(field); });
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
    onLeave(combo, [combo, items] { VoceValida(combo, items); });
}

namespace {
// On the wide side of real values: the digits and letters that draw widest in common fonts.
QString wholeSample(WholeValue kind) {
    switch (kind) {
    case WholeValue::Date: return QStringLiteral("00/00/0000");
    case WholeValue::TaxCode: return QStringLiteral("MRAWSS80M41H501W");
    case WholeValue::VatNumber: return QStringLiteral("00000000000");
    case WholeValue::Iban: return QStringLiteral("IT00M0000000000000000000000");
    case WholeValue::BankLine: return QStringLiteral("IBAN IT00 M000 0000 0000 0000 0000 000");
    }
    return {};
}

const char* const wholeKey = "valoreIntero";

// The width at which the edit draws the sample whole: the text, the cursor after it, the room the
// font's overhangs take, the edit's own two-pixel margins, then the frame and padding its style adds.
int wholeWidth(const QLineEdit* e, const QString& sample) {
    const QFontMetrics fm = e->fontMetrics();
    const QMargins tm = e->textMargins();
    const int text = fm.horizontalAdvance(sample) + 1 + std::max(0, -fm.minLeftBearing()) +
                     std::max(0, -fm.minRightBearing()) + 2 * 2 + tm.left() + tm.right();
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (e->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
    return e->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(text, fm.height()), e).width();
}
}  // namespace

std::optional<WholeValue> wholeValue(const QLineEdit* field) {
    const QVariant v = field->property(wholeKey);
    if (!v.isValid()) return std::nullopt;
    return WholeValue(v.toInt());
}

void showWhole(QLineEdit* field, WholeValue kind) {
    const bool watched = wholeValue(field).has_value();
    field->setProperty(wholeKey, int(kind));
    const auto fit = [field] { field->setMinimumWidth(wholeWidth(field, wholeSample(*wholeValue(field)))); };
    fit();
    if (watched) return;
    // A style sheet sets the font and the padding when the edit is polished, and may change them later.
    onEvent(field, [fit](QEvent* e) {
        const auto t = e->type();
        if (t == QEvent::Polish || t == QEvent::StyleChange || t == QEvent::FontChange) fit();
        return false;
    });
}

void makeDateEdit(QLineEdit* field, std::function<void()> openPicker) {
    field->setReadOnly(true);
    showWhole(field, WholeValue::Date);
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
            b->setIcon(programIcon(icon));
            b->setIconSize(QSize(18, 18));
        }
    };
    arrow("qt_calendar_prevmonth", QStringLiteral(":/icons/indietro.svg"));
    arrow("qt_calendar_nextmonth", QStringLiteral(":/icons/avanti.svg"));
}

namespace {
// Let go with the application, before the pictures' system goes.
QHash<QString, QIcon>& madeIcons() {
    static QHash<QString, QIcon>* made = [] {
        qAddPostRoutine([] { madeIcons().clear(); });
        return new QHash<QString, QIcon>;
    }();
    return *made;
}
}  // namespace

QIcon programIcon(const QString& path) {
    QHash<QString, QIcon>& made = madeIcons();
    auto it = made.constFind(path);
    if (it == made.cend()) it = made.insert(path, QIcon(path));
    return *it;
}

QToolButton* makeCommand(QWidget* parent, const QString& name, const QString& icon, const QString& caption) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    if (!icon.isEmpty()) {
        b->setIcon(programIcon(icon));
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
    GridRows compact;
    compact.reserve(rows.size());
    for (const QStringList& r : rows) {
        for (const QString& c : r) compact.add(c);
        compact.endRow();
    }
    setRows(std::move(compact));
}

void StringGridModel::setRows(GridRows rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

GridRows StringGridModel::takeRows() {
    beginResetModel();
    GridRows rows = std::move(rows_);
    rows_ = GridRows();
    endResetModel();
    rows.clear();
    return rows;
}

void StringGridModel::setRowCount(int rows) {
    beginResetModel();
    rows_ = GridRows();
    rows_.addEmptyRows(rows);
    endResetModel();
}

QString StringGridModel::cell(int col, int row) const {
    if (row < 0 || row >= rows_.size()) return {};
    return rows_.row(row).cell(col);
}

// The new row is written after the others; the one it replaces stays unread until the next fill.
void StringGridModel::setCell(int col, int row, const QString& text) {
    if (row < 0 || row >= rows_.size() || col < 0) return;
    const GridRowView old = rows_.row(row);
    const int n = std::max(old.size(), col + 1);
    for (int c = 0; c < n; ++c) {
        if (c == col)
            rows_.add(text);
        else
            rows_.addUtf8(old.cellUtf8(c));
    }
    rows_.endRowAt(row);
    Q_EMIT dataChanged(index(row, col), index(row, col));
}

// The column is decoded once, then the rows are put in its order.
void StringGridModel::sortByColumn(int col, Qt::SortOrder order) {
    std::vector<std::pair<QString, int>> keys;
    keys.reserve(size_t(rows_.size()));
    for (int i = 0; i < rows_.size(); ++i) keys.emplace_back(rows_.row(i).cell(col), i);
    std::stable_sort(keys.begin(), keys.end(), [order](const auto& a, const auto& b) {
        return order == Qt::AscendingOrder ? a.first < b.first : b.first < a.first;
    });
    std::vector<int> sorted;
    sorted.reserve(keys.size());
    for (const auto& k : keys) sorted.push_back(k.second);
    reorderRows(sorted);
}

void StringGridModel::reorderRows(std::span<const int> order) {
    if (order.size() != size_t(rows_.size())) return;
    beginResetModel();
    rows_.reorder(order);
    endResetModel();
}

namespace {
// A cell's editor takes what a record can hold, like every field.
class CellEditors : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor) acceptOnlyWin1252(editor);
        return editor;
    }
};
}  // namespace

StringGrid::StringGrid(QWidget* parent) : QTableView(parent), model_(new StringGridModel(this)) {
    setModel(model_);
    setItemDelegate(new CellEditors(this));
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
