#include "common/searchindex.h"
#include "common/searchwindow.h"
#include "core/routines.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <fcntl.h>
#include <sys/stat.h>
#include <utime.h>

namespace {
#pragma pack(push, 1)
struct TCercaRec {
    ShortStr<12> Nome;
    ZStr<10> Citta;
    ShortStr<2> Annullata;
};
#pragma pack(pop)
static_assert(sizeof(TCercaRec) == 13 + 10 + 3);

TCercaRec rec(const QString& nome, const QString& citta, const QString& annullata = QStringLiteral("No")) {
    TCercaRec r{};
    r.Nome.setText(nome);
    r.Citta.setText(citta);
    r.Annullata.setText(annullata);
    return r;
}

QString nomeECitta(const TCercaRec& r) { return r.Nome.text() + u'/' + r.Citta.text(); }

const SearchFields<TCercaRec>& campi() {
    static const SearchFields<TCercaRec> fields(
        {&TCercaRec::Nome, &TCercaRec::Citta, nomeECitta},
        [](const TCercaRec& r) { return u'[' + r.Nome.text() + u']'; },
        [](const TCercaRec& r) { return r.Annullata.text() != QStringLiteral("Sì"); });
    return fields;
}

// Filters given and the records they find.
struct FindCase {
    std::vector<GivenFilter> filters;
    std::vector<qint64> records;
};

class SearchIndexTest : public ProgramTest {
protected:
    QString file() const { return path(QStringLiteral("Cerca.dat")); }
    void archive(const std::vector<TCercaRec>& records) {
        QFile::remove(file());
        RecordFile<TCercaRec> f(file());
        for (const auto& r : records) f.append(r);
        f.close();
    }
    // Dates the file's last change back, so the index made from it may be kept.
    void settle(time_t secondsAgo = 60) {
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &st), 0);
        utimbuf t{st.st_atime, st.st_mtime - secondsAgo};
        ASSERT_EQ(::utime(QFile::encodeName(file()).constData(), &t), 0);
    }
    // Writes the record as another program does, past this program's own writes.
    void writeElsewhere(qint64 number, const TCercaRec& r) {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(number * qint64(sizeof r)));
        ASSERT_EQ(f.write(reinterpret_cast<const char*>(&r), sizeof r), qint64(sizeof r));
    }
    std::vector<qint64> found(const std::vector<GivenFilter>& filters) {
        std::vector<qint64> n;
        for (const SearchHit& h : campi().find(file(), filters)) n.push_back(h.record);
        return n;
    }
    void expectFound(const FindCase& c) {
        QStringList texts;
        for (const GivenFilter& f : c.filters) texts << QString::number(f.filter) + u':' + f.text;
        EXPECT_EQ(found(c.filters), c.records) << texts.join(u',').toStdString();
    }
};
}  // namespace

TEST_F(SearchIndexTest, FindsTheListedRecordsWhereEveryNonBlankFilterIsFound) {
    archive({rec(QStringLiteral("Rossi Anna"), QStringLiteral("Forlì")),         // 0
             rec(QStringLiteral("ROSSINI"), QStringLiteral("FORLÌ")),            // 1
             rec(QStringLiteral("Rossi Ugo"), QStringLiteral("Cesena"), QStringLiteral("Sì")),   // 2: cancelled
             rec(QStringLiteral("Bianchi"), QStringLiteral("Cesena")),           // 3
             rec(QStringLiteral("ÀNGELO"), QStringLiteral("123456789")),         // 4: ZStr filled up
             rec(QStringLiteral("Verdi ab"), QStringLiteral("cd")),              // 5
             rec(QStringLiteral("Œuvre Ÿves"), QString())});                     // 6
    const FindCase cases[] = {
        {{{0, QStringLiteral("ross")}}, {0, 1}},
        {{{0, QStringLiteral("ROSS")}, {1, QStringLiteral("forlì")}}, {0, 1}},
        {{{0, QStringLiteral("ross")}, {1, QStringLiteral("cesena")}}, {}},
        {{{0, QStringLiteral("i an")}}, {0}},                                        // blanks are part of a filter
        {{{0, QStringLiteral("   ")}, {1, QStringLiteral("\t")}}, {0, 1, 3, 4, 5, 6}},   // blank filters are ignored
        {{}, {0, 1, 3, 4, 5, 6}},
        {{{0, QStringLiteral("àn")}}, {4}},
        {{{1, QStringLiteral("6789")}}, {4}},
        {{{0, QStringLiteral("œuvre ÿ")}}, {6}},
        {{{0, QStringLiteral("ab")}, {1, QStringLiteral("cd")}}, {5}},
        {{{0, QStringLiteral("abcd")}}, {}},                                        // never across two fields
        {{{2, QStringLiteral("ab/cd")}}, {5}},                                      // a composed field
        {{{0, QStringLiteral("Łukasz")}}, {}},
        {{{1, QStringLiteral("ì")}, {0, QStringLiteral("Ł")}}, {}},
    };
    for (const FindCase& c : cases) expectFound(c);
    const std::vector<SearchHit> hits = campi().find(file(), {{0, QStringLiteral("bianchi")}});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].line, "[Bianchi]");
}

