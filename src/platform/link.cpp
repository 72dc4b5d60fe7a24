/*
 * Makes labels and icons work as clickable links. onMouseClick filters a widget's left-button
 * press and release through onEvent. makeLink gives the label and its optional icon the same
 * colour changes and click, so pressing either one recolours the label.
 */
#include "platform/link.h"

#include "platform/controls.h"

#include <QLabel>
#include <QMouseEvent>

QColor linkPressedColour() { return QColor(0xFF, 0xA5, 0x00); }
QColor linkVisitedColour() { return QColor(0x00, 0x00, 0x8B); }

void setLinkColour(QLabel* link, const QColor& colour) {
    QPalette p = link->palette();
    p.setColor(QPalette::WindowText, colour);
    link->setPalette(p);
}

QColor linkColour(const QLabel* link) { return link->palette().color(QPalette::WindowText); }

void onMouseClick(QWidget* w, std::function<void()> down, std::function<void()> up, std::function<void()> click) {
    w->setCursor(Qt::PointingHandCursor);
    onEvent(w, [w, down, up, click](QEvent* e) {
        // Other events, and buttons other than the left one, pass on to the widget untouched;
        // returning true below consumes the left press and its release.
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease) return false;
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return false;
        if (e->type() == QEvent::MouseButtonPress) {
            down();
        } else {
            up();
            if (w->rect().contains(m->position().toPoint())) click();
        }
        return true;
    });
}

void makeLink(QLabel* link, QWidget* icon, std::function<void()> click) {
    auto down = [link] { setLinkColour(link, linkPressedColour()); };
    auto up = [link] { setLinkColour(link, linkVisitedColour()); };
    onMouseClick(link, down, up, click);
    if (icon) onMouseClick(icon, down, up, click);
}
