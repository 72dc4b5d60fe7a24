// A year of 100,000 entries: the entry search with every filter blank (list filled and sorted), the
// yearly entries grid opened (built, filled by its show, painted) and the entries chart's "Apri"
// (timed until the chart is painted), each beside a buffered sequential read of the same file. The
// EntrySearch cases and the side-by-side runs of the grid and the chart run the work and a buffered
// read of the file in turn and give the ratio of their medians: the file at rest (Settled, and
// Settled300000 over a year of 300,000 entries), right after a save of the entries window before
// every search (FirstAfterAChange), and changed by another program before every search
// (ChangedElsewhere). EntrySearchRightAfterASave gives the search right after a save over the
// settled search of a twin of the file, both in each iteration.
#include "benchmain.h"
#include "common/mesi.h"
#include "core/folder.h"
#include "core/recordfile.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "subscriptions/frmingressi.h"
#include "subscriptions/frmriepannualeing.h"
#include "subscriptions/frmstatingressi.h"
#include "subscriptions/frmtrovaingressi.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

namespace {
constexpr int entries = 100000;
const char* const members[] = {"Rossi Mario", "Bianchi Anna", "Verdi Luca", "Esposito Rosa", "Romano Paolo",
                               "Colombo Sara", "Ricci Marco", "Marino Elena", "Greco Stefano", "Bruno Laura"};
const char* const activities[] = {"Sala pesi", "Nuoto libero", "Pilates", "Spinning", "Yoga"};

TIngressoRec entry(int i) {
    TIngressoRec r{};
    const QDate d = QDate(2024, 1, 1).addDays(i % 366);
    r.GiornoRit.setText(d.toString(QStringLiteral("dd")));
    r.MeseRit.setText(NomeMese(d.month()));
    r.AnnoRit.setText(QStringLiteral("2024"));
    r.DataRit.setText(d.toString(QStringLiteral("dd/MM/yyyy")));
    const QString hh = QStringLiteral("%1").arg(8 + i % 12, 2, 10, QLatin1Char('0'));
    const QString mm = QStringLiteral("%1").arg(i % 60, 2, 10, QLatin1Char('0'));
    r.OreRit.setText(hh);
    r.MinutiRit.setText(mm);
    r.OraRit.setText(hh + u':' + mm);
    r.Attivita.setText(QString::fromLatin1(activities[i % 5]));
    r.Ingressi.setText(QString::number(i % 20));
    r.Tesserato.setText(QString::fromLatin1(members[(i / 7) % 10]) + u' ' + QString::number(i % 997));
    r.CodFisc.setText(QStringLiteral("RSSMRA80A01H501U"));
    r.Recapito.setText(QStringLiteral("3331234567"));
    r.NumTessera.setText(QString::number(1000 + i % 997));
    r.Incaricato.setText(QStringLiteral("Bianchi Anna"));
    return r;
}

// A year's file of `count` entries (the year naming the file), made once.
QString yearOf(int count, const QString& year) {
    static QTemporaryDir dir;
    setProgramFolder(dir.path());
    const QString file = yearlyFile(year, QStringLiteral(".ing"));
    if (!QFile::exists(file)) {
        RecordFile<TIngressoRec> f(file);
        for (int i = 0; i < count; ++i) f.append(entry(i));
        f.close();
    }
    return file;
}

// The entries window opened on the year's file, as the year menu opens it.
void openYear(const QString& file) {
    if (!frmIngressi) {
        ui::installScript({});
        frmIngressi = new TfrmIngressi();
        frmIngressi->lblAnnoRit->setText(QStringLiteral("2024"));
    }
    frmIngressi->lblFile->setText(file);
}

// The year of 100,000 entries, open in the entries window.
const QString& archive() {
    static const QString path = yearOf(entries, QStringLiteral("2024"));
    openYear(path);
    return path;
}

// "Salva" in the entries window: an entry loaded, its note changed and saved over itself, or every
// other time saved as a new entry (duplicated).
BeforeSearch saveAnEntry() {
    return [k = 0]() mutable {
        ++k;
        frmIngressi->archive->load(qint64(k) * 7919 % entries);
        frmIngressi->txtNote->setText(QStringLiteral("Nota %1").arg(k));
        if (k % 2) frmIngressi->archive->duplicate();
        frmIngressi->cmdSalvaClick();
    };
}

qint64 recordsIn(const QString& path) { return QFileInfo(path).size() / qint64(sizeof(TIngressoRec)); }

void EntrySearchAllBlank(benchmark::State& state) {
    archive();
    int listed = 0;
    for (auto _ : state) {
        TfrmTrovaIngressi search(frmIngressi);
        search.lblMemory->setText(QStringLiteral("ingressi"));
        search.btnCercaClick();
        listed = search.lineCount();
    }
    if (listed != entries) state.SkipWithError("the search does not list every entry");
    state.SetItemsProcessed(state.iterations() * entries);
}

// "Cerca" with every filter blank in the open search window: every entry listed, sorted.
enum class Before { Nothing, OwnSave, ChangeElsewhere };
void EntrySearch(benchmark::State& state, Before before, int count) {
    // The saves go to a year of their own: the other cases count on a year of `count` entries.
    const QString file = before == Before::OwnSave ? yearOf(count, QStringLiteral("2022"))
                         : count == entries        ? archive()
                                                   : yearOf(count, QStringLiteral("2025"));
    openYear(file);
    TfrmTrovaIngressi search(frmIngressi);
    cercaSideBySide(state, search, file,
                    before == Before::OwnSave           ? saveAnEntry()
                    : before == Before::ChangeElsewhere ? changedElsewhere(file)
                                                        : BeforeSearch());
    if (search.lineCount() != recordsIn(file)) state.SkipWithError("the search does not list every entry");
}

// A save and the search right after it, beside the search of a twin of the year at rest.
void EntrySearchRightAfterASave(benchmark::State& state) {
    const QString saved = yearOf(entries, QStringLiteral("2022"));
    const QString twin = yearOf(entries, QStringLiteral("2023"));
    openYear(saved);
    TfrmTrovaIngressi search(frmIngressi);
    search.show();
    const BeforeSearch save = saveAnEntry();
    afterASaveBesideSettled(state, twin, [&] { openYear(saved); save(); }, [&](bool onSaved) {
        openYear(onSaved ? saved : twin);
        search.panAvvio->show();
        search.btnCerca->click();
    });
    if (search.lineCount() != recordsIn(twin)) state.SkipWithError("the search does not list every entry");
}

// The entries window's "Riepilogo annuale": the grid built, filled as it is shown and painted.
double yearlyGridOpened(std::unique_ptr<TfrmRiepAnnualeIng>& grid) {
    return openedAndPainted(
        grid, [] { return std::make_unique<TfrmRiepAnnualeIng>(frmIngressi); },
        [](TfrmRiepAnnualeIng& w) -> QWidget* { return w.grdRecords; });
}

void YearlyEntriesGridOpenToPaint(benchmark::State& state) {
    archive();
    std::unique_ptr<TfrmRiepAnnualeIng> grid;
    for (auto _ : state)
        if (yearlyGridOpened(grid) < 0) state.SkipWithError("the grid was not painted");
    if (grid->grdRecords->rowCount() != entries) state.SkipWithError("the grid does not show every entry");
    state.SetItemsProcessed(state.iterations() * entries);
}

void YearlyEntriesGridOpenToPaintSideBySide(benchmark::State& state) {
    archive();
    std::unique_ptr<TfrmRiepAnnualeIng> grid;
    paintedSideBySide(state, QFile::encodeName(archive()), [&] { return yearlyGridOpened(grid); });
    if (grid->grdRecords->rowCount() != entries) state.SkipWithError("the grid does not show every entry");
}

void EntriesChartApriToPaint(benchmark::State& state) {
    archive();
    TfrmStatIngressi window;
    for (auto _ : state)
        if (chartApriToPaint(window, QStringLiteral("2024")) < 0) state.SkipWithError("the chart was not painted");
    if (chartTotal(window) != entries) state.SkipWithError("the chart does not count every entry");
    state.SetItemsProcessed(state.iterations() * entries);
}

void EntriesChartApriToPaintSideBySide(benchmark::State& state) {
    archive();
    TfrmStatIngressi window;
    paintedSideBySide(state, QFile::encodeName(archive()),
                      [&] { return chartApriToPaint(window, QStringLiteral("2024")); });
    if (chartTotal(window) != entries) state.SkipWithError("the chart does not count every entry");
}

void PlainRead(benchmark::State& state) {
    plainRead(state, QFile::encodeName(archive()), &TIngressoRec::DataRit);
    state.SetItemsProcessed(state.iterations() * entries);
}
}  // namespace

BENCHMARK(EntrySearchAllBlank)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(EntrySearch, Settled, Before::Nothing, entries)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK_CAPTURE(EntrySearch, FirstAfterAChange, Before::OwnSave, entries)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK_CAPTURE(EntrySearch, ChangedElsewhere, Before::ChangeElsewhere, entries)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK_CAPTURE(EntrySearch, Settled300000, Before::Nothing, 300000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(EntrySearchRightAfterASave)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(YearlyEntriesGridOpenToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(YearlyEntriesGridOpenToPaintSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);
BENCHMARK(EntriesChartApriToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EntriesChartApriToPaintSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);
BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
