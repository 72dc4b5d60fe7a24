#include "platform/chart.h"
#include "testsupport.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPieSeries>
#include <QProcess>
#include <QStackedBarSeries>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
std::vector<chart::Point> threePoints() {
    return {{5, QStringLiteral("Gennaio"), 0xFFFF0000},
            {0, QStringLiteral("Febbraio"), 0xFF0000FF},
            {12, QStringLiteral("Marzo"), 0xFF00FF00}};
}

const QStringList months = {u"Gennaio"_s, u"Febbraio"_s, u"Marzo"_s,     u"Aprile"_s,  u"Maggio"_s,   u"Giugno"_s,
                            u"Luglio"_s,  u"Agosto"_s,   u"Settembre"_s, u"Ottobre"_s, u"Novembre"_s, u"Dicembre"_s};

// The twelve months, each with the value and the colour that `valueAndColour` gives its number from 0.
template <class F>
std::vector<chart::Point> twelveMonths(F valueAndColour) {
    std::vector<chart::Point> points;
    for (int m = 0; m < 12; ++m) {
        const auto [value, colour] = valueAndColour(m);
        points.push_back({value, months[m], colour});
    }
    return points;
}

// Shown, so that the legend tells which of its entries are visible.
chart::Chart& filled(chart::Chart& c) {
    c.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&c));
    c.setTitle(QStringLiteral("Statistiche"));
    c.setFoot(QStringLiteral("Piede"));
    c.setLegendTitle(QStringLiteral("Incassi:"));
    c.setPoints(threePoints());
    return c;
}

// What the chart module shows.
QChart* drawn(const chart::Chart& c) {
    auto* view = qobject_cast<QChartView*>(c.view());
    return view ? view->chart() : nullptr;
}

// The texts the chart draws, each with where it stands in the scene.
std::vector<std::pair<QString, QRectF>> drawnTexts(const chart::Chart& c) {
    std::vector<std::pair<QString, QRectF>> texts;
    for (QGraphicsItem* item : drawn(c)->scene()->items()) {
        if (!item->isVisible()) continue;
        if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            texts.emplace_back(t->text(), t->sceneBoundingRect());
        else if (auto* t = dynamic_cast<QGraphicsTextItem*>(item))
            texts.emplace_back(t->toPlainText(), t->sceneBoundingRect());
    }
    return texts;
}

// The legend's entries in reading order, row by row: the chart's plain texts other than its foot.
std::vector<std::pair<QString, QRectF>> legendEntries(chart::Chart& c) {
    QCoreApplication::processEvents();   // the legend lays out its entries
    std::vector<std::pair<QString, QRectF>> entries;
    for (QGraphicsItem* item : drawn(c)->scene()->items())
        if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item); t && t->isVisible() && t->parentItem() != drawn(c))
            entries.emplace_back(t->text(), t->sceneBoundingRect());
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        const qreal ya = std::round(a.second.center().y()), yb = std::round(b.second.center().y());
        return ya != yb ? ya < yb : a.second.left() < b.second.left();
    });
    return entries;
}

QStringList legendTexts(chart::Chart& c) {
    QStringList l;
    for (const auto& e : legendEntries(c)) l << e.first;
    return l;
}

QPieSeries* topPie(const chart::Chart& c) {
    QPieSeries* pie = nullptr;
    for (QAbstractSeries* s : drawn(c)->series())
        if (auto* p = qobject_cast<QPieSeries*>(s)) pie = p;   // the last one is on top
    return pie;
}

// The foot is the chart's one text item.
QString footText(const chart::Chart& c) {
    for (QGraphicsItem* item : drawn(c)->childItems())
        if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item)) return t->text();
    return {};
}

int pageCount(const QByteArray& pdf) { return int(pdf.count("/Type /Page\n")); }
}  // namespace

