/*
 * Checks the month helpers that turn Italian month names and numbers into each other, split a date
 * text into its month and year, and compose a day, month name and year into one date text. It also
 * checks the two date checks that the windows run, in their order, and what each check shows and
 * writes.
 */
#include "common/mesi.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

TEST(Mesi, NameAndNumberBothWays) {
    // Names match whatever their case and outer blanks, but abbreviations, trailing punctuation
    // and month numbers given as digits give no month.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"Gennaio", 1}, {"marzo", 3}, {"  DICEMBRE ", 12}, {"Settembre", 9}, {"Marzo.", std::nullopt},
        {"Mar", std::nullopt}, {"", std::nullopt}, {"13", std::nullopt}, {"03", std::nullopt},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(NumeroMese(QString::fromUtf8(text)), number) << text;
    EXPECT_EQ(NomeMese(1), "Gennaio");
    EXPECT_EQ(NomeMese(12), "Dicembre");
    EXPECT_EQ(NomeMese(0), "");
    EXPECT_EQ(NomeMese(13), "");
    // Every name NomeMese gives for 1 to 12 is read back by NumeroMese as the same number.
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(NumeroMese(NomeMese(m)), m);
}

// The month and year a document's date counts in: the date rule first, the fixed places after.
TEST(Mesi, MonthAndYearOfADateText) {
    // The clock is fixed so that a date text without a year, such as "15/03", takes 2026 from
    // today.
    ui::fixClock(QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
    // A two-digit year such as "23" counts as 2023, a month past 12 gives month 0 with the year
    // still read, and a day past the month's end, as in "31/02", is not refused here.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"15/03/2024", 3, "2024"},  {"  15/03/2024 ", 3, "2024"}, {"1/3/2024", 3, "2024"},
        {"01/03/23", 3, "2023"},    {"31/12/2023", 12, "2023"},   {"15/13/2024", 0, "2024"},
        {"31/02/2024", 2, "2024"},  {"", 0, ""},                  {"marzo 2024", 0, "2024"},
        {"15/03", 3, "2026"},       {"15-03-2024", 3, "2024"},
    };
    for (const auto& [text, mese, anno] : cases) {
        const MeseAnno p = MeseAnnoDi(QString::fromUtf8(text));
        EXPECT_EQ(p.mese, mese) << text;
        EXPECT_EQ(p.anno, QString::fromUtf8(anno)) << text;
        // The same of the field's bytes as a record holds them.
        const MeseAnno c = MeseAnnoDiCampo(QByteArrayView(text));
        EXPECT_EQ(c.mese, mese) << text;
        EXPECT_EQ(c.anno, QString::fromUtf8(anno)) << text;
    }
    // The clock is set free again so that later tests see the real time.
    ui::unfixClock();
}

// The month name becomes two digits, while day and year are only trimmed, so "5" stays "5". No
// check is made that the date exists ("31/04" is composed), and an unknown month gives an empty
// text.
TEST(Mesi, DateComposedFromDayMonthNameAndYear) {
    EXPECT_EQ(DataComposta("05", "Marzo", "2024"), "05/03/2024");
    EXPECT_EQ(DataComposta(" 31 ", "aprile", " 2024"), "31/04/2024");
    EXPECT_EQ(DataComposta("5", "Ottobre", "2023"), "5/10/2023");
    EXPECT_EQ(DataComposta("05", "Marzolino", "2024"), "");
}

class DateChecks : public ProgramTest {
protected:
    QWidget window;
    QLineEdit* giorno = new QLineEdit(&window);
    QComboBox* mese = new QComboBox(&window);
    QLabel* anno = new QLabel(QStringLiteral("2024"), &window);
    QLabel* data = new QLabel(QStringLiteral("prima"), &window);

    // The month box is editable so that a misspelt name can be typed into it.
    void SetUp() override {
        ProgramTest::SetUp();
        mese->setEditable(true);
    }
    // The two checks in the order the windows run them, with one window's words.
    bool run() {
        return passChecks({ControlloMese(mese, QStringLiteral("mese")),
                           ControlloDataComposta({giorno, mese, anno, data},
                                                 DataInesistente(QStringLiteral("Seconda riga.")))});
    }
};

// When the month check fails, it alone shows a warning with the window's word for the field, and
// the date label keeps its old text.
TEST_F(DateChecks, AMisspeltMonthStopsBeforeTheDateIsComposed) {
    giorno->setText("05");
    mese->setEditText("Marzolino");
    EXPECT_FALSE(run());
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Warning);
    EXPECT_EQ(ui::shownBoxes()[0].text, "mese");
    EXPECT_EQ(data->text(), "prima");
}

TEST_F(DateChecks, ADateThatDoesNotExistIsNamedInAPlainMessage) {
    struct Case {
        const char* day;
        const char* month;
        const char* year;
        bool passes;
    };
    // 2024 is a leap year, so 29 February passes there and fails in 2023.
    const Case cases[] = {{"31", "Aprile", "2024", false}, {"29", "Febbraio", "2024", true},
                          {"29", "Febbraio", "2023", false}, {"05", "marzo", "2024", true},
                          {"31", "Dicembre", "2025", true}};
    for (const Case& c : cases) {
        ui::installScript(script);
        giorno->setText(c.day);
        mese->setEditText(c.month);
        anno->setText(c.year);
        const QString expected = DataComposta(c.day, c.month, c.year);
        EXPECT_EQ(run(), c.passes) << expected.toStdString();
        // The composed date is written to the label whether the check passes or not.
        EXPECT_EQ(data->text(), expected);
        if (c.passes) {
            EXPECT_TRUE(ui::shownBoxes().empty());
        } else {
            ASSERT_EQ(ui::shownBoxes().size(), 1u);
            EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Plain);
            EXPECT_EQ(ui::shownBoxes()[0].text,
                      "Attenzione: la data " + expected + " non esiste.\n\r\n\rSeconda riga.");
        }
    }
}
