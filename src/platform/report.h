#pragma once
// Reports as data: a page, and bands of named memos, pictures, filled shapes and lines placed in
// report units (96 per inch). Preparing a report lays its bands onto pages; one renderer on
// QPainter draws the prepared pages for the printer, the preview window and PDF files.
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPainter;
class QWidget;

namespace report {

// Report units per millimetre (96 per inch).
constexpr double unitsPerMm = 96.0 / 25.4;
constexpr double mm(double v) { return v * unitsPerMm; }

enum class Orientation { Portrait, Landscape };
enum class Align { Left, Centre, Right };

struct Font {
    QString family = QStringLiteral("Arial");
    double points = 10;
    bool bold = false;
    QColor colour = Qt::black;
};

class Object {
public:
    enum class Kind { Memo, Picture, Shape, Line };
    virtual ~Object() = default;
    virtual Kind kind() const = 0;
    virtual std::unique_ptr<Object> clone() const = 0;

    QString name;
    QRectF rect;   // in the band, or on the page once prepared (from the corner inside the margins)
};

class Memo : public Object {
public:
    Kind kind() const override { return Kind::Memo; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<Memo>(*this); }
    // The text's lines: line feeds separate them, a carriage return before one is dropped.
    QStringList lines() const;

    QString text;
    Font font;
    Align align = Align::Left;
    bool wordWrap = false;
    bool centredVertically = false;   // the lines in the middle of the box, not at its top
    bool frame = false;
    QColor background;          // none when invalid
    bool expressions = false;   // [DATE] and [TIME] become the date and time of preparation
    double lineHeight = 0;      // line pitch in report units; 0 takes the font's own
};

class Picture : public Object {
public:
    Kind kind() const override { return Kind::Picture; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<Picture>(*this); }

    QImage image;
    bool centred = true;   // scaled into the box with its proportions kept, in the middle
};

class Shape : public Object {
public:
    Kind kind() const override { return Kind::Shape; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<Shape>(*this); }

    QColor fill;    // none when invalid
    QColor frame;   // none when invalid
};

// A straight line from the top left to the bottom right corner of its rectangle
// (a vertical line has width 0, a horizontal one height 0).
class Line : public Object {
public:
    Kind kind() const override { return Kind::Line; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<Line>(*this); }
    QLineF line() const { return {rect.topLeft(), rect.bottomRight()}; }

    QColor colour = Qt::black;
    double width = 1;
};

// A horizontal strip of the page. Bands are laid one below the other; a band that does not fit
// in what is left of a page starts a new page, or, when it may split, runs over the next pages
// between the lines of its memos.
class Band {
public:
    QString name;
    double height = 0;
    bool canSplit = false;
    std::vector<std::unique_ptr<Object>> objects;

    Memo& addMemo(const QString& name, const QRectF& rect, const QString& text, const Font& font,
                  Align align = Align::Left);
    Shape& addShape(const QString& name, const QRectF& rect, const QColor& fill, const QColor& frame = {});
    Line& addLine(const QString& name, const QPointF& from, const QPointF& to);
    Picture& addPicture(const QString& name, const QRectF& rect);
};

// One prepared page: copies of the objects at their places on the page, in drawing order.
struct PreparedPage {
    QSizeF size;         // report units, as oriented
    QMarginsF margins;   // report units
    std::vector<std::shared_ptr<const Object>> objects;

    std::vector<const Memo*> texts() const;
    // The first memo of that name on the page, or none.
    const Memo* text(const QString& name) const;
};

class Report {
public:
    explicit Report(const QString& name = {});
    Report(Report&&) = default;
    Report& operator=(Report&&) = default;

    QString name;
    QSizeF paperMm{210, 297};   // as for portrait
    Orientation orientation = Orientation::Portrait;
    QMarginsF marginsMm{10, 10, 10, 10};
    std::vector<Band> bands;

    Band& addBand(const QString& name, double height, bool canSplit = false);
    Band* findBand(const QString& name);
    Object* findObject(const QString& name);
    Memo* findMemo(const QString& name);
    Picture* findPicture(const QString& name);

    QSizeF pageSize() const;   // report units, as oriented
    QMarginsF margins() const;   // report units
    double printableHeight() const;

    // Lays the bands onto pages; the result is also kept for pages().
    const std::vector<PreparedPage>& prepare();
    const std::vector<PreparedPage>& pages() const { return pages_; }

private:
    std::vector<PreparedPage> pages_;
};

// "Arial", "Courier New" and "Verdana" resolve to their metric twins installed on the system.
void registerReportFonts();

// Draws a prepared page on a painter whose origin is the paper's corner, at `dpi` device dots per inch.
void render(const PreparedPage& page, QPainter& painter, double dpi);

// Prints: the print dialog first, then the printer. While a test script
// is installed the accepted dialog writes a PDF at ui::nextPrintoutPath() instead. False when the
// dialog is cancelled or nothing could be printed; a print that fails once the dialog was
// confirmed has shown the error notice (`showPrintFailure`).
bool print(Report& report, QWidget* parent);
// The error notice of a print that failed after the operator confirmed the print dialog: the
// printer could not be opened or the pages could not be drawn. Every print gives the same one.
void showPrintFailure();
// The modal preview window (print, zoom, full screen, close; zoom 100 %). While a test script is
// installed the pages are also written as a PDF at ui::nextPrintoutPath().
void preview(Report& report, QWidget* parent);
// Writes the prepared pages as a PDF file; false when the file cannot be written.
bool exportPdf(Report& report, const QString& path);
// Writes already prepared pages as a PDF file.
bool writePdf(const std::vector<PreparedPage>& pages, const QString& path, const QString& title = {});

}  // namespace report
