#pragma once
// The main of every benchmark program: a widget application, headless unless a display is asked
// for, then the benchmarks named on the command line.
#include "common/chartwindow.h"
#include "common/searchwindow.h"
#include "yardstick.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <type_traits>
#include <utime.h>
#include <vector>

inline int runBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~PaintCounter() override {
        if (widget_) widget_->removeEventFilter(this);
    }
    int paints() const { return paints_; }

private:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints_;
        return false;
    }
    QPointer<QWidget> widget_;
    int paints_ = 0;
};

// Runs `act`, then the event loop until `shown` (a list or grid, whose rows its viewport draws, or a
// chart's view) has been painted into its window's backing store and the store flushed, as the
// operator first sees it: the layouts and the view's item layout the act left pending, the paint of
// the whole window and the flush come within. False when no paint came within ten seconds.
template <class Act>
bool runUntilPainted(QWidget* shown, Act&& act) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(shown)) shown = area->viewport();
    PaintCounter counter(shown);
    act();
    QElapsedTimer limit;
    limit.start();
    while (counter.paints() == 0 && limit.elapsed() < 10000) QApplication::processEvents();
    return counter.paints() > 0;
}

// A window opened as the program opens it: built by `make` (which reads what the window reads while
// it is made), shown as Form::Show shows it (its FormShow fills it) and timed until `shownPart` of
// it has been painted (runUntilPainted). The window opened before is closed and destroyed first, out of
// the time. The milliseconds, or a negative figure when no paint came.
template <class Window, class Make, class Part>
double openedAndPainted(std::unique_ptr<Window>& window, Make&& make, Part&& shownPart) {
    window.reset();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    window = make();
    const bool painted = runUntilPainted(shownPart(*window), [&] { window->Show(); });
    const double ms = double(t.nsecsElapsed()) / 1e6;
    return painted ? ms : -1;
}

// `act` in a window already shown, timed until `shown` has been painted again (runUntilPainted): the
// milliseconds, or a negative figure when no paint came.
template <class Act>
double actedAndPainted(QWidget* shown, Act&& act) {
    QElapsedTimer t;
    t.start();
    const bool painted = runUntilPainted(shown, std::forward<Act>(act));
    const double ms = double(t.nsecsElapsed()) / 1e6;
    return painted ? ms : -1;
}

// sideBySide of a work that gives its milliseconds or a negative figure when the window it timed
// was never painted; the run is then marked as an error.
template <class Work>
void paintedSideBySide(benchmark::State& state, const QByteArray& path, Work&& work) {
    bool unpainted = false;
    sideBySide(state, path, [&] {
        const double ms = work();
        if (ms < 0) unpainted = true;
        return ms;
    });
    if (unpainted) state.SkipWithError("the window was not painted");
}

// A chart window opened from the menu (its show empties the chart and shows the start panel, out of
// the time), the year typed and "Apri" pressed: timed until the chart has been painted. A negative
// figure when it was not (no chart module beside the program, or no paint came).
inline double chartApriToPaint(ChartWindow& window, const QString& year) {
    window.hide();
    if (!window.ChartStats->view()) return -1;
    if (!runUntilPainted(window.txtAnno, [&] { window.Show(); })) return -1;
    window.txtAnno->setText(year);
    return actedAndPainted(window.ChartStats->view(), [&] { window.btnApri->click(); });
}

// The sum of the values the chart shows.
inline double chartTotal(const ChartWindow& window) {
    double total = 0;
    for (const chart::Point& p : window.ChartStats->points()) total += p.value;
    return total;
}

// Dates the file's last change `seconds` back, as an archive at rest is: a search index made of it
// is trusted from then on.
inline void dateBack(const QByteArray& path, long seconds) {
    const time_t then = std::time(nullptr) - seconds;
    utimbuf t{then, then};
    utime(path.constData(), &t);
}

// A search ("Cerca") beside the buffered read of the file it searches (sideBySide). Settled: the
// file at rest, so every timed search finds the index already made, as every search after the
// first does. First: the file's change dated anew before each search, so every timed search makes
// the index again, as the first search after the file changed does. Each search is timed until the
// window has laid out and drawn its list; one runs before the timing, for the window's first layout.
template <class Search>
void searchSideBySide(benchmark::State& state, const QString& path, bool first, Search search) {
    const QByteArray file = QFile::encodeName(path);
    long seconds = 60;
    dateBack(file, seconds);
    search();
    QApplication::processEvents();
    sideBySide(state, file, [&] {
        if (first) dateBack(file, ++seconds);
        search();
        QApplication::processEvents();
    });
}

// "Cerca" in a search window shown as the operator has it, the filters first set by `fill`.
inline void cercaSideBySide(benchmark::State& state, SearchWindow& window, const QString& path, bool first,
                            const std::function<void()>& fill = [] {}) {
    window.show();
    searchSideBySide(state, path, first, [&] {
        window.panAvvio->show();
        fill();
        window.btnCerca->click();
    });
}
