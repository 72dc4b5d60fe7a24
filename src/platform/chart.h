#pragma once
// The statistics chart: one series of coloured points drawn as shaded bars or as a shaded pie with
// a rim, with a bold title and foot, the value of every point, and the legend at the bottom after
// its own title. The chart also paints itself, whole and laid out anew, on a page.
#include <QChartView>
#include <QRgb>
#include <QString>
#include <vector>

class QPagedPaintDevice;
class QPainter;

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

class Chart : public QChartView {
    Q_OBJECT
public:
    explicit Chart(QWidget* parent = nullptr);

    void setTitle(const QString& text);
    void setFoot(const QString& text);
    void setLegendTitle(const QString& text);
    const Content& content() const { return content_; }

    void clear();
    void append(const Point& point);
    // Puts these points in place of the ones shown, drawing the chart once.
    void setPoints(std::vector<Point> points);
    const std::vector<Point>& points() const { return content_.points; }

    Kind kind() const { return content_.kind; }
    // Switches between bars and pie; the points stay.
    void setKind(Kind kind);

    // Draws the whole chart into `target`, laid out for that rectangle.
    void paint(QPainter& painter, const QRectF& target) const;
    // Prints the chart once per copy, one page each, filling the page inside its margins.
    // False when nothing could be painted on the device.
    bool print(QPagedPaintDevice& device, int copies) const;

private:
    void redraw();
    Content content_;
};

}  // namespace chart
