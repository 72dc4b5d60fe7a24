// On 20,000 instructors: the picker's "Cerca" (all filters blank, and one surname filter) and the list
// of contracts due, as the windows build them, beside a buffered sequential read of the same file;
// ContractsDueSideBySide times the list and the read in turn and gives the ratio of their medians.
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

void ContractsWindow(benchmark::State& state) {
    benchFile();
    for (auto _ : state) {
        TfrmDaRinnovare dlg;
        dlg.show();
        benchmark::DoNotOptimize(dlg.lineCount());
        dlg.hide();
    }
}

void ContractsDueSideBySide(benchmark::State& state) {
    benchFile();
    int lines = 0;
    sideBySide(state, QFile::encodeName(benchFile()), [&] {
        TfrmDaRinnovare dlg;
        dlg.show();
        lines = dlg.lineCount();
        dlg.hide();
    });
    if (lines != records / 4) state.SkipWithError("the list does not hold every contract due");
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
BENCHMARK(ContractsWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(ContractsDueSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
