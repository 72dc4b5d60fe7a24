/*
 * Tests the fixed-length record archive. It covers field types stored as Windows-1252 bytes, and
 * RecordFile's open, count, append, overwrite and scans over a file it keeps locked. It also
 * covers the journal that leaves an overwritten record whole old or whole new after a kill or a
 * disk failure, and RecordArchive driving real Qt controls through navigation, saves and message
 * boxes. Helpers build each record byte by byte in the same packed layout, so expected files are
 * compared as raw bytes. The journal tests fork a child, or swap the write and folder-sync
 * functions through their seams, to stop a save at a chosen byte.
 */
#include "common/archive.h"
#include "core/casefold.h"
#include "core/folder.h"
#include "core/recordscan.h"
#include "platform/controls.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QThread>
#include <numeric>
#include <span>
#include <csignal>
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
#pragma pack(push, 1)
struct TProvaRec {
    ShortStr<10> Nome;
    ShortStr<4> Citta;
    ShortStr<2> Attivo;
    ZStr<8> Note;
};
#pragma pack(pop)
// A ShortStr of capacity N takes N+1 bytes with its length byte first, and a ZStr of width N takes
// N bytes. Packed, the record is 27 bytes, which `record()` below reproduces field by field.
static_assert(sizeof(TProvaRec) == 11 + 5 + 3 + 8);

// Length byte, the text, then zeros up to the capacity: shortField(4, "ab") gives 02 'a' 'b' 00
// 00, five bytes. The text must fit the capacity.
QByteArray shortField(int capacity, const QByteArray& text) {
    QByteArray f(1, char(text.size()));
    f += text;
    f += QByteArray(capacity - text.size(), '\0');
    return f;
}

// A text as wide as the field gets no terminating zero.
QByteArray zField(int width, const QByteArray& text) { return text + QByteArray(width - text.size(), '\0'); }

// The fields are concatenated in TProvaRec's declaration order, so the bytes line up with the
// struct.
QByteArray record(const QByteArray& nome, const QByteArray& citta, const QByteArray& attivo, const QByteArray& note) {
    return shortField(10, nome) + shortField(4, citta) + shortField(2, attivo) + zField(8, note);
}

// A small archive window: the engine driven through real controls.
struct ProvaWindow {
    QWidget window;
    QTabWidget* tabs = new QTabWidget(&window);
    QWidget* pageA = new QWidget;
    QWidget* pageB = new QWidget;
    QLineEdit* txtNome = new QLineEdit(pageA);
    QLineEdit* txtCitta = new QLineEdit(pageB);
    QCheckBox* chkAttivo = new QCheckBox(pageA);
    QPlainTextEdit* txtNote = new QPlainTextEdit(pageA);
    QLabel* lblPosizione = new QLabel(&window);
    RecordArchive<TProvaRec> archive;
    int afterShowCalls = 0, afterSaveCalls = 0, nomeChanges = 0;

    // `archive` is declared after every control, and members are initialised in declaration order,
    // so the bindings receive widgets that are already built. Moving `archive` above them would
    // hand it pointers not yet set. The message list gives the insert and modify texts, the access
    // error with its box kind, the empty-archive notice and the per-command box kinds.
    explicit ProvaWindow(QString file, std::vector<std::pair<ArchiveCommand, ui::Box>> kinds = {})
        : archive(lblPosizione, [file] { return file; },
                  {bind(&TProvaRec::Nome, txtNome), bind(&TProvaRec::Citta, txtCitta),
                   bindFlag(&TProvaRec::Attivo, chkAttivo), bind(&TProvaRec::Note, txtNote)},
                  {QStringLiteral("Inserita."), QStringLiteral("Modificata."), ArchiveAccessError(), ui::Box::Error,
                   EmptyArchiveNotice(), std::move(kinds)}) {
        tabs->addTab(pageA, "A");
        tabs->addTab(pageB, "B");
        // Caps typing in each bound control at its field's capacity: 10 for Nome and 4 for Citta,
        // as MaximumLengthsComeFromTheFields checks.
        archive.applyMaxLengths();
        archive.firstField = txtNome;
        // Runs on clear, after the controls are emptied, which is why Citta reads "0" on a new
        // record.
        archive.setDefaults = [this] { txtCitta->setText("0"); };
        archive.afterShow = [this] { ++afterShowCalls; };
        archive.afterSave = [this] { ++afterSaveCalls; };
        // Counts every text change of Nome, so a test can tell which shows actually touched the
        // control.
        QObject::connect(txtNome, &QLineEdit::textChanged, [this] { ++nomeChanges; });
    }
    QString pos() const { return lblPosizione->text(); }
};

class RecordFileTest : public ProgramTest {
protected:
    QString file() const { return path("Prova.pro"); }
    // Replaces the whole file with the records written back to back.
    void fill(std::initializer_list<QByteArray> records) {
        QByteArray all;
        for (const auto& r : records) all += r;
        writeBytes("Prova.pro", all);
    }
};
}  // namespace

