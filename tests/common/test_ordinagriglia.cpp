#include "common/ordinagriglia.h"
#include "platform/controls.h"
#include "testsupport.h"

// Rows move whole, "N." included, by one column compared without regard to case.
TEST(OrdinaGrigliaTest, RowsMoveWholeByTheTextOfOneColumn) {
    StringGrid g;
    g.setHeaders({"N.", "Nome", "Città"});
    g.grid()->setRows({{"1", "zeta", "Roma"}, {"2", "Delta", "Forlì"}, {"3", "alfa", "Cesena"}, {"4", "Beta", ""}});
    OrdinaGriglia(g, 1);
    const std::vector<QStringList> expected = {
        {"3", "alfa", "Cesena"}, {"4", "Beta", ""}, {"2", "Delta", "Forlì"}, {"1", "zeta", "Roma"}};
    ASSERT_EQ(g.rowCount(), 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(g.cell(c, r), expected[size_t(r)][c]) << r << ' ' << c;
}

TEST(OrdinaGrigliaTest, DigitKeysComeInDigitOrderAndAnEmptyGridStaysEmpty) {
    StringGrid g;
    g.setHeaders({"N.", "Codice univoco"});
    // Equal codes keep the order they had.
    g.grid()->setRows({{"1", "03201000"}, {"2", "03050930"}, {"3", "12010000"}, {"4", "03050800"},
                       {"5", "03050930"}, {"6", "03050800"}});
    OrdinaGriglia(g, 1);
    QStringList order;
    for (int r = 0; r < g.rowCount(); ++r) order << g.cell(0, r);
    EXPECT_EQ(order, QStringList({"4", "6", "2", "5", "1", "3"}));
    StringGrid empty;
    empty.setHeaders({"N.", "Codice univoco"});
    OrdinaGriglia(empty, 1);
    EXPECT_EQ(empty.rowCount(), 0);
}

// Digit codes of unequal length or a code with letters among them: the whole column is sorted by
// the collation, where "a" comes before "B" although its byte is greater.
TEST(OrdinaGrigliaTest, ACodeThatIsNotOfDigitsSortsTheColumnByTheCollation) {
    struct Case {
        std::vector<QStringList> rows;
        QStringList order;
    } cases[] = {
        {{{"1", "0320"}, {"2", "B050"}, {"3", "a100"}}, {"1", "3", "2"}},
        {{{"1", "B050"}, {"2", "0320"}, {"3", "0310"}, {"4", "a100"}}, {"3", "2", "4", "1"}},
        {{{"1", "0320"}, {"2", "100"}, {"3", "0310"}, {"4", "99"}}, {"3", "1", "2", "4"}},
    };
    for (const Case& c : cases) {
        StringGrid g;
        g.setHeaders({"N.", "Codice univoco"});
        g.grid()->setRows(c.rows);
        OrdinaGriglia(g, 1);
        QStringList order;
        for (int r = 0; r < g.rowCount(); ++r) order << g.cell(0, r);
        EXPECT_EQ(order, c.order) << c.rows[0][1].toStdString();
    }
}

// Codes of more than nine digits come in digit order too, equal ones in the order they had.
TEST(OrdinaGrigliaTest, LongDigitCodesComeInDigitOrder) {
    StringGrid g;
    g.setHeaders({"N.", "Codice"});
    g.grid()->setRows({{"1", "202403201000"}, {"2", "202403050930"}, {"3", "202312010000"}, {"4", "202403050930"},
                       {"5", "092403050930"}});
    OrdinaGriglia(g, 1);
    QStringList order;
    for (int r = 0; r < g.rowCount(); ++r) order << g.cell(0, r);
    EXPECT_EQ(order, QStringList({"5", "3", "2", "4", "1"}));
}
