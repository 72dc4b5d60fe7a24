/*
 * Tests a chart window built on ChartWindowOf: it reads one file of fixed-size packed records per
 * year, adds up each record's amount (or counts the records) by month, and shows the result as
 * twelve month labels and twelve chart points. record() packs a date and an amount into the record
 * layout, and texts() supplies the window's captions. TfrmStatProva gives the window two
 * accessors, one for the raw date bytes and one for the value. Its subclasses replace or expose
 * the month rule. The fixture's open() drives the window as an operator would, and months() and
 * pointValues() read back what it drew.
 */
#include "common/chartwindow.h"
#include "core/records.h"
#include "core/win1252.h"
#include "testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
#pragma pack(push, 1)
// A packed record whose bytes are written to the test files as they are; the static_assert below
// keeps its size at 34 bytes, the record size the window must step through.
struct TProvaRec {
    ShortStr<20> Data;
    ZStr<13> Importo;
};
#pragma pack(pop)
static_assert(sizeof(TProvaRec) == 34);

// Sets both fields through their setters and returns the struct's raw bytes, so several records
// can be joined with + into one file image.
QByteArray record(const QString& date, const QString& amount) {
    TProvaRec r;
    r.Data.setText(date);
    r.Importo.setText(amount);
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
}

// The window joins titoloAnno, the year and a full stop for the title of an opened year ("Grafico
// dell'anno 2024."), and shows titolo while no year is open; the file it reads is the year
// followed by extension, such as "2024.prv".
ChartWindowTexts texts() {
    ChartWindowTexts t;
    t.caption = QStringLiteral(" Prova grafico");
    t.extension = QStringLiteral(".prv");
    t.titolo = QStringLiteral("Grafico dell'anno solare.");
    t.titoloAnno = QStringLiteral("Grafico dell'anno ");
    t.chartTitle = QStringLiteral("Statistiche prova");
    t.chartFoot = QStringLiteral("Piede prova");
    t.legendTitle = QStringLiteral("Prove:");
    t.info = QStringLiteral("Grafico di prova.");
    return t;
}

// Sums the amounts, or counts the records when built with `counted`.
class TfrmStatProva : public ChartWindowOf<TProvaRec> {
public:
    // The date accessor hands over the raw bytes of Data, which monthOf then reads. In counted
    // mode a default-built ValueOf is passed, and CountsTheRecordsOfEachMonth shows that each
    // dated record then counts as one, whatever its amount text.
    explicit TfrmStatProva(bool counted = false)
        : ChartWindowOf(nullptr, QStringLiteral("frmStatProva"), texts(),
                        [](const TProvaRec& r) { return r.Data.bytes(); },
                        counted ? ValueOf() : [](const TProvaRec& r) { return LeggiNumero(r.Importo.text()); }) {}
    // Counts help requests, so that a test can check that both cmdGuida and imgGuida reach this
    // override.
    void imgGuidaClick() override { ++helpShown; }
    int helpShown = 0;
};

// Its own date rule: "yyyymmdd".
class TfrmStatCompatta : public TfrmStatProva {
protected:
    // Reads "yyyymmdd": the first four bytes must equal the year, and then bytes 4 and 5 give the
    // month. Example: "20240215" with year "2024" gives "02", which is 2; "15/02/2024" starts with
    // "15/0", so it gives 0 and the record is left out.
    int monthOf(QByteArrayView date, const QString& year) const override {
        const QByteArray d = date.toByteArray();
        return QLatin1StringView(d.left(4)) == year ? d.mid(4, 2).toInt() : 0;
    }
};

// The default date rule, reachable from a test.
class TfrmStatRegola : public TfrmStatProva {
public:
    using TfrmStatProva::monthOf;
};

