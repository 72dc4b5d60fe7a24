// The member search for "ros" over 100,000 members, side by side in one run with SQLite's
// LIKE '%ros%' over the same rows (the ten searched fields and the fields of the listed line, in
// an in-memory table). PickerSearch is the picker's whole "Cerca" (index, list lines, sorted list);
// IndexFind is the searched-fields index alone; IndexBuild is the first search of a changed file.
// PickerMost/Settled and PickerMost/FirstAfterAChange run the picker's "Cerca" for a town of
// residence nearly every member has, and a buffered read of the members file, in turn, and give
// the ratio of their medians; FirstAfterAChange saves a member before every search (over a member,
// or every other time a new one), as the members window does.
#include "benchmain.h"
#include "common/searchindex.h"
#include "core/folder.h"
#include "core/recordfile.h"
#include "members/frmtrovaanagrafica.h"
#include "members/iscrittorec.h"
#include "members/memberpick.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {
constexpr int members = 100000;
const char* const surnames[] = {"Rossi", "Bianchi", "Verdi", "Esposito", "Romano", "Colombo", "Ricci", "Marino",
                                "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa", "Giordano",
                                "Rizzo", "Lombardi", "Moretti", "Barbieri", "Fontana", "Santoro", "Mariani",
                                "Rinaldi", "Caruso", "Ferrara", "Galli", "Martini", "Leone", "Longo"};
const char* const names[] = {"Mario", "Anna", "Giuseppe", "Rosa", "Luca", "Giulia", "Marco", "Francesca", "Paolo",
                             "Chiara", "Andrea", "Sara", "Ambrogio", "Elena", "Stefano", "Laura"};

TIscrittoRec member(int i) {
    TIscrittoRec r{};
    r.Tesserato.setText(QString::fromLatin1(surnames[i % 30]) + u' ' + QString::fromLatin1(names[(i / 30) % 16]));
    r.Attivita.setText(i % 3 ? QStringLiteral("Nuoto libero") : QStringLiteral("Sala pesi"));
    r.NumTessera.setText(QString::number(1000 + i));
    r.DataRil.setText(QStringLiteral("01/01/2024"));
    r.DataScade.setText(QStringLiteral("31/12/2024"));
    r.ComuneNasc.setText(i % 2 ? QStringLiteral("Forlì") : QStringLiteral("Cesena"));
    r.ComuneRes.setText(QStringLiteral("Forlimpopoli"));
    r.CodFisc.setText(QStringLiteral("RSSMRA80A01H501U"));
    r.Recapito.setText(QStringLiteral("3331234567"));
    r.Pagamenti.setText(QStringLiteral("Quota annuale versata in contanti"));
    r.Note.setText(QStringLiteral("Certificato medico consegnato"));
    r.Annullata.setText(i % 50 ? QStringLiteral("No") : QStringLiteral("Sì"));
    return r;
}

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// The archive, its last change dated a minute back, as an archive at rest is.
void makeArchive() {
    static bool made = false;
    if (made) return;
    made = true;
    setProgramFolder(folder().path());
    RecordFile<TIscrittoRec> f(IscrittiFile());
    for (int i = 0; i < members; ++i) f.append(member(i));
    f.close();
    dateBack(QFile::encodeName(IscrittiFile()), 60);
}

void PickerSearch(benchmark::State& state) {
    makeArchive();
    TfrmTrovaAnagrafica picker;
    picker.show();
    int found = 0;
    for (auto _ : state) {
        picker.panAvvio->show();
        picker.txtTesserato->setText(QStringLiteral("ros"));
        picker.btnCerca->click();
        found = picker.lineCount();
    }
    state.counters["found"] = found;
}

