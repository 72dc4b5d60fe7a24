#pragma once
// The yardstick every benchmark of a file's work is measured against, and the side-by-side timing
// of the two.
#include <QByteArray>
#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <type_traits>
#include <vector>

// The yardstick of the module benchmarks: the whole file read in order through a buffer of 1 MiB,
// the last byte of each piece summed so that the reading cannot be left out. Nothing that reads
// the file can do with less.
inline long bufferedRead(const QByteArray& path) {
    static const std::unique_ptr<char[]> buffer(new char[1 << 20]);
    FILE* f = std::fopen(path.constData(), "rb");
    if (!f) return -1;
    std::setvbuf(f, nullptr, _IONBF, 0);
    long sum = 0;
    size_t n;
    while ((n = std::fread(buffer.get(), 1, 1 << 20, f)) > 0) sum += buffer[n - 1];
    std::fclose(f);
    benchmark::DoNotOptimize(sum);
    return sum;
}

// The buffered read alone, as a benchmark of its own (the record type and field name what the file
// holds, for the reader of the benchmark).
template <class Rec, class Field>
void plainRead(benchmark::State& state, const QByteArray& path, Field Rec::*) {
    for (auto _ : state) bufferedRead(path);
}

// The middle of the times measured: for ratios of two things run in turn on a busy machine.
inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A piece of work and the buffered read of the file it reads, timed in turn within each
// iteration, so a change in the machine's load falls on both alike. The counters are the median
// of each in milliseconds and the ratio of the medians, the figure to read on a busy machine. A
// work that times itself (what it must prepare left out) returns its own milliseconds.
template <class Work>
void sideBySide(benchmark::State& state, const QByteArray& path, Work&& work) {
    std::vector<double> workMs, readMs;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        if constexpr (std::is_same_v<std::invoke_result_t<Work&>, double>) {
            workMs.push_back(work());
        } else {
            work();
            workMs.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        t.start();
        bufferedRead(path);
        readMs.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    state.counters["work_ms"] = median(workMs);
    state.counters["read_ms"] = median(readMs);
    state.counters["ratio"] = median(workMs) / median(readMs);
}

