// On 20,000 instructors: the picker's "Cerca" (all filters blank, and one surname filter) and the list
// of contracts due opened (built, filled by its show, painted), beside a buffered sequential read of
// the same file; ContractsDueOpenToPaintSideBySide times the list and the read in turn and gives the
// ratio of their medians.
#include "benchmain.h"
#include "core/clock.h"
#include "core/folder.h"
#include "core/recordfile.h"
#include "courses/frmdarinnovare.h"
#include "courses/frmtrovaistruttori.h"
#include "courses/istruttorepick.h"
#include "courses/istruttorerec.h"

#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int records = 20000;

const QString& benchFile() {
    static QTemporaryDir dir;
    static QString path = [] {
        setProgramFolder(dir.path());
        RecordFile<TIstruttoreRec> f(IstruttoriFile());
        TIstruttoreRec r{};
        for (int i = 0; i < records; ++i) {
            r.Cognome.setText(QStringLiteral("Cognome%1").arg(i));
            r.Nome.setText(QStringLiteral("Nome"));
            r.Recapito.setText(QStringLiteral("3331234567"));
            // One contract in four has reached its notice.
            r.Scadenza.setText(i % 4 == 0 ? QStringLiteral("01/01/2024") : QStringLiteral("31/12/2099"));
            r.Preavviso.setText(QStringLiteral("30"));
            r.Totale.setText(QStringLiteral("1200,00"));
            r.Rata.setText(QStringLiteral("100,00"));
            r.Acquisto.setText(QStringLiteral("Collaborazione"));
            f.append(r);
        }
        f.close();
        return IstruttoriFile();
    }();
    return path;
}

void PlainSequentialRead(benchmark::State& state) {
    plainRead(state, benchFile().toLocal8Bit(), &TIstruttoreRec::Scadenza);
}

void ContractsScan(benchmark::State& state) {
    const QString& path = benchFile();
    const QDate day = today();
    for (auto _ : state) {
        QStringList lines;
        forEachRecord<TIstruttoreRec>(path, [&](const TIstruttoreRec& r, qint64) {
            if (contrattoInScadenza(r, day).value_or(false)) lines << LineaContratto(r);
        });
        benchmark::DoNotOptimize(lines.size());
    }
}

// The instructors window's "Scaduti": the list built, filled as it is shown, and painted.
double contractsDueOpened(std::unique_ptr<TfrmDaRinnovare>& list) {
    return openedAndPainted(
        list, [] { return std::make_unique<TfrmDaRinnovare>(); },
        [](TfrmDaRinnovare& w) -> QWidget* { return w.lstRecords; });
}

void ContractsDueOpenToPaint(benchmark::State& state) {
    benchFile();
    std::unique_ptr<TfrmDaRinnovare> list;
    for (auto _ : state)
        if (contractsDueOpened(list) < 0) state.SkipWithError("the list was not painted");
    if (list->lineCount() != records / 4) state.SkipWithError("the list does not hold every contract due");
}

void ContractsDueOpenToPaintSideBySide(benchmark::State& state) {
    benchFile();
    std::unique_ptr<TfrmDaRinnovare> list;
    paintedSideBySide(state, QFile::encodeName(benchFile()), [&] { return contractsDueOpened(list); });
    if (list->lineCount() != records / 4) state.SkipWithError("the list does not hold every contract due");
}

// "Cerca" of the instructor picker: all filters blank (every instructor listed) and one surname filter.
void PickerSearch(benchmark::State& state) {
    benchFile();
    TfrmTrovaIstruttori dlg;
    if (state.range(0) == 1) dlg.txtCognome->setText(QStringLiteral("cognome1"));
    for (auto _ : state) {
        dlg.btnCercaClick();
        benchmark::DoNotOptimize(dlg.lineCount());
    }
}
}  // namespace

BENCHMARK(PickerSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSequentialRead)->Unit(benchmark::kMillisecond);
BENCHMARK(ContractsScan)->Unit(benchmark::kMillisecond);
BENCHMARK(ContractsDueOpenToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ContractsDueOpenToPaintSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
