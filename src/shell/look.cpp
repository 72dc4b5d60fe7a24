#include "shell/look.h"

#include "common/archivelayout.h"

#include "platform/buttons.h"
#include "platform/link.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QLabel* picture(QWidget* parent, const QString& name, const QString& icon, int size) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFixedSize(size, size);
    l->setAlignment(Qt::AlignCenter);
    QIcon i(icon);
    if (!i.isNull()) l->setPixmap(i.pixmap(QSize(size, size), l->devicePixelRatioF()));
    return l;
}

QWidget* dialogBand(QWidget* parent, const QString& title, const QString& subtitle) {
    auto* top = new QWidget(parent);
    auto* column = new QVBoxLayout(top);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* band = new QWidget(top);
    band->setObjectName(QStringLiteral("band"));
    band->setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(20, 14, 20, 14);
    row->setSpacing(14);
    row->addWidget(picture(band, QStringLiteral("icoBand"), QStringLiteral(":/icons/logo.svg"), 44));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* t = new QLabel(title, band);
    t->setObjectName(QStringLiteral("bandTitle"));
    auto* s = new QLabel(subtitle, band);
    s->setObjectName(QStringLiteral("bandSubtitle"));
    texts->addWidget(t);
    texts->addWidget(s);
    row->addLayout(texts, 1);
    column->addWidget(band);
    column->addWidget(accentLine(top));
    return top;
}

QVBoxLayout* bandedBody(QWidget* window, const QString& title, const QString& subtitle) {
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dialogBand(window, title, subtitle));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 12, 20, 16);
    layout->addLayout(body, 1);
    return body;
}

QLabel* waitLabel(QWidget* parent) {
    auto* l = new QLabel(QStringLiteral("Elaborazione in corso. Attendere..."), parent);
    l->setObjectName(QStringLiteral("lblAttendere"));
    l->setStyleSheet(QStringLiteral("color: #b03a2e; font-weight: bold;"));
    QSizePolicy keep = l->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    l->setSizePolicy(keep);
    l->hide();
    return l;
}

QString dialogStyle() {
    return QStringLiteral(
        "QDialog { background: #f6f8fb; }"
        "QWidget#band { background: white; }"
        "QLabel#bandTitle { color: #1b2a41; font-size: 17px; font-weight: 600; }"
        "QLabel#bandSubtitle { color: #5b6b7f; font-size: 12px; }"
        "QLabel { color: #2b3a4e; }"
        "QLineEdit { padding: 6px 8px; border: 1px solid #c3cdd9; border-radius: 4px; background: white;"
        " font-size: 14px; }") +
           buttonStyle();
}

AboutParts aboutBox(QWidget* window, const QString& heading, const QStringList& lines, const QString& linkText,
                    const QString& iconName, const QString& icon) {
    window->setStyleSheet(dialogStyle() + QStringLiteral(
                                              "QLabel#heading { font-size: 20px; font-weight: 600; color: #17364f; }"
                                              "QLabel[aboutLine=\"true\"] { color: #40505c; font-size: 13px; }"));
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(28, 24, 28, 20);
    outer->setSpacing(16);
    auto* top = new QHBoxLayout;
    top->setSpacing(22);
    top->addWidget(picture(window, QStringLiteral("icoLogo"), QStringLiteral(":/icons/logo.svg"), 96), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    auto* h = new QLabel(heading, window);
    h->setObjectName(QStringLiteral("heading"));
    texts->addWidget(h);
    for (const QString& line : lines) {
        auto* l = new QLabel(line, window);
        l->setProperty("aboutLine", true);
        l->setWordWrap(true);
        texts->addWidget(l);
    }
    auto* linkRow = new QHBoxLayout;
    linkRow->setSpacing(8);
    AboutParts parts;
    parts.icon = picture(window, iconName, icon, 24);
    parts.link = new QLabel(linkText, window);
    parts.link->setObjectName(QStringLiteral("lnkWeb"));
    QFont f = parts.link->font();
    f.setUnderline(true);
    f.setPointSizeF(f.pointSizeF() * 1.1);
    parts.link->setFont(f);
    setLinkColour(parts.link, QColor(0x15, 0x65, 0xC0));
    linkRow->addWidget(parts.icon);
    linkRow->addWidget(parts.link);
    linkRow->addStretch(1);
    texts->addSpacing(6);
    texts->addLayout(linkRow);
    top->addLayout(texts, 1);
    outer->addLayout(top);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    parts.close = makeButton(window, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    buttons->addWidget(parts.close);
    outer->addLayout(buttons);
    return parts;
}
