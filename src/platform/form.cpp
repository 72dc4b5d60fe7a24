#include "platform/form.h"

#include "platform/controls.h"
#include "platform/dialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <malloc.h>
#include <memory>
#include <utility>

namespace {
// Before a window manager has framed a window its frame is unknown: a title bar of this height
// and thin borders are assumed, so that a window placed near the screen's edge keeps its title bar.
const QMargins assumedFrame(2, 32, 2, 2);

QMargins frameOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    const QMargins m = handle ? handle->frameMargins() : QMargins();
    return m.isNull() ? assumedFrame : m;
}

// Room for the caption in the title bar: its text in a bold face, the window icon and borders.
int captionWidth(const QWidget* window) {
    QFont f = window->font();
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(window->windowTitle()) + 96;
}
// A window opened anew takes memory for its picture on screen, its lines and its rows, and gives it
// back when closed. Left to itself the allocator hands blocks of that size straight back to the
// system and maps fresh ones for the next window, and every fresh page costs a fault on first touch
// (more than the bytes written into it, under a virtual machine). Blocks up to 32 MiB are kept
// instead, and the heap is not trimmed below 256 MiB of free memory, so the next window writes into
// pages already in use.
void keepFreedMemoryForNextWindow() {
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
        return true;
    }();
    (void)done;
}
}  // namespace

void keepOnScreen(QWidget* window) {
    const QScreen* s = window->screen();
    if (!s) return;
    const QRect area = s->availableGeometry().marginsRemoved(frameOf(window));
    QRect r = window->geometry();
    if (r.width() > area.width() || r.height() > area.height()) {
        r.setSize(r.size().boundedTo(area.size()).expandedTo(window->minimumSize()));
        window->resize(r.size());
    }
    r.moveLeft(std::clamp(r.left(), area.left(), std::max(area.left(), area.right() - r.width() + 1)));
    r.moveTop(std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() - r.height() + 1)));
    window->move(r.topLeft());
}

Form::Form(QWidget* owner, const QString& name) : QDialog(owner) {
    keepFreedMemoryForNextWindow();
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void Form::setPlacement(Placement p) {
    placement_ = p;
    if (p == Placement::Maximised) {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                       Qt::WindowCloseButtonHint);
    } else {
        // A title and no border icons: these windows leave by their own buttons. The window manager
        // offers no resizing and no maximising because the size is fixed when the window is shown.
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    }
}

QLabel* Form::hiddenLabel(const QString& name) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setVisible(false);
    return l;
}

