/*
 * Keeps what the chart shows in its content and hands it, as a figure with its value texts, to a
 * drawing made by the chart module. Each setter changes the content and redraws. A redraw while
 * the widget is hidden only marks the chart stale, and the show event draws it then. Painting and
 * printing build a new figure each time and let the module lay it out for the target. Without the
 * module every drawing call does nothing.
 */
#include "platform/chart.h"

#include "core/routines.h"
#include "platform/modules.h"
#include "platform/report.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QVBoxLayout>

namespace chart {
namespace {
// The chart module beside the program, loaded with the first chart; null when it cannot be loaded.
CreateChartDrawing chartModule() {
    // A function-local static: the module is looked up once, on the first chart, and a null result
    // is kept too, so no later chart tries again.
    static const auto create =
        reinterpret_cast<CreateChartDrawing>(moduleEntry(QStringLiteral("quorvale_chart"), QUORVALE_CHART_ENTRY));
    return create;
}

Figure figureOf(const Content& k) {
    Figure f{k, {}};
    f.valueTexts.reserve(k.points.size());
    // Entry i of valueTexts belongs to point i; the pie's slices read them by that index.
    for (const Point& p : k.points) f.valueTexts.push_back(FormatoNumero(p.value));
    return f;
}
}  // namespace

Chart::Chart(QWidget* parent) : QWidget(parent) {
    report::registerReportFonts();   // the chart's titles are in Verdana
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (const CreateChartDrawing create = chartModule()) {
        drawing_.reset(create(this));
        layout->addWidget(drawing_->view());
    }
    // A new widget is not yet visible, so this usually only sets stale_ and the first drawing
    // happens in showEvent.
    redraw();
}

Chart::~Chart() = default;

QWidget* Chart::view() const { return drawing_ ? drawing_->view() : nullptr; }

void Chart::setTitle(const QString& text) {
    content_.title = text;
    redraw();
}

void Chart::setFoot(const QString& text) {
    content_.foot = text;
    redraw();
}

void Chart::setLegendTitle(const QString& text) {
    content_.legendTitle = text;
    redraw();
}

void Chart::clear() {
    content_.points.clear();
    redraw();
}

void Chart::append(const Point& point) {
    content_.points.push_back(point);
    redraw();
}

void Chart::setPoints(std::vector<Point> points) {
    content_.points = std::move(points);
    redraw();
}

void Chart::setKind(Kind kind) {
    // The same kind again costs no redraw.
    if (kind == content_.kind) return;
    content_.kind = kind;
    redraw();
}

// A hidden chart is drawn when it is shown: nothing lays out a chart that nobody sees.
void Chart::redraw() {
    if (!drawing_) return;
    stale_ = !isVisible();
    if (!stale_) drawing_->show(figureOf(content_));
}

void Chart::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_) redraw();
}

void Chart::paint(QPainter& painter, const QRectF& target) const {
    if (drawing_) drawing_->paint(painter, target, figureOf(content_));
}

bool Chart::print(QPagedPaintDevice& device, int copies) const {
    // Zero or fewer copies succeed without touching the device.
    if (copies <= 0) return true;
    if (!drawing_) return false;
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRectF page = painter.viewport();
    for (int i = 0; i < copies; ++i) {
        // The first copy uses the page that begin opened; each later copy asks for a new page and
        // stops with false if it cannot get one.
        if (i > 0 && !device.newPage()) return false;
        paint(painter, page);
    }
    return painter.end();
}

}  // namespace chart