TEST_F(SearchIndexTest, IsKeptWhileTheFileKeepsItsSizeAndTimeAndRebuiltWhenEitherChanges) {
    archive({rec(QStringLiteral("Rossi"), QStringLiteral("Forlì")), rec(QStringLiteral("Neri"), QStringLiteral("Rimini"))});
    settle();
    EXPECT_EQ(found({{0, QStringLiteral("rossi")}}), std::vector<qint64>{0});
    // Changed behind the index's back with size and time put back as they were: the index is kept.
    struct stat before;
    ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &before), 0);
    writeElsewhere(1, rec(QStringLiteral("Rossi Bis"), QStringLiteral("Rimini")));
    utimbuf back{before.st_atime, before.st_mtime};
    ASSERT_EQ(::utime(QFile::encodeName(file()).constData(), &back), 0);
    EXPECT_EQ(found({{0, QStringLiteral("rossi")}}), std::vector<qint64>{0});
    settle(30);   // another time: read again
    EXPECT_EQ(found({{0, QStringLiteral("rossi")}}), (std::vector<qint64>{0, 1}));
    {
        RecordFile<TCercaRec> f(file());
        f.append(rec(QStringLiteral("Rossetti"), QString()));
    }
    EXPECT_EQ(found({{0, QStringLiteral("ross")}}), (std::vector<qint64>{0, 1, 2}));
}

TEST_F(SearchIndexTest, AChangeInTheSameClockTickAsTheIndexIsNeverMissed) {
    // The file and the index are made now: a record overwritten at once keeps size and, on a
    // coarse file system clock, the time; the index must not be trusted yet.
    archive({rec(QStringLiteral("Rossi"), QStringLiteral("Forlì"))});
    EXPECT_EQ(found({{0, QStringLiteral("rossi")}}), std::vector<qint64>{0});
    struct stat before;
    ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &before), 0);
    writeElsewhere(0, rec(QStringLiteral("Gialli"), QStringLiteral("Forlì")));
    timespec same[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file()).constData(), same, 0), 0);
    EXPECT_TRUE(found({{0, QStringLiteral("rossi")}}).empty());
}

TEST_F(SearchIndexTest, AFileThatCannotBeReadThrows) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Cerca.dat")));
    EXPECT_THROW(campi().find(file(), {}), FileError);
}

// Texts repeated from record to record and texts of their own in every record, past the counts
// where a record's text takes a wider number: each record is found by its own text, alone or
// with a shared one.
TEST_F(SearchIndexTest, FindsEachRecordAmongManyDistinctAndRepeatedTexts) {
    constexpr int count = 70000;
    const QString towns[] = {QStringLiteral("Forlì"), QStringLiteral("Cesena"), QStringLiteral("Rimini")};
    std::vector<TCercaRec> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i)
        records.push_back(rec(QStringLiteral("N%1").arg(i, 6, 10, QLatin1Char('0')), towns[i % 3],
                              i % 1000 == 7 ? QStringLiteral("Sì") : QStringLiteral("No")));
    archive(records);
    const FindCase cases[] = {
        {{{0, QStringLiteral("n000000")}}, {0}},
        {{{0, QStringLiteral("n000255")}}, {255}},
        {{{0, QStringLiteral("N065536")}}, {65536}},
        {{{0, QStringLiteral("n069999")}}, {69999}},
        {{{0, QStringLiteral("n069007")}}, {}},   // cancelled
        {{{0, QStringLiteral("n06999")}, {1, QStringLiteral("forl")}}, {69990, 69993, 69996, 69999}},
        {{{0, QStringLiteral("n06999")}, {1, QStringLiteral("RIMINI")}}, {69992, 69995, 69998}},
        {{{1, QStringLiteral("ni")}, {0, QStringLiteral("9999")}}, {29999, 59999}},
        {{{0, QStringLiteral("9999")}, {1, QStringLiteral("na")}}, {19999, 49999}},
    };
    for (const FindCase& c : cases) expectFound(c);
    const std::vector<SearchHit> hits = campi().find(file(), {{0, QStringLiteral("n065537")}});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].line, "[N065537]");
    EXPECT_EQ(campi().find(file(), {}).size(), size_t(count - count / 1000));
}