// Its helpers drive the window through its own widgets rather than its internals.
class ChartWindows : public ProgramTest {
protected:
    // Show comes first because showing the window puts the current year back into txtAnno, as the
    // reopening test shows; a year typed before Show would be lost.
    void open(TfrmStatProva& w, const QString& year = QStringLiteral("2024")) {
        w.Show();
        w.txtAnno->setText(year);
        w.btnApri->click();
    }
    // One label per month, in order from January; this gives the texts shown under the chart.
    static QStringList months(const TfrmStatProva& w) {
        QStringList l;
        for (QLabel* m : w.mem) l << m->text();
        return l;
    }
    static QList<double> pointValues(const TfrmStatProva& w) {
        QList<double> l;
        for (const chart::Point& p : w.ChartStats->points()) l << p.value;
        return l;
    }
};

// Starts from twelve "0" strings and sets the listed months, numbered from 1; for example {{3,
// "21"}} puts "21" at index 2.
QStringList monthList(std::initializer_list<std::pair<int, const char*>> set) {
    QStringList l(12, QStringLiteral("0"));
    for (auto [m, v] : set) l[m - 1] = QString::fromUtf8(v);
    return l;
}
}  // namespace

// Only records whose date has the default shape and year 2024 count, and the amount may carry a
// decimal comma. March: 10,40 + 10,40 = 20,80, shown as 21; April 10,50 goes up to 11; May 10,49
// goes down to 10; July 5,25 gives 5; December 1234567,5 gives 1234568. The records from 2023,
// with "1/6/2024", with no date, with month 13 and with the amount "importo" add nothing.
TEST_F(ChartWindows, SumsEachMonthOfTheYearAndRoundsTheTotal) {
    writeBytes(QStringLiteral("2024.prv"),
               record(QStringLiteral("01/03/2024"), QStringLiteral("10,40")) +
                   record(QStringLiteral(" 20/03/2024 "), QStringLiteral("10,40")) +   // trimmed
                   record(QStringLiteral("02/04/2024"), QStringLiteral("10,50")) +
                   record(QStringLiteral("03/05/2024"), QStringLiteral("10,49")) +
                   record(QStringLiteral("04/06/2023"), QStringLiteral("99,00")) +   // another year
                   record(QStringLiteral("1/6/2024"), QStringLiteral("99,00")) +     // not a date text
                   record(QString(), QStringLiteral("99,00")) +
                   record(QStringLiteral("05/13/2024"), QStringLiteral("99,00")) +
                   record(QStringLiteral("06/07/2024"), QStringLiteral("importo")) +   // skipped
                   record(QStringLiteral("07/07/2024"), QStringLiteral("5,25")) +
                   record(QStringLiteral("31/12/2024"), QStringLiteral("1234567,5")));
    TfrmStatProva w;
    open(w);
    const QStringList expected = monthList({{3, "21"}, {4, "11"}, {5, "10"}, {7, "5"}, {12, "1234568"}});
    EXPECT_EQ(months(w), expected);
    QList<double> values;
    // The points carry the same rounded values as the labels, so 21 and not 20.8.
    for (const QString& m : expected) values << m.toDouble();
    EXPECT_EQ(pointValues(w), values);
    QStringList labels;
    for (const chart::Point& p : w.ChartStats->points()) labels << p.label;
    EXPECT_EQ(labels.front(), QStringLiteral("Gennaio"));
    EXPECT_EQ(labels.back(), QStringLiteral("Dicembre"));
    // The third point, March, carries this colour.
    EXPECT_EQ(w.ChartStats->points()[2].colour, 0xFFFFE4C4);
    // A good file opens with no message box at all.
    EXPECT_TRUE(ui::shownBoxes().empty());
    // lblFile shows the full path in the test folder, not only the file name.
    EXPECT_EQ(w.lblFile->text(), path(QStringLiteral("2024.prv")));
    EXPECT_EQ(w.lblTitolo->text(), QStringLiteral("Grafico dell'anno 2024."));
    // After a successful opening the chart panel replaces the start panel.
    EXPECT_TRUE(w.panContainer->isVisible());
    EXPECT_FALSE(w.panAvvio->isVisible());
}

