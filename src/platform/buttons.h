#pragma once
// Push buttons and the row of buttons at the foot of a dialog.
#include <QString>
#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text);
// The buttons on the right, in order; `left` (if any) alone on the left.
QHBoxLayout* buttonRow(std::initializer_list<QWidget*> right, QWidget* left = nullptr);
