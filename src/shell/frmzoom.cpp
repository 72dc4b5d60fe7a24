/*
 * Full-screen photo viewer. The caller sets imgFoto's picture, and FormShow sizes the container
 * and the label to nearly the whole screen and shows the photo scaled to fit. A mouse release on
 * the photo or on its container closes the window.
 */
#include "shell/frmzoom.h"

#include "platform/controls.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>

TfrmZoom::TfrmZoom(QWidget* owner) : Form(owner, QStringLiteral("frmZoom")) {
    setPlacement(Placement::Maximised);
    setWindowTitle(QStringLiteral(" Fai clic sulla foto per chiudere questa finestra"));
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    imgFoto = new QLabel(panContainer);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setAlignment(Qt::AlignCenter);
    auto* inner = new QGridLayout(panContainer);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(imgFoto, 0, 0, Qt::AlignCenter);
    auto* outer = new QGridLayout(this);
    outer->addWidget(panContainer, 0, 0, Qt::AlignCenter);
    // Both widgets get the hand cursor and the click handler, so a click anywhere in the area
    // closes the window.
    for (QWidget* w : {static_cast<QWidget*>(panContainer), static_cast<QWidget*>(imgFoto)}) {
        w->setCursor(Qt::PointingHandCursor);
        onEvent(w, [this](QEvent* e) {
            if (e->type() != QEvent::MouseButtonRelease) return false;
            imgFotoClick();
            return true;
        });
    }
}

// The photo is fitted, proportions kept, into the screen less a margin for the title and borders.
void TfrmZoom::FormShow() {
    // The first picture is kept as photo_, so each later show scales from it rather than from an
    // already scaled copy.
    if (photo_.isNull()) photo_ = imgFoto->pixmap();
    // A 1920 by 1080 screen gives a 1860 by 990 area; with no screen, 800 by 600 is used.
    QSize area = screen() ? screen()->size() - QSize(60, 90) : QSize(800, 600);
    // Keeps both sides at least 1 pixel, even on a tiny screen.
    area = area.expandedTo(QSize(1, 1));
    panContainer->setFixedSize(area);
    imgFoto->setFixedSize(area);
    if (!photo_.isNull()) imgFoto->setPixmap(photo_.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfrmZoom::imgFotoClick() { Close(); }
