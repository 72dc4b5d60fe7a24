// The monthly deadlines grid on a year of 100,000 deadlines, all in one month, beside a buffered
// sequential read of the same file: the window reads every record, fills a row for each, sorts the
// rows by date and time and paints them. A window opened from the deadlines window (built, shown,
// filled by its show and painted) and the refill of a window already open are measured apart, each
// timed until the grid has been painted and side by side with the read.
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
#include <memory>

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
        r.Beneficiario.setText(QStringLiteral("Centro sportivo"));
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

QWidget* grid(TfrmExpMensili& window) { return window.grdRecords; }

// "Mese" in an open window again: the refill, timed until the grid is painted anew.
void RefillToPaint(benchmark::State& state) {
    DeadlinesWindow deadlinesWindow;
    TfrmExpMensili window(&deadlinesWindow.window);
    if (!runUntilPainted(window.grdRecords, [&] { window.Show(); })) state.SkipWithError("the window was not painted");
    for (auto _ : state)
        if (actedAndPainted(window.grdRecords, [&] { window.CaricaMese(march); }) < 0)
            state.SkipWithError("the grid was not painted");
    if (window.grdRecords->rowCount() != deadlines) state.SkipWithError("the grid does not hold every deadline");
    state.SetItemsProcessed(state.iterations() * deadlines);
}

void PlainRead(benchmark::State& state) {
    plainRead(state, yearFile().toLocal8Bit(), &TScadenzaRec::Mese);
    state.SetItemsProcessed(state.iterations() * deadlines);
}

// The window opened as the deadlines window's "Mese" opens it: built, shown (its show fills it) and
// painted; the one before closed out of the time.
void OpenToPaintSideBySide(benchmark::State& state) {
    DeadlinesWindow deadlinesWindow;
    std::unique_ptr<TfrmExpMensili> window;
    paintedSideBySide(state, QFile::encodeName(yearFile()), [&] {
        return openedAndPainted(
            window, [&] { return std::make_unique<TfrmExpMensili>(&deadlinesWindow.window); }, grid);
    });
    if (window->grdRecords->rowCount() != deadlines) state.SkipWithError("the grid does not hold every deadline");
}

void RefillToPaintSideBySide(benchmark::State& state) {
    DeadlinesWindow deadlinesWindow;
    TfrmExpMensili window(&deadlinesWindow.window);
    if (!runUntilPainted(window.grdRecords, [&] { window.Show(); })) state.SkipWithError("the window was not painted");
    paintedSideBySide(state, QFile::encodeName(yearFile()),
                      [&] { return actedAndPainted(window.grdRecords, [&] { window.CaricaMese(march); }); });
    if (window.grdRecords->rowCount() != deadlines) state.SkipWithError("the grid does not hold every deadline");
}
}  // namespace

BENCHMARK(RefillToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenToPaintSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);
BENCHMARK(RefillToPaintSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