TEST(Chart, BarsAndPieShowTheSamePointsUnderTheLegendTitle) {
    chart::Chart c;
    ASSERT_NE(drawn(c), nullptr) << "the chart module beside the test program";
    filled(c);
    const QStringList legend = {QStringLiteral("Incassi:"), QStringLiteral("Gennaio"), QStringLiteral("Febbraio"),
                                QStringLiteral("Marzo")};
    auto* bars = qobject_cast<QStackedBarSeries*>(drawn(c)->series().value(0));
    ASSERT_NE(bars, nullptr);
    // One stack per point, in its own category and its own colour.
    ASSERT_EQ(bars->count(), 3);
    EXPECT_EQ(bars->barSets()[2]->at(2), 12);
    EXPECT_EQ(bars->barSets()[2]->at(0), 0);
    EXPECT_EQ(legendTexts(c), legend);

    c.setKind(chart::Kind::Pie);
    EXPECT_EQ(c.kind(), chart::Kind::Pie);
    QPieSeries* pie = nullptr;
    for (QAbstractSeries* s : drawn(c)->series())
        if (auto* p = qobject_cast<QPieSeries*>(s)) pie = p;   // the last one is on top
    ASSERT_NE(pie, nullptr);
    ASSERT_EQ(pie->count(), 3);
    EXPECT_EQ(pie->slices()[2]->value(), 12);
    EXPECT_EQ(pie->slices()[2]->label(), QStringLiteral("12"));   // the value mark
    EXPECT_FALSE(pie->slices()[1]->isLabelVisible());            // an empty slice shows no mark
    EXPECT_EQ(legendTexts(c), legend);

    c.setKind(chart::Kind::Bars);
    ASSERT_EQ(c.points().size(), 3u);
    EXPECT_EQ(c.points()[2].value, 12);
    EXPECT_EQ(legendTexts(c), legend);
}

TEST(Chart, ClearedAndAppendedPointByPoint) {
    chart::Chart c;
    filled(c).clear();
    EXPECT_TRUE(c.points().empty());
    c.append({7, QStringLiteral("Aprile"), 0xFFFF00FF});
    ASSERT_EQ(c.points().size(), 1u);
    EXPECT_EQ(legendTexts(c), (QStringList{QStringLiteral("Incassi:"), QStringLiteral("Aprile")}));
}

// The printed chart is the one on screen: its colours, in either kind.
TEST(Chart, PaintsItsPointsInTheirColours) {
    chart::Chart c;
    filled(c);
    for (chart::Kind kind : {chart::Kind::Bars, chart::Kind::Pie}) {
        c.setKind(kind);
        QImage page(1100, 780, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter p(&page);
        c.paint(p, QRectF(page.rect()));
        p.end();
        int reddish = 0, greenish = 0;
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); x += 2) {
                const QColor px = page.pixelColor(x, y);
                if (px.red() > 150 && px.green() < 80 && px.blue() < 80) ++reddish;
                if (px.green() > 150 && px.red() < 80 && px.blue() < 80) ++greenish;
            }
        EXPECT_GT(reddish, 200) << int(kind);
        EXPECT_GT(greenish, reddish) << int(kind);   // 12 against 5
    }
}

TEST(Chart, PrintsOnePagePerCopy) {
    chart::Chart c;
    filled(c);
    QTemporaryDir dir;
    for (int copies : {0, 1, 3}) {
        const QString path = dir.filePath(QStringLiteral("%1.pdf").arg(copies));
        {
            QPdfWriter pdf(path);
            pdf.setPageOrientation(QPageLayout::Landscape);
            EXPECT_TRUE(c.print(pdf, copies));
        }
        QFile f(path);
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        EXPECT_EQ(pageCount(bytes), copies) << copies;
    }
}