namespace {
// Lines that share a long beginning and go on past it, as list lines do.
QString lineaLunga(const TCercaRec& r) {
    return QStringLiteral("Iscritto al centro sportivo: ") + r.Nome.text() + QStringLiteral(" - ") + r.Citta.text();
}

bool elencato(const TCercaRec& r) { return r.Annullata.text() != QStringLiteral("Sì"); }

const SearchFields<TCercaRec>& campiElenco() {
    static const SearchFields<TCercaRec> fields({&TCercaRec::Nome, &TCercaRec::Citta}, lineaLunga, elencato);
    return fields;
}

SearchWindowSettings cercaSettings(bool sorted) {
    SearchWindowSettings s;
    s.list.reportTitle = QStringLiteral("Riepilogo prova");
    s.list.sorted = sorted;
    s.caption = QStringLiteral("Trova prova");
    s.countText = QStringLiteral("%1 schede");
    s.filters = {{QStringLiteral("txtNome"), QStringLiteral("Nome:")}, {QStringLiteral("txtCitta"), QStringLiteral("Città:")}};
    return s;
}

class TrovaProva : public SearchWindowOf<TrovaProva> {
public:
    TrovaProva(bool sorted, QString file)
        : SearchWindowOf(nullptr, QStringLiteral("frmTrovaProva"), cercaSettings(sorted)), file_(std::move(file)) {}
    // "Cerca" clicked with the given texts in the filters; the lines listed, each with its record.
    std::vector<std::pair<QString, qint64>> cerca(const QString& nome, const QString& citta) {
        filterEdit(0)->setText(nome);
        filterEdit(1)->setText(citta);
        QTest::mouseClick(btnCerca, Qt::LeftButton);
        std::vector<std::pair<QString, qint64>> listed;
        for (int i = 0; i < lineCount(); ++i) listed.emplace_back(line(i), recordOf(i));
        return listed;
    }

protected:
    void scan(const std::vector<GivenFilter>& given) override { scanFields(campiElenco(), file_, given); }

private:
    QString file_;
};

const QString alphabet = QString::fromUtf8("aAbBzZ ~àÀ€ÿ0");

// Up to `longest` random characters, most of them from the first six letters.
QString testoCasuale(std::mt19937& random, int longest) {
    QString t;
    for (int k = int(random() % unsigned(longest + 1)); k > 0; --k)
        t += alphabet[int(random() % 4 ? random() % 6 : random() % alphabet.size())];
    return t;
}

// Records of random names and towns from a few letters, every seventeenth cancelled: many equal
// and nearly equal lines.
std::vector<TCercaRec> casuali(std::mt19937& random, int count) {
    std::vector<TCercaRec> r;
    for (int i = 0; i < count; ++i) {
        QString nome = testoCasuale(random, 12), citta;
        for (int k = int(random() % 4); k > 0; --k) citta += alphabet[int(random() % 6)];
        r.push_back(rec(nome, citta, i % 17 == 3 ? QStringLiteral("Sì") : QStringLiteral("No")));
    }
    return r;
}

// The listed records whose fields hold the filters, with their lines, in the order the rule gives.
std::vector<std::pair<QString, qint64>> expected(const std::vector<TCercaRec>& all, const QString& nome,
                                                 const QString& citta, bool sorted) {
    std::vector<std::pair<QString, qint64>> l;
    for (size_t i = 0; i < all.size(); ++i) {
        const TCercaRec& r = all[i];
        if (r.Annullata.text() == QStringLiteral("Sì")) continue;
        if (!FoldCase(r.Nome.text()).contains(FoldCase(nome)) || !FoldCase(r.Citta.text()).contains(FoldCase(citta)))
            continue;
        l.emplace_back(lineaLunga(r), qint64(i));
    }
    if (sorted)
        std::stable_sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return UpperCase(a.first) < UpperCase(b.first); });
    return l;
}
}  // namespace