TEST_F(RecordFileTest, FieldsReadSafely) {
    ShortStr<4> s;
    s.len = 200;   // corrupt length byte: never read past the field
    std::memcpy(s.data, "abcd", 4);
    EXPECT_EQ(s.text(), "abcd");
    // Text is stored as code-page bytes cut to the capacity: "àèxyzw" becomes E0 E8 'x' 'y' with
    // length 4.
    s.setText(QString::fromUtf8("àèxyzw"));
    EXPECT_EQ(s.len, 4);
    EXPECT_EQ(QByteArray(s.data, 4), QByteArray("\xE0\xE8xy"));
    s.setText(QString::fromUtf8("€→"));   // euro exists in the code page, the arrow does not
    EXPECT_EQ(QByteArray(s.data, s.len), QByteArray("\x80?"));
    ZStr<4> z;
    std::memcpy(z.data, "abcd", 4);   // no terminating zero: the whole field and nothing more
    EXPECT_EQ(z.text(), "abcd");
    z.setText("a\r\nbcdef");   // three characters and the terminating zero
    EXPECT_EQ(QByteArray(z.data, 4), QByteArray("a\r\n\0", 4));
    EXPECT_EQ(z.text(), "a\r\n");
}

TEST_F(RecordFileTest, MissingFileIsCreatedAndExistingOneNeverTruncated) {
    // Constructing opens the file and creates it when missing; closing must keep the created empty
    // file.
    RecordFile<TProvaRec> f(file());
    EXPECT_EQ(f.count(), 0);
    f.close();
    EXPECT_TRUE(QFile::exists(file()));
    // A 5-byte tail is not a record, so count is 1. Reopening leaves the file at 27 + 5 = 32
    // bytes.
    fill({record("a", "", "No", ""), QByteArray(5, 'x')});   // one record and an incomplete tail
    f.open(file());
    EXPECT_EQ(f.count(), 1);
    f.close();
    EXPECT_EQ(bytes("Prova.pro").size(), qsizetype(sizeof(TProvaRec) + 5));
}

TEST_F(RecordFileTest, AppendWritesOverTheIncompleteTail) {
    fill({record("a", "", "No", ""), QByteArray(5, 'x')});
    TProvaRec r{};
    r.Nome.setText("b");
    RecordFile<TProvaRec> f(file());
    // The new record takes index 1 and starts at byte 27, over the 5 tail bytes, so the file ends
    // at exactly 54 bytes.
    EXPECT_EQ(f.append(r), 1);
    EXPECT_EQ(f.count(), 2);
    EXPECT_EQ(f.read(1).Nome.text(), "b");
    f.close();
    EXPECT_EQ(bytes("Prova.pro").size(), qsizetype(2 * sizeof(TProvaRec)));
}

// In each case the append must throw and the file must end as the two whole records, 54 bytes,
// whatever part of the new record got written. In the third case the earlier torn tail is gone
// too.
TEST_F(RecordFileTest, AnAppendTheDiskCannotTakeLeavesOnlyTheWholeRecords) {
    const QByteArray whole = record("a", "", "No", "") + record("b", "", "No", "");
    TProvaRec r{};
    r.Nome.setText("c");
    struct Case {
        const char* what;
        QByteArray before;
        qint64 limit;   // bytes the file may reach
    } cases[] = {
        {"a few bytes of the record fit", whole, whole.size() + 10},
        {"not one byte fits", whole, whole.size()},
        {"a torn tail was there already", whole + QByteArray(5, 'x'), whole.size() + 10},
    };
    for (const Case& c : cases) {
        writeBytes("Prova.pro", c.before);
        RecordFile<TProvaRec> f(file());
        {
            // Scoped, so the limit ends before the count and the byte checks run.
            FileSizeLimit limit(c.limit);
            EXPECT_THROW(f.append(r), FileError) << c.what;
        }
        EXPECT_EQ(f.count(), 2) << c.what;
        f.close();
        EXPECT_EQ(bytes("Prova.pro"), whole) << c.what;
    }
}

TEST_F(RecordFileTest, AScanSeesEveryRecordAcrossGrowingChunksAndEveryWrite) {
    // Enough records for the read-ahead to grow to its largest chunk, with an incomplete tail.
    const int n = 120000;
    QByteArray all;
    for (int i = 0; i < n; ++i) all += record(QByteArray::number(i), "", "No", "");
    all += QByteArray(5, 'x');
    writeBytes("Prova.pro", all);
    RecordFile<TProvaRec> f(file());
    ASSERT_EQ(f.count(), n);
    int wrong = 0;
    // Mismatches are counted rather than asserted one by one, so a broken chunk gives one failure
    // and not thousands.
    for (int i = 0; i < n; ++i) wrong += f.view(i).Nome.text() != QString::number(i);
    EXPECT_EQ(wrong, 0);
    // A random read after the sequential scan must still find record 7.
    EXPECT_EQ(f.read(7).Nome.text(), "7");   // back to the start after the scan
    TProvaRec r = f.read(n - 1);
    r.Nome.setText("nuovo");
    // The next view of that record must show the overwrite and not a chunk read before it.
    f.overwrite(n - 1, r);
    EXPECT_EQ(f.view(n - 1).Nome.text(), "nuovo");
    // An index equal to the count is past the end and throws.
    EXPECT_THROW(f.view(n), FileError);
}

