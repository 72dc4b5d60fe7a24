#pragma once
// Link texts: a label (and its icon) that opens something when clicked; the text turns orange
// while the mouse button is down on either and dark blue once it is released.
#include <QColor>
#include <functional>

class QLabel;
class QWidget;

QColor linkPressedColour();   // orange, FFA500
QColor linkVisitedColour();   // dark blue, 00008B
void setLinkColour(QLabel* link, const QColor& colour);
QColor linkColour(const QLabel* link);

// Runs down on a left button press, up on its release, then click when the release is over the widget.
void onMouseClick(QWidget* w, std::function<void()> down, std::function<void()> up, std::function<void()> click);
// The link text and its icon share the colour changes and the click.
void makeLink(QLabel* link, QWidget* icon, std::function<void()> click);
