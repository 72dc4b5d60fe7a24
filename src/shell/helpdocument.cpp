/*
 * Builds the printable guide as a PDF from the help sections. fillGuide puts the title, the
 * subtitle and then each section's heading and paragraphs into a QTextDocument. printGuide sets up
 * an A4 writer at a fixed resolution, lays the document out on the page area left above the
 * footer, and pushes near-bottom headings to the next page. It then paints page after page with a
 * footer. The page size must be set before headings are checked and before pages are counted,
 * since both read the finished layout.
 */
#include "shell/helpdocument.h"

#include "shell/helptext.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace {
const QString programName = QStringLiteral("Gestione Quorvale Pro 3.0");
const QString documentTitle = QStringLiteral("Guida all'utilizzo del software");
const QString fontFamily = QStringLiteral("Liberation Sans");
const QColor ink(0x22, 0x30, 0x4A);
const QColor accent(0x2F, 0x6F, 0xDE);
const QColor muted(0x6B, 0x77, 0x8C);
// Used both as the writer's resolution and in px, so points turn into the same pixels the layout
// measures.
constexpr int resolution = 300;
// Blocks start with a user state of -1, so 1 marks only the headings.
constexpr int headingState = 1;

QTextCharFormat textFormat(double points, const QColor& colour, bool bold = false) {
    QTextCharFormat f;
    f.setFontFamilies({fontFamily});
    f.setFontPointSize(points);
    f.setForeground(colour);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

// Spacing is given in points and turned into pixels of the writer.
double px(double points) { return points * resolution / 72.0; }

QTextBlockFormat blockFormat(double above, double below, Qt::Alignment align = Qt::AlignJustify) {
    QTextBlockFormat b;
    b.setTopMargin(px(above));
    b.setBottomMargin(px(below));
    b.setAlignment(align);
    // Lines are 118% of the font's natural height.
    b.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
    return b;
}

// A new document already holds one empty block. The first call formats that block instead of
// adding one, so the guide does not start with an empty line.
void addBlock(QTextCursor& c, bool first, const QTextBlockFormat& b, const QTextCharFormat& f, const QString& text) {
    if (first)
        c.setBlockFormat(b);
    else
        c.insertBlock(b);
    c.insertText(text, f);
}

void fillGuide(QTextDocument& doc) {
    QTextCursor c(&doc);
    addBlock(c, true, blockFormat(0, 2, Qt::AlignLeft), textFormat(24, accent, true), programName);
    addBlock(c, false, blockFormat(0, 18, Qt::AlignLeft), textFormat(14, muted), documentTitle);
    for (const HelpSection& s : programHelpSections()) {
        addBlock(c, false, blockFormat(12, 4, Qt::AlignLeft), textFormat(15, accent, true), s.title);
        // c.block() is the heading just inserted; the mark lets keepHeadingsWithText find it
        // later.
        c.block().setUserState(headingState);
        for (const QString& p : s.paragraphs) addBlock(c, false, blockFormat(0, 6), textFormat(11, ink), p);
    }
}

// A heading that would end a page with no room for the start of its section moves to the next page.
void keepHeadingsWithText(QTextDocument& doc, double pageHeight) {
    const double room = px(90);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.userState() != headingState) continue;
        const QRectF r = doc.documentLayout()->blockBoundingRect(b);
        // Gives the bottom of the page the heading starts on. For example, with a page height of
        // 3000 and a top of 4200, floor(1.4)+1 = 2, so the page ends at 6000. A bottom at 5700
        // leaves 300, which is under the 375 px of px(90), so the heading gets a break before it.
        const double pageEnd = (std::floor(r.top() / pageHeight) + 1) * pageHeight;
        if (pageEnd - r.bottom() >= room) continue;
        QTextBlockFormat f = b.blockFormat();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(b).setBlockFormat(f);
    }
}

// Draws a thin rule along the top of the area, then the guide's name on the left and "Pagina n di
// m" on the right. The painter state is saved and restored so this pen and font do not carry into
// the next page's contents.
void drawFooter(QPainter& p, const QRectF& area, int page, int pages) {
    p.save();
    p.setPen(QPen(QColor(0xD5, 0xDC, 0xE6), px(0.8)));
    p.drawLine(area.topLeft(), area.topRight());
    QFont f(fontFamily);
    f.setPointSizeF(8.5);
    p.setFont(f);
    p.setPen(muted);
    const QRectF text = area.adjusted(0, px(4), 0, 0);
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop, programName + QStringLiteral(" - ") + documentTitle);
    p.drawText(text, Qt::AlignRight | Qt::AlignTop, QStringLiteral("Pagina %1 di %2").arg(page).arg(pages));
    p.restore();
}
}  // namespace

namespace {
void printGuide(QPdfWriter& pdf) {
    pdf.setResolution(resolution);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(22, 20, 22, 16), QPageLayout::Millimeter);
    pdf.setTitle(documentTitle);
    pdf.setCreator(programName);

    QTextDocument doc;
    // Text is measured on the PDF writer, so line breaks and pages match what is painted.
    doc.documentLayout()->setPaintDevice(&pdf);
    // With no document margin, the page rectangle of the layout is exactly the writer's paint
    // rectangle.
    doc.setDocumentMargin(0);
    fillGuide(doc);
    const QRectF body = pdf.pageLayout().paintRectPixels(resolution);
    const double footer = px(22);
    // The footer's 22 pt are taken from each page, so text never flows under the footer.
    const QSizeF page(body.width(), body.height() - footer);
    doc.setPageSize(page);
    keepHeadingsWithText(doc, page.height());

    QPainter p(&pdf);
    // Counted after the forced breaks, so the footer's total matches the pages drawn.
    const int pages = doc.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) pdf.newPage();
        p.save();
        // Shifts page i of the laid-out document up to the top of the sheet. The clip rectangle is
        // given in document coordinates, so only that page's slice is painted.
        p.translate(0, -i * page.height());
        doc.drawContents(&p, QRectF(0, i * page.height(), page.width(), page.height()));
        p.restore();
        // The footer starts 6 pt below the text area and fills the rest of the reserved band.
        drawFooter(p, QRectF(0, page.height() + px(6), page.width(), footer - px(6)), i + 1, pages);
    }
}
}  // namespace

// Written aside and put in place whole, so a failed run never leaves a truncated guide behind.
bool writeHelpDocument(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter pdf(&file);
        printGuide(pdf);
    }
    // False also when the finished file cannot be moved into place.
    return file.commit();
}
