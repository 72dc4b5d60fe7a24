/*
 * Makes the program's push buttons and button rows, and holds the stylesheet they share.
 */
#include "platform/buttons.h"

#include "platform/controls.h"

#include <QHBoxLayout>
#include <QPushButton>

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // With auto-default off, focus alone never makes the button a dialog's default. Instead, the
    // handler clicks the button itself on an Enter press and returns true to consume the event,
    // and any other event returns false and carries on.
    b->setAutoDefault(false);
    onEvent(b, [b](QEvent* e) {
        if (!isEnterPress(e)) return false;
        b->click();
        return true;
    });
    return b;
}

QHBoxLayout* buttonRow(std::initializer_list<QWidget*> right, QWidget* left) {
    auto* row = new QHBoxLayout;
    // The optional left widget sits at the left edge, and the stretch pushes the remaining buttons
    // to the right in the order given.
    if (left) row->addWidget(left);
    row->addStretch();
    for (QWidget* w : right) row->addWidget(w);
    return row;
}

QString buttonStyle() {
    // Buttons with compact set to true lose the minimum width and the side padding. cmdOK is
    // filled blue only while it is enabled.
    return QStringLiteral(
        "QPushButton { min-width: 84px; padding: 6px 14px; border: 1px solid #c3cdd9; border-radius: 4px;"
        " background: white; color: #1b2a41; }"
        "QPushButton[compact=\"true\"] { min-width: 0px; padding: 6px 0px; }"
        "QPushButton:hover { background: #eaf1fd; border-color: #2f6fde; }"
        "QPushButton:focus { border-color: #2f6fde; }"
        "QPushButton:disabled { color: #6b7686; background: #eef1f5; border-color: #d8dee6; }"
        "QPushButton#cmdOK:enabled { background: #2f6fde; color: white; border-color: #2a62c6; }"
        "QPushButton#cmdOK:enabled:hover { background: #2a62c6; }");
}