// Other points of the same number and kind go on the chart shown: nothing of the previous ones stays.
TEST(Chart, OtherPointsReplaceTheOnesShownInEitherKind) {
    const std::vector<chart::Point> others = {{400, QStringLiteral("Aprile"), 0xFFFF00FF},
                                              {0, QStringLiteral("Maggio"), 0xFFC0DCC0},
                                              {7, QStringLiteral("Giugno"), 0xFFFFFF00}};
    const QStringList legend = {QStringLiteral("Visite:"), QStringLiteral("Aprile"), QStringLiteral("Maggio"),
                                QStringLiteral("Giugno")};
    for (chart::Kind kind : {chart::Kind::Bars, chart::Kind::Pie}) {
        chart::Chart c;
        filled(c).setKind(kind);
        c.setPoints(others);
        c.setTitle(QStringLiteral("Ingressi"));
        c.setFoot(QStringLiteral("Altro piede"));
        c.setLegendTitle(QStringLiteral("Visite:"));
        EXPECT_EQ(legendTexts(c), legend) << int(kind);
        EXPECT_EQ(drawn(c)->title(), QStringLiteral("Ingressi"));
        EXPECT_EQ(footText(c), QStringLiteral("Altro piede"));
        if (kind == chart::Kind::Bars) {
            auto* bars = qobject_cast<QStackedBarSeries*>(drawn(c)->series().value(0));
            ASSERT_NE(bars, nullptr);
            ASSERT_EQ(bars->count(), 3);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(bars->barSets()[i]->label(), others[size_t(i)].label);
                for (int j = 0; j < 3; ++j)
                    EXPECT_EQ(bars->barSets()[i]->at(j), i == j ? others[size_t(i)].value : 0) << i << j;
            }
            EXPECT_EQ(bars->barSets()[0]->brush().gradient()->stops()[1].second, QColor(0xFFFF00FF).lighter(140));
            auto* months = qobject_cast<QBarCategoryAxis*>(drawn(c)->axes(Qt::Horizontal).value(0));
            ASSERT_NE(months, nullptr);
            EXPECT_EQ(months->categories(), legend.mid(1));
            auto* values = qobject_cast<QValueAxis*>(drawn(c)->axes(Qt::Vertical).value(0));
            ASSERT_NE(values, nullptr);
            EXPECT_EQ(values->max(), 450);   // 400 and room above it, in steps of 50
            EXPECT_EQ(values->tickInterval(), 50);
        } else {
            QPieSeries* pie = topPie(c);
            ASSERT_NE(pie, nullptr);
            ASSERT_EQ(pie->count(), 3);
            EXPECT_EQ(pie->slices()[0]->value(), 400);
            EXPECT_EQ(pie->slices()[0]->label(), QStringLiteral("400"));
            EXPECT_FALSE(pie->slices()[1]->isLabelVisible());   // was 0, is 0
            EXPECT_EQ(pie->slices()[2]->label(), QStringLiteral("7"));
            EXPECT_TRUE(pie->slices()[2]->isLabelVisible());    // was 12
            EXPECT_NEAR(pie->slices()[0]->percentage(), 400.0 / 407, 1e-9);
            auto* rim = qobject_cast<QPieSeries*>(drawn(c)->series().value(0));   // under the pie
            ASSERT_TRUE(rim && rim != pie);
            EXPECT_NEAR(rim->slices()[0]->percentage(), 400.0 / 407, 1e-9);
            // Points that add up to nothing leave no slice of the previous ones.
            c.setPoints({{0, QStringLiteral("Aprile"), 0xFFFF00FF}, {0, QStringLiteral("Maggio"), 0xFFC0DCC0},
                         {0, QStringLiteral("Giugno"), 0xFFFFFF00}});
            for (QAbstractSeries* s : drawn(c)->series())
                for (QPieSlice* slice : qobject_cast<QPieSeries*>(s)->slices()) EXPECT_EQ(slice->angleSpan(), 0);
        }
    }
}

// A hidden chart is drawn when shown, with everything that changed meanwhile.
TEST(Chart, ShowsWhatChangedWhileItWasHidden) {
    chart::Chart c;
    filled(c).hide();
    c.setPoints({{3, QStringLiteral("Luglio"), 0xFF00FF00}});
    c.setKind(chart::Kind::Pie);
    c.setLegendTitle(QStringLiteral("Visite:"));
    c.show();
    EXPECT_EQ(legendTexts(c), (QStringList{QStringLiteral("Visite:"), QStringLiteral("Luglio")}));
    QPieSeries* pie = topPie(c);
    ASSERT_NE(pie, nullptr);
    ASSERT_EQ(pie->count(), 1);
    EXPECT_EQ(pie->slices()[0]->value(), 3);
}

// On the narrowest screen served the chart window is about 1000 points wide: the twelve month names
// under the bars and every entry of the legend, its long title included, are drawn whole and apart.
TEST(Chart, TwelveMonthsAndALongLegendTitleAreWholeAt1024) {
    const QString title = u"Schede di allenamento registrate:"_s;
    for (chart::Kind kind : {chart::Kind::Bars, chart::Kind::Pie}) {
        SCOPED_TRACE(int(kind));
        chart::Chart c;
        c.resize(1000, 520);
        filled(c);
        c.setLegendTitle(title);
        c.setPoints(twelveMonths([](int m) { return std::pair{double(100 + 37 * m), 0xFF000000u + 0x151515u * m}; }));
        c.setKind(kind);
        EXPECT_EQ(legendTexts(c), QStringList{title} + months);
        const QRectF chartArea(QPointF(0, 0), drawn(c)->size());
        const auto texts = drawnTexts(c);
        for (const auto& [text, where] : texts) {
            EXPECT_FALSE(text.contains(u"..."_s) || text.contains(u'\u2026')) << "cut: " << text.toStdString();
            EXPECT_TRUE(chartArea.contains(where)) << text.toStdString() << " lies outside the chart";
        }
        // The legend's entries stand apart, under the plot.
        const auto legend = legendEntries(c);
        for (size_t i = 0; i < legend.size(); ++i) {
            EXPECT_GT(legend[i].second.top(), drawn(c)->plotArea().bottom()) << legend[i].first.toStdString();
            for (size_t j = i + 1; j < legend.size(); ++j)
                EXPECT_FALSE(legend[i].second.intersects(legend[j].second))
                    << legend[i].first.toStdString() << " over " << legend[j].first.toStdString();
        }
        if (kind == chart::Kind::Bars) {
            for (const QString& m : months)
                EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](const auto& t) { return t.first == m; }), 2)
                    << m.toStdString() << " under its bar and in the legend";
        }
    }
}

