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

// What happens to the searched file before each timed search, outside the time: nothing (the file
// at rest, so every search finds the index made), a save of the program's own, or a change by
// another program.
using BeforeSearch = std::function<void()>;

// The file's last change dated anew before each search, a second further back each time, so that
// no two searches see the same time and each makes the index again, as the first search after
// another program changed the file does.
inline BeforeSearch changedElsewhere(const QString& path) {
    return [file = QFile::encodeName(path), then = std::time(nullptr) - 3600]() mutable {
        --then;
        utimbuf t{then, then};
        utime(file.constData(), &t);
    };
}

// A search ("Cerca") beside the buffered read of the file it searches (sideBySide), each search
// timed until the window has laid out and drawn its list, `before` run ahead of it untimed. The file
// is dated back first, as an archive at rest is, and one search runs before the timing, for the
// window's first layout and the index.
template <class Search>
void searchSideBySide(benchmark::State& state, const QString& path, const BeforeSearch& before, Search search) {
    const QByteArray file = QFile::encodeName(path);
    dateBack(file, 60);
    search();
    QApplication::processEvents();
    sideBySide(state, file, [&] {
        if (before) before();
        QElapsedTimer t;
        t.start();
        search();
        QApplication::processEvents();
        return double(t.nsecsElapsed()) / 1e6;
    });
}

// "Cerca" in a search window shown as the operator has it, the filters first set by `fill`.
inline void cercaSideBySide(benchmark::State& state, SearchWindow& window, const QString& path,
                            const BeforeSearch& before, const std::function<void()>& fill = [] {}) {
    window.show();
    searchSideBySide(state, path, before, [&] {
        window.panAvvio->show();
        fill();
        window.btnCerca->click();
    });
}

// A search right after a save of the program's own beside the same search of a twin of the file
// at rest, and the buffered read of that twin, in turn within each iteration. The counters are
// the medians in milliseconds, `ratio` the search after the save over the settled one, and
// `settled_ratio` the settled search over the read. `search(saved)` searches the saved file or,
// given false, its twin.
inline void afterASaveBesideSettled(benchmark::State& state, const QString& settledPath,
                                    const std::function<void()>& save, const std::function<void(bool saved)>& search) {
    const QByteArray settled = QFile::encodeName(settledPath);
    dateBack(settled, 60);
    for (const bool saved : {true, false}) search(saved);
    QApplication::processEvents();
    std::vector<double> afterMs, settledMs, readMs;
    QElapsedTimer t;
    const auto timedSearch = [&](std::vector<double>& into, bool saved) {
        t.start();
        search(saved);
        QApplication::processEvents();
        into.push_back(double(t.nsecsElapsed()) / 1e6);
    };
    for (auto _ : state) {
        save();
        timedSearch(afterMs, true);
        timedSearch(settledMs, false);
        t.start();
        bufferedRead(settled);
        readMs.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    state.counters["after_save_ms"] = median(afterMs);
    state.counters["settled_ms"] = median(settledMs);
    state.counters["read_ms"] = median(readMs);
    state.counters["ratio"] = median(afterMs) / median(settledMs);
    state.counters["settled_ratio"] = median(settledMs) / median(readMs);
}