// Without a window manager (a bare X server) maximising does nothing: fill the screen anyway. A
// window that is maximised already keeps the place it was given, which is inside its frame: laying
// it over the screen again would not maximise it afresh and would push its frame off the screen.
void fillScreen(QWidget* window) {
    if (window->windowState() & Qt::WindowMaximized) return;
    if (const QScreen* s = window->screen()) window->setGeometry(s->availableGeometry());
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void Form::Show() {
    if (placement_ == Placement::Maximised) {
        fillScreen(this);
        showMaximized();
    } else {
        show();
    }
    raise();
    activateWindow();
}

void Form::Hide() { hide(); }

int Form::ShowModal() {
    if (placement_ == Placement::Maximised) fillScreen(this);
    return ui::showModal(*this);
}

void Form::Close() { close(); }

// A fixed-border window keeps the size its contents asked for when it was first shown (or the
// size it was given), wide enough for its whole caption.
void Form::fixSize() {
    if (minimumSize() == maximumSize() && minimumWidth() >= captionWidth(this)) return;
    setFixedSize(size().expandedTo(QSize(captionWidth(this), 0)));
}

void centreOnScreen(QWidget* window) {
    if (const QScreen* s = window->screen()) window->move(s->availableGeometry().center() - window->rect().center());
    keepOnScreen(window);
}

void Form::place() {
    if (placement_ == Placement::CentredOnScreen || !parentWidget()) {
        centreOnScreen(this);
        return;
    }
    QWidget* owner = parentWidget()->window();
    move(owner->geometry().center() - rect().center());
    keepOnScreen(this);
}

void Form::showEvent(QShowEvent* e) {
    if (!placed_ && placement_ != Placement::Maximised) {
        placed_ = true;
        fixSize();
        place();
    }
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

void Form::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    if (!e->spontaneous()) FormHide();
}

void Form::closeEvent(QCloseEvent* e) {
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    FormClose();
    e->accept();
    done(result());
}

// Escape puts away an on-demand dialog the way its close box does, through the close handlers.
// A resident window leaves only by its own commands: on the login window or the main menu a
// stray Escape would end the program.
void Form::reject() {
    if (!isModal()) return;
    setResult(QDialog::Rejected);
    close();
}

void Form::applyKeptLook() {
    if (!keptLook_) return;
    const QString sheet = std::move(*keptLook_);
    keptLook_.reset();
    setStyleSheet(sheet);
}

namespace {
// A slice of work between two events: at most this long, so a key typed meanwhile is not kept
// waiting. A window's construction is one slice and its style sheet another, however long they
// take; polishing its controls is cut into slices of this length.
constexpr qint64 sliceNs = 8'000'000;

struct PendingWindows {
    std::deque<std::function<QWidget*()>> steps;
    // The controls of the window built last that are not polished yet, taken from the back: each
    // one comes after all of its children, so polishing it polishes nothing else.
    std::vector<QPointer<QWidget>> unpolished;
    // Windows whose style sheet waits for a slice of its own (Form::setLook).
    std::vector<QPointer<Form>> looks;
    bool keepLooks = false;   // while a window is built in a slice
    QPointer<QTimer> slices;   // owned by the window whose first paint started them
    bool building = false;
};

PendingWindows& pending() {
    static PendingWindows p;
    return p;
}

void stopSlices() {
    if (pending().slices) pending().slices->stop();
}

// Qt polishes a new window's controls all at once, when the window's own polish request comes:
// for a large window with a style sheet that is as long as building it. The requests are taken
// back and the slices polish the controls instead; one shown or measured sooner is polished then,
// as Qt always does.
void polishLater(QWidget* window) {
    std::vector<QPointer<QWidget>>& unpolished = pending().unpolished;
    unpolished.clear();
    if (!window) return;
    unpolished.emplace_back(window);
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* c : controls) unpolished.emplace_back(c);
    for (const QPointer<QWidget>& w : unpolished) QCoreApplication::removePostedEvents(w, QEvent::PolishRequest);
}

void applyLooks() {
    std::vector<QPointer<Form>> looks;
    looks.swap(pending().looks);
    for (const QPointer<Form>& f : looks)
        if (f) f->applyKeptLook();
}

void polishSome() {
    std::vector<QPointer<QWidget>>& unpolished = pending().unpolished;
    QElapsedTimer slice;
    slice.start();
    while (!unpolished.empty() && slice.nsecsElapsed() < sliceNs) {
        if (QWidget* w = unpolished.back()) w->ensurePolished();
        unpolished.pop_back();
    }
}

// A window's constructor may run a nested event loop: the next slice waits for it to end, so the
// windows are still built one at a time and in their order.
void buildNextSlice() {
    PendingWindows& p = pending();
    if (p.building) return;
    p.building = true;
    if (!p.looks.empty()) {
        applyLooks();
    } else if (!p.unpolished.empty()) {
        polishSome();
    } else if (!p.steps.empty()) {
        auto step = std::move(p.steps.front());
        p.steps.pop_front();
        p.keepLooks = true;
        QWidget* window = step();
        p.keepLooks = false;
        polishLater(window);
    }
    p.building = false;
    if (!windowsPending()) stopSlices();
}
}  // namespace

void setPendingWindows(std::vector<std::function<QWidget*()>> steps) {
    stopSlices();
    pending().unpolished.clear();
    pending().looks.clear();
    pending().steps.assign(std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
}

// The controls left unpolished are polished as Qt does it, when their window is shown.
void buildPendingWindows() {
    stopSlices();
    PendingWindows& p = pending();
    p.unpolished.clear();
    const bool keeping = std::exchange(p.keepLooks, false);
    applyLooks();
    while (!p.steps.empty()) {
        auto step = std::move(p.steps.front());
        p.steps.pop_front();
        step();
    }
    p.keepLooks = keeping;
}

bool windowsPending() {
    const PendingWindows& p = pending();
    return !p.steps.empty() || !p.looks.empty() || !p.unpolished.empty();
}

void Form::setLook(const QString& sheet) {
    if (!pending().keepLooks) {
        keptLook_.reset();
        setStyleSheet(sheet);
        return;
    }
    if (!keptLook_) pending().looks.emplace_back(this);
    keptLook_ = sheet;
}

// A zero timer runs when the events already waiting have been handled, so input typed or clicked
// on the login window is never queued behind more than one slice.
void buildPendingWindowsAfterFirstPaint(QWidget* window) {
    auto* slices = new QTimer(window);
    slices->setInterval(0);
    QObject::connect(slices, &QTimer::timeout, slices, &buildNextSlice);
    pending().slices = slices;
    auto started = std::make_shared<bool>(false);
    onEvent(window, [slices, started](QEvent* e) {
        if (e->type() == QEvent::Paint && !*started) {
            *started = true;
            if (windowsPending()) slices->start();
        }
        return false;
    });
}
