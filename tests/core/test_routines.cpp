/*
 * Unit tests pin down the text, date, number and control helpers against fixed expected values.
 * Date tests run in a fixture that sets the clock with ui::fixClock and releases it in TearDown,
 * so a date with no year, or a short one, resolves the same way on every run. Several tests feed
 * the same inputs to a byte-level reader and its text-level counterpart and require identical
 * results, so the two paths must stay in step. Exact amounts are checked as whole counts of 10^-15
 * parts.
 */
#include "core/importoesatto.h"
#include "core/routines.h"
#include "core/win1252.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <gtest/gtest.h>

TEST(TextRoutines, CutAndTest) {
    // Cuts never fail on short input: asking for more characters than exist returns the whole
    // string, and a count of zero returns empty.
    EXPECT_EQ(PrimiCaratteri("abc", 5), "abc");
    EXPECT_EQ(PrimiCaratteri("abc", 2), "ab");
    EXPECT_EQ(PrimiCaratteri("abc", 0), "");
    EXPECT_EQ(UltimiCaratteri("01/02/2024", 4), "2024");
    EXPECT_EQ(UltimiCaratteri("ab", 4), "ab");
    // SottoStringa counts its start from 1, so position 4 of "01/02/2024" is the first character
    // of "02"; a length running past the end is clipped, and a start past the end gives empty.
    EXPECT_EQ(SottoStringa("01/02/2024", 4, 2), "02");
    EXPECT_EQ(SottoStringa("01/02/2024", 7, 10), "2024");
    EXPECT_EQ(SottoStringa("abc", 4, 1), "");
    // The empty string counts as all digits, and only ASCII 0 to 9 qualify, not other Unicode
    // digits.
    EXPECT_TRUE(SoloCifre(""));
    EXPECT_TRUE(SoloCifre("0123456789"));
    EXPECT_FALSE(SoloCifre("12 3"));
    EXPECT_FALSE(SoloCifre(QString(QChar(0x0663))));   // Arabic-Indic three
}

TEST(TextRoutines, TrimRemovesControlCodesAndUpperCaseOnlyAsciiLetters) {
    // Trim drops every code from 0 to 32 at both ends, NUL included, but leaves the no-break space
    // (160); UpperCase changes only a to z.
    EXPECT_EQ(Trim(QString("\t\r\n ab c \x01\x1f")), "ab c");
    EXPECT_EQ(Trim(QString(QChar(0)) + "x" + QChar(0)), "x");
    EXPECT_EQ(Trim(QString::fromUtf8("\u00a0x")), QString::fromUtf8("\u00a0x"));   // code 160 stays
    EXPECT_EQ(UpperCase(QString::fromUtf8("abz àè ß Ab1")), QString::fromUtf8("ABZ àè ß AB1"));
}

class DateTest : public ::testing::Test {
protected:
    // With the clock on 1 June 2026, a date with no year reads as 2026 and two-digit years resolve
    // around that year.
    void SetUp() override { ui::fixClock(QDateTime(QDate(2026, 6, 1), QTime(9, 0))); }
    void TearDown() override { ui::unfixClock(); }
};

TEST_F(DateTest, DataValida) {
    struct Case { const char* text; bool valid; };
    // Day and month may have one or two digits and the year may be left out; blanks at the ends
    // are allowed, but trailing text, empty parts, year 0000 or a five-digit year are rejected.
    const Case cases[] = {
        {"29/02/2024", true}, {"29/02/2023", false}, {"31/04/2024", false}, {"1/2/2024", true},
        {"01/02", true},      {"2024-02-01", false}, {"", false},           {"  01/02/2024  ", true},
        {"01/02/2024x", false}, {"00/01/2024", false}, {"01/13/2024", false}, {"01/02/20245", false},
        {"01//2024", false},  {"/02/2024", false},   {"01/02/", false},     {"01/02/0000", false},
    };
    for (const auto& c : cases) EXPECT_EQ(DataValida(c.text), c.valid) << c.text;
}

TEST_F(DateTest, YearsOfTwoDigitsFallInTheCenturyWindow) {
    // In 2026 the window runs from 1976 to 2075: 75 gives 2075, 76 gives 1976, and a one-digit 7
    // gives 2007.
    EXPECT_EQ(LeggiData("01/02")->year(), 2026);
    EXPECT_EQ(LeggiData("01/02/75")->year(), 2075);
    EXPECT_EQ(LeggiData("01/02/76")->year(), 1976);
    EXPECT_EQ(LeggiData("01/02/7")->year(), 2007);
    EXPECT_EQ(LeggiData("5/3/2024"), QDate(2024, 3, 5));
    EXPECT_EQ(FormatoData(QDate(2024, 3, 5)), "05/03/2024");
}