// A scan in parts gives each part its own consecutive records, in order, and all of them once;
// when the file is shorter than the scan expects, the parts after the one that fails hold nothing.
TEST_F(RecordFileTest, AScanInPartsGivesEachPartItsOwnRecordsInOrder) {
    const int n = 30000;
    QByteArray all;
    for (int i = 0; i < n; ++i) all += record(QByteArray::number(i), "", "No", "");
    writeBytes("Prova.pro", all);
    struct Part {
        std::vector<qint64> seen;
        int wrong = 0;
    };
    // Each scan opens the file anew, so the count passed in can exceed what the file now holds.
    const auto scan = [&](qint64 count, std::vector<Part>& parts) {
        RecordFile<TProvaRec> f(file());
        return scanRecordsInParts(f, count, std::span<Part>(parts), [](Part& part, const TProvaRec& r, qint64 i) {
            part.seen.push_back(i);
            part.wrong += r.Nome.text() != QString::number(i);
        });
    };
    std::vector<Part> parts(3);
    const RecordScanResult read = scan(n, parts);
    EXPECT_EQ(read.partsRead, 3u);
    EXPECT_FALSE(read.failed);
    for (size_t p = 0; p < parts.size(); ++p) {
        SCOPED_TRACE(p);
        // Part p's indices run from recordScanPartStart(n, p, 3) up to the start of part p + 1.
        // The parts therefore tile 0..n-1 with no gap or overlap.
        std::vector<qint64> expected(size_t(recordScanPartStart(n, p + 1, 3) - recordScanPartStart(n, p, 3)));
        std::iota(expected.begin(), expected.end(), recordScanPartStart(n, p, 3));
        EXPECT_EQ(parts[p].seen, expected);
        EXPECT_EQ(parts[p].wrong, 0);
    }

    // Another copy of the program cut the file to its first 12000 records after they were counted.
    writeBytes("Prova.pro", all.left(12000 * qsizetype(sizeof(TProvaRec))));
    // With 30000 records in three parts of 10000, part 0 reads 0..9999 and part 1 reads
    // 10000..11999, then fails at the cut. Part 2 gets nothing, so partsRead is 2.
    std::vector<Part> cut(3);
    const RecordScanResult partly = scan(n, cut);
    EXPECT_TRUE(partly.failed);
    EXPECT_EQ(partly.partsRead, 2u);
    EXPECT_EQ(cut[0].seen.size(), 10000u);
    EXPECT_EQ(cut[1].seen.size(), 2000u);
    EXPECT_EQ(cut[1].seen.back(), 11999);

    // A small file is read in one part; a large one in no more parts than there are cores, nor four.
    EXPECT_EQ(recordScanParts(n, int(sizeof(TProvaRec))), 1);
    EXPECT_EQ(recordScanParts(1000000, 1368), std::clamp(QThread::idealThreadCount(), 1, 4));
}

TEST_F(RecordFileTest, FailuresThrow) {
    // A folder at the path cannot be opened as a record file.
    QDir(folder.path()).mkdir("Cartella.pro");   // a path that cannot be opened as a file
    EXPECT_THROW(RecordFile<TProvaRec>(path("Cartella.pro")), FileError);
    RecordFile<TProvaRec> f(file());
    // The file is empty, so record 0 is past the end for both a read and an overwrite.
    EXPECT_THROW(f.read(0), FileError);
    EXPECT_THROW(f.overwrite(0, TProvaRec{}), FileError);
}

TEST_F(RecordFileTest, TheFileStaysLockedFromOpenToClose) {
    RecordFile<TProvaRec> f(file());
    // flock locks belong to the open file description, so this second descriptor competes with the
    // one RecordFile holds. The non-blocking exclusive lock fails while f is open and succeeds
    // once it is closed.
    int fd = ::open(file().toLocal8Bit().constData(), O_RDWR);
    ASSERT_GE(fd, 0);
    EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    f.close();
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ::close(fd);
}

namespace {
#pragma pack(push, 1)
struct TPagineRec {
    char bytes[10000];   // at record 1, across two page boundaries
};
#pragma pack(pop)
constexpr int pagineSize = int(sizeof(TPagineRec));

// The stand-ins for pwrite of a save cut short: a kill once the record's bytes up to an offset of
// the file are written, or a disk that fails once there.
off_t cutAt = 0;
bool failedOnce = false;
// Writes only the bytes that lie before cutAt, then kills the process as soon as a write reaches
// cutAt. A write that starts at or past cutAt writes nothing and kills at once. A write that ends
// before cutAt goes through whole.
ssize_t killedAtCut(int fd, const void* data, size_t bytes, off_t offset) {
    const ssize_t n = offset < cutAt ? ::pwrite(fd, data, std::min<size_t>(bytes, size_t(cutAt - offset)), offset) : 0;
    if (offset + std::max<ssize_t>(n, 0) >= cutAt) ::raise(SIGKILL);
    return n;
}
// Until the failure, each write is cut to end at cutAt, so a later write starts there and fails
// once with EIO. After that, writes go through unchanged.
ssize_t failingOnceAtCut(int fd, const void* data, size_t bytes, off_t offset) {
    if (!failedOnce && offset >= cutAt) {
        failedOnce = true;
        errno = EIO;
        return -1;
    }
    if (!failedOnce) bytes = std::min<size_t>(bytes, size_t(cutAt - offset));
    return ::pwrite(fd, data, bytes, offset);
}

// Sets the write function for its scope only and clears it in the destructor, so a throwing test
// leaves no seam behind.
struct WriteSeam {
    explicit WriteSeam(ssize_t (*write)(int, const void*, size_t, off_t)) { recordWriteSeam = write; }
    ~WriteSeam() { recordWriteSeam = nullptr; }
};

// Every byte differs between the two, so a record mixed of both is told from either.
QByteArray pattern(int seed) {
    // Byte i is (i * 31 + seed) mod 256, and the two seeds differ by one at every byte, so each
    // byte shows which record it came from.
    QByteArray b(pagineSize, Qt::Uninitialized);
    for (int i = 0; i < pagineSize; ++i) b[i] = char(i * 31 + seed);
    return b;
}

// Three records of several pages each; record 1 is written over.
class JournalTest : public RecordFileTest {
protected:
    const QByteArray oldRecord = pattern(0), newRecord = pattern(1);
    // Records 0 and 2 are all 'a' and all 'c', so any write outside record 1 shows. Record 1 spans
    // bytes 10000..19999.
    QByteArray archive(const QByteArray& middle) const {
        return QByteArray(pagineSize, 'a') + middle + QByteArray(pagineSize, 'c');
    }
    QString journal() const { return recordJournalPath(file()); }
    QString journalName() const { return QFileInfo(journal()).fileName(); }
    static QByteArray bytesOf(const TPagineRec& r) { return QByteArray(r.bytes, pagineSize); }
    TPagineRec newOne() const {
        TPagineRec r;
        std::memcpy(r.bytes, newRecord.constData(), pagineSize);
        return r;
    }

