// A year of 10,000 training cards: the search with two filters, as the window does it, and the active
// list opened (built, filled by its show, painted), beside a plain sequential read of the same file;
// ActiveCardsOpenToPaintSideBySide times the list and the read in turn and gives the ratio of their
// medians.
#include "benchmain.h"
#include "core/clock.h"
#include "core/folder.h"
#include "core/recordfile.h"
#include "training/allenamentorec.h"
#include "training/frmallenamenti.h"
#include "training/frmtrovaallenamenti.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <memory>

namespace {
constexpr int cards = 10000;

const QString& yearFile() {
    static QTemporaryDir dir;
    static QString path = [] {
        setProgramFolder(dir.path());
        RecordFile<TAllenamentoRec> f(AllenamentiFile(QStringLiteral("2024")));
        TAllenamentoRec r{};
        r.Tipologia.setText(QStringLiteral("Forza"));
        r.Finalita.setText(QStringLiteral("Tonificazione e resistenza"));
        r.Data.setText(QStringLiteral("10/01/2024"));
        r.Dieta.setText(QString(QStringLiteral("Colazione: yogurt e frutta\r\n")).repeated(20));
        r.Istruttore.setText(QStringLiteral("Verdi Luca"));
        r.Muscoli.setText(QStringLiteral("Addominali Glutei Spalle"));
        r.Recapito.setText(QStringLiteral("333 1234567"));
        r.Esercizi.setText(QString(QStringLiteral("Panca piana 3x10, recupero 90 secondi\r\n")).repeated(40));
        for (int i = 0; i < cards; ++i) {
            r.Allenamento.setText(QStringLiteral("Programma numero %1").arg(i));
            r.Livello.setText(i % 2 ? QStringLiteral("Base") : QStringLiteral("Medio"));
            r.Tesserato.setText(i % 3 ? QStringLiteral("Rossi Mario %1").arg(i) : QStringLiteral("Bianchi Anna %1").arg(i));
            r.DataFine.setText(i % 4 ? QStringLiteral("30/06/2024") : QStringLiteral("31/01/2024"));
            f.append(r);
        }
        f.close();
        return AllenamentiFile(QStringLiteral("2024"));
    }();
    return path;
}

struct CardsWindow {
    CardsWindow() {
        frmAllenamenti = &window;
        window.lblFile->setText(yearFile());
        ui::fixClock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    }
    ~CardsWindow() { frmAllenamenti = nullptr; }
    TfrmAllenamenti window;
};

// "ros" in the member's name and "a" in the level: two thirds of the cards, the Base half of them.
void SearchTwoFilters(benchmark::State& state) {
    CardsWindow window;
    TfrmTrovaAllenamenti search;
    search.txtTesserato->setText(QStringLiteral("ros"));
    search.txtLivello->setText(QStringLiteral("a"));
    for (auto _ : state) {
        search.btnCercaClick();
        benchmark::DoNotOptimize(search.lineCount());
    }
    if (search.lineCount() != 3333) state.SkipWithError("the search lists the wrong cards");
}

// The training cards window's "Attivi": the list built, filled as it is shown, and painted. Three
// cards in four end after today.
double activeCardsOpened(std::unique_ptr<TfrmAllenamentiAttivi>& list, TfrmAllenamenti& owner) {
    return openedAndPainted(
        list, [&] { return std::make_unique<TfrmAllenamentiAttivi>(&owner); },
        [](TfrmAllenamentiAttivi& w) -> QWidget* { return w.lstRecords; });
}

void ActiveCardsOpenToPaint(benchmark::State& state) {
    CardsWindow window;
    std::unique_ptr<TfrmAllenamentiAttivi> list;
    for (auto _ : state)
        if (activeCardsOpened(list, window.window) < 0) state.SkipWithError("the list was not painted");
    if (list->lineCount() != cards * 3 / 4) state.SkipWithError("the active list holds the wrong cards");
}

void ActiveCardsOpenToPaintSideBySide(benchmark::State& state) {
    CardsWindow window;
    std::unique_ptr<TfrmAllenamentiAttivi> list;
    paintedSideBySide(state, QFile::encodeName(yearFile()), [&] { return activeCardsOpened(list, window.window); });
    if (list->lineCount() != cards * 3 / 4) state.SkipWithError("the active list holds the wrong cards");
}

void PlainRead(benchmark::State& state) { plainRead(state, yearFile().toLocal8Bit(), &TAllenamentoRec::Allenamento); }
}  // namespace

BENCHMARK(SearchTwoFilters)->Unit(benchmark::kMillisecond);
BENCHMARK(ActiveCardsOpenToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ActiveCardsOpenToPaintSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
