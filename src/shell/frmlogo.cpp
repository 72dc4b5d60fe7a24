/*
 * Logo settings dialog. It previews one working picture, logo_. logo_ starts as the stored file,
 * or the default drawing, and is replaced by a chosen file, the default drawing or a blank white
 * page; each replacement marks the dialog as changed. Applying writes logo_ as a BMP in the
 * program folder, but only when something changed or no file exists yet, and then closes.
 * Cancelling closes without writing.
 */
#include "shell/frmlogo.h"

#include "common/dialogframe.h"
#include "core/folder.h"
#include "platform/controls.h"
#include "platform/buttons.h"
#include "platform/dialogs.h"
#include "platform/savefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QSize logoSize(300, 150);      // the picture's place in the dialog
// Size of the drawn default logo, not of the preview area.
const QSize defaultLogoSize(297, 184);

QString logoFile() { return programFile(QStringLiteral("Logo.bmp")); }

// Written as BMP whatever the picture came from; the old file stays whole until the new one is.
bool saveLogo(const QImage& picture) {
    QByteArray bmp;
    QBuffer buffer(&bmp);
    // The picture is encoded into memory first, so the file is written only once the encoding has
    // succeeded.
    buffer.open(QIODevice::WriteOnly);
    // Converting to RGB32 hands the BMP writer one pixel format, whatever the source.
    if (!picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP")) return false;
    return writeWholeFile(logoFile(), bmp);
}

QLabel* pictureLabel(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}
}  // namespace

QImage TfrmLogo::defaultLogo() {
    QImage img(defaultLogoSize, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by 8 pixels on each side, giving a 281 by 168 badge on the 297 by 184 white page.
    const QRectF badge(8, 8, defaultLogoSize.width() - 16, defaultLogoSize.height() - 16);
    QLinearGradient fill(badge.topLeft(), badge.bottomRight());
    fill.setColorAt(0, QColor(0x1d, 0x4e, 0x89));
    fill.setColorAt(1, QColor(0x2f, 0x7f, 0xd8));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(badge, 18, 18);
    p.setBrush(QColor(255, 255, 255, 40));
    // A faint white disc of radius 50, centred on the badge behind the euro sign.
    p.drawEllipse(badge.center(), 50, 50);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(76);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, QStringLiteral("€"));
    return img;
}

QImage TfrmLogo::blankLogo() {
    // Exactly the preview size, so it fills the preview unscaled.
    QImage img(logoSize, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

TfrmLogo::TfrmLogo(QWidget* owner) : Form(owner, QStringLiteral("frmLogo")) {
    setPlacement(Placement::CentredOnOwner);
    setWindowTitle(QStringLiteral(" Impostazione logo"));
    imgLogo = pictureLabel(this, QStringLiteral("imgLogo"));
    // 12 pixels larger than logoSize, leaving room for the frame around the 300 by 150 picture.
    imgLogo->setFixedSize(logoSize + QSize(12, 12));
    imgLogo->setFrameShape(QFrame::StyledPanel);
    imgLogo->setStyleSheet(QStringLiteral("QLabel#imgLogo { background: white; }"));
    imgTemp = pictureLabel(this, QStringLiteral("imgTemp"));
    imgTemp->setPixmap(QPixmap::fromImage(defaultLogo()));
    imgTemp->setVisible(false);
    imgBianco = pictureLabel(this, QStringLiteral("imgBianco"));
    imgBianco->setPixmap(QPixmap::fromImage(blankLogo()));
    imgBianco->setVisible(false);
    imgEuro = makeCommand(this, QStringLiteral("imgEuro"), {});
    // The button's icon previews the default drawing at up to 64 by 32.
    imgEuro->setIcon(QIcon(QPixmap::fromImage(defaultLogo())));
    imgEuro->setIconSize(QSize(64, 32));
    imgEuro->setToolTip(QStringLiteral("Logo predefinito"));
    btnCancLogo = makeCommand(this, QStringLiteral("btnCancLogo"), QStringLiteral(":/icons/cancella.svg"));
    btnCancLogo->setToolTip(QStringLiteral("Nessun logo"));
    btnSfoglia = makeButton(this, QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."));
    btnApplica = makeButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    btnAnnulla = makeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));

    auto* side = new QVBoxLayout;
    side->addWidget(imgEuro);
    side->addWidget(btnCancLogo);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(imgLogo);
    top->addLayout(side);
    setStyleSheet(dialogStyle());
    const DialogFrame frame = dialogFrame(this);
    frame.body->addLayout(top);
    setDialogButtons(frame, {btnApplica}, btnAnnulla, btnSfoglia);

    connect(btnSfoglia, &QPushButton::clicked, this, &TfrmLogo::btnSfogliaClick);
    connect(imgEuro, &QToolButton::clicked, this, &TfrmLogo::imgEuroClick);
    connect(btnCancLogo, &QToolButton::clicked, this, &TfrmLogo::btnCancLogoClick);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmLogo::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmLogo::btnAnnullaClick);
}

void TfrmLogo::setLogo(const QImage& picture, bool changed) {
    logo_ = picture;
    // The OR keeps the flag set: once any replacement happens, a later call with false does not
    // clear it.
    changed_ = changed_ || changed;
    // Only the preview is scaled, and logo_ keeps its full size. The default 297 by 184 picture is
    // bound by height: it is scaled by 150/184 to about 242 by 150.
    imgLogo->setPixmap(QPixmap::fromImage(picture.scaled(logoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

QImage TfrmLogo::storedLogo() {
    QImage stored;
    // A missing file and an unreadable file both fall back to the default drawing.
    return stored.load(logoFile()) ? stored : defaultLogo();
}

// Loading counts as no change, so showing alone forces a save only when no file exists.
void TfrmLogo::FormShow() { setLogo(storedLogo(), false); }

void TfrmLogo::btnSfogliaClick() {
    const QString path =
        ui::openPictureName(this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."));
    // An empty path, as from a cancelled chooser, leaves the picture as it was.
    if (path.isEmpty()) return;
    QImage chosen;
    // A file that will not load puts the default drawing in its place, and this still counts as a
    // change.
    setLogo(chosen.load(path) ? chosen : defaultLogo(), true);
}

void TfrmLogo::imgEuroClick() { setLogo(defaultLogo(), true); }
void TfrmLogo::btnCancLogoClick() { setLogo(blankLogo(), true); }

// An existing logo the operator left alone is not rewritten, even when it could not be shown;
// the first use stores the logo shown. A failed save keeps the dialog open with the picture.
void TfrmLogo::btnApplicaClick() {
    if (changed_ || !QFileInfo::exists(logoFile())) {
        if (!saveLogo(logo_)) {
            ui::error(QStringLiteral("Attenzione: impossibile salvare il logo nella cartella di installazione del programma."));
            return;
        }
    }
    Close();
}

void TfrmLogo::btnAnnullaClick() { Close(); }
