// The chart module: the statistics chart drawn with Qt Charts behind the chart::Drawing interface.
#include "chartbackend.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QLegend>
#include <QLocale>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace chart {
namespace {

constexpr int footKey = 0;
constexpr int legendKey = 1;
constexpr int outlineKey = 2;
// Room either side of the legend's rows, between its entries and between its rows.
constexpr qreal legendSide = 16;
constexpr qreal legendGap = 18;
constexpr qreal legendRowGap = 4;
// What Qt Charts keeps of a category name's room for the padding either side and the margins of
// the text, and a little more.
constexpr qreal categoryPadding = 20;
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

QGraphicsItem* keyedItem(const QChart& c, int key) {
    for (QGraphicsItem* item : c.childItems())
        if (item->data(key).toBool()) return item;
    return nullptr;
}

// The legend's entries stand in rows as wide as the chart allows, each row centred; an entry moves
// to the next row rather than being cut. Returns the height of the rows.
qreal layOutLegend(QGraphicsItem& legend, qreal width) {
    struct Row {
        std::vector<QGraphicsItem*> entries;
        qreal width = 0, height = 0;
    };
    std::vector<Row> rows(1);
    for (QGraphicsItem* entry : legend.childItems()) {
        const QRectF r = entry->boundingRect() | entry->childrenBoundingRect();
        Row* row = &rows.back();
        const qreal gap = row->entries.empty() ? 0 : legendGap;
        if (!row->entries.empty() && row->width + gap + r.width() > width) {
            rows.emplace_back();
            row = &rows.back();
        }
        row->width += (row->entries.empty() ? 0 : legendGap) + r.width();
        row->height = std::max(row->height, r.height());
        row->entries.push_back(entry);
    }
    qreal y = 0;
    for (const Row& row : rows) {
        qreal x = (width - row.width) / 2;
        for (QGraphicsItem* entry : row.entries) {
            const QRectF r = entry->boundingRect() | entry->childrenBoundingRect();
            entry->setPos(x - r.left(), y + (row.height - r.height()) / 2 - r.top());
            x += r.width() + legendGap;
        }
        y += row.height + legendRowGap;
    }
    return rows.back().entries.empty() ? 0 : y - legendRowGap;
}

// Under the plot stand the legend and, at the chart's foot, the foot text; the chart's bottom margin
// keeps their room, so the axis and its names stay above them.
void placeUnderPlot(QChart& c) {
    const QSizeF size = c.size();
    qreal bottom = 10;
    auto* foot = static_cast<QGraphicsSimpleTextItem*>(keyedItem(c, footKey));
    if (foot && !foot->text().isEmpty()) {
        const QRectF r = foot->boundingRect();
        foot->setPos((size.width() - r.width()) / 2, size.height() - r.height() - 10);
        bottom = r.height() + 14;
    }
    if (QGraphicsItem* legend = keyedItem(c, legendKey)) {
        const qreal height = layOutLegend(*legend, size.width() - 2 * legendSide);
        legend->setPos(legendSide, size.height() - bottom - height);
        if (height > 0) bottom += height + 8;
    }
    QMargins m = c.margins();
    if (m.bottom() != int(std::ceil(bottom))) {
        m.setBottom(int(std::ceil(bottom)));
        c.setMargins(m);
    }
}

// The names under the bars are never cut: where the bars stand too close for them at the theme's
// size (twelve months at 1024 points), their font is made smaller until the widest fits its bar's room.
void fitCategoryNames(QChart& c) {
    const QList<QAbstractAxis*> axes = c.axes(Qt::Horizontal);
    auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(axes.front());
    if (!axis || axis->count() == 0 || c.plotArea().width() <= 0) return;
    const char* const themeFont = "themeFont";
    if (!axis->property(themeFont).isValid()) axis->setProperty(themeFont, axis->labelsFont());
    QFont font = axis->property(themeFont).value<QFont>();
    // Qt Charts gives each name the plot's width shared by one more than the categories.
    const qreal room = c.plotArea().width() / (axis->count() + 1) - categoryPadding;
    const auto widest = [&axis](const QFont& f) {
        const QFontMetricsF fm(f);
        qreal w = 0;
        for (const QString& name : axis->categories()) w = std::max(w, fm.horizontalAdvance(name));
        return w;
    };
    for (int step = 0; step < 12 && widest(font) > room; ++step) {
        if (font.pixelSize() > 6) font.setPixelSize(font.pixelSize() - 1);
        else if (font.pointSizeF() > 5) font.setPointSizeF(font.pointSizeF() - 0.5);
        else break;
    }
    if (axis->labelsFont() != font) axis->setLabelsFont(font);
}

void setFoot(QChart& c, const QString& text) {
    auto* foot = static_cast<QGraphicsSimpleTextItem*>(keyedItem(c, footKey));
    if (!foot) {
        foot = new QGraphicsSimpleTextItem(&c);
        foot->setData(footKey, true);
        foot->setFont(verdanaBold(9));
    }
    foot->setText(text);
    placeUnderPlot(c);
}

// The legend: its title in bold, then a mark in each point's colour with the point's name.
void setLegend(QChart& c, const Content& k) {
    QGraphicsItem* legend = keyedItem(c, legendKey);
    if (!legend) {
        legend = new QGraphicsRectItem(&c);
        static_cast<QGraphicsRectItem*>(legend)->setPen(Qt::NoPen);
        legend->setData(legendKey, true);
    }
    qDeleteAll(legend->childItems());
    const QFont font = c.legend()->font();
    QFont bold = font;
    bold.setBold(true);
    auto* title = new QGraphicsSimpleTextItem(k.legendTitle, legend);
    title->setFont(bold);
    const QFontMetricsF fm(font);
    const qreal side = std::round(fm.height() * 0.7);
    for (const Point& p : k.points) {
        const QColor colour = QColor::fromRgba(p.colour);
        auto* mark = new QGraphicsRectItem(0, 0, side, side, legend);
        mark->setBrush(colour);
        mark->setPen(edgePen(colour));
        auto* name = new QGraphicsSimpleTextItem(p.label, mark);
        name->setFont(font);
        name->setPos(side + 5, (side - name->boundingRect().height()) / 2);
    }
    placeUnderPlot(c);
}

bool sameLegend(const Content& a, const Content& b) {
    if (a.legendTitle != b.legendTitle || a.points.size() != b.points.size()) return false;
    for (size_t i = 0; i < a.points.size(); ++i)
        if (a.points[i].label != b.points[i].label || a.points[i].colour != b.points[i].colour) return false;
    return true;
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

// Each point is a stack of its own in its own category, so every bar keeps its colour; a stack's
// empty parts show no value.
void addBars(QChart& c, const Content& k) {
    auto* series = new QStackedBarSeries;
    const int n = int(k.points.size());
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

// The one point with an amount, when only one has it: its slice is the whole pie.
std::optional<size_t> wholePoint(const Content& k) {
    std::optional<size_t> whole;
    for (size_t i = 0; i < k.points.size(); ++i) {
        if (k.points[i].value <= 0) continue;
        if (whole) return std::nullopt;
        whole = i;
    }
    return whole;
}

// A slice and the part of the rim under it. A point of no value draws nothing: its slice has no
// width, and its edge would be a line from the centre where it stands. A slice that is the whole
// pie draws no edge either: Qt Charts runs it from the centre round the circle and back, a line
// from the centre up to where the slice starts; the pie's outline stands in its place. The rim's
// edge stays, its line hidden under the disc.
void colourSlice(QPieSlice& under, QPieSlice& slice, QRgb rgb, double value, bool whole) {
    const QColor colour = QColor::fromRgba(rgb);
    const bool drawn = value > 0;
    under.setBrush(drawn ? QBrush(colour.darker(165)) : QBrush(Qt::NoBrush));
    under.setPen(drawn ? edgePen(colour) : QPen(Qt::NoPen));
    slice.setBrush(drawn ? sliceBrush(colour) : QBrush(Qt::NoBrush));
    slice.setPen(drawn && !whole ? edgePen(colour) : QPen(Qt::NoPen));
}

// The circle round a pie that is one whole slice, where Qt Charts draws the pie on top: its centre
// and its size are shares of the plot area.
void placeOutline(QChart& c) {
    auto* outline = static_cast<QGraphicsEllipseItem*>(keyedItem(c, outlineKey));
    if (!outline) return;
    const auto* top = static_cast<const QPieSeries*>(c.series().back());
    const QRectF plot = c.plotArea();
    const qreal radius = top->pieSize() * std::min(plot.width(), plot.height()) / 2;
    const QPointF centre(plot.left() + plot.width() * top->horizontalPosition(),
                         plot.top() + plot.height() * top->verticalPosition());
    outline->setRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
}

// The edge of the slice that is the whole pie, in its colour; none where there is no such slice.
void setOutline(QChart& c, std::optional<QRgb> colour) {
    auto* outline = static_cast<QGraphicsEllipseItem*>(keyedItem(c, outlineKey));
    if (!colour) {
        delete outline;
        return;
    }
    if (!outline) {
        outline = new QGraphicsEllipseItem(&c);
        outline->setData(outlineKey, true);
        // Over the series, whose items Qt Charts stacks in the first few tens.
        outline->setZValue(1000);
    }
    outline->setPen(edgePen(QColor::fromRgba(*colour)));
    placeOutline(c);
}

// The colour of the point, where there is one.
std::optional<QRgb> colourOf(const Content& k, std::optional<size_t> point) {
    return point ? std::optional(k.points[*point].colour) : std::nullopt;
}

// The pie is drawn over a darker copy of itself set a little lower: the copy shows as the pie's rim.
// The slices carry their values as labels; the legend names the points.
void addPie(QChart& c, const Figure& f) {
    const Content& k = f.content;
    QPieSeries* rim = pie(0.5 + rimDepth);
    QPieSeries* top = pie(0.5);
    for (size_t i = 0; i < k.points.size(); ++i) {
        const Point& p = k.points[i];
        rim->append(QString(), p.value);
        QPieSlice* slice = top->append(f.valueTexts[i], p.value);
        slice->setLabelVisible(p.value > 0);
        slice->setLabelColor(Qt::black);
    }
    c.addSeries(rim);
    c.addSeries(top);
    // Coloured once on the chart: adding a series lets the chart's theme fill every slice that has
    // no brush of its own yet, and no brush set on a new slice does not count, for it has none
    // already. On the page a filled slice of no width prints as a line.
    const std::optional<size_t> whole = wholePoint(k);
    const QList<QPieSlice*> under = rim->slices(), slices = top->slices();
    for (size_t i = 0; i < k.points.size(); ++i)
        colourSlice(*under[qsizetype(i)], *slices[qsizetype(i)], k.points[i].colour, k.points[i].value, whole == i);
    setOutline(c, colourOf(k, whole));
}

void setUp(QChart& c) {
    c.setAnimationOptions(QChart::NoAnimation);
    c.setTitleFont(verdanaBold(13));
    c.setLocalizeNumbers(true);
    QLocale italian(QLocale::Italian, QLocale::Italy);
    italian.setNumberOptions(QLocale::OmitGroupSeparator);
    c.setLocale(italian);
    c.setBackgroundRoundness(0);
    // Qt Charts cuts the names of a legend wider than the chart; the chart's own legend, laid out in
    // rows, takes its place.
    c.legend()->hide();
    QObject::connect(&c, &QGraphicsWidget::geometryChanged, &c, [&c] { placeUnderPlot(c); });
    QObject::connect(&c, &QChart::plotAreaChanged, &c, [&c] {
        fitCategoryNames(c);
        placeOutline(c);
    });
}

void build(QChart& c, const Figure& f) {
    const Content& k = f.content;
    c.setTitle(k.title);
    if (k.kind == Kind::Bars) addBars(c, k);
    else addPie(c, f);
    setLegend(c, k);
    setFoot(c, k.foot);
}

// The bars of `was` take the values, labels and colours of `k`, as many points of the same kind.
void updateBars(QChart& c, const Content& was, const Content& k) {
    auto* series = static_cast<QStackedBarSeries*>(c.series().front());
    const QList<QBarSet*> sets = series->barSets();
    bool relabelled = false;
    for (size_t i = 0; i < k.points.size(); ++i) {
        const Point &p = k.points[i], &q = was.points[i];
        QBarSet* set = sets[qsizetype(i)];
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
        fitCategoryNames(c);
    }
    scaleValueAxis(*static_cast<QValueAxis*>(c.axes(Qt::Vertical).front()), k.points);
}

// Likewise the slices of the pie and its rim.
void updatePie(QChart& c, const Content& was, const Figure& f) {
    const Content& k = f.content;
    auto* rim = static_cast<QPieSeries*>(c.series().front());
    auto* top = static_cast<QPieSeries*>(c.series().back());
    const QList<QPieSlice*> under = rim->slices(), slices = top->slices();
    const std::optional<size_t> whole = wholePoint(k), wasWhole = wholePoint(was);
    for (size_t i = 0; i < k.points.size(); ++i) {
        const Point &p = k.points[i], &q = was.points[i];
        QPieSlice* slice = slices[qsizetype(i)];
        if (p.colour != q.colour || (p.value > 0) != (q.value > 0) || (whole == i) != (wasWhole == i))
            colourSlice(*under[qsizetype(i)], *slice, p.colour, p.value, whole == i);
        if (p.value != q.value) {
            under[qsizetype(i)]->setValue(p.value);
            slice->setValue(p.value);
            slice->setLabelVisible(p.value > 0);
        }
        if (slice->label() != f.valueTexts[i]) slice->setLabel(f.valueTexts[i]);
    }
    const std::optional<QRgb> outline = colourOf(k, whole);
    if (outline != colourOf(was, wasWhole)) setOutline(c, outline);
}

// The chart `was` drawn takes the figure, as many points of the same kind: what changed is set
// again and nothing else, so the chart is not laid out anew.
void update(QChart& c, const Content& was, const Figure& f) {
    const Content& k = f.content;
    if (k.title != was.title) c.setTitle(k.title);
    if (k.kind == Kind::Bars) updateBars(c, was, k);
    else updatePie(c, was, f);
    if (!sameLegend(k, was)) setLegend(c, k);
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
        // The second pass lays out the names under the bars in the size the first one chose.
        c->layout()->activate();
        fitCategoryNames(*c);
        c->layout()->activate();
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