namespace {
// The chart as its view paints it, with where the pie on top stands in the picture.
struct PaintedPie {
    QImage picture;
    QPoint centre;        // of the pie on top
    int rimCentreY = 0;   // of the rim under it
    int plotTop = 0;
    int plotLeft = 0;
    qreal radius = 0;
};

PaintedPie paintedPie(chart::Chart& c) {
    QCoreApplication::processEvents();
    auto* view = qobject_cast<QChartView*>(c.view());
    QChart* pieChart = drawn(c);
    const QPieSeries* top = topPie(c);
    const QPieSeries* rim = qobject_cast<QPieSeries*>(pieChart->series().value(0));
    const QRectF plot = pieChart->plotArea();
    const auto inView = [&](qreal x, qreal y) { return view->mapFromScene(pieChart->mapToScene(QPointF(x, y))); };
    PaintedPie p;
    p.picture = view->grab().toImage();
    p.centre = inView(plot.left() + plot.width() * top->horizontalPosition(), plot.top() + plot.height() * top->verticalPosition());
    p.rimCentreY = inView(0, plot.top() + plot.height() * rim->verticalPosition()).y();
    p.plotTop = inView(0, plot.top()).y();
    p.plotLeft = inView(plot.left(), 0).x();
    p.radius = top->pieSize() * std::min(plot.width(), plot.height()) / 2;
    return p;
}

// How blue a pixel is beside its red and green.
int blueness(QRgb px) { return qBlue(px) - (qRed(px) + qGreen(px)) / 2; }
}  // namespace

// A month with no amount draws nothing in the pie. Its slice has no width and stands at twelve
// o'clock: an edge drawn for it is a dark line from the centre up. The legend keeps every month.
TEST(Chart, APieDrawsNothingForAMonthWithNoAmount) {
    chart::Chart c;
    c.resize(1000, 520);
    filled(c).setKind(chart::Kind::Pie);
    const auto year = [&](int monthsWithAmounts) {
        // The months with an amount in one colour, the others in a blue none of them has.
        c.setPoints(twelveMonths([&](int m) { return m < monthsWithAmounts ? std::pair{10.0, 0xFFFFD000u} : std::pair{0.0, 0xFF0000FFu}; }));
        EXPECT_EQ(legendTexts(c), QStringList{u"Incassi:"_s} + months);
        return paintedPie(c);
    };

    {
        SCOPED_TRACE("an empty year");
        const PaintedPie p = year(0);
        // Nothing on the upright line through the pie and its rim, from the top of the plot down.
        const QRgb background = p.picture.pixel(p.plotLeft + 3, p.centre.y());
        int drawnOn = 0;
        for (int y = p.plotTop; y <= p.rimCentreY; ++y)
            for (int x = p.centre.x() - 3; x <= p.centre.x() + 3; ++x) drawnOn += int(p.picture.pixel(x, y) != background);
        EXPECT_EQ(drawnOn, 0) << "pixels drawn between " << p.plotTop << " and " << p.rimCentreY;
    }
    {
        SCOPED_TRACE("six months with no amount");
        // Six equal slices: the one from twelve o'clock meets the last there as two slices meet at six
        // o'clock, and nothing else may be drawn over the radius at twelve.
        const PaintedPie p = year(6);
        int up = -255, down = -255;
        for (int k = 3; k < p.radius / 2; ++k)
            for (int x = p.centre.x() - 2; x <= p.centre.x() + 2; ++x) {
                up = std::max(up, blueness(p.picture.pixel(x, p.centre.y() - k)));
                down = std::max(down, blueness(p.picture.pixel(x, p.centre.y() + k)));
            }
        EXPECT_LT(down, 0) << "six o'clock lies between two slices with an amount";
        EXPECT_LE(up, down + 20) << "an edge in the empty months' colour at twelve o'clock";
    }
}

