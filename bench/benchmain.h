#pragma once
// The main of every benchmark program: a widget application, headless unless a display is asked
// for, then the benchmarks named on the command line.
#include "common/searchwindow.h"
#include "yardstick.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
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