// A member saved through the record file, as the archive engine saves it.
BeforeSearch saveAMember() {
    return [k = 0]() mutable {
        ++k;
        const int i = k * 7919 % members;
        TIscrittoRec r = member(i);
        r.Note.setText(QStringLiteral("Nota %1").arg(k));
        RecordFile<TIscrittoRec> f(IscrittiFile());
        if (k % 2)
            f.append(r);
        else
            f.overwrite(i, r);
        f.close();
    };
}

void PickerMost(benchmark::State& state, bool save) {
    makeArchive();
    TfrmTrovaAnagrafica picker;
    cercaSideBySide(state, picker, IscrittiFile(), save ? saveAMember() : BeforeSearch(),
                    [&] { picker.txtComuneRes->setText(QStringLiteral("forli")); });
    state.counters["found"] = picker.lineCount();
}

const SearchFields<TIscrittoRec>& fields() {
    static const SearchFields<TIscrittoRec> f({&TIscrittoRec::Tesserato, &TIscrittoRec::Attivita}, LineaIscritto,
                                              [](const TIscrittoRec& r) { return campo(r.Annullata) == FlagNo(); });
    return f;
}

void IndexFind(benchmark::State& state) {
    makeArchive();
    size_t found = 0;
    for (auto _ : state) found = fields().find(IscrittiFile(), {{0, QStringLiteral("ros")}}).size();
    state.counters["found"] = double(found);
}

void IndexBuild(benchmark::State& state) {
    makeArchive();
    for (auto _ : state) {
        const SearchFields<TIscrittoRec> fresh({&TIscrittoRec::Tesserato, &TIscrittoRec::Attivita}, LineaIscritto,
                                               [](const TIscrittoRec& r) { return campo(r.Annullata) == FlagNo(); });
        benchmark::DoNotOptimize(fresh.find(IscrittiFile(), {{0, QStringLiteral("ros")}}).size());
    }
}

sqlite3* database() {
    static sqlite3* db = [] {
        sqlite3* d = nullptr;
        sqlite3_open(":memory:", &d);
        sqlite3_exec(d,
                     "CREATE TABLE iscritti (tesserato TEXT, attivita TEXT, numtessera TEXT, dataril TEXT, "
                     "datascade TEXT, comunenasc TEXT, comuneres TEXT, codfisc TEXT, pagamenti TEXT, note TEXT, "
                     "recapito TEXT, annullata TEXT)",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(d, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(d, "INSERT INTO iscritti VALUES (?,?,?,?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr);
        for (int i = 0; i < members; ++i) {
            const TIscrittoRec r = member(i);
            const QString values[] = {r.Tesserato.text(), r.Attivita.text(),  r.NumTessera.text(), r.DataRil.text(),
                                      r.DataScade.text(), r.ComuneNasc.text(), r.ComuneRes.text(),  r.CodFisc.text(),
                                      r.Pagamenti.text(), r.Note.text(),       r.Recapito.text(),   r.Annullata.text()};
            for (int c = 0; c < 12; ++c) {
                const QByteArray v = values[c].toUtf8();
                sqlite3_bind_text(insert, c + 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
            }
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(d, "COMMIT", nullptr, nullptr, nullptr);
        return d;
    }();
    return db;
}

void SqliteLike(benchmark::State& state) {
    sqlite3* db = database();
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT rowid, tesserato, numtessera, datascade, recapito, note FROM iscritti "
                       "WHERE tesserato LIKE '%ros%' AND annullata = 'No'",
                       -1, &query, nullptr);
    int found = 0;
    for (auto _ : state) {
        found = 0;
        while (sqlite3_step(query) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(query, 1));
            ++found;
        }
        sqlite3_reset(query);
    }
    sqlite3_finalize(query);
    state.counters["found"] = found;
}
}  // namespace

BENCHMARK(SqliteLike)->Unit(benchmark::kMicrosecond);
BENCHMARK(IndexFind)->Unit(benchmark::kMicrosecond);
BENCHMARK(PickerSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(IndexBuild)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PickerMost, Settled, false)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK_CAPTURE(PickerMost, FirstAfterAChange, true)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
