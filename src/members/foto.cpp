#include "members/foto.h"

#include "common/folder.h"
#include "common/routines.h"
#include "platform/dialogs.h"

#include <QIcon>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

using namespace Qt::StringLiterals;

QString NomeFoto(const QString& posizione) { return programFile(Trim(posizione) + u".jpg"_s); }

QImage LeggiImmagine(const QString& file) {
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

bool SalvaImmagine(const QImage& picture, const QString& file) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    QImageWriter writer(&out, "jpg");
    writer.setQuality(90);
    if (writer.write(picture) && out.commit()) return true;
    out.cancelWriting();
    return false;
}

QString ScegliImmagine(QWidget* parent) {
    return ui::openFileName(parent, u"Selezionare un file di immagine in formato Jpeg o Bitmap."_s,
                            u"Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"_s);
}

QPixmap FotoVuota() {
    const QSize size(157, 174);
    QPixmap p = QIcon(u":/icons/fotovuota.svg"_s).pixmap(size);
    if (!p.isNull()) return p;
    // Drawn here when the program's own picture is not at hand.
    p = QPixmap(size);
    p.fill(QColor(0xe9, 0xed, 0xf2));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0xb8, 0xc2, 0xce));
    g.drawEllipse(QPointF(78.5, 66), 30, 34);
    g.drawRoundedRect(QRectF(26, 112, 105, 90), 48, 40);
    return p;
}
