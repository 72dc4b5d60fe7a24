#include "shell/look.h"

#include "platform/link.h"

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
    auto* band = new QWidget(parent);
    band->setObjectName(QStringLiteral("band"));
    band->setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(20, 14, 20, 14);
    row->setSpacing(14);
    row->addWidget(picture(band, QStringLiteral("icoBand"), QStringLiteral(":/icons/logo.svg"), 40));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* t = new QLabel(title, band);
    t->setObjectName(QStringLiteral("bandTitle"));
    auto* s = new QLabel(subtitle, band);
    s->setObjectName(QStringLiteral("bandSubtitle"));
    texts->addWidget(t);
    texts->addWidget(s);
    row->addLayout(texts, 1);
    return band;
}

QPushButton* dialogButton(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QString dialogStyle() {
    return QStringLiteral(
        "QWidget#band { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0f3d5e, stop:1 #1f7a8c); }"
        "QLabel#bandTitle { color: white; font-size: 17px; font-weight: 600; }"
        "QLabel#bandSubtitle { color: #cfe6ee; font-size: 12px; }"
        "QLineEdit { padding: 6px 8px; border: 1px solid #b8c4cf; border-radius: 4px; background: white;"
        " font-size: 14px; }"
        "QPushButton { min-width: 84px; padding: 6px 14px; border: 1px solid #b8c4cf; border-radius: 4px;"
        " background: #f4f6f8; }"
        "QPushButton:hover { background: #e6edf3; }"
        "QPushButton:disabled { color: #9aa5ae; background: #f0f2f4; border-color: #d5dbe0; }"
        "QPushButton#cmdOK:enabled { background: #1f6f8b; color: white; border-color: #1a5f77; }"
        "QPushButton#cmdOK:enabled:hover { background: #1a5f77; }");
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
    parts.close = dialogButton(window, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    buttons->addWidget(parts.close);
    outer->addLayout(buttons);
    return parts;
}
