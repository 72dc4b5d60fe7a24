#include "members/foto.h"

#include "core/folder.h"
#include "core/routines.h"
#include "platform/dialogs.h"
#include "platform/savefile.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

QString NomeFoto(const QString& posizione) { return programFile(Trim(posizione) + u".jpg"_s); }

QImage LeggiImmagine(const QString& file) {
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// Encoded first and put in place whole: the picture writer does not heed a short write, so a
// full disk would otherwise leave a cut photo in place of the old one.
bool SalvaImmagine(const QImage& picture, const QString& file) {
    QByteArray jpg;
    QBuffer buffer(&jpg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(90);
    return writer.write(picture) && writeWholeFile(file, jpg);
}

QString ScegliImmagine(QWidget* parent) {
    return ui::openPictureName(parent, u"Selezionare un file di immagine in formato Jpeg o Bitmap."_s);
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
