// The receipts of a year of 20,000 receipts beside a buffered sequential read of the same file:
// the income chart's "Apri" (read, the date rule of each receipt, twelve sums, drawing), the yearly
// summary (read, date rule, four amounts, one list line each, the list) and the export grid's fill.
// The SideBySide runs time each with the read in turn and give the ratio of their medians.
#include "benchmain.h"
#include "core/folder.h"
#include "core/recordfile.h"
#include "platform/dialogs.h"
#include "receipts/frmexpricevute.h"
#include "receipts/frmricevute.h"
#include "receipts/frmriepannuale.h"
#include "receipts/frmstatistiche.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>

namespace {
constexpr int receipts = 20000;

const QString& archive() {
    static QTemporaryDir dir;
    static QString path = [] {
        setProgramFolder(dir.path());
        const QString file = yearlyFile(QStringLiteral("2024"), estensioneRicevute);
        RecordFile<TDocumentoRec> f(file);
        TDocumentoRec r{};
        r.Ditta.setText(QStringLiteral("Palestra Quorvale"));
        r.Cliente.setText(QStringLiteral("Rossi Mario"));
        r.CodFiscCliente.setText(QStringLiteral("RSSMRA80A01H501U"));
        r.Desc01.setText(QStringLiteral("Abbonamento mensile sala pesi"));
        r.Prezzo01.setText(QStringLiteral("45,50"));
        r.TotCorrispettivi.setText(QStringLiteral("45,50"));
        r.Acconti.setText(QStringLiteral("0,00"));
        r.Tassa.setText(QStringLiteral("2,00"));
        r.Totale.setText(QStringLiteral("47,50"));
        r.Saldata.setText(FlagSi());
        for (int i = 0; i < receipts; ++i) {
            r.NumRic.setText(QStringLiteral("%1/2024").arg(i + 1));
            r.Data.setText(QDate(2024, 1, 1).addDays(i % 366).toString(QStringLiteral("dd/MM/yyyy")));
            f.append(r);
        }
        f.close();
        return file;
    }();
    return path;
}

void PlainRead(benchmark::State& state) {
    const QByteArray path = QFile::encodeName(archive());
    for (auto _ : state) bufferedRead(path);
    state.SetItemsProcessed(state.iterations() * receipts);
}

void IncomeChartOpening(benchmark::State& state) {
    archive();
    ui::installScript({});
    TfrmStatistiche window;
    window.show();
    for (auto _ : state) {
        window.txtAnno->setText(QStringLiteral("2024"));
        window.btnApri->click();
    }
    double total = 0;
    for (const chart::Point& p : window.ChartStats->points()) total += p.value;
    if (total < receipts * 45.5 - 12 || total > receipts * 45.5 + 12) state.SkipWithError("the chart lost receipts");
    state.SetItemsProcessed(state.iterations() * receipts);
}

// The receipt window as the year menu leaves it, which the summaries and the export read.
TfrmRicevute& receiptWindow() {
    static TfrmRicevute* window = [] {
        archive();
        auto* w = new TfrmRicevute();
        w->lblFile->setText(archive());
        w->lblAnno->setText(QStringLiteral("2024"));
        frmRicevute = w;
        return w;
    }();
    return *window;
}

void YearlySummary(benchmark::State& state) {
    receiptWindow();
    ui::installScript({});
    int lines = 0;
    for (auto _ : state) {
        TfrmRiepAnnuale summary(nullptr);
        lines = summary.lineCount();
    }
    if (lines != receipts) state.SkipWithError("the summary lost receipts");
    state.SetItemsProcessed(state.iterations() * receipts);
}

void ExportFill(benchmark::State& state) {
    receiptWindow();
    ui::installScript({});
    TfrmExpRicevute grid(nullptr);
    for (auto _ : state) grid.CaricaGriglia();
    state.SetItemsProcessed(state.iterations() * receipts);
}

double chartTotal(const TfrmStatistiche& window) {
    double total = 0;
    for (const chart::Point& p : window.ChartStats->points()) total += p.value;
    return total;
}

void IncomeChartSideBySide(benchmark::State& state) {
    archive();
    ui::installScript({});
    TfrmStatistiche window;
    window.show();
    sideBySide(state, QFile::encodeName(archive()), [&] {
        window.txtAnno->setText(QStringLiteral("2024"));
        window.btnApri->click();
    });
    if (std::abs(chartTotal(window) - receipts * 45.5) > 12) state.SkipWithError("the chart lost receipts");
}

void YearlySummarySideBySide(benchmark::State& state) {
    receiptWindow();
    ui::installScript({});
    int lines = 0;
    sideBySide(state, QFile::encodeName(archive()), [&] {
        TfrmRiepAnnuale summary(nullptr);
        lines = summary.lineCount();
    });
    if (lines != receipts) state.SkipWithError("the summary lost receipts");
}
}  // namespace

BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(IncomeChartOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(YearlySummary)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportFill)->Unit(benchmark::kMillisecond);
BENCHMARK(IncomeChartSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK(YearlySummarySideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
