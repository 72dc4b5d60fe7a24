/*
 * Builds the printable membership card from the shared piece table, fills it from the card window
 * and places it on the page, and draws the small picture shown by the print and preview dialogs.
 * TesserinoReport must come first, because CompilaTesserino looks its objects up by name in the
 * report it made. The card window's controls are found through the same table, by each piece's
 * screen name. MarginiTesserino then moves the page origin, and with it the whole card, by the
 * chosen margins.
 */
#include "members/reptesserino.h"

#include "core/routines.h"
#include "members/frmtessera.h"
#include "members/tesserinolayout.h"
#include "platform/controls.h"

#include <QLabel>
#include <QPainter>

namespace {
const QString bandName = QStringLiteral("Tesserino");

// Any alignment with the horizontal-centre bit becomes Centre and every other becomes Left. A
// centred piece (Qt::AlignCenter) prints centred, left plus vertical-centre prints left, and a
// right-aligned piece would also print left.
report::Align align(Qt::Alignment a) { return a & Qt::AlignHCenter ? report::Align::Centre : report::Align::Left; }

// Every edge and size goes through report::mm, so the table's millimetres become the report's own
// units.
QRectF units(const QRectF& mm) {
    return {report::mm(mm.left()), report::mm(mm.top()), report::mm(mm.width()), report::mm(mm.height())};
}

void addPiece(report::Band& band, const TesserinoPiece& p) {
    switch (p.kind) {
    // Outlines belong to the card on screen: a pre-cut card would show one off its edge.
    case TesserinoPiece::Kind::Shape: band.addShape(p.report, units(p.mm), p.colour); break;
    // The picture is centred inside its rectangle rather than stretched from its corner.
    case TesserinoPiece::Kind::Picture: band.addPicture(p.report, units(p.mm)).centred = true; break;
    case TesserinoPiece::Kind::Text: {
        report::Font font;
        font.points = p.points;
        font.bold = p.bold;
        font.colour = p.colour;
        // Captions get their fixed text here and filled texts an empty one, which CompilaTesserino
        // replaces later.
        report::Memo& m = band.addMemo(p.report, units(p.mm), p.text, font, align(p.align));
        // Each card text stays on a single line and is clipped to its rectangle instead of
        // wrapping.
        m.wordWrap = false;
        // The text is not evaluated as a report expression, so a member's text prints exactly as
        // typed.
        m.expressions = false;
        break;
    }
    }
}

// The eleven objects filled from the card window, in the order they are copied.
const QStringList& filledObjects() {
    // Every name must be a report name in TesserinoPieces, or tesserinoPiece throws out_of_range.
    // The two date captions are left out, so they keep their fixed text.
    static const QStringList names = {"imgLogo",        "imgFoto",        "txtAssociazione", "txtSottotitolo01",
                                      "txtSottotitolo02", "txtAnnotazioni", "txtTesserato",    "txtCarica",
                                      "txtNumTessera",  "txtDataRil",     "txtDataScade"};
    return names;
}
}  // namespace

report::Report TesserinoReport() {
    report::Report rep(QStringLiteral("Tessera Iscritto"));
    // A4 in millimetres. Zero margins put the page origin at the paper corner until
    // MarginiTesserino moves it.
    rep.paperMm = {210, 297};
    rep.orientation = report::Orientation::Portrait;
    rep.marginsMm = {0, 0, 0, 0};
    // The band is 10 + 54 + 1 = 65 mm tall, which holds the card from the top of the page with 1
    // mm to spare.
    report::Band& band = rep.addBand(bandName, report::mm(TesserinoTopMm + TesserinoHeightMm + 1));
    // Pieces are added in table order, so later pieces are drawn over earlier ones.
    for (const auto& piece : TesserinoPieces()) addPiece(band, piece);
    return rep;
}

namespace {
// The silhouette tells the operator on screen that the member has no photo; the printed card
// keeps the photo's place empty instead.
QImage printedPicture(const QLabel* control) {
    const QImage img = picture(control);
    // QImage equality compares pixels, so the photo is dropped only when it shows the same image
    // as the blank control.
    if (control == frmTessera->imgFoto && img == picture(frmTessera->imgBianco)) return {};
    return img;
}
}  // namespace

void CompilaTesserino(report::Report& rep) {
    for (const QString& name : filledObjects()) {
        // The report name gives the piece, and its screen name gives the control. For example,
        // txtCarica reads the txtAttivita control.
        auto* control = frmTessera->panTessera->findChild<QLabel*>(tesserinoPiece(name).screen);
        // An object that is a picture in the report gets an image, and any other gets the
        // control's text with spaces trimmed.
        if (auto* pic = rep.findPicture(name))
            pic->image = printedPicture(control);
        else if (auto* memo = rep.findMemo(name))
            memo->text = Trim(control->text());
    }
}

void MarginiTesserino(report::Report& rep, double topMm, double leftMm) {
    rep.orientation = report::Orientation::Portrait;
    // The margins run left, top, right, bottom, so the arguments are swapped here compared with
    // their order in the signature. Right and bottom stay at zero.
    rep.marginsMm = {leftMm, topMm, 0, 0};
}

namespace {
void arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    // The line is reversed so that it starts at the tip. Each head stroke is that line shortened
    // to 5 px and turned 30° either way, so the two strokes open back along the shaft.
    const QLineF l(to, from);
    for (double turn : {-30.0, 30.0}) {
        QLineF head = l;
        head.setLength(5);
        head.setAngle(l.angle() + turn);
        p.drawLine(head);
    }
}
}  // namespace

QImage IllustrazioneTesserino(bool withMargins) {
    QImage img(QSize(150, 200), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // 130 × 184 px keeps the shape of A4: 130 / 210 ≈ 184 / 297 ≈ 0.62.
    const QRectF sheet(10, 6, 130, 184);
    p.setPen(QPen(QColor(0x8a, 0x94, 0xa0), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    // k is pixels per millimetre, about 0.62. The card's 10 mm offset becomes about 6.2 px, and
    // its size about 53 × 33 px.
    const double k = sheet.width() / 210.0;
    // With margins, the card moves 14 px right and down, so the arrows below have a visible gap to
    // span.
    const double shift = withMargins ? 14 : 0;
    const QRectF card(sheet.left() + 10 * k + shift, sheet.top() + 10 * k + shift, 86 * k, 54 * k);
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0x00, 0x80));
    // A navy header across the top 22% of the card, and below it a footer band, both inset by 1 px
    // from the card's outline.
    p.drawRect(QRectF(card.left() + 1, card.top() + 1, card.width() - 2, card.height() * 0.22));
    p.drawRect(QRectF(card.left() + 1, card.bottom() - card.height() * 0.13, card.width() - 2, card.height() * 0.11));
    p.setBrush(QColor(0xc8, 0xcf, 0xd8));
    // A grey box where the photo sits.
    p.drawRect(QRectF(card.left() + 3, card.top() + card.height() * 0.3, card.width() * 0.28, card.height() * 0.5));
    if (withMargins) {
        p.setPen(QPen(QColor(0xd3, 0x54, 0x00), 1.3));
        const double x = card.center().x(), y = card.center().y();
        // One arrow runs down from the sheet's top edge and one runs across from its left edge,
        // each reaching the card along its centre line.
        arrow(p, QPointF(x, sheet.top()), QPointF(x, card.top()));
        arrow(p, QPointF(sheet.left(), y), QPointF(card.left(), y));
    }
    return img;
}
