// A year of 5,000 courses: the search with every filter blank, as the window does it, and the export
// grid opened (built, filled by its show, painted), beside a plain sequential read of the same file;
// ExportGridOpenToPaintSideBySide times the grid and the read in turn and gives the ratio of their
// medians.
#include "benchmain.h"
#include "core/folder.h"
#include "core/recordfile.h"
#include "courses/corsorec.h"
#include "courses/frmcorsi.h"
#include "courses/frmexpcorsi.h"
#include "courses/frmtrovacorsi.h"
#include "platform/controls.h"

#include <QLabel>
#include <QListView>
#include <QTemporaryDir>
#include <memory>

namespace {
constexpr int courses = 5000;

const QString& yearFile() {
    // The directory and the path are statics, so the file is written once, on the first call, and
    // every later call returns the same path without writing it again.
    static QTemporaryDir dir;
    static QString path = [] {
        // The program folder has to point at the temporary directory before CorsiFile is called,
        // so that the year's file is created there.
        setProgramFolder(dir.path());
        RecordFile<TCorsoRec> f(CorsiFile(QStringLiteral("2024")));
        // Every field is set once outside the loop, and only Corso changes from record to record,
        // so each of the 5,000 records differs from the others in the course name alone.
        TCorsoRec r{};
        r.Tipologia.setText(QStringLiteral("Acquagym"));
        r.Finalita.setText(QStringLiteral("Tonificazione e benessere"));
        r.Livello.setText(QStringLiteral("Base"));
        r.Data.setText(QStringLiteral("10/01/2024"));
        r.DataFine.setText(QStringLiteral("30/06/2024"));
        r.Orario.setText(QStringLiteral("Lunedì e giovedì dalle 18:00 alle 19:00\r\nSabato dalle 10:00 alle 11:00"));
        r.Lezioni.setText(QStringLiteral("40"));
        r.Responsabile.setText(QStringLiteral("Verdi Giuseppe"));
        r.Frequentatori.setText(QString(QStringLiteral("Rossi Mario, C.F. RSSMRA80A01H501U, tessera n. 7, tel. 333\r\n")).repeated(20));
        r.TotFrequentatori.setText(QStringLiteral("20"));
        r.Quota.setText(QStringLiteral("120,00"));
        r.TotIncassato.setText(QStringLiteral("2400,00"));
        r.Istruttori.setText(QStringLiteral("Rossi Mario, Bianchi Anna"));
        for (int i = 0; i < courses; ++i) {
            r.Corso.setText(QStringLiteral("Corso numero %1").arg(i));
            f.append(r);
        }
        // The file is closed before the path is returned, so the records are written before any
        // window opens the file.
        f.close();
        return CorsiFile(QStringLiteral("2024"));
    }();
    return path;
}

// While this struct lives, frmCorsi points at its window, and the window's lblFile holds the
// year's path; the destructor sets frmCorsi back to null.
struct CoursesWindow {
    CoursesWindow() {
        frmCorsi = &window;
        window.lblFile->setText(yearFile());
    }
    ~CoursesWindow() { frmCorsi = nullptr; }
    TfrmCorsi window;
};

void BlankSearch(benchmark::State& state) {
    CoursesWindow courses;
    TfrmTrovaCorsi search;
    for (auto _ : state) {
        search.btnCercaClick();
        benchmark::DoNotOptimize(search.lineCount());
    }
    // The local CoursesWindow is named courses and hides the constant, so the constant is reached
    // as ::courses; with every filter blank, all 5,000 courses should be listed.
    if (search.lineCount() != ::courses) state.SkipWithError("the search does not list every course");
}

// The courses window's "Esporta": the grid built, filled as it is shown, and painted.
double exportOpened(std::unique_ptr<TfrmExpCorsi>& grid, TfrmCorsi& owner) {
    return openedAndPainted(
        grid, [&] { return std::make_unique<TfrmExpCorsi>(&owner); },
        [](TfrmExpCorsi& w) -> QWidget* { return w.grdRecords; });
}

void ExportGridOpenToPaint(benchmark::State& state) {
    CoursesWindow courses;
    std::unique_ptr<TfrmExpCorsi> grid;
    // grid is passed by reference, so after the loop it still holds the last grid opened, and the
    // row count is checked on that grid.
    for (auto _ : state)
        if (exportOpened(grid, courses.window) < 0) state.SkipWithError("the grid was not painted");
    if (grid->grdRecords->rowCount() != ::courses) state.SkipWithError("the grid does not hold every course");
}

void ExportGridOpenToPaintSideBySide(benchmark::State& state) {
    CoursesWindow courses;
    std::unique_ptr<TfrmExpCorsi> grid;
    paintedSideBySide(state, QFile::encodeName(yearFile()), [&] { return exportOpened(grid, courses.window); });
    if (grid->grdRecords->rowCount() != ::courses) state.SkipWithError("the grid does not hold every course");
}

void PlainRead(benchmark::State& state) { plainRead(state, yearFile().toLocal8Bit(), &TCorsoRec::Corso); }
}  // namespace

BENCHMARK(BlankSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportGridOpenToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
// With a fixed 30 iterations, the medians of the grid and the read are each taken over the same 30
// pairs of timings.
BENCHMARK(ExportGridOpenToPaintSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