// The year a date reads as, on clocks at either side of a century window's turn: only a date
// without a year or with one or two digits of it depends on the clock.
TEST_F(DateTest, TheYearReadDependsOnTheClockOnlyWhenTheDateLacksIt) {
    // An empty QDate means the text is rejected. Under a 2049 clock, 99 reads as 1999; under 2050
    // it reads as 2099. 29/02 fails in both years because neither is a leap year, while 29/02/48
    // resolves to the leap year 2048 under both.
    struct Case { const char* text; QDate in2049; QDate in2050; };
    const Case cases[] = {
        {"29/02", {}, {}},
        {"28/02", QDate(2049, 2, 28), QDate(2050, 2, 28)},
        {" 1/12 ", QDate(2049, 12, 1), QDate(2050, 12, 1)},
        {"01/02/99", QDate(1999, 2, 1), QDate(2099, 2, 1)},
        {"01/02/00", QDate(2000, 2, 1), QDate(2000, 2, 1)},
        {"01/02/0", QDate(2000, 2, 1), QDate(2000, 2, 1)},
        {"15/06/01", QDate(2001, 6, 15), QDate(2001, 6, 15)},
        {"15/06/2099", QDate(2099, 6, 15), QDate(2099, 6, 15)},
        {"15/06/1999", QDate(1999, 6, 15), QDate(1999, 6, 15)},
        {"15/06/0999", QDate(999, 6, 15), QDate(999, 6, 15)},
        {"15/06/999", QDate(999, 6, 15), QDate(999, 6, 15)},
        {"29/02/2048", QDate(2048, 2, 29), QDate(2048, 2, 29)},
        {"29/02/48", QDate(2048, 2, 29), QDate(2048, 2, 29)},
        {"29/02/2049", {}, {}},
        {"31/04", {}, {}},
        {"01/02/", {}, {}},
        {"01/02 x", {}, {}},
    };
    // Each call sets its own clock to the last minute of the given year, overriding the fixture's,
    // and turns a missing result into an empty QDate so it can be compared with the cases.
    const auto readOn = [](int year, const char* text) {
        ui::fixClock(QDateTime(QDate(year, 12, 31), QTime(23, 59)));
        const std::optional<QDate> d = LeggiData(text);
        return d ? *d : QDate();
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readOn(2049, c.text), c.in2049) << c.text;
        EXPECT_EQ(readOn(2050, c.text), c.in2050) << c.text;
    }
}