// In counted mode the amount does not matter: the empty and "x" amounts in March make 3. The 2023
// record is left out of December, which counts 1.
TEST_F(ChartWindows, CountsTheRecordsOfEachMonth) {
    writeBytes(QStringLiteral("2024.prv"),
               record(QStringLiteral("05/03/2024"), QString()) + record(QStringLiteral("05/03/2024"), QString()) +
                   record(QStringLiteral("05/03/2024"), QStringLiteral("x")) +
                   record(QStringLiteral("31/12/2024"), QString()) + record(QStringLiteral("31/12/2023"), QString()));
    TfrmStatProva w(true);
    open(w);
    EXPECT_EQ(months(w), monthList({{3, "3"}, {12, "1"}}));
}

// Under the compact rule the record dated "15/02/2024" gives month 0, so February holds only the 4
// from "20240215".
TEST_F(ChartWindows, AWindowMayReadItsDatesByItsOwnRule) {
    writeBytes(QStringLiteral("2024.prv"), record(QStringLiteral("20240215"), QStringLiteral("4,00")) +
                                               record(QStringLiteral("15/02/2024"), QStringLiteral("8,00")));
    TfrmStatCompatta w;
    open(w);
    EXPECT_EQ(months(w), monthList({{2, "4"}}));
}

// A year with no file is not an error: the window creates an empty file, draws twelve zero points
// and shows the chart panel.
TEST_F(ChartWindows, AYearWithoutFileIsCreatedEmptyAndDrawsTwelveZeros) {
    TfrmStatProva w;
    open(w, QStringLiteral("2031"));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("2031.prv"))));
    EXPECT_EQ(bytes(QStringLiteral("2031.prv")).size(), 0);
    EXPECT_EQ(pointValues(w), QList<double>(12, 0));
    EXPECT_TRUE(w.panContainer->isVisible());
}

// Each bad year is rejected before any file is touched: one is too short, one is empty, one has a
// leading blank, one has letters, and one uses full-width digits, which are not ASCII digits.
TEST_F(ChartWindows, OnlyAFourDigitYearOpensAFile) {
    for (const char* year : {"24", "", " 202", "ab12", "２０２４"}) {
        TfrmStatProva w;
        w.Show();
        w.txtAnno->setText(QString::fromUtf8(year));
        // Installed in each round, so that boxTexts holds only that round's single warning.
        ui::installScript(script);
        w.btnApri->click();
        EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.")})
            << year;
        EXPECT_EQ(ui::shownBoxes().front().kind, ui::Box::Warning);
        EXPECT_TRUE(w.lblFile->text().isEmpty());
        EXPECT_EQ(w.lblTitolo->text(), QStringLiteral("Grafico dell'anno solare."));
        EXPECT_TRUE(w.panAvvio->isVisible());
    }
    // None of the rejected years left a file behind.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

// A folder named like the year file cannot be read as records. The window reports one Error box,
// keeps the start panel and leaves the chart with no points, even though the first opening of 2024
// had drawn twelve of them.
TEST_F(ChartWindows, AnUnreadableFileIsAnArchiveErrorAndTheStartPanelStays) {
    TfrmStatProva w;
    open(w);
    w.Close();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("2025.prv")));   // a folder cannot be read as records
    ui::installScript(script);
    open(w, QStringLiteral("2025"));
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes().front().kind, ui::Box::Error);
    EXPECT_TRUE(ui::shownBoxes().front().text.startsWith(QStringLiteral("Attenzione: il sistema non permette")));
    EXPECT_TRUE(w.panAvvio->isVisible());
    EXPECT_FALSE(w.panContainer->isVisible());
    EXPECT_TRUE(w.ChartStats->points().empty());
}

