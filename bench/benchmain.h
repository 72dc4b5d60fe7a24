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
