#pragma once
// The main of every benchmark program: a widget application, headless unless a display is asked
// for, then the benchmarks named on the command line.
#include <QApplication>
#include <benchmark/benchmark.h>

inline int runBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
