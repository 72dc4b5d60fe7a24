// The receipts of a year of 20,000 receipts beside a buffered sequential read of the same file, each
// window timed until what it shows has been painted: the income chart's "Apri" (read, the date rule
// of each receipt, twelve sums, the chart drawn), the yearly summary opened (read, date rule, four
// amounts, one list line each, the list painted) and the export grid opened (read, a row each, the
// grid painted). The SideBySide runs time each with the read in turn and give the ratio of their
// medians.
#include "benchmain.h"
#include "core/folder.h"
#include "core/recordfile.h"
#include "platform/controls.h"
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
#include <memory>

namespace {
constexpr int receipts = 20000;

const QString& archive() {
    static QTemporaryDir dir;
    static QString path = [] {
        setProgramFolder(dir.path());
        const QString file = yearlyFile(QStringLiteral("2024"), estensioneRicevute);
        RecordFile<TDocumentoRec> f(file);
        TDocumentoRec r{};
        r.Ditta.setText(QStringLiteral("Centro sportivo Quorvale"));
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

void IncomeChartApriToPaint(benchmark::State& state) {
    archive();
    ui::installScript({});
    TfrmStatistiche window;
    for (auto _ : state)
        if (chartApriToPaint(window, QStringLiteral("2024")) < 0) state.SkipWithError("the chart was not painted");
    if (std::abs(chartTotal(window) - receipts * 45.5) > 12) state.SkipWithError("the chart lost receipts");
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

QWidget* list(TfrmRiepAnnuale& summary) { return summary.lstRecords; }
QWidget* grid(TfrmExpRicevute& window) { return window.grdRecords; }

// The receipt window's "A": the summary built as it is made, shown maximised and painted.
double summaryOpened(std::unique_ptr<TfrmRiepAnnuale>& summary) {
    return openedAndPainted(summary, [] { return std::make_unique<TfrmRiepAnnuale>(&receiptWindow()); }, list);
}

// The receipt window's "Esporta": the grid filled as the window is shown, and painted.
double exportOpened(std::unique_ptr<TfrmExpRicevute>& window) {
    return openedAndPainted(window, [] { return std::make_unique<TfrmExpRicevute>(&receiptWindow()); }, grid);
}

void YearlySummaryOpenToPaint(benchmark::State& state) {
    receiptWindow();
    ui::installScript({});
    std::unique_ptr<TfrmRiepAnnuale> summary;
    for (auto _ : state)
        if (summaryOpened(summary) < 0) state.SkipWithError("the summary was not painted");
    if (summary->lineCount() != receipts) state.SkipWithError("the summary lost receipts");
    state.SetItemsProcessed(state.iterations() * receipts);
}

void ExportGridOpenToPaint(benchmark::State& state) {
    receiptWindow();
    ui::installScript({});
    std::unique_ptr<TfrmExpRicevute> window;
    for (auto _ : state)
        if (exportOpened(window) < 0) state.SkipWithError("the grid was not painted");
    if (window->grdRecords->rowCount() != receipts) state.SkipWithError("the grid lost receipts");
    state.SetItemsProcessed(state.iterations() * receipts);
}

void IncomeChartApriToPaintSideBySide(benchmark::State& state) {
    archive();
    ui::installScript({});
    TfrmStatistiche window;
    paintedSideBySide(state, QFile::encodeName(archive()),
                      [&] { return chartApriToPaint(window, QStringLiteral("2024")); });
    if (std::abs(chartTotal(window) - receipts * 45.5) > 12) state.SkipWithError("the chart lost receipts");
}

void YearlySummaryOpenToPaintSideBySide(benchmark::State& state) {
    receiptWindow();
    ui::installScript({});
    std::unique_ptr<TfrmRiepAnnuale> summary;
    paintedSideBySide(state, QFile::encodeName(archive()), [&] { return summaryOpened(summary); });
    if (summary->lineCount() != receipts) state.SkipWithError("the summary lost receipts");
}

void ExportGridOpenToPaintSideBySide(benchmark::State& state) {
    receiptWindow();
    ui::installScript({});
    std::unique_ptr<TfrmExpRicevute> window;
    paintedSideBySide(state, QFile::encodeName(archive()), [&] { return exportOpened(window); });
    if (window->grdRecords->rowCount() != receipts) state.SkipWithError("the grid lost receipts");
}
}  // namespace

BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(IncomeChartApriToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(YearlySummaryOpenToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExportGridOpenToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(IncomeChartApriToPaintSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK(YearlySummaryOpenToPaintSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK(ExportGridOpenToPaintSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
