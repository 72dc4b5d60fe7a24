#pragma once
// What the program asks of the loadable chart module: the view that shows a chart on screen, and
// the same chart drawn on any painter. The module alone links Qt Charts and the OpenGL libraries
// beneath it, so the program loads them when it makes its first chart instead of at start-up.
#include <QRgb>
#include <QString>
#include <vector>

class QPainter;
class QRectF;
class QWidget;

namespace chart {

struct Point {
    double value = 0;
    QString label;
    QRgb colour = 0xFF000000;
};

enum class Kind { Bars, Pie };

// What the chart shows, apart from where.
struct Content {
    QString title, foot, legendTitle;
    std::vector<Point> points;
    Kind kind = Kind::Bars;
};

// The content with each point's value written as the program writes numbers (the pie's slices
// show them).
struct Figure {
    const Content& content;
    std::vector<QString> valueTexts;
};

class Drawing {
public:
    virtual ~Drawing() = default;
    // The view, a child of the widget the drawing was made for.
    virtual QWidget* view() = 0;
    // Shows the figure in place of the one shown.
    virtual void show(const Figure& figure) = 0;
    // Draws the whole figure into `target`, laid out for that rectangle.
    virtual void paint(QPainter& painter, const QRectF& target, const Figure& figure) const = 0;
};

}  // namespace chart

// The module's one entry point, looked up by name when the module is loaded.
#define QUORVALE_CHART_ENTRY "quorvaleCreateChartDrawing"
using CreateChartDrawing = chart::Drawing* (*)(QWidget* parent);