// Closing and showing again goes back to the start panel, the clock's year and an empty chart, but
// the chart keeps the kind chosen last. btnApri then draws 2024 as a pie, and btnBarre switches
// the kind without touching the points.
TEST_F(ChartWindows, EveryShowStartsAgainFromTheCurrentYearAndKeepsTheChartKind) {
    // The clock says 2024; last time the operator looked at 2023.
    writeBytes(QStringLiteral("2023.prv"), record(QStringLiteral("05/03/2023"), QStringLiteral("7")));
    writeBytes(QStringLiteral("2024.prv"), record(QStringLiteral("05/03/2024"), QStringLiteral("3")));
    TfrmStatProva w;
    open(w, QStringLiteral("2023"));
    ASSERT_EQ(w.ChartStats->points()[2].value, 7);
    w.btnTorta->click();
    w.Close();
    w.Show();
    EXPECT_EQ(w.txtAnno->text(), QStringLiteral("2024"));
    EXPECT_TRUE(w.panAvvio->isVisible());
    EXPECT_FALSE(w.panContainer->isVisible());
    EXPECT_TRUE(w.ChartStats->points().empty());
    EXPECT_EQ(w.ChartStats->kind(), chart::Kind::Pie);
    w.btnApri->click();
    EXPECT_EQ(w.ChartStats->kind(), chart::Kind::Pie);
    EXPECT_EQ(w.ChartStats->points()[2].value, 3);
    w.btnBarre->click();
    EXPECT_EQ(w.ChartStats->kind(), chart::Kind::Bars);
    EXPECT_EQ(w.ChartStats->points()[2].value, 3);
}

// Keys other than digits are dropped, so "2a0b2-4" becomes "2024". Return only hands the focus to
// btnApri without opening the year, and each of the two help controls reaches imgGuidaClick once.
TEST_F(ChartWindows, TheYearBoxTakesDigitsAndEnterMovesToApri) {
    TfrmStatProva w;
    activate(&w);
    w.txtAnno->clear();
    QTest::keyClicks(w.txtAnno, QStringLiteral("2a0b2-4"));
    EXPECT_EQ(w.txtAnno->text(), QStringLiteral("2024"));
    QTest::keyClick(w.txtAnno, Qt::Key_Return);
    EXPECT_TRUE(w.btnApri->hasFocus());
    EXPECT_FALSE(w.panContainer->isVisible());   // Enter only moves the focus
    w.cmdGuida->click();
    w.imgGuida->click();
    EXPECT_EQ(w.helpShown, 2);
}

// The default rule: the month in characters 4 and 5 of the trimmed date, the year in 7 to 10, each
// trimmed; the month is one of "01" to "12", in ASCII digits.
TEST_F(ChartWindows, TheDefaultRuleReadsTheMonthAndYearByTheirPlaces) {
    // Traced by place: "  05/11/2024 " trimmed becomes "05/11/2024", which gives 11. "xx-10-2024"
    // gives 10 because the separators are not checked. "05/11/2024x" and "05/03/2024 1" still read
    // 2024 in places 7 to 10. "5/03/2024" shifts every place and gives 0, and "05/03/24" has no
    // four-digit year. The Arabic-Indic digits give 0.
    const std::vector<std::pair<const char*, int>> cases = {
        {"05/03/2024", 3},    {"31/12/2024", 12},   {"  05/11/2024 ", 11}, {"05/11/2024x", 11},
        {"xx-10-2024", 10},   {"05/03/2024 1", 3},  {"05/00/2024", 0},     {"05/13/2024", 0},
        {"05/1a/2024", 0},    {"05/ 3/2024", 0},    {"05/3 /2024", 0},     {"5/03/2024", 0},
        {"05/03/2023", 0},    {"05/03/24", 0},      {"05/03/ 2024", 0},    {"05/03", 0},
        {"", 0},              {"05/\u0660\u0663/2024", 0},
    };
    // This subclass only makes the protected monthOf callable from the test.
    TfrmStatRegola w;
    // The dates go in as Windows-1252 bytes, the form the record's date field hands to monthOf.
    for (const auto& [date, month] : cases)
        EXPECT_EQ(w.monthOf(toWin1252(QString::fromUtf8(date)), QStringLiteral("2024")), month) << date;
}
