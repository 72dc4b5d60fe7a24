// Reading a 100,000-record archive through RecordFile beside a plain sequential read of the
// same file; the two must stay close. ScanSideBySide is the scan every list and grid makes (a view
// of each record in order, from a file opened for it) timed in turn with the buffered read.
#include "core/recordfile.h"
#include "yardstick.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {
#pragma pack(push, 1)
struct TGrandeRec {
    ShortStr<100> Testo[11];
    ShortStr<30> Coda;
};
#pragma pack(pop)
static_assert(sizeof(TGrandeRec) == 1142);

constexpr int records = 100000;

const QString& benchFile() {
    static QTemporaryDir dir;
    static QString path = [] {
        QString p = dir.filePath("Grande.pro");
        RecordFile<TGrandeRec> f(p);
        TGrandeRec r{};
        for (int i = 0; i < records; ++i) {
            r.Testo[0].setText(QString::number(i));
            f.append(r);
        }
        f.close();
        return p;
    }();
    return path;
}

void ThroughRecordFile(benchmark::State& state) {
    const QString& path = benchFile();
    for (auto _ : state) {
        RecordFile<TGrandeRec> f(path);
        TGrandeRec r;
        long sum = 0;
        const qint64 n = f.count();
        for (qint64 i = 0; i < n; ++i) {
            f.read(i, r);
            sum += r.Testo[0].len;
        }
        f.close();
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * qint64(records) * qint64(sizeof(TGrandeRec)));
}

void PlainSequentialRead(benchmark::State& state) {
    const QByteArray path = benchFile().toLocal8Bit();
    for (auto _ : state) {
        FILE* f = std::fopen(path.constData(), "rb");
        TGrandeRec r;
        long sum = 0;
        while (std::fread(&r, sizeof r, 1, f) == 1) sum += r.Testo[0].len;
        std::fclose(f);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * qint64(records) * qint64(sizeof(TGrandeRec)));
}

void ScanSideBySide(benchmark::State& state) {
    const QString& path = benchFile();
    sideBySide(state, QFile::encodeName(path), [&] {
        RecordFile<TGrandeRec> f(path);
        long sum = 0;
        const qint64 n = f.count();
        for (qint64 i = 0; i < n; ++i) sum += f.view(i).Testo[0].len;
        f.close();
        benchmark::DoNotOptimize(sum);
    });
}
}  // namespace

BENCHMARK(ThroughRecordFile)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSequentialRead)->Unit(benchmark::kMillisecond);
BENCHMARK(ScanSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK_MAIN();
