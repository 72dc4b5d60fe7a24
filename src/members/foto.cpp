#include "members/foto.h"

#include "common/folder.h"
#include "common/routines.h"
#include "platform/dialogs.h"

#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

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

// The program's silhouette fitted into the frame on its own background colour; the background
// alone when the picture is not at hand.
QPixmap FotoVuota() {
    QPixmap p(QSize(157, 174));
    p.fill(QColor(0xe9, 0xee, 0xf5));
    QSvgRenderer svg(u":/icons/fotovuota.svg"_s);
    if (svg.isValid()) {
        svg.setAspectRatioMode(Qt::KeepAspectRatio);
        QPainter g(&p);
        svg.render(&g);
    }
    return p;
}
