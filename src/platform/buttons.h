#pragma once
// Push buttons and the row of buttons at the foot of a dialog.
#include <QString>
#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

// A push button that is pressed by a click, by Space or by Enter while it has the focus; it never
// becomes the window's default button, so Enter in an edit does only what that edit's own rule says.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text);
// The buttons on the right, in order; `left` (if any) alone on the left.
QHBoxLayout* buttonRow(std::initializer_list<QWidget*> right, QWidget* left = nullptr);
// The look of push buttons: flat, rounded, wide enough for their captions; "cmdOK" stands out and
// a button with the property compact=true (a "+" or "-") keeps the width it was given.
QString buttonStyle();
