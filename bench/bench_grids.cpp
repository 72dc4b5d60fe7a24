// The monthly deadlines grid on a year of 100,000 deadlines, all in one month, beside a buffered
// sequential read of the same file: the window reads every record, fills a row for each and
// sorts the rows by date and time. The first fill of a window just opened and the refills of a
// window already filled are measured apart, each side by side with the read.
#include "benchmain.h"
#include "core/folder.h"
#include "core/recordfile.h"
#include "deadlines/frmexpscadenze.h"
#include "deadlines/frmscadenzario.h"
#include "deadlines/scadenzarec.h"
#include "platform/controls.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int deadlines = 100000;
const QDate march(2024, 3, 1);

QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

// Deadlines of March 2024 at days and times in no particular order, as a front office saves them.
const QString& yearFile() {
    static QTemporaryDir dir;
    static QString path = [] {
        setProgramFolder(dir.path());
        RecordFile<TScadenzaRec> f(ScadenzeFile(QStringLiteral("2024")));
        QRandomGenerator random(2024);
        TScadenzaRec r{};
        r.Mese.setText(QStringLiteral("Marzo"));
        r.Anno.setText(QStringLiteral("2024"));
        r.Avviso.setText(QStringLiteral("3"));
        r.CodFisc.setText(QStringLiteral("RSSMRA80A01H501U"));
        r.NumTessera.setText(QStringLiteral("T-1024"));
        r.Carica.setText(QStringLiteral("Nuoto libero"));
        r.TelCel.setText(QStringLiteral("3331234567"));
        r.Beneficiario.setText(QStringLiteral("Palestra"));
        r.Officina.setText(QStringLiteral("Contanti"));
        r.Costo.setText(QStringLiteral("35,00"));
        r.Note.setText(QStringLiteral("Scadenza di prova per la misura della griglia mensile"));
        r.DaConfermare.setText(QStringLiteral("No"));
        r.Effettuata.setText(QStringLiteral("No"));
        for (int i = 0; i < deadlines; ++i) {
            const QString day = twoDigits(1 + int(random.bounded(31)));
            const QString hour = twoDigits(int(random.bounded(24)));
            const QString minutes = twoDigits(int(random.bounded(60)));
            r.Giorno.setText(day);
            r.Data.setText(day + QStringLiteral("/03/2024"));
            r.OreApp.setText(hour);
            r.MinutiApp.setText(minutes);
            r.Ora.setText(hour + u':' + minutes);
            r.Pagatore.setText(QStringLiteral("Iscritto numero %1").arg(i));
            r.Dettagli.setText(QStringLiteral("Quota mensile n. %1").arg(i));
            f.append(r);
        }
        f.close();
        return ScadenzeFile(QStringLiteral("2024"));
    }();
    return path;
}

// The deadlines window the grid reads its date from, on March, with the year's file made.
struct DeadlinesWindow {
    DeadlinesWindow() {
        yearFile();
        frmScadenzario = &window;
        window.calAppuntamenti->setSelectedDate(march);
    }
    ~DeadlinesWindow() { frmScadenzario = nullptr; }
    TfrmScadenzario window;
};

void MonthlyGrid(benchmark::State& state) {
    const DeadlinesWindow deadlinesWindow;
    TfrmExpMensili window;
    window.show();   // as on screen: the grid's view follows every fill and sort
    for (auto _ : state) {
        window.CaricaMese(march);
        benchmark::DoNotOptimize(window.grdRecords->rowCount());
    }
    if (window.grdRecords->rowCount() != deadlines) state.SkipWithError("the grid does not hold every deadline");
    state.SetItemsProcessed(state.iterations() * deadlines);
}

void PlainRead(benchmark::State& state) {
    plainRead(state, yearFile().toLocal8Bit(), &TScadenzaRec::Mese);
    state.SetItemsProcessed(state.iterations() * deadlines);
}

// A window opened for each fill, as the operator opens it from the deadlines window; the window
// shown and the one before it closed are left out of the time.
void FirstFillSideBySide(benchmark::State& state) {
    const DeadlinesWindow deadlinesWindow;
    int rows = 0;
    sideBySide(state, QFile::encodeName(yearFile()), [&] {
        TfrmExpMensili window;
        window.show();
        QElapsedTimer t;
        t.start();
        window.CaricaMese(march);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        rows = window.grdRecords->rowCount();
        return ms;
    });
    if (rows != deadlines) state.SkipWithError("the grid does not hold every deadline");
}

void RefillSideBySide(benchmark::State& state) {
    const DeadlinesWindow deadlinesWindow;
    TfrmExpMensili window;
    window.show();
    window.CaricaMese(march);
    sideBySide(state, QFile::encodeName(yearFile()), [&] { window.CaricaMese(march); });
    if (window.grdRecords->rowCount() != deadlines) state.SkipWithError("the grid does not hold every deadline");
}
}  // namespace

BENCHMARK(MonthlyGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstFillSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);
BENCHMARK(RefillSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