    // Another copy of the program writes the new record over record 1 and is killed once `written`
    // bytes of it are in the file.
    void killedWriting(qint64 written) {
        writeBytes("Prova.pro", archive(oldRecord));
        // Record 1 starts at byte 10000, so the kill comes once `written` bytes of the new record
        // are in the file.
        cutAt = off_t(pagineSize + written);
        // The seam is set only in the child after the fork, so the SIGKILL and the swapped write
        // never reach the test process.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            recordWriteSeam = killedAtCut;
            try {
                RecordFile<TPagineRec> f(file());
                f.overwrite(1, newOne());
            } catch (...) {
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child must end by the kill, not by finishing or throwing, or the journal would not
        // be left behind.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "killed at byte " << written;
        // The journal left here is what the tests then expect an open to play back.
        ASSERT_TRUE(QFile::exists(journal()));
    }
};
}  // namespace

TEST_F(JournalTest, AWriteKilledAtAnyPageOfTheRecordIsReadWholeOldOrWholeNew) {
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    std::vector<qint64> stops{0};   // the journal on the disk, the record not touched yet
    // With 4096-byte pages, record 1 (10000..19999) crosses page starts at 12288 and 16384. That
    // adds stops of 2288 and 6384 record bytes, between 0 and the whole 10000.
    for (qint64 b = (pagineSize / page + 1) * page; b < 2 * pagineSize; b += page) stops.push_back(b - pagineSize);
    stops.push_back(pagineSize);    // the record written whole, the journal not removed yet
    ASSERT_GE(stops.size(), 4u);
    for (const qint64 k : stops) {
        SCOPED_TRACE(k);
        ASSERT_NO_FATAL_FAILURE(killedWriting(k));
        const QByteArray left = bytes("Prova.pro").mid(pagineSize, pagineSize);
        // The file holds exactly what the child wrote before dying: the first k new bytes, then
        // the rest of the old record.
        EXPECT_EQ(left, newRecord.left(k) + oldRecord.mid(k));
        RecordFile<TPagineRec> f(file());
        // Opening plays the journal back: only when all the new bytes are there does the new
        // record stay, otherwise the old bytes go back.
        EXPECT_EQ(bytesOf(f.read(1)), k == pagineSize ? newRecord : oldRecord);
        f.close();
        EXPECT_EQ(bytes("Prova.pro"), archive(k == pagineSize ? newRecord : oldRecord));
        EXPECT_FALSE(QFile::exists(journal()));
    }
}

TEST_F(JournalTest, EveryOpenPlaysALeftJournalBackBeforeAnythingElse) {
    // The first page start inside record 1: with 4096-byte pages, 12288 - 10000 = 2288 bytes into
    // it.
    const qint64 firstBoundary = ::sysconf(_SC_PAGESIZE) * 3 - pagineSize;
    TPagineRec extra;
    std::memset(extra.bytes, 'd', pagineSize);
    struct Case {
        const char* what;
        std::function<void()> act;
        QByteArray after;
    } cases[] = {
        {"an append",
         [&] {
             RecordFile<TPagineRec> f(file());
             // The old record is back before the append, and the new record takes index 3.
             EXPECT_EQ(f.append(extra), 3);
         },
         archive(oldRecord) + bytesOf(extra)},
        {"a scan in parts",
         [&] {
             std::vector<QByteArray> parts;
             const RecordScanResult read = scanFileInParts<TPagineRec>(
                 file(), parts, true, [](QByteArray& part, const TPagineRec& r, qint64) { part += bytesOf(r); });
             EXPECT_FALSE(read.failed);
             // Part 0 must already see the old record, so the playback came before the scan read
             // anything.
             EXPECT_EQ(parts.at(0), archive(oldRecord));
         },
         archive(oldRecord)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(killedWriting(firstBoundary));
        c.act();
        EXPECT_EQ(bytes("Prova.pro"), c.after);
        EXPECT_FALSE(QFile::exists(journal()));
    }
}

TEST_F(JournalTest, AJournalThatCannotBePlayedBackIsRemovedAndTheFileLeftAsItIs) {
    const qint64 firstBoundary = ::sysconf(_SC_PAGESIZE) * 3 - pagineSize;
    // Rewrites the left journal through `change`, truncating it first so a shorter journal really
    // is shorter.
    const auto changeJournal = [&](const std::function<void(QByteArray&)>& change) {
        QByteArray j = bytes(journalName());
        change(j);
        QFile f(journal());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(j);
    };
    struct Case {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"cut short while it was written", [&] { changeJournal([](QByteArray& j) { j.chop(1); }); }},
        {"empty", [&] { changeJournal([](QByteArray& j) { j.clear(); }); }},
        {"a byte of the old record changed", [&] { changeJournal([](QByteArray& j) { j[j.size() / 2] ^= 1; }); }},
        {"its record no longer in the file", [&] { ASSERT_TRUE(QFile::resize(file(), pagineSize + 100)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(killedWriting(firstBoundary));
        c.spoil();
        const QByteArray left = bytes("Prova.pro");
        RecordFile<TPagineRec> f(file());
        f.close();
        // The file must be byte for byte as it was left, and the unusable journal must still be
        // removed.
        EXPECT_EQ(bytes("Prova.pro"), left);
        EXPECT_FALSE(QFile::exists(journal()));
    }
}

TEST_F(JournalTest, AWriteTheDiskFailsPartWayPutsTheOldRecordBackBeforeItThrows) {
    writeBytes("Prova.pro", archive(oldRecord));
    RecordFile<TPagineRec> f(file());
    {
        // 3 pages is 12288 with 4096-byte pages, inside record 1, so part of the new record
        // reaches the file before the error.
        cutAt = off_t(::sysconf(_SC_PAGESIZE) * 3);
        failedOnce = false;
        WriteSeam seam(failingOnceAtCut);
        EXPECT_THROW(f.overwrite(1, newOne()), FileError);
        EXPECT_TRUE(failedOnce);
    }
    // The throw comes only after the old bytes are back, so a read right after shows the old
    // record.
    EXPECT_EQ(bytesOf(f.read(1)), oldRecord);
    EXPECT_EQ(bytes("Prova.pro"), archive(oldRecord));
    EXPECT_FALSE(QFile::exists(journal()));
    // With the seam gone, the same file object overwrites normally, and no journal remains.
    f.overwrite(1, newOne());
    f.close();
    EXPECT_EQ(bytes("Prova.pro"), archive(newRecord));
    EXPECT_FALSE(QFile::exists(journal()));
}

namespace {
// Appends the value least significant byte first: quint32 16 gives 10 00 00 00.
template <class T>
void appendLittleEndian(QByteArray& to, T value) {
    for (size_t b = 0; b < sizeof value; ++b) to.append(char(quint64(value) >> (8 * b)));
}
// 64-bit FNV-1a: each byte is XORed in, then the hash is multiplied, wrapping modulo 2^64.
quint64 fnv1a(const QByteArray& bytes) {
    quint64 h = 14695981039346656037ull;
    for (const char c : bytes) h = (h ^ quint8(c)) * 1099511628211ull;
    return h;
}
// A journal whole and undamaged as the program writes it: its mark, where the old bytes lie and
// their length, the hash of the new ones, the old bytes and the hash of all that.
QByteArray journalOf(quint64 offset, const QByteArray& old, const QByteArray& written) {
    // The layout is an 8-byte mark, an 8-byte offset, a 4-byte old length, an 8-byte hash of the
    // new bytes, the old bytes, then an 8-byte hash of everything before. With 16 old bytes that
    // is 8+8+4+8+16+8 = 52 bytes.
    QByteArray j("QVRIPR01");
    appendLittleEndian(j, offset);
    appendLittleEndian(j, quint32(old.size()));
    appendLittleEndian(j, fnv1a(written));
    j += old;
    appendLittleEndian(j, fnv1a(j));
    return j;
}

int folderSyncError = 0;
int folderSyncs = 0;
// Counts calls and always fails with the errno the test chose.
int refusedFolderSync(int) {
    ++folderSyncs;
    errno = folderSyncError;
    return -1;
}
struct FolderSyncRefused {
    FolderSyncRefused() { folderSyncSeam = refusedFolderSync; }
    ~FolderSyncRefused() { folderSyncSeam = nullptr; }
};
}  // namespace

// A journal left by another file (the archive replaced by a copy since) is put back over nothing:
// only one of the file's record length, at a record's start, is played back.
TEST_F(JournalTest, AJournalOfAnotherLengthOrPlaceLeavesTheFileAsItIs) {
    const QByteArray three = QByteArray(16, 'a') + QByteArray(16, 'b') + QByteArray(16, 'c');
    // Only the first case names one whole 16-byte record at a record's start. Its file bytes 'b'
    // don't hash like the written 'n' bytes, so the old 'x' bytes are put back. Every other case
    // leaves the three records as they were.
    struct Case {
        const char* what;
        quint64 offset;
        QByteArray old;
        QByteArray after;
    } cases[] = {
        {"a whole record, half written", 16, QByteArray(16, 'x'), QByteArray(16, 'a') + QByteArray(16, 'x') + QByteArray(16, 'c')},
        {"5 bytes at offset 3", 3, QByteArray(5, 'x'), three},
        {"a record's length across two records", 8, QByteArray(16, 'x'), three},
        {"half a record at a record's start", 16, QByteArray(8, 'x'), three},
        {"two records", 0, QByteArray(32, 'x'), three},
    };
    const QString name = QStringLiteral("Sedici.pro");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(name, three);
        QFile j(recordJournalPath(path(name)));
        ASSERT_TRUE(j.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray left = journalOf(c.offset, c.old, QByteArray(c.old.size(), 'n'));
        ASSERT_EQ(j.write(left), left.size());
        j.close();
        // A raw file with 16-byte records: the open alone plays back or drops the journal.
        RawRecordFile f(16);
        f.open(path(name));
        f.close();
        EXPECT_EQ(bytes(name), c.after);
        EXPECT_FALSE(QFile::exists(recordJournalPath(path(name))));
    }
}

// Some file systems a front desk keeps its folder on answer an fsync of a folder with EINVAL or
// ENOSYS: a save there goes on with the journal and the record synced, and leaves no journal.
TEST_F(JournalTest, ASaveGoesOnWhereTheFolderCannotBeSynced) {
    writeBytes("Prova.pro", archive(oldRecord));
    FolderSyncRefused seam;
    for (const int error : {EINVAL, ENOSYS}) {
        SCOPED_TRACE(error);
        folderSyncError = error;
        folderSyncs = 0;
        RecordFile<TPagineRec> f(file());
        EXPECT_NO_THROW(f.overwrite(1, newOne()));
        f.close();
        // The folder is synced once per save, and a refusal with EINVAL or ENOSYS neither throws
        // nor leaves the journal.
        EXPECT_EQ(folderSyncs, 1);
        EXPECT_EQ(bytes("Prova.pro"), archive(newRecord));
        EXPECT_FALSE(QFile::exists(journal()));
        // The old record is restored so the next errno starts from the same file.
        writeBytes("Prova.pro", archive(oldRecord));
    }
}

TEST_F(RecordFileTest, EmptyArchiveNotices) {
    // With an empty archive, each of the four moves shows the notice once, and only `next` clears
    // the position.
    ProvaWindow w(file());
    w.lblPosizione->setText("3");
    w.archive.first();
    w.archive.last();
    w.archive.previous();
    EXPECT_EQ(w.pos(), "3");   // first, last and previous leave the position as it was
    w.archive.next();
    EXPECT_EQ(w.pos(), "");    // next empties it
    EXPECT_EQ(boxTexts(), QStringList(4, EmptyArchiveNotice()));
    EXPECT_TRUE(QFile::exists(file()));
}

TEST_F(RecordFileTest, Navigation) {
    fill({record("uno", "", "No", ""), record("due", "", "No", ""), record("tre", "", "No", "")});
    ProvaWindow w(file());
    // Shows happen at next, last, previous, the previous after clear, and first. The two silent
    // moves at the ends don't call afterShow, which gives 5.
    w.archive.next();   // from a new record: record 1
    EXPECT_EQ(w.pos(), "1");
    EXPECT_EQ(w.txtNome->text(), "uno");
    w.archive.previous();   // on the first record: silent
    EXPECT_EQ(w.pos(), "1");
    w.archive.last();
    EXPECT_EQ(w.txtNome->text(), "tre");
    w.archive.next();   // on the last record: silent
    EXPECT_EQ(w.pos(), "3");
    w.archive.previous();
    EXPECT_EQ(w.txtNome->text(), "due");
    w.archive.clear();
    w.archive.previous();   // from a new record: record 1
    EXPECT_EQ(w.pos(), "1");
    w.archive.first();
    EXPECT_EQ(w.txtNome->text(), "uno");
    EXPECT_TRUE(ui::shownBoxes().empty());
    EXPECT_EQ(w.afterShowCalls, 5);
}

TEST_F(RecordFileTest, ShowTrimsTextsKeepsMemosAndAppliesTheFlagRule) {
    fill({record("  Anna  ", "Roma", "S\xEC", "a\r\nb "), record("Bea", "", "xx", "")});
    ProvaWindow w(file());
    w.archive.first();
    EXPECT_EQ(w.txtNome->text(), "Anna");
    // A save after a change to Nome alone writes the other fields back as they were read: the memo
    // with its CR LF and the "Sì" flag.
    EXPECT_EQ(w.txtNote->toPlainText(), "a\nb ");   // the memo keeps its text, CR LF shown as one break
    w.txtNome->setText("x");
    ASSERT_TRUE(w.archive.save({}));
    EXPECT_EQ(bytes("Prova.pro").left(sizeof(TProvaRec)), record("x", "Roma", "S\xEC", "a\r\nb "));
    ui::installScript({});
    EXPECT_TRUE(w.chkAttivo->isChecked());
    w.archive.next();   // a flag that is neither "Sì" nor "No" leaves the box as it was
    EXPECT_TRUE(w.chkAttivo->isChecked());
    // Showing "Anna", typing "x" and showing "Bea" are the three changes.
    EXPECT_EQ(w.nomeChanges, 3);   // showing a record is a change of each control that differs
}

TEST_F(RecordFileTest, ALoadedTextIsShownFromItsStart) {
    fill({record("Annamaria1", "Roma", "No", ""), record("Annamaria1", "Bari", "No", "")});
    ProvaWindow w(file());
    // The text is wider than the box, so a cursor left at the end would scroll its start out of
    // view.
    w.txtNome->setFixedWidth(40);   // narrower than its text
    w.window.show();
    w.archive.first();
    EXPECT_EQ(w.txtNome->cursorPosition(), 0);
    EXPECT_EQ(w.txtCitta->cursorPosition(), 0);
    w.txtNome->end(false);   // where the operator left it; the next record holds the same text
    w.archive.next();
    EXPECT_EQ(w.txtNome->cursorPosition(), 0);
}

TEST_F(RecordFileTest, AppendThenOverwrite) {
    fill({record("a", "", "No", ""), record("b", "", "No", "")});
    ProvaWindow w(file());
    // A cleared window is a new record: the next save appends instead of overwriting.
    w.archive.clear();
    EXPECT_EQ(w.txtCitta->text(), "0");   // the window's default
    EXPECT_TRUE(w.txtNome->hasFocus() || !w.window.isVisible());
    w.txtNome->setText("  Carla  ");
    w.chkAttivo->setChecked(true);
    w.txtNote->setPlainText(QString::fromUtf8("nota lunghissima"));
    ASSERT_TRUE(w.archive.save({}));
    EXPECT_EQ(w.pos(), "3");
    // The memo is a ZStr<8>, which keeps a terminating zero, so only 7 characters fit: "nota lu".
    // A checked box is stored as "Sì".
    EXPECT_EQ(bytes("Prova.pro").mid(2 * sizeof(TProvaRec)), record("Carla", "0", "S\xEC", "nota lu"));
    w.txtNome->setText("Carla Bianchi");   // cut to the capacity without a word
    w.chkAttivo->setChecked(false);
    // The position label reads "3", so this save overwrites record index 2 and the file stays 81
    // bytes. "Carla Bianchi" is cut to the 10 bytes of Nome.
    ASSERT_TRUE(w.archive.save({}));
    EXPECT_EQ(w.pos(), "3");
    QByteArray all = bytes("Prova.pro");
    EXPECT_EQ(all.size(), qsizetype(3 * sizeof(TProvaRec)));
    EXPECT_EQ(all.mid(2 * sizeof(TProvaRec)), record("Carla Bian", "0", "No", "nota lu"));
    EXPECT_EQ(boxTexts(), (QStringList{"Inserita.", "Modificata."}));
    EXPECT_EQ(w.afterSaveCalls, 2);
}

TEST_F(RecordFileTest, MaximumLengthsComeFromTheFields) {
    ProvaWindow w(file());
    EXPECT_EQ(typingLimit(w.txtNome), 10);
    EXPECT_EQ(typingLimit(w.txtCitta), 4);
}

TEST_F(RecordFileTest, SaveChecksStopAtTheFirstFailure) {
    ProvaWindow w(file());
    activate(&w.window);
    // Checks run in order and each returns true when its rule is broken. Nome passes, so the Città
    // check fails: its page is shown, its control focused, its box shown, and nothing is written.
    std::vector<SaveCheck> checks = {
        {[&] { return Trim(w.txtNome->text()).isEmpty(); }, ui::Box::Warning, "Attenzione: manca il nome.", w.txtNome, w.pageA},
        {[&] { return Trim(w.txtCitta->text()).isEmpty(); }, ui::Box::Warning, "Attenzione: manca la città.", w.txtCitta, w.pageB},
    };
    w.txtNome->setText("x");
    w.txtCitta->clear();
    EXPECT_FALSE(w.archive.save(checks));
    EXPECT_EQ(w.tabs->currentWidget(), w.pageB);
    EXPECT_EQ(QApplication::focusWidget(), w.txtCitta);
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Warning);
    EXPECT_EQ(ui::shownBoxes()[0].text, QString::fromUtf8("Attenzione: manca la città."));
    EXPECT_EQ(bytes("Prova.pro").size(), 0);
}

TEST_F(RecordFileTest, FailuresShowTheErrorAndKeepTheWindow) {
    // A folder at the file's path makes every access fail: `first` shows the first box and `save`
    // the second.
    QDir(folder.path()).mkdir("Prova.pro");
    ProvaWindow w(file());
    w.txtNome->setText("tieni");
    w.lblPosizione->setText("2");
    w.archive.first();
    EXPECT_FALSE(w.archive.save({}));
    EXPECT_EQ(w.txtNome->text(), "tieni");
    EXPECT_EQ(w.pos(), "2");
    ASSERT_EQ(ui::shownBoxes().size(), 2u);
    EXPECT_EQ(ui::shownBoxes()[1].kind, ui::Box::Error);
    EXPECT_EQ(ui::shownBoxes()[1].text, ArchiveAccessError());
    EXPECT_TRUE(ArchiveAccessError().contains("\n\r\n\r"));
    EXPECT_EQ(w.afterSaveCalls, 0);
}

TEST_F(RecordFileTest, EachCommandCanHaveItsOwnFailureKind) {
    QDir(folder.path()).mkdir("Prova.pro");
    // Only First and Save are given Warning; every other command keeps the default Error kind.
    ProvaWindow w(file(), {{ArchiveCommand::First, ui::Box::Warning}, {ArchiveCommand::Save, ui::Box::Warning}});
    w.archive.first();
    w.archive.previous();
    w.archive.next();
    w.archive.last();
    w.archive.save({});
    std::vector<ui::Box> kinds;
    for (const auto& b : ui::shownBoxes()) kinds.push_back(b.kind);
    EXPECT_EQ(kinds, (std::vector<ui::Box>{ui::Box::Warning, ui::Box::Error, ui::Box::Error, ui::Box::Error,
                                           ui::Box::Warning}));
    // `count` reports failure by throwing, not with a box.
    EXPECT_THROW(w.archive.count(), FileError);
}

TEST_F(RecordFileTest, AClearLeavesTheKeptControlsAsTheyAre) {
    fill({record("a", "Roma", "S\xEC", "n")});
    ProvaWindow w(file());
    EXPECT_EQ(w.archive.count(), 1);
    // Kept controls hold their values through a clear. The others are emptied, then setDefaults
    // runs.
    w.archive.keptOnClear = {w.txtNome, w.chkAttivo};
    w.archive.first();
    w.archive.clear();
    EXPECT_EQ(w.txtNome->text(), "a");
    EXPECT_TRUE(w.chkAttivo->isChecked());
    EXPECT_EQ(w.txtCitta->text(), "0");   // emptied, then the default
    EXPECT_EQ(w.txtNote->toPlainText(), "");
    EXPECT_EQ(w.pos(), "");
}

TEST_F(RecordFileTest, UnreadablePositionIsAnError) {
    fill({record("a", "", "No", "")});
    ProvaWindow w(file());
    // A position that is not a number makes the save fail before anything is written.
    w.lblPosizione->setText("x");
    w.txtNome->setText("b");
    EXPECT_FALSE(w.archive.save({}));
    EXPECT_EQ(bytes("Prova.pro"), record("a", "", "No", ""));
    EXPECT_EQ(boxTexts(), QStringList{ArchiveAccessError()});
}

TEST_F(RecordFileTest, LoadShowsExactlyThatRecord) {
    fill({record("a", "", "No", ""), record("a", "", "S\xEC", "")});
    ProvaWindow w(file());
    // `load` takes a 0-based index, while the label is 1-based: index 1 shows "2".
    EXPECT_TRUE(w.archive.load(1));
    EXPECT_EQ(w.pos(), "2");
    EXPECT_TRUE(w.chkAttivo->isChecked());
    EXPECT_FALSE(w.archive.load(5));
    int seen = 0;
    // Indices 0 and 1 are visited, so seen adds up to 1 + 2 = 3.
    forEachRecord<TProvaRec>(file(), [&](const TProvaRec& r, qint64 i) {
        EXPECT_EQ(r.Nome.text(), "a");
        seen += int(i) + 1;
    });
    EXPECT_EQ(seen, 3);
}

TEST(Win1252, RoundTripOfEveryByte) {
    QByteArray all;
    for (int i = 0; i < 256; ++i) all.append(char(i));
    // Every byte 0..255 must survive decoding and encoding back.
    EXPECT_EQ(toWin1252(fromWin1252(all)), all);
    EXPECT_EQ(fromWin1252(QByteArray("\x80\x9F\xE0")), QString::fromUtf8("€Ÿà"));
    // A character outside the code page is written as "?".
    EXPECT_EQ(toWin1252(QString::fromUtf8("Sì 😀")), QByteArray("S\xEC ?"));
}

TEST(Win1252, CaseFoldKeepsEveryCharacterOfTheCodePage) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    // Folding must stay inside the code page, and folding the bytes must give the same result as
    // folding the text.
    const QString folded = foldWin1252(fromWin1252(all));
    EXPECT_TRUE(fitsWin1252(folded));
    QByteArray bytes;   // the byte fold and the text fold are one rule
    for (int b = 0; b < 256; ++b) bytes.append(char(foldWin1252(static_cast<unsigned char>(b))));
    EXPECT_EQ(toWin1252(folded), bytes);
    // µ and ß have no one-character lowercase inside the code page and stay as they are. Ł stays
    // too, while À and Ÿ lower to à and ÿ.
    EXPECT_EQ(foldWin1252(QString::fromUtf8("DµSS ß ŁÀ×Ÿ")), QString::fromUtf8("dµss ß Łà×ÿ"));
}

// A field compared from its bytes gives what its decoded text, trimmed (and lowered), gives: every
// byte of the code page alone and among blanks, against every character lowered and a few texts.
TEST(Win1252, FieldsComparedFromTheirBytesAsTheirTrimmedTexts) {
    // Going by the cases, trimming drops blanks and control bytes at both ends, so " MARZO\x01"
    // trims to "MARZO".
    std::vector<QByteArray> fields = {"", " MARZO\x01", "marzo", "Marzo", "  2024 ", "CITT\xC0", "\x8A\x9F", "a\tb"};
    QStringList texts = {"marzo", "Marzo", "2024", "", " marzo", QString::fromUtf8("città"), QString::fromUtf8("šÿ"),
                         "a\tb", QString::fromUtf8("łódź")};
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        fields.push_back(one);
        fields.push_back(" " + one + "\x1F");
        texts << fromWin1252(one).toLower();
    }
    int wrong = 0;
    for (const QString& text : texts) {
        const FieldMatch match(text);
        for (const QByteArray& field : fields) {
            const QString trimmed = Trim(fromWin1252(field));
            // `equals` must agree with an exact match of the trimmed text, and `equalsLowered`
            // with a match of that text lowered.
            if (match.equals(field) != (trimmed == text)) ++wrong;
            if (match.equalsLowered(field) != (trimmed.toLower() == text)) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(FieldMatch("marzo").equalsLowered(" MARZO\x01"));
    EXPECT_FALSE(FieldMatch("marzo").equals(" MARZO\x01"));
}

TEST(ProgramFolder, YearlyNamesNeedFourAsciiDigits) {
    setProgramFolder("/tmp/q");
    EXPECT_EQ(yearlyFile("2024", ".sca"), "/tmp/q/2024.sca");
    // Exactly four ASCII digits are needed: too few or too many, a letter, a path, full-width
    // digits or a leading blank all give an empty name.
    for (const char* bad : {"202", "20245", "20a4", "../1", "２０２４", " 2024"})
        EXPECT_EQ(yearlyFile(QString::fromUtf8(bad), ".sca"), "") << bad;
    EXPECT_EQ(programFile("Iscritti.pro"), "/tmp/q/Iscritti.pro");
    // The folder is reset so no later test inherits "/tmp/q".
    setProgramFolder({});
}