// A sorted search list takes its order from the index, which sorts its lines once: the lines must
// come in the list's own order (a..z as capitals, every other character by its code, equal lines in
// file order) for every search, all records or a few, on a kept index and on one built anew; an
// unsorted list keeps file order.
TEST_F(SearchIndexTest, ASortedSearchListsItsLinesInTheListOrder) {
    std::mt19937 random(11);
    const auto records = [&](int count) { return casuali(random, count); };
    std::vector<TCercaRec> all = records(2500);
    archive(all);
    settle();
    TrovaProva ordinata(true, file());
    TrovaProva inOrdine(false, file());
    activate(&ordinata);
    struct Filters { QString nome, citta; };
    const Filters searches[] = {{{}, {}}, {QStringLiteral("a"), {}}, {QStringLiteral("B"), QStringLiteral("z")},
                                {QStringLiteral("À"), {}}, {QStringLiteral("ł"), {}}, {{}, {}}};
    for (const Filters& f : searches) {
        SCOPED_TRACE((f.nome + u'/' + f.citta).toStdString());
        const auto listed = ordinata.cerca(f.nome, f.citta);
        EXPECT_EQ(listed, expected(all, f.nome, f.citta, true));
        EXPECT_EQ(inOrdine.cerca(f.nome, f.citta), expected(all, f.nome, f.citta, false));
        if (f.nome.isEmpty() && f.citta.isEmpty()) EXPECT_GT(listed.size(), 2000u);
    }
    // The file changes: the index is built again, and its order is the new file's.
    all = records(1800);
    archive(all);
    settle();
    EXPECT_EQ(ordinata.cerca({}, {}), expected(all, {}, {}, true));
    EXPECT_EQ(ordinata.cerca({}, QStringLiteral("b")), expected(all, {}, QStringLiteral("b"), true));
}

namespace {
// The archive window of the searched records, saving through the archive engine as every archive
// window does.
struct ArchivioProva {
    QWidget window;
    QLineEdit* txtNome = new QLineEdit(&window);
    QLineEdit* txtCitta = new QLineEdit(&window);
    QLineEdit* txtAnnullata = new QLineEdit(&window);
    QLabel* lblPosizione = new QLabel(&window);
    RecordArchive<TCercaRec> archive;

    explicit ArchivioProva(const QString& file)
        : archive(lblPosizione, [file] { return file; },
                  {bind(&TCercaRec::Nome, txtNome), bind(&TCercaRec::Citta, txtCitta),
                   bind(&TCercaRec::Annullata, txtAnnullata)},
                  {}) {}
    // "Salva" of the record as a new one, or over the record of that zero-based number.
    void salva(const TCercaRec& r, std::optional<qint64> over = std::nullopt) {
        if (over)
            ASSERT_TRUE(archive.load(*over));
        else
            archive.clear();
        txtNome->setText(r.Nome.text());
        txtCitta->setText(r.Citta.text());
        txtAnnullata->setText(r.Annullata.text());
        ASSERT_TRUE(archive.save({}));
    }
};

std::vector<TCercaRec> recordsOf(const QString& path) {
    std::vector<TCercaRec> all;
    forEachRecord<TCercaRec>(path, [&](const TCercaRec& r, qint64) { all.push_back(r); });
    return all;
}
}  // namespace

