/*
 * Holds the one table of membership-card pieces, which the card window draws and the card report
 * prints, together with a lookup by report name. The three helpers build a TesserinoPiece by
 * filling its fields in declaration order. The table is built on the first call and then shared
 * for the rest of the run.
 */
#include "members/tesserinolayout.h"

#include <stdexcept>

namespace {
using K = TesserinoPiece::Kind;
const QColor navy(0x00, 0x00, 0x80);
const QColor brown(0xA5, 0x2A, 0x2A);
const QColor beige(0xF5, 0xF5, 0xDC);
constexpr Qt::Alignment centred = Qt::AlignCenter;
constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;


// A shape has the same report and screen name. A default QColor is invalid, so unless a frame
// colour is given, the shape has no outline.
TesserinoPiece shape(const char* name, QRectF mm, QColor fill, QColor frame = {}) {
    return {K::Shape, QString::fromLatin1(name), QString::fromLatin1(name), mm, fill, 0, false, left, {}, frame};
}
// A picture carries no colour, and its centred alignment is unused in the report, which centres
// every picture anyway.
TesserinoPiece picture(const char* name, QRectF mm) {
    return {K::Picture, QString::fromLatin1(name), QString::fromLatin1(name), mm, {}, 0, false, centred, {}, {}};
}
// Report and screen names may differ. An empty caption marks a text that is filled from the
// window.
TesserinoPiece text(const char* report, const char* screen, QRectF mm, QColor ink, double points, bool bold,
                    Qt::Alignment align = left, const char* caption = "") {
    return {K::Text, QString::fromLatin1(report), QString::fromLatin1(screen), mm, ink, points, bold, align,
            QString::fromUtf8(caption), {}};
}
}  // namespace

const std::vector<TesserinoPiece>& TesserinoPieces() {
    // Drawn in this order: shapes first, so that texts and pictures lie on them.
    static const std::vector<TesserinoPiece> pieces = {
        // On screen a hairline outline marks the card's edge against the window.
        shape("shpSfondo", {10.0, 10.0, 86.0, 54.0}, Qt::white, QColor(0xC0, 0xC0, 0xC0)),
        shape("shpIntestazione", {11.0, 11.0, 83.8, 12.0}, navy),
        shape("shpPiede", {11.0, 57.0, 83.8, 6.0}, navy),
        text("txtAssociazione", "titAssociazione", {12.0, 12.0, 82.0, 3.8}, Qt::white, 8, true),
        text("txtSottotitolo01", "titSottotitolo01", {12.0, 15.7, 82.0, 3.7}, Qt::white, 7, false),
        text("txtSottotitolo02", "titSottotitolo02", {12.0, 19.0, 82.0, 3.7}, Qt::white, 7, false),
        picture("imgFoto", {12.0, 25.8, 26.0, 28.8}),
        text("txtTesserato", "txtTesserato", {40.0, 25.0, 55.0, 4.0}, Qt::black, 9, true),
        text("txtCarica", "txtAttivita", {40.0, 29.0, 55.0, 3.8}, Qt::black, 7.3, true),
        text("txtNumTessera", "txtNumTessera", {40.0, 33.8, 31.0, 3.5}, brown, 7.3, true),
        text("titDataRil", "titDataRil", {40.0, 38.0, 23.0, 3.4}, Qt::black, 7, false, left, "Data rilascio:"),
        shape("shpDataRil", {40.0, 42.0, 25.0, 4.0}, beige),
        text("txtDataRil", "txtDataRil", {41.4, 42.4, 22.2, 3.0}, Qt::black, 7.3, true, centred),
        text("titDataScade", "titDataScade", {40.0, 47.0, 23.0, 3.4}, Qt::black, 7, false, left, "Data scadenza:"),
        shape("shpDataScade", {40.0, 51.0, 25.0, 4.0}, beige),
        text("txtDataScade", "txtDataScade", {41.4, 51.4, 22.2, 3.0}, Qt::black, 7.3, true, centred),
        picture("imgLogo", {72.2, 34.4, 22.0, 21.0}),
        text("txtAnnotazioni", "titAnnotazioni", {12.0, 58.3, 82.0, 3.8}, Qt::white, 8, true),
    };
    return pieces;
}

const TesserinoPiece& tesserinoPiece(const QString& report) {
    // The search is linear and returns the first piece with this report name. An unknown name
    // throws out_of_range, and the message carries the name.
    for (const auto& p : TesserinoPieces())
        if (p.report == report) return p;
    throw std::out_of_range("no card piece " + report.toStdString());
}
