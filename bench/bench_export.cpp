// Loading the members export window's grid from a 100,000-member archive beside a plain
// sequential read of the same file: the grid is filled in one go, so the window is busy only
// for a moment longer than the read itself.
#include "core/folder.h"
#include "core/recordfile.h"
#include "members/frmexpanagrafica.h"
#include "members/iscrittorec.h"
#include "platform/controls.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {
constexpr int members = 100000;

const QString& archive() {
    static QTemporaryDir dir;
    static QString path = [] {
        setProgramFolder(dir.path());
        RecordFile<TIscrittoRec> f(IscrittiFile());
        TIscrittoRec r{};
        r.Attivita.setText(QStringLiteral("Nuoto libero"));
        r.DataRil.setText(QStringLiteral("01/01/2024"));
        r.DataScade.setText(QStringLiteral("31/12/2024"));
        r.ComuneNasc.setText(QStringLiteral("Forlì"));
        r.ProvNasc.setText(QStringLiteral("FC"));
        r.CapRes.setText(QStringLiteral("47121"));
        r.ComuneRes.setText(QStringLiteral("Forlì"));
        r.ProvRes.setText(QStringLiteral("FC"));
        r.Recapito.setText(QStringLiteral("3331234567"));
        r.CodFisc.setText(QStringLiteral("RSSMRA80A01H501U"));
        r.Note.setText(QStringLiteral("Iscritto di prova per la misura del caricamento della griglia"));
        r.Annullata.setText(QStringLiteral("No"));
        for (int i = 0; i < members; ++i) {
            r.Tesserato.setText(QStringLiteral("Iscritto numero %1").arg(i));
            r.NumTessera.setText(QString::number(i));
            f.append(r);
        }
        f.close();
        return IscrittiFile();
    }();
    return path;
}

void ExportWindowLoading(benchmark::State& state) {
    archive();
    TfrmExpAnagrafica window;
    window.show();   // the grid's view is reset with every load, as on screen
    for (auto _ : state) {
        window.CaricaGriglia();
        benchmark::DoNotOptimize(window.grdRecords->rowCount());
    }
    if (window.grdRecords->rowCount() != members) state.SkipWithError("the grid does not hold every member");
    state.SetItemsProcessed(state.iterations() * members);
}

void PlainRead(benchmark::State& state) {
    const QByteArray path = archive().toLocal8Bit();
    for (auto _ : state) {
        FILE* f = std::fopen(path.constData(), "rb");
        TIscrittoRec r;
        long sum = 0;
        while (std::fread(&r, sizeof r, 1, f) == 1) sum += r.Tesserato.len;
        std::fclose(f);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * members);
}
}  // namespace

BENCHMARK(ExportWindowLoading)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
