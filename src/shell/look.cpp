#include "shell/look.h"

#include "platform/buttons.h"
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

QWidget* accentLine(QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setObjectName(QStringLiteral("accent"));
    line->setAttribute(Qt::WA_StyledBackground);
    line->setFixedHeight(4);
    line->setStyleSheet(QStringLiteral(
        "QWidget#accent { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #2f6fde, stop:1 #6d4de6); }"));
    return line;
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

QString archiveStyle(const QString& windowClass) {
    return windowClass + QStringLiteral(R"( { background: #eef1f5; }
        QFrame[ruolo="barra"] { background: #ffffff; }
        QFrame[ruolo="separatore"] { color: #d5dbe3; margin: 6px 4px; }
        QToolButton { font-size: 11px; color: #2b3a4a; padding: 2px 4px; border-radius: 4px; }
        QToolButton:hover { background: #e3ecf7; }
        QLabel[ruolo="posizione"] { font-weight: bold; font-size: 15px; color: #2a62c6;
                                   background: #f3f6fa; border: 1px solid #cfd8e3; border-radius: 4px;
                                   padding: 4px 8px; margin: 8px 4px; }
        QFrame[ruolo="scheda"] { background: #ffffff; border: 1px solid #d5dbe3; border-radius: 6px; }
        QLabel[ruolo="didascalia"] { color: #4a5a6a; font-size: 11px; background: transparent; border: none; }
        QLabel[ruolo="stato"] { background: #ffffff; border-top: 1px solid #d5dbe3; color: #3a4a5a;
                                padding: 5px 10px; }
        QLineEdit, QComboBox { background: #ffffff; border: 1px solid #c3ccd7; border-radius: 3px;
                               padding: 3px 5px; min-height: 18px; }
        QPushButton { background: #f3f6fa; border: 1px solid #c3ccd7; border-radius: 4px; padding: 5px 12px; }
        QPushButton:hover { background: #e3ecf7; border-color: #8fb0d4; }
        QCheckBox { background: transparent; spacing: 8px; }
    )");
}

QString dialogStyle() {
    return QStringLiteral(
        "QDialog { background: #f6f8fb; }"
        "QWidget#band { background: white; }"
        "QLabel#bandTitle { color: #1b2a41; font-size: 17px; font-weight: 600; }"
        "QLabel#bandSubtitle { color: #5b6b7f; font-size: 12px; }"
        "QLabel { color: #2b3a4e; }"
        "QLineEdit { padding: 6px 8px; border: 1px solid #c3cdd9; border-radius: 4px; background: white;"
        " font-size: 14px; }"
        "QPushButton { min-width: 84px; padding: 6px 14px; border: 1px solid #c3cdd9; border-radius: 4px;"
        " background: white; color: #1b2a41; }"
        "QPushButton:hover { background: #eaf1fd; border-color: #2f6fde; }"
        "QPushButton:disabled { color: #9aa5b4; background: #eef1f5; border-color: #d8dee6; }"
        "QPushButton#cmdOK:enabled { background: #2f6fde; color: white; border-color: #2a62c6; }"
        "QPushButton#cmdOK:enabled:hover { background: #2a62c6; }");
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
