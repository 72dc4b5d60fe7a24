/*
 * Tests of when a deadline counts as imminent and of counting imminent deadlines in a year file.
 * `ScadenzaImminente` returns nothing when the date or notice days cannot be read.
 * `ContaImminenti` skips those records, creates a missing file and throws `FileError` when the
 * file cannot be read.
 */
#include "core/recordfile.h"
#include "deadlines/imminenza.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>

namespace {
// Only date and notice days matter for the imminence check, so the other fields stay empty.
TScadenzaRec scadenza(const QString& data, const QString& avviso) {
    TScadenzaRec r;
    r.Data.setText(data);
    r.Avviso.setText(avviso);
    return r;
}
}  // namespace

TEST(Imminenza, FromTheNoticeDayToTheDeadlineBothIncluded) {
    const QDate oggi(2024, 6, 10);
    struct Case {
        const char* data;
        const char* avviso;
        std::optional<bool> imminente;
    };
    // With today at 10/06, 20/06 with 10 days starts its notice today (true), while 9 days starts
    // it on 11/06 (false). A date already past is false, blanks around the number are ignored, and
    // an empty or non-numeric notice or an impossible date such as 31/06 gives no answer.
    const Case cases[] = {
        {"10/06/2024", "0", true},   {"09/06/2024", "0", false},   {"09/06/2024", "30", false},
        {"20/06/2024", "10", true},  {"20/06/2024", "9", false},   {"13/06/2024", " 3 ", true},
        {"11/06/2024", "0", false},  {"10/06/2024", "", std::nullopt}, {"10/06/2024", "3a", std::nullopt},
        {"31/06/2024", "5", std::nullopt}, {"", "5", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScadenzaImminente(scadenza(c.data, c.avviso), oggi), c.imminente) << c.data << " " << c.avviso;
}

class ContaImminentiTest : public ProgramTest {};

TEST_F(ContaImminentiTest, UnreadableRecordsAreSkippedAndAnUnreadableFileThrows) {
    {
        RecordFile<TScadenzaRec> f(path("2024.sca"));
        for (const auto& r : {scadenza("10/06/2024", ""), scadenza("12/06/2024", "2"), scadenza("xx", "1"),
                              scadenza("11/06/2024", "1"), scadenza("01/01/2024", "0")})
            f.append(r);
        f.close();
    }
    // Of the five records, the empty notice and "xx" are skipped. 12/06 with 2 days and 11/06 with
    // 1 day both reach 10/06, and 01/01 is past, giving 2.
    EXPECT_EQ(ContaImminenti(path("2024.sca"), QDate(2024, 6, 10)), 2);
    EXPECT_EQ(ContaImminenti(path("2025.sca"), QDate(2024, 6, 10)), 0);
    // Counting a year with no file creates it empty.
    EXPECT_TRUE(QFile::exists(path("2025.sca")));
    ASSERT_TRUE(QDir(folder.path()).mkdir("2026.sca"));
    // A folder in place of the file cannot be read, so the count throws instead of returning 0.
    EXPECT_THROW(ContaImminenti(path("2026.sca"), QDate(2024, 6, 10)), FileError);
}