namespace {
// What shows along the twelve-o'clock radius of a pie, from just under its top to just over its
// centre: how much darker than the pixels a few points either side any of its pixels is, at most
// (the slice's shades change evenly across the pie, so only a line drawn there stands out), and how
// many of its pixels are not in the slice's colour. And at the top of the pie, how much darker its
// edge is than both the background above it and the slice under it.
struct TwelveOClock {
    int dip = 0;
    int notInColour = 0;
    int edge = 0;
};

TwelveOClock twelveOClock(const QImage& picture, QPoint centre, qreal radius, bool (*inColour)(QRgb)) {
    const auto lightness = [&](int x, int y) {
        const QRgb px = picture.pixel(x, y);
        return qRed(px) + qGreen(px) + qBlue(px);
    };
    TwelveOClock t;
    for (int y = centre.y() - int(radius) + 6; y <= centre.y() - 6; ++y)
        for (int x = centre.x() - 2; x <= centre.x() + 2; ++x) {
            t.dip = std::max(t.dip, (lightness(x - 8, y) + lightness(x + 8, y)) / 2 - lightness(x, y));
            t.notInColour += int(!inColour(picture.pixel(x, y)));
        }
    const int top = centre.y() - int(std::round(radius));
    for (int y = top - 2; y <= top + 2; ++y)
        t.edge = std::max(t.edge, std::min(lightness(centre.x(), y - 4), lightness(centre.x(), y + 4)) - lightness(centre.x(), y));
    return t;
}

bool yellowish(QRgb px) { return qRed(px) > 150 && qGreen(px) > 100 && qBlue(px) < 110; }

// The chart printed on a PDF page of its view's size, a point to a pixel, as poppler draws the page:
// what a slice of no width leaves on the page shows there, though it draws nothing on the screen.
QImage printedPage(const chart::Chart& c) {
    const QString pdftoppm = QStandardPaths::findExecutable(u"pdftoppm"_s);
    if (pdftoppm.isEmpty()) {
        ADD_FAILURE() << "pdftoppm (poppler-utils) is not installed";
        return {};
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"grafico.pdf"_s);
    {
        QPdfWriter writer(pdf);
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(c.view()->size()), QPageSize::Point, QString(), QPageSize::ExactMatch),
                                         QPageLayout::Portrait, QMarginsF()));
        EXPECT_TRUE(c.print(writer, 1));
    }
    QProcess p;
    p.start(pdftoppm, {u"-r"_s, u"72"_s, u"-png"_s, u"-singlefile"_s, pdf, dir.filePath(u"pagina"_s)});
    EXPECT_TRUE(p.waitForFinished(20000));
    QImage page(dir.filePath(u"pagina.png"_s));
    EXPECT_EQ(page.size(), c.view()->size());
    return page.convertToFormat(QImage::Format_RGB32);
}
}  // namespace

// A year whose amounts all fall in one month is a whole disc with its edge round it and no line from
// the centre up to where its slice starts: on screen, when the chart's points change in place and on
// the printed page. Two months with an amount still show their edge there.
TEST(Chart, APieOfOneMonthIsAWholeDiscWithNoLineFromTheCentre) {
    chart::Chart c;
    // The view as large as the chart is laid out for a page, so the printed pie stands where the
    // shown one does.
    c.resize(1100, 572);
    filled(c).setKind(chart::Kind::Pie);
    const auto year = [&](int monthsWithAmounts) {
        // June has its amount in every year, July only in a year of two months.
        c.setPoints(twelveMonths([&](int m) { return std::pair{m == 5 || (m == 6 && monthsWithAmounts == 2) ? 10.0 : 0.0, 0xFFFFD000u}; }));
        return paintedPie(c);
    };
    const auto wholeDisc = [&](const char* when) {
        SCOPED_TRACE(when);
        const PaintedPie p = year(1);
        for (const QImage& picture : {p.picture, printedPage(c)}) {
            if (picture.isNull()) continue;
            const TwelveOClock t = twelveOClock(picture, p.centre, p.radius, yellowish);
            EXPECT_EQ(t.notInColour, 0) << "the disc is drawn along the radius";
            EXPECT_GT(t.edge, 40) << "the disc's edge at twelve o'clock";
            EXPECT_LT(t.dip, 15) << "a line from the centre at twelve o'clock";
        }
    };
    const auto edgeOfTwoMonths = [&](const char* when) {
        SCOPED_TRACE(when);
        const PaintedPie p = year(2);
        EXPECT_GT(twelveOClock(p.picture, p.centre, p.radius, yellowish).dip, 40) << "June and July meet at twelve o'clock";
    };
    // Twelve points after three are drawn on a chart made anew; twelve after twelve are put in place.
    edgeOfTwoMonths("first drawn");
    wholeDisc("after a year of two months");
    edgeOfTwoMonths("after a year of one month");
    c.setPoints(threePoints());
    wholeDisc("first drawn");
}
