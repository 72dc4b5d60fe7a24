// The chart module: the statistics chart drawn with Qt Charts behind the chart::Drawing interface.
#include "chartbackend.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLocale>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <cmath>
#include <optional>

namespace chart {
namespace {

constexpr int footKey = 0;
constexpr double pieSize = 0.68;
// How far the rim under the pie shows, as a share of the plot height.
constexpr double rimDepth = 0.035;

// The program has registered its report fonts before it makes a chart.
QFont verdanaBold(double points) {
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

// A fill through shades of the shape's colour, across the shape from its top left corner to `end`.
QBrush shaded(const QPointF& end, std::initializer_list<std::pair<double, QColor>> stops) {
    QLinearGradient g(QPointF(0, 0), end);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
    return g;
}

// Bars are lit from the left like a cylinder, so each reads as a solid column.
QBrush barBrush(const QColor& c) {
    return shaded({1, 0}, {{0, c.darker(125)}, {0.35, c.lighter(140)}, {1, c.darker(175)}});
}

// Slices are lit from the top left; the rim below them is the same colour in shadow.
QBrush sliceBrush(const QColor& c) { return shaded({1, 1}, {{0, c.lighter(135)}, {1, c.darker(130)}}); }

QPen edgePen(const QColor& c) { return QPen(c.darker(170), 0.8); }

QGraphicsSimpleTextItem* footItem(QChart& c) {
    for (QGraphicsItem* item : c.childItems())
        if (item->data(footKey).toBool()) return static_cast<QGraphicsSimpleTextItem*>(item);
    auto* foot = new QGraphicsSimpleTextItem(&c);
    foot->setData(footKey, true);
    foot->setFont(verdanaBold(9));
    QObject::connect(&c, &QGraphicsWidget::geometryChanged, &c, [&c] {
        QGraphicsSimpleTextItem* f = footItem(c);
        const QRectF r = f->boundingRect();
        f->setPos((c.size().width() - r.width()) / 2, c.size().height() - r.height() - 10);
    });
    return foot;
}

void setFoot(QChart& c, const QString& text) {
    QGraphicsSimpleTextItem* foot = footItem(c);
    foot->setText(text);
    QMargins m = c.margins();
    m.setBottom(text.isEmpty() ? 10 : int(foot->boundingRect().height()) + 14);
    c.setMargins(m);
    Q_EMIT c.geometryChanged();
}

// A step of 1, 2 or 5 times a power of ten that divides the range into at most eight parts.
double tickStep(double max) {
    double step = 1;
    for (double decade = 1;; decade *= 10)
        for (double f : {1.0, 2.0, 5.0})
            if (max / (step = f * decade) <= 8) return step;
}

// Ticks and range for the highest of the points, each set only when it changes.
void scaleValueAxis(QValueAxis& axis, const std::vector<Point>& points) {
    double max = 0;
    for (const Point& p : points) max = std::max(max, p.value);
    const double step = tickStep(std::max(max, 1.0));
    if (axis.tickInterval() != step) axis.setTickInterval(step);
    // Room above the highest bar for its value.
    const double top = std::ceil(std::max(max, 1.0) * 1.12 / step) * step;
    if (axis.min() != 0 || axis.max() != top) axis.setRange(0, top);
}

void addValueAxis(QChart& c, QAbstractSeries* s, const std::vector<Point>& points) {
    auto* axis = new QValueAxis;
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    scaleValueAxis(*axis, points);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    c.addAxis(axis, Qt::AlignLeft);
    s->attachAxis(axis);
}

void colourBar(QBarSet& set, QRgb colour) {
    set.setBrush(barBrush(QColor::fromRgba(colour)));
    set.setPen(edgePen(QColor::fromRgba(colour)));
}

// Each point is a stack of its own in its own category, so every bar keeps its colour and its
// legend entry; a stack's empty parts show no value.
void addBars(QChart& c, const Content& k) {
    auto* series = new QStackedBarSeries;
    const int n = int(k.points.size());
    auto* heading = new QBarSet(k.legendTitle);
    heading->setColor(Qt::transparent);
    heading->setBorderColor(Qt::transparent);
    for (int j = 0; j < n; ++j) heading->append(0);
    series->append(heading);
    QStringList categories;
    for (int i = 0; i < n; ++i) {
        const Point& p = k.points[size_t(i)];
        auto* set = new QBarSet(p.label);
        for (int j = 0; j < n; ++j) set->append(i == j ? p.value : 0);
        colourBar(*set, p.colour);
        set->setLabelColor(Qt::black);
        series->append(set);
        categories << p.label;
    }
    series->setBarWidth(0.66);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsPrecision(15);
    c.addSeries(series);
    auto* axis = new QBarCategoryAxis;
    axis->append(categories);
    c.addAxis(axis, Qt::AlignBottom);
    series->attachAxis(axis);
    addValueAxis(c, series, k.points);
}

QPieSeries* pie(double verticalPosition) {
    auto* s = new QPieSeries;
    s->setPieSize(pieSize);
    s->setVerticalPosition(verticalPosition);
    return s;
}

// A slice and the part of the rim under it.
void colourSlice(QPieSlice& under, QPieSlice& slice, QRgb rgb) {
    const QColor colour = QColor::fromRgba(rgb);
    under.setBrush(colour.darker(165));
    under.setPen(edgePen(colour));
    slice.setBrush(sliceBrush(colour));
    slice.setPen(edgePen(colour));
}

// The pie is drawn over a darker copy of itself set a little lower: the copy shows as the pie's rim.
void addPie(QChart& c, const Figure& f) {
    const Content& k = f.content;
    QPieSeries* rim = pie(0.5 + rimDepth);
    QPieSeries* top = pie(0.5);
    QPieSlice* heading = top->append(k.legendTitle, 0);
    heading->setLabelVisible(false);
    heading->setBrush(Qt::transparent);
    heading->setPen(Qt::NoPen);
    for (const Point& p : k.points) {
        QPieSlice* under = rim->append(QString(), p.value);
        QPieSlice* slice = top->append(f.valueTexts[size_t(&p - k.points.data())], p.value);
        colourSlice(*under, *slice, p.colour);
        slice->setLabelVisible(p.value > 0);
        slice->setLabelColor(Qt::black);
    }
    c.addSeries(rim);
    c.addSeries(top);
    for (QLegendMarker* m : c.legend()->markers(rim)) m->setVisible(false);
    // The slices carry their values as labels; the legend names the points.
    const QList<QLegendMarker*> markers = c.legend()->markers(top);
    for (int i = 1; i < markers.size(); ++i) markers[i]->setLabel(k.points[size_t(i - 1)].label);
}

// The first legend entry is the legend's title: a bold text whose mark is transparent.
void styleLegendTitle(QChart& c) {
    QAbstractSeries* shown = c.series().value(c.series().size() - 1);
    const QList<QLegendMarker*> markers = c.legend()->markers(shown);
    if (markers.isEmpty()) return;
    QFont f = c.legend()->font();
    f.setBold(true);
    if (markers.front()->font() != f) markers.front()->setFont(f);
}

void setUp(QChart& c) {
    c.setAnimationOptions(QChart::NoAnimation);
    c.setTitleFont(verdanaBold(13));
    c.setLocalizeNumbers(true);
    QLocale italian(QLocale::Italian, QLocale::Italy);
    italian.setNumberOptions(QLocale::OmitGroupSeparator);
    c.setLocale(italian);
    c.setBackgroundRoundness(0);
    c.legend()->setAlignment(Qt::AlignBottom);
    c.legend()->setShowToolTips(false);
}

void build(QChart& c, const Figure& f) {
    const Content& k = f.content;
    c.setTitle(k.title);
    if (k.kind == Kind::Bars) addBars(c, k);
    else addPie(c, f);
    styleLegendTitle(c);
    setFoot(c, k.foot);
}

// The bars of `was` take the values, labels and colours of `k`, as many points of the same kind.
void updateBars(QChart& c, const Content& was, const Content& k) {
    auto* series = static_cast<QStackedBarSeries*>(c.series().front());
    const QList<QBarSet*> sets = series->barSets();
    if (k.legendTitle != was.legendTitle) sets.front()->setLabel(k.legendTitle);
    bool relabelled = false;
    for (size_t i = 0; i < k.points.size(); ++i) {
        const Point &p = k.points[i], &q = was.points[i];
        QBarSet* set = sets[qsizetype(i) + 1];
        if (p.label != q.label) {
            set->setLabel(p.label);
            relabelled = true;
        }
        if (p.colour != q.colour) colourBar(*set, p.colour);
        if (p.value != q.value) set->replace(qsizetype(i), p.value);
    }
    if (relabelled) {
        QStringList categories;
        for (const Point& p : k.points) categories << p.label;
        static_cast<QBarCategoryAxis*>(c.axes(Qt::Horizontal).front())->setCategories(categories);
    }
    scaleValueAxis(*static_cast<QValueAxis*>(c.axes(Qt::Vertical).front()), k.points);
}

// Likewise the slices of the pie, its rim and the legend's names of the points.
void updatePie(QChart& c, const Content& was, const Figure& f) {
    const Content& k = f.content;
    auto* rim = static_cast<QPieSeries*>(c.series().front());
    auto* top = static_cast<QPieSeries*>(c.series().back());
    const QList<QPieSlice*> under = rim->slices(), slices = top->slices();
    if (k.legendTitle != was.legendTitle) slices.front()->setLabel(k.legendTitle);
    const QList<QLegendMarker*> markers = c.legend()->markers(top);
    for (size_t i = 0; i < k.points.size(); ++i) {
        const Point &p = k.points[i], &q = was.points[i];
        QPieSlice* slice = slices[qsizetype(i) + 1];
        if (p.colour != q.colour) colourSlice(*under[qsizetype(i)], *slice, p.colour);
        if (p.value != q.value) {
            under[qsizetype(i)]->setValue(p.value);
            slice->setValue(p.value);
            slice->setLabelVisible(p.value > 0);
        }
        if (slice->label() != f.valueTexts[i]) slice->setLabel(f.valueTexts[i]);
        if (p.label != q.label) markers[qsizetype(i) + 1]->setLabel(p.label);
    }
}

// The chart `was` drawn takes the figure, as many points of the same kind: what changed is set
// again and nothing else, so the chart is not laid out anew.
void update(QChart& c, const Content& was, const Figure& f) {
    const Content& k = f.content;
    if (k.title != was.title) c.setTitle(k.title);
    if (k.kind == Kind::Bars) updateBars(c, was, k);
    else updatePie(c, was, f);
    styleLegendTitle(c);
    if (k.foot != was.foot) setFoot(c, k.foot);
}

// A pie whose values add up to nothing: Qt Charts leaves such slices where they were, so it is
// drawn on a chart of its own.
bool emptyPie(const Content& k) {
    double total = 0;
    for (const Point& p : k.points) total += p.value;
    return k.kind == Kind::Pie && total == 0;
}

class ChartsDrawing final : public Drawing {
public:
    explicit ChartsDrawing(QWidget* parent) : view_(new QChartView(parent)) {
        view_->setRenderHint(QPainter::Antialiasing);
    }
    QWidget* view() override { return view_; }

    // A figure of the kind and number of points shown is put on the chart shown. Any other gets a
    // chart made anew, which leaves nothing of the previous kind or points behind.
    void show(const Figure& figure) override {
        const Content& k = figure.content;
        if (shown_ && shown_->kind == k.kind && shown_->points.size() == k.points.size() && !emptyPie(k)) {
            update(*view_->chart(), *shown_, figure);
        } else {
            auto* fresh = new QChart;
            setUp(*fresh);
            build(*fresh, figure);
            QChart* previous = view_->chart();
            view_->setChart(fresh);
            delete previous;
        }
        shown_ = k;
    }

    void paint(QPainter& painter, const QRectF& target, const Figure& figure) const override {
        // Laid out at a screen-like size of the target's shape, then scaled onto it.
        const double width = 1100;
        const QSizeF size(width, width * target.height() / target.width());
        QGraphicsScene scene;
        auto* c = new QChart;
        scene.addItem(c);
        setUp(*c);
        c->resize(size);
        build(*c, figure);
        c->layout()->activate();
        styleLegendTitle(*c);
        scene.setSceneRect(QRectF(QPointF(0, 0), size));
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, target, scene.sceneRect());
        painter.restore();
    }

private:
    QChartView* view_;
    std::optional<Content> shown_;   // what the chart on the view shows
};

}  // namespace
}  // namespace chart

extern "C" Q_DECL_EXPORT chart::Drawing* quorvaleCreateChartDrawing(QWidget* parent) {
    return new chart::ChartsDrawing(parent);
}
