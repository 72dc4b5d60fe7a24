#include "platform/buttons.h"

#include <QHBoxLayout>
#include <QPushButton>

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QHBoxLayout* buttonRow(std::initializer_list<QWidget*> right, QWidget* left) {
    auto* row = new QHBoxLayout;
    if (left) row->addWidget(left);
    row->addStretch();
    for (QWidget* w : right) row->addWidget(w);
    return row;
}