// Saves of the program's own, new records and changed ones, in the first, a middle and the last
// block of lines, cancelled and restored: each search right after them lists what the file holds,
// in the list's order, from the index brought up to the saves record by record, never made again.
TEST_F(SearchIndexTest, ASearchRightAfterASaveTakesInTheSavedRecordsOnly) {
    std::mt19937 random(5);
    archive(casuali(random, 300));
    settle();
    TrovaProva ordinata(true, file());
    TrovaProva inOrdine(false, file());
    activate(&ordinata);
    ArchivioProva archivio(file());
    const auto listsTheFile = [&](const QString& nome, const QString& citta) {
        const std::vector<TCercaRec> all = recordsOf(file());
        EXPECT_EQ(ordinata.cerca(nome, citta), expected(all, nome, citta, true));
        EXPECT_EQ(inOrdine.cerca(nome, citta), expected(all, nome, citta, false));
    };
    listsTheFile({}, {});
    listsTheFile(QStringLiteral("a"), {});
    const quint64 built = searchindex::indexesBuilt();

    struct Save {
        const char* what;
        TCercaRec record;
        std::optional<qint64> over;
        QString nome, citta;   // the search right after
    };
    const Save saves[] = {
        {"new record, in the last block", rec(QStringLiteral("Zanetti Ugo"), QStringLiteral("Forlì")), {}, QStringLiteral("zanetti"), {}},
        {"another one", rec(QStringLiteral("Aaron"), QStringLiteral("ab")), {}, {}, {}},
        {"a new cancelled one", rec(QStringLiteral("Zanetti Bis"), QStringLiteral("Forlì"), QStringLiteral("Sì")), {}, QStringLiteral("zanetti"), {}},
        {"first block, no longer found", rec(QStringLiteral("Neri"), QStringLiteral("zz")), 2, QStringLiteral("a"), {}},
        {"middle block, now found", rec(QStringLiteral("Zanetti Tre"), QStringLiteral("Forlì")), 130, QStringLiteral("ZANETTI"), QStringLiteral("forlì")},
        {"cancelled", rec(QStringLiteral("Zanetti Tre"), QStringLiteral("Forlì"), QStringLiteral("Sì")), 130, QStringLiteral("zanetti"), {}},
        {"restored", rec(QStringLiteral("Zanetti Tre"), QStringLiteral("Forlì")), 3, QStringLiteral("zanetti"), {}},
        {"the line moves to the end of the order", rec(QStringLiteral("ÿÿÿ"), {}), 0, {}, {}},
        {"saved unchanged", rec(QStringLiteral("ÿÿÿ"), {}), 0, {}, {}},
    };
    for (const Save& s : saves) {
        SCOPED_TRACE(s.what);
        archivio.salva(s.record, s.over);
        listsTheFile(s.nome, s.citta);
        listsTheFile({}, {});
    }
    EXPECT_EQ(ordinata.lineCount(), int(expected(recordsOf(file()), {}, {}, true).size()));
    EXPECT_EQ(searchindex::indexesBuilt(), built);
}

// Writes of another program are never missed, after a save of the program's own too: a record it
// appends, a record it writes with the file's time changed, and a record of the program's own
// save written again within the same tick of the file's clock, size and time as the save left them.
TEST_F(SearchIndexTest, AWriteOfAnotherProgramAfterAnOwnSaveIsSeen) {
    enum class Other { Appends, WritesLater, WritesInTheSameTick };
    for (const Other other : {Other::Appends, Other::WritesLater, Other::WritesInTheSameTick}) {
        SCOPED_TRACE(int(other));
        archive({rec(QStringLiteral("Rossi"), QStringLiteral("Forlì")), rec(QStringLiteral("Neri"), QStringLiteral("Rimini"))});
        settle();
        EXPECT_EQ(found({{0, QStringLiteral("i")}}), (std::vector<qint64>{0, 1}));
        ArchivioProva archivio(file());
        archivio.salva(rec(QStringLiteral("Bianchi"), QStringLiteral("Cesena")), 1);
        EXPECT_EQ(found({{0, QStringLiteral("i")}}), (std::vector<qint64>{0, 1}));
        struct stat saved;
        ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &saved), 0);
        switch (other) {
        case Other::Appends: writeElsewhere(2, rec(QStringLiteral("Gialli"), QStringLiteral("Forlì"))); break;
        case Other::WritesLater:
            writeElsewhere(1, rec(QStringLiteral("Gialli"), QStringLiteral("Forlì")));
            settle(-1);
            break;
        case Other::WritesInTheSameTick: {
            writeElsewhere(1, rec(QStringLiteral("Gialli"), QStringLiteral("Forlì")));
            const timespec same[2] = {saved.st_atim, saved.st_mtim};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file()).constData(), same, 0), 0);
            break;
        }
        }
        EXPECT_EQ(found({{0, QStringLiteral("gialli")}}), std::vector<qint64>{other == Other::Appends ? 2 : 1});
        EXPECT_EQ(found({{0, QStringLiteral("bianchi")}}), other == Other::Appends ? std::vector<qint64>{1} : std::vector<qint64>{});
    }
}

// Lists of a few megabytes are written into the buffer the list before gave up: every search, in
// either window, large or small, lists its own lines and no byte of another list.
TEST_F(SearchIndexTest, ListsWrittenIntoTheBufferOfAListBeforeHoldTheirOwnLines) {
    std::mt19937 random(3);
    const std::vector<TCercaRec> all = casuali(random, 60000);
    archive(all);
    settle();
    TrovaProva ordinata(true, file());
    TrovaProva inOrdine(false, file());
    struct Search {
        TrovaProva* window;
        QString nome;
    };
    for (const Search& s : {Search{&ordinata, {}}, Search{&inOrdine, {}}, Search{&ordinata, QStringLiteral("b")},
                            Search{&inOrdine, QStringLiteral("zz")}, Search{&ordinata, {}}}) {
        SCOPED_TRACE(s.nome.toStdString());
        EXPECT_EQ(s.window->cerca(s.nome, {}), expected(all, s.nome, {}, s.window->settings().sorted));
    }
}

