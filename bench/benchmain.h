#pragma once
// The main of every benchmark program: a widget application, headless unless a display is asked
// for, then the benchmarks named on the command line.
#include <QApplication>
#include <QByteArray>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

inline int runBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The yardstick of the record benchmarks: every whole record of the file read in order with fread,
// one field's first byte summed so that the reading cannot be left out.
template <class Rec, class Field>
void plainRead(benchmark::State& state, const QByteArray& path, Field Rec::*field) {
    for (auto _ : state) {
        FILE* f = std::fopen(path.constData(), "rb");
        Rec r;
        long sum = 0;
        while (std::fread(&r, sizeof r, 1, f) == 1) sum += reinterpret_cast<const unsigned char*>(&(r.*field))[0];
        std::fclose(f);
        benchmark::DoNotOptimize(sum);
    }
}

// The middle of the times measured: for ratios of two things run in turn on a busy machine.
inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
