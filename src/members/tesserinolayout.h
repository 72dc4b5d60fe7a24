#pragma once
// The membership card, piece by piece, in millimetres from the page's origin: one table drawn on
// screen by the card window and printed by the card report, so both show the same card.
#include <QColor>
#include <QRectF>
#include <QString>
#include <vector>

struct TesserinoPiece {
    enum class Kind { Shape, Text, Picture };
    Kind kind;
    QString report;   // name of the object in the card report
    QString screen;   // name of the control of the card window
    QRectF mm;
    QColor colour;    // fill of a shape, ink of a text
    double points = 0;
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    QString text;     // fixed text of a caption
    QColor frame;     // outline of a shape on screen (never printed), none when invalid
};

const std::vector<TesserinoPiece>& TesserinoPieces();
// The piece of the card report with this name.
const TesserinoPiece& tesserinoPiece(const QString& report);

// The card itself: 86 × 54 mm, the size of a bank card, 10 mm from the page's origin.
inline constexpr double TesserinoLeftMm = 10.0;
inline constexpr double TesserinoTopMm = 10.0;
inline constexpr double TesserinoWidthMm = 86.0;
inline constexpr double TesserinoHeightMm = 54.0;
