#pragma once
// The statistics chart: one series of coloured points drawn as shaded bars or as a shaded pie with
// a rim, with a bold title and foot, the value of every point, and the legend at the bottom after
// its own title. The chart also paints itself, whole and laid out anew, on a page.
#include "platform/chartmodule/chartbackend.h"

#include <QWidget>
#include <memory>

class QPagedPaintDevice;
class QPainter;

namespace chart {

// The chart is drawn by the chart module; without the module it stays blank and prints nothing.
class Chart : public QWidget {
    Q_OBJECT
public:
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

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

    // The module's view that shows the chart; null without the module.
    QWidget* view() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();
    Content content_;
    std::unique_ptr<Drawing> drawing_;
    bool stale_ = false;   // changed while hidden: drawn when shown
};

}  // namespace chart
