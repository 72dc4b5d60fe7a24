/*
 * Checks how a document number is made from the numbering settings: the start value plus the count
 * of records, with the year appended when asked. It also checks which settings section each window
 * key maps to and that written settings are read back.
 */
#include "core/folder.h"
#include "common/numerazione.h"
#include "testsupport.h"

TEST(DocumentNumber, StartPlusRecordsAndTheYearWhenAsked) {
    struct Case { QString inizio; QString anno; qint64 count; QDate oggi; std::optional<QString> number; };
    const QDate d2024(2024, 3, 15), d2025(2025, 1, 2);
    // An empty start counts from 1 ("" and 3 records give "4"), while a given start is added as it
    // is ("0" and 0 give "0"). The year is appended only for "Sì" after trimming, so "si" gives
    // none, and a start that is not a whole number gives no number.
    const Case cases[] = {
        {"", "", 0, d2024, "1"},
        {"", "No", 3, d2024, "4"},
        {"100", QString::fromUtf8("Sì"), 4, d2025, "104/2025"},
        {" 7 ", QString::fromUtf8(" Sì "), 2, d2024, "9/2024"},
        {"0", "No", 0, d2024, "0"},
        {"5", "si", 1, d2024, "6"},
        {"12,5", "No", 0, d2024, std::nullopt},
        {"abc", QString::fromUtf8("Sì"), 0, d2024, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(documentNumber({c.inizio, c.anno}, c.count, c.oggi), c.number) << c.inizio.toStdString();
}

TEST(DocumentNumber, EachWindowKeyHasItsSection) {
    EXPECT_EQ(numberingSection("ricevute"), "Numerazione Ricevute");
    EXPECT_EQ(numberingSection("preventivi"), "Numerazione Preventivi");
    EXPECT_EQ(numberingSection("abbonamenti"), "Numerazione Abbonamenti");
    // Only the exact lowercase keys map to a section; a capital or a leading blank gives an empty
    // name.
    EXPECT_EQ(numberingSection("Ricevute"), "");
    EXPECT_EQ(numberingSection(" ricevute"), "");
}

using NumberingFileTest = ProgramTest;

TEST_F(NumberingFileTest, WrittenSettingsAreReadBackForTheDocumentNumber) {
    writeNumbering("Numerazione Preventivi", "20", true);
    Numerazione n = readNumbering("Numerazione Preventivi");
    // 20 plus 5 records gives 25, and the written "true" for the year adds "/2024".
    EXPECT_EQ(documentNumber(n, 5, today()), "25/2024");
    EXPECT_EQ(readNumbering("Numerazione Ricevute").inizio, "");
    EXPECT_EQ(mainSettingsFile(), path("Quorvale.ini"));
}
