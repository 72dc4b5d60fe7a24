#pragma once
// Member photos and the card logo: picture files of the program folder, read by their content and
// written as JPEG.
#include <QImage>
#include <QPixmap>
#include <QString>

class QWidget;

// The photo file of the member whose record number a window shows: program folder + the trimmed
// number + ".jpg" (an empty number names no member's photo).
QString NomeFoto(const QString& posizione);
// A JPEG or Bitmap picture, whatever its name says; a null image when it cannot be read.
QImage LeggiImmagine(const QString& file);
// Writes the picture as JPEG in place of the file. The file is written aside and renamed into
// place, so a failed write leaves the previous picture whole; false on failure.
bool SalvaImmagine(const QImage& picture, const QString& file);
// The operator's choice of a JPEG or Bitmap file; empty when cancelled.
QString ScegliImmagine(QWidget* parent);
// The blank member photo, a neutral portrait of 157 × 174.
QPixmap FotoVuota();