TEST(NumberRoutines, ArrotondaDecimaliWorksOnTheStoredValue) {
    struct Case { double x; int d; double expected; };
    // Rounding acts on the double as stored: 1.005 is held just below 1.005 and so gives 1.0. A
    // negative count of decimals leaves 7.0 unchanged.
    const Case cases[] = {
        {2.345, 2, 2.35},   {1.005, 2, 1.0},   {0.00004, 4, 0.0}, {0.00005, 4, 0.0001},
        {2.5, 0, 3.0},      {2.4, 0, 2.0},     {12.34567, 4, 12.3457}, {7.0, -1, 7.0},
        // halves go away from zero for negative values too
        {-2.5, 0, -3.0},    {-2.7, 0, -3.0},   {-1.25, 1, -1.3},  {-2.2, 0, -2.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ArrotondaDecimali(c.x, c.d), c.expected) << c.x << " " << c.d;
}

TEST(NumberRoutines, ReadAndWriteWithTheDecimalComma) {
    // Only the comma separates decimals. A dot, a thousands separator, a lone sign, a lone comma
    // or a bare exponent marker makes the text unreadable.
    EXPECT_EQ(LeggiNumero(" 12,5 "), 12.5);
    EXPECT_EQ(LeggiNumero(",5"), 0.5);
    EXPECT_EQ(LeggiNumero("-3"), -3.0);
    EXPECT_EQ(LeggiNumero("1E3"), 1000.0);
    for (const char* bad : {"", "abc", "12.5", "1.000,00", ",", "1,2,3", "12a", "-", "1e"})
        EXPECT_FALSE(LeggiNumero(bad).has_value()) << bad;
    // Output has no exponent and no thousands separator, shows at most 15 significant digits (so
    // 0.1 + 0.2 prints as 0,3), and negative zero prints as 0.
    EXPECT_EQ(FormatoNumero(1000000), "1000000");
    EXPECT_EQ(FormatoNumero(0.1235), "0,1235");
    EXPECT_EQ(FormatoNumero(-0.0), "0");
    EXPECT_EQ(FormatoNumero(1e20), "100000000000000000000");   // never an exponent
    EXPECT_EQ(FormatoNumero(0.1 + 0.2), "0,3");                 // 15 significant digits at most
}

// An amount read as a whole number of 10^-15 parts: exactly what is written without an exponent,
// by the rule of LeggiNumeroCampo, and none past 10^15 in magnitude; shown to four decimals with
// halves away from zero, as ArrotondaDecimali takes them.
TEST(NumberRoutines, AmountsReadAsExactWholeNumbers) {
    // One unit is 10^15 parts, so "0,000000000000001" is exactly 1 part and fifteen nines is the
    // largest whole amount accepted.
    constexpr ImportoEsatto unita = 1'000'000'000'000'000;
    const std::pair<const char*, ImportoEsatto> letti[] = {
        {"0,1", unita / 10},
        {" -12,34\t", -1234 * unita / 100},
        {"1,23456", 123456 * unita / 100000},
        {"0,000000000000001", 1},
        {"999999999999999", 999999999999999 * unita},
        {"+7,", 7 * unita},
        {"2,5e-3", 25 * unita / 10000},
    };
    for (const auto& [testo, atteso] : letti) EXPECT_TRUE(LeggiImportoEsattoCampo(testo) == atteso) << testo;
    // "1e15" and a sixteen-digit number are refused because they reach 10^15 in magnitude.
    for (const char* nessuno : {"", "abc", "1,2,3", "12.5", "1e15", "-2E20", "1234567890123456", "1e309"})
        EXPECT_FALSE(LeggiImportoEsattoCampo(nessuno).has_value()) << nessuno;

    // Rounding uses the exact parts: 1.23455 gives 1.2346, but one part less gives 1.2345.
    // -0.00004 gives zero.
    const std::pair<ImportoEsatto, double> arrotondati[] = {
        {123455 * unita / 100000, 1.2346},  {-123455 * unita / 100000, -1.2346},
        {123455 * unita / 100000 - 1, 1.2345}, {5 * unita / 100000, 0.0001},
        {-4 * unita / 100000, 0.0},         {220574382786 * unita / 10, 22057438278.6},
    };
    for (const auto& [importo, atteso] : arrotondati) EXPECT_DOUBLE_EQ(ImportoArrotondato4(importo), atteso);
}

// A field's bytes read as its decoded text reads, whatever the bytes: blanks and controls at the
// ends, bytes above 0x7F (the euro sign, a no-break space) and long numbers that take the full
// conversion.
TEST(NumberRoutines, FieldBytesReadAsTheirText) {
    // The fields include controls at the ends, bytes above 0x7F that decode to a euro sign or a
    // no-break space, numbers past fifteen digits, limits of the double range, and dates.
    const QByteArray fields[] = {
        "12,50",       " 12,5\t",     "\x80 12",       "12,5\xA0",       "-0",          "+7,",
        "0,1",         ",5",          "1E3",           "2,5e-3",         "1,2,3",       "",
        "\x01 3 \x1F", "123456789012345", "1234567890123456", "0,000000000000001", "99999999999999,9",
        "9007199254740993", "1,7976931348623157e308", "1e309", "31/12/2024", " 1/2 ", "29/02/23",
        "01/02\xA0", "5/13/2024", "\x80/1/2024",
    };
    for (const QByteArray& f : fields) {
        const QString text = fromWin1252(f);
        // The byte reader must give exactly what the text reader gives on the Win-1252 decoding of
        // the same bytes, including when both fail.
        EXPECT_EQ(LeggiNumeroCampo(f), LeggiNumero(text)) << f.toStdString();
        // TrimView on the raw bytes must cut at the same points as Trim on the decoded text; the
        // next check confirms that the trimmed bytes decode to the trimmed text.
        EXPECT_EQ(LeggiDataCampo(TrimView(QByteArrayView(f))), LeggiData(Trim(text))) << f.toStdString();
        EXPECT_EQ(fromWin1252(TrimView(QByteArrayView(f)).toByteArray()), Trim(text)) << f.toStdString();
    }
}

// Amounts of up to fifteen digits are read by a short way; it must give the value the full
// conversion of the same digits gives, to the last bit.
TEST(NumberRoutines, ShortAmountsReadToTheSameBits) {
    // A fixed-seed 64-bit linear congruential generator makes the 200000 random amounts the same
    // on every run.
    quint64 state = 2024;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        // Each amount has 1 to 15 digits, of which 0 to all are decimals. When every digit is a
        // decimal, the text starts with a comma, as in ",5".
        const int digits = 1 + int((state >> 33) % 15);
        const int decimals = int((state >> 40) % quint64(digits + 1));
        QByteArray number = QByteArray::number(qint64((state >> 8) % 1000000000000000u)).right(digits);
        QByteArray c = number;
        if (decimals > 0) {
            number.insert(number.size() - decimals, ',');
            c.insert(c.size() - decimals, '.');
        }
        if (state & 1) number.prepend('-'), c.prepend('-');
        const std::optional<double> read = LeggiNumeroCampo(number);
        ASSERT_TRUE(read.has_value()) << number.toStdString();
        // Exact equality is required. ASSERT stops at the first mismatch instead of reporting
        // thousands of them.
        ASSERT_EQ(*read, c.toDouble()) << number.toStdString();
    }
}

