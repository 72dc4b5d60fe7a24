/*
 * Builds widgets the shell windows share: square icon pictures, the hidden wait notice, and the
 * body of the information and credits windows. aboutBox sets the window's style, lays the logo
 * beside a heading, text lines and a link row inside the dialog frame, and returns the link, its
 * icon and the close button so the caller can connect them.
 */
#include "shell/look.h"

#include "common/archivelayout.h"
#include "common/dialogframe.h"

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
    // The pixmap is rendered at the label's device pixel ratio, so it stays sharp on high-density
    // screens. A null icon leaves a blank label that still takes its fixed size.
    if (!i.isNull()) l->setPixmap(i.pixmap(QSize(size, size), l->devicePixelRatioF()));
    return l;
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

AboutParts aboutBox(QWidget* window, const QString& heading, const QStringList& lines, const QString& linkText,
                    const QString& iconName, const QString& icon) {
    // Replaces the window's style sheet. The heading is styled by its object name and the text
    // lines by the aboutLine property set below.
    window->setStyleSheet(dialogStyle() + QStringLiteral(
                                              "QLabel#heading { font-size: 20px; font-weight: 600; color: #17364f; }"
                                              "QLabel[aboutLine=\"true\"] { color: #40505c; font-size: 13px; }"));
    const DialogFrame frame = dialogFrame(window);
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
        // Matches the [aboutLine="true"] selector of the style sheet.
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
    // The link is shown 10% larger than the label's default font.
    f.setPointSizeF(f.pointSizeF() * 1.1);
    parts.link->setFont(f);
    setLinkColour(parts.link, QColor(0x15, 0x65, 0xC0));
    linkRow->addWidget(parts.icon);
    linkRow->addWidget(parts.link);
    linkRow->addStretch(1);
    texts->addSpacing(6);
    texts->addLayout(linkRow);
    top->addLayout(texts, 1);
    frame.body->setContentsMargins(28, 18, 28, 8);
    frame.body->addLayout(top);
    parts.close = makeButton(window, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    // No buttons are passed besides the close button.
    setDialogButtons(frame, {}, parts.close);
    return parts;
}
