#include "common/searchindex.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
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
    {
        RecordFile<TCercaRec> f(file());
        f.overwrite(1, rec(QStringLiteral("Rossi Bis"), QStringLiteral("Rimini")));
    }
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
    {
        RecordFile<TCercaRec> f(file());
        f.overwrite(0, rec(QStringLiteral("Gialli"), QStringLiteral("Forlì")));
    }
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
