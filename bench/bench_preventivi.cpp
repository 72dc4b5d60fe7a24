// A year of 20,000 quotes: the search with every filter blank (read, match, line, sorted list) and
// the export grid opened (built, filled by its show, painted), beside a plain sequential read of the
// same file. QuoteSearch/Settled and QuoteSearch/FirstAfterAChange run the blank search in the open
// search window, and ExportGridOpenToPaintSideBySide opens the export grid, each in turn with a
// buffered read of the file, and give the ratio of their medians; FirstAfterAChange saves a quote
// over itself, its customer changed, before every search.
#include "benchmain.h"
#include "core/folder.h"
#include "core/recordfile.h"
#include "sales/documentorec.h"
#include "sales/frmexppreventivi.h"
#include "sales/frmpreventivi.h"
#include "sales/frmtrovapreventivi.h"
#include "platform/controls.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {
constexpr int quotes = 20000;

TDocumentoRec quote(int i) {
    TDocumentoRec r{};
    r.NumRic.setText(QStringLiteral("%1/2025").arg(i + 1));
    r.Data.setText(QStringLiteral("10/02/2025"));
    r.Ditta.setText(QStringLiteral("Centro sportivo Quorvale"));
    r.Cliente.setText(QStringLiteral("Cliente %1").arg(i));
    r.CittaCliente.setText(QStringLiteral("Forlì"));
    r.CodFiscCliente.setText(QStringLiteral("RSSMRA80A01H501U"));
    r.Pagamento.setText(QStringLiteral("Bonifico"));
    r.Desc01.setText(QStringLiteral("Abbonamento annuale sala pesi"));
    r.Prezzo01.setText(QStringLiteral("300,00"));
    r.TotCorrispettivi.setText(QStringLiteral("300,00"));
    r.Acconti.setText(QStringLiteral("0,00"));
    r.Tassa.setText(QStringLiteral("2,00"));
    r.Totale.setText(QStringLiteral("302,00"));
    r.Saldata.setText(i % 3 ? QStringLiteral("No") : QStringLiteral("Sì"));
    return r;
}

const QString& benchFile() {
    static QTemporaryDir dir;
    static QString path = [] {
        setProgramFolder(dir.path());
        const QString p = programFile(QStringLiteral("2025.pre"));
        RecordFile<TDocumentoRec> f(p);
        for (int i = 0; i < quotes; ++i) f.append(quote(i));
        f.close();
        frmPreventivi = new TfrmPreventivi;
        frmPreventivi->lblFile->setText(p);
        return p;
    }();
    return path;
}

void PlainSequentialRead(benchmark::State& state) {
    const QByteArray path = benchFile().toLocal8Bit();
    for (auto _ : state) {
        FILE* f = std::fopen(path.constData(), "rb");
        TDocumentoRec r;
        long sum = 0;
        while (std::fread(&r, sizeof r, 1, f) == 1) sum += r.NumRic.len;
        std::fclose(f);
        benchmark::DoNotOptimize(sum);
    }
}

void BlankFilterSearch(benchmark::State& state) {
    benchFile();
    for (auto _ : state) {
        TfrmTrovaPreventivi dlg;
        dlg.btnCercaClick();
        if (dlg.lineCount() != quotes) state.SkipWithError("not every quote was listed");
    }
}

// A quote saved over itself with another customer, through the record file as the archive engine
// saves it.
BeforeSearch saveAQuote() {
    return [k = 0]() mutable {
        ++k;
        const int i = k * 7919 % quotes;
        TDocumentoRec r = quote(i);
        r.Cliente.setText(QStringLiteral("Cliente %1 bis %2").arg(i).arg(k));
        RecordFile<TDocumentoRec> f(benchFile());
        f.overwrite(i, r);
        f.close();
    };
}

void QuoteSearch(benchmark::State& state, bool save) {
    benchFile();
    TfrmTrovaPreventivi dlg;
    cercaSideBySide(state, dlg, benchFile(), save ? saveAQuote() : BeforeSearch());
    if (dlg.lineCount() != quotes) state.SkipWithError("not every quote was listed");
}

// The quotes window's "Esporta": the grid built, filled as it is shown, and painted.
double exportOpened(std::unique_ptr<TfrmExpPreventivi>& grid) {
    return openedAndPainted(
        grid, [] { return std::make_unique<TfrmExpPreventivi>(frmPreventivi); },
        [](TfrmExpPreventivi& w) -> QWidget* { return w.grdRecords; });
}

void ExportGridOpenToPaint(benchmark::State& state) {
    benchFile();
    std::unique_ptr<TfrmExpPreventivi> grid;
    for (auto _ : state)
        if (exportOpened(grid) < 0) state.SkipWithError("the grid was not painted");
    if (grid->grdRecords->rowCount() != quotes) state.SkipWithError("not every quote was shown");
}

void ExportGridOpenToPaintSideBySide(benchmark::State& state) {
    benchFile();
    std::unique_ptr<TfrmExpPreventivi> grid;
    paintedSideBySide(state, QFile::encodeName(benchFile()), [&] { return exportOpened(grid); });
    if (grid->grdRecords->rowCount() != quotes) state.SkipWithError("not every quote was shown");
}
}  // namespace

BENCHMARK(PlainSequentialRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BlankFilterSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportGridOpenToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExportGridOpenToPaintSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK_CAPTURE(QuoteSearch, Settled, false)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK_CAPTURE(QuoteSearch, FirstAfterAChange, true)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