// A search window held open while the program saves new records and changed ones (record 0 among
// them, cancelled and restored) and another program writes records of its own: after every step
// both windows list what a search made from scratch lists and what a plain reading of the file
// gives, the same records with the same lines, in file order and in the list's order.
TEST_F(SearchIndexTest, AHeldSearchFollowsRandomWritesAsASearchMadeFromScratch) {
    std::mt19937 random(43);
    TrovaProva ordinata(true, file());
    TrovaProva inOrdine(false, file());
    activate(&ordinata);
    ArchivioProva archivio(file());
    const auto text = [&](int longest) { return testoCasuale(random, longest); };
    const auto nuovo = [&] {
        return rec(text(8), text(3), random() % 3 == 0 ? QStringLiteral("Sì") : QStringLiteral("No"));
    };
    // Every write of the other program gets a time of its own, in the past: a change the index
    // could miss only within one tick of the file's clock is not what this test looks for.
    timespec elsewhere{::time(nullptr) - 100000, 0};
    int saves = 0, cancelled = 0, restored = 0, atZero = 0, others = 0;
    for (int step = 0; step < 2500; ++step) {
        SCOPED_TRACE(step);
        const std::vector<TCercaRec> before = recordsOf(file());
        const qint64 n = qint64(before.size());
        const unsigned what = random() % 10;
        if (n == 0 || what < 3) {
            ASSERT_NO_FATAL_FAILURE(archivio.salva(nuovo()));
            ++saves;
        } else if (what < 8) {
            const qint64 over = random() % 4 == 0 ? 0 : qint64(random() % quint64(n));
            TCercaRec r = random() % 2 ? before[size_t(over)] : nuovo();
            const bool wasCancelled = !elencato(before[size_t(over)]);
            if (random() % 2) r.Annullata.setText(wasCancelled ? QStringLiteral("No") : QStringLiteral("Sì"));
            cancelled += int(!wasCancelled && !elencato(r));
            restored += int(wasCancelled && elencato(r));
            atZero += int(over == 0);
            ASSERT_NO_FATAL_FAILURE(archivio.salva(r, over));
            ++saves;
        } else {
            ASSERT_NO_FATAL_FAILURE(writeElsewhere(random() % 3 == 0 ? n : qint64(random() % quint64(n)), nuovo()));
            ++elsewhere.tv_sec;
            const timespec times[2] = {elsewhere, elsewhere};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file()).constData(), times, 0), 0);
            ++others;
        }

        const std::vector<TCercaRec> all = recordsOf(file());
        // A filter of blanks alone is left out by the window: it is given as such, and read as none.
        const auto filtro = [](const QString& t) { return Trim(t).isEmpty() ? QString() : t; };
        const QString nomeDato = random() % 2 ? QString() : text(2), cittaData = random() % 4 ? QString() : text(1);
        const QString nome = filtro(nomeDato), citta = filtro(cittaData);
        // A search made from scratch: an index of its own, built from the file as it now stands.
        const SearchFields<TCercaRec> scratch({&TCercaRec::Nome, &TCercaRec::Citta}, lineaLunga, elencato);
        std::vector<std::pair<QString, qint64>> inFileOrder, sorted;
        std::vector<quint32> order;
        scratch.forEachFound(
            file(), {{0, nomeDato}, {1, cittaData}},
            [&](qint64 record, QByteArrayView line) { inFileOrder.emplace_back(QString::fromUtf8(line), record); },
            &order);
        for (const quint32 k : order) sorted.push_back(inFileOrder.at(k));
        EXPECT_EQ(inFileOrder, expected(all, nome, citta, false));
        EXPECT_EQ(sorted, expected(all, nome, citta, true));
        EXPECT_EQ(inOrdine.cerca(nomeDato, cittaData), inFileOrder);
        EXPECT_EQ(ordinata.cerca(nomeDato, cittaData), sorted);
        if (HasFailure()) break;
    }
    // The steps did what the test is about.
    EXPECT_GT(cancelled, 50);
    EXPECT_GT(restored, 50);
    EXPECT_GT(atZero, 100);
    EXPECT_GT(others, 100);
    EXPECT_GT(saves, 1500);
}
