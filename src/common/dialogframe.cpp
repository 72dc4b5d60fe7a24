/*
 * Builds the frame that dialogs share. makeBand builds a top widget holding the white band (logo,
 * title, subtitle) with an accent line under it. dialogFrame installs that band, a body layout and
 * an empty button-row widget as the window's layout, and setDialogButtons later gives that row its
 * layout, so it comes after dialogFrame. dialogBand and bandedBody use the same band for windows
 * that lay out the rest themselves, and dialogStyle puts together the dialogs' shared style sheet.
 */
#include "common/dialogframe.h"

#include "common/archivelayout.h"
#include "core/routines.h"
#include "platform/buttons.h"
#include "platform/choicestyle.h"
#include "platform/controls.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
// The band carries its own look, so that a dialog's style sheet, or a caption renamed after the
// control a window names, never leaves it plain.
QString bandStyle() {
    // Set on the band widget itself, so it applies whatever sheet the dialog has. The labels are
    // matched by their "banda" property rather than by object name.
    return QStringLiteral(
        "QWidget#band { background: white; }"
        "QLabel[banda=\"titolo\"] { color: #1b2a41; font-size: 17px; font-weight: 600; background: transparent; }"
        "QLabel[banda=\"sottotitolo\"] { color: #5b6b7f; font-size: 12px; background: transparent; }");
}

QLabel* bandLabel(QWidget* band, const char* name, const char* role, const QString& text) {
    auto* l = new QLabel(text, band);
    l->setObjectName(QLatin1String(name));
    // The role must be "titolo" or "sottotitolo" for a rule in bandStyle to match.
    l->setProperty("banda", QLatin1String(role));
    return l;
}

// The logo drawn ahead from logo.svg at the band's size and at twice it (logo.png, logo@2x.png),
// read by the built-in PNG reader: the login window, the first to show, then paints without loading
// an image plugin or drawing a vector picture. Kept as images, which outlive the application.
QPixmap bandLogo(qreal ratio) {
    // Any ratio above 1 takes the double-size image. Each image is read only on the first call and
    // kept in a static, and every call after that converts the kept image to a pixmap.
    const bool twice = ratio > 1;
    static QImage pictures[2];
    QImage& picture = pictures[twice ? 1 : 0];
    if (picture.isNull()) {
        QImageReader reader(twice ? QStringLiteral(":/icons/logo@2x.png") : QStringLiteral(":/icons/logo.png"), "png");
        // Detection is off and the format is given as "png", so the named PNG reader alone decodes
        // the file.
        reader.setAutoDetectImageFormat(false);
        picture = reader.read();
        // With ratio 2 the double-size image shows at the same 40 × 40 logical size as the plain
        // one.
        picture.setDevicePixelRatio(twice ? 2 : 1);
    }
    return QPixmap::fromImage(picture);
}

struct Band {
    QWidget* top;
    QWidget* band;
    QLabel* title;
    QLabel* subtitle;
};

Band makeBand(QWidget* parent, const QString& title, const QString& subtitle) {
    Band b;
    b.top = new QWidget(parent);
    auto* column = new QVBoxLayout(b.top);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    b.band = new QWidget(b.top);
    b.band->setObjectName(QStringLiteral("band"));
    // A plain QWidget paints a style sheet background only with this attribute; without it the
    // white band would not show.
    b.band->setAttribute(Qt::WA_StyledBackground);
    b.band->setStyleSheet(bandStyle());
    auto* row = new QHBoxLayout(b.band);
    row->setContentsMargins(20, 12, 20, 12);
    row->setSpacing(14);
    auto* logo = new QLabel(b.band);
    logo->setObjectName(QStringLiteral("icoBand"));
    logo->setFixedSize(40, 40);
    // The ratio is read while the band is built, so the image is picked once per band.
    logo->setPixmap(bandLogo(logo->devicePixelRatioF()));
    row->addWidget(logo);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    b.title = bandLabel(b.band, "bandTitle", "titolo", title);
    b.subtitle = bandLabel(b.band, "bandSubtitle", "sottotitolo", subtitle);
    b.subtitle->setVisible(!subtitle.isEmpty());
    texts->addWidget(b.title);
    texts->addWidget(b.subtitle);
    row->addLayout(texts, 1);
    column->addWidget(b.band);
    column->addWidget(accentLine(b.top));
    return b;
}
}  // namespace

DialogFrame dialogFrame(QWidget* window, const QString& subtitle, const QString& title) {
    const Band b = makeBand(window, title.isEmpty() ? Trim(window->windowTitle()) : title, subtitle);
    if (title.isEmpty()) {
        QLabel* shown = b.title;
        // The filter updates the band on every title change and returns false, so the window still
        // handles the event itself.
        onEvent(window, [window, shown](QEvent* e) {
            if (e->type() == QEvent::WindowTitleChange) shown->setText(Trim(window->windowTitle()));
            return false;
        });
    }
    // Built with the window as its parent, so it becomes the window's layout; the window must not
    // already have one.
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(b.top);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 14, 20, 8);
    body->setSpacing(8);
    layout->addLayout(body, 1);
    auto* buttons = new QWidget(window);
    buttons->setObjectName(QStringLiteral("rigaPulsanti"));
    layout->addWidget(buttons);
    // Returns the band, not the top widget that also holds the accent line.
    return {b.band, b.title, b.subtitle, body, buttons};
}

void setDialogButtons(const DialogFrame& frame, std::initializer_list<QWidget*> commands, QWidget* close,
                      QWidget* left) {
    // The close button is added after the row is built, which puts it at the right end of the row.
    QHBoxLayout* row = buttonRow(commands, left);
    row->addWidget(close);
    row->setContentsMargins(20, 8, 20, 16);
    row->setSpacing(8);
    frame.buttons->setLayout(row);
}

QWidget* dialogBand(QWidget* parent, const QString& title, const QString& subtitle) {
    return makeBand(parent, title, subtitle).top;
}

// Unlike dialogFrame, this creates no button row and no title tracking.
QVBoxLayout* bandedBody(QWidget* window, const QString& title, const QString& subtitle) {
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dialogBand(window, title, subtitle));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 12, 20, 16);
    layout->addLayout(body, 1);
    return body;
}

QString dialogStyle() {
    // The button and choice-control rules are appended after these base rules.
    return QStringLiteral(
               "QDialog { background: #f6f8fb; }"
               "QLabel { color: #2b3a4e; }"
               "QLineEdit { padding: 6px 8px; border: 1px solid #c3cdd9; border-radius: 4px; background: white;"
               " font-size: 14px; }"
               "QComboBox { padding: 5px 8px; border: 1px solid #c3cdd9; border-radius: 4px; background: white; }") +
           choiceStyle() + buttonStyle();
}