TEST(NumberRoutines, AmountAndWholeNumberNormalising) {
    struct Case { const char* typed; const char* amount; };
    const Case cases[] = {{"12", "12,00"},     {"12,5", "12,50"}, {"0,123456", "0,1235"}, {"7,00", "7,00"},
                          {"abc", "0,00"},     {",5", "0,50"},    {"1000000", "1000000,00"}, {"  ", "0,00"},
                          {"-2,5", "-2,50"}, {"3,14159", "3,1416"}};
    // Amounts get at least two decimals and at most four, rounded. Blank text takes the default,
    // while unreadable text becomes 0,00, even when the default is empty.
    for (const auto& c : cases) EXPECT_EQ(ImportoNormalizzato(c.typed, "0,00"), c.amount) << c.typed;
    EXPECT_EQ(ImportoNormalizzato(" ", ""), "");
    EXPECT_EQ(ImportoNormalizzato("x", ""), "0,00");
    // Whole numbers round halves up: 2,5 gives 3 and 2,4 gives 2. Empty text takes the default.
    EXPECT_EQ(InteroNormalizzato("2,5", "1"), "3");
    EXPECT_EQ(InteroNormalizzato("2,4", "1"), "2");
    EXPECT_EQ(InteroNormalizzato("", "1"), "1");
    EXPECT_EQ(InteroNormalizzato("x", "0"), "0");
    // Padding only adds zeros up to two decimals and never cuts longer decimals.
    EXPECT_EQ(CompletaDecimali("5"), "5,00");
    EXPECT_EQ(CompletaDecimali("5,1"), "5,10");
    EXPECT_EQ(CompletaDecimali("5,123"), "5,123");
}

TEST(FieldRoutines, RewriteTheControls) {
    QLineEdit amount, whole;
    amount.setText("12,5");
    // The normalisers rewrite the control's text in place, with the same rules as the string
    // versions.
    NormalizzaImporto(&amount);
    EXPECT_EQ(amount.text(), "12,50");
    whole.setText("");
    NormalizzaIntero(&whole, "1");
    EXPECT_EQ(whole.text(), "1");

    QComboBox day;
    day.setEditable(true);
    day.addItems(ListaGiorni());
    // VoceValida clears edit text that does not exactly match a list entry. "1" is cleared while
    // "01" stays, so the day list uses two-digit, zero-padded entries.
    day.setEditText("1");
    VoceValida(&day, ListaGiorni());
    EXPECT_EQ(day.currentText(), "");
    day.setEditText("01");
    VoceValida(&day, ListaGiorni());
    EXPECT_EQ(day.currentText(), "01");
    // The month, hour and minute lists have 12, 24 and 60 entries, with hours ending at "23".
    EXPECT_EQ(ListaMesi().size(), 12);
    EXPECT_EQ(ListaOre().last(), "23");
    EXPECT_EQ(ListaMinuti().size(), 60);
}
