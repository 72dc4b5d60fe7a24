/*
 * Checks the two monthly statistics windows, subscription takings and entry counts, against yearly
 * archive files written byte by byte from record structs. Each test writes the file, opens the
 * chart through its year menu with openFromMenu, then reads the twelve month labels and compares
 * them with a list built by monthList. The fixture collects the title of every help dialog shown
 * modally, so a test can check which help each window opened. SetUp calls startWindows, so each
 * test starts from the program's own window set.
 */
#include "shell/frmavvio.h"
#include "shell/frmguida.h"
#include "subscriptions/abbonamentorec.h"
#include "subscriptions/frmmenuabbonamenti.h"
#include "subscriptions/frmmenuingressi.h"
#include "subscriptions/frmstatabbonamenti.h"
#include "subscriptions/frmstatingressi.h"
#include "subscriptions/ingressorec.h"
#include "testsupport.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
// The record's in-memory bytes are the file format, so a test archive is just these copies
// concatenated in order.
template <class Rec>
QByteArray bytesOf(const Rec& r) {
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
}

// Only the emission date, start date and amount are set; every other field of the record stays
// value-initialized.
QByteArray abbonamento(const QString& data, const QString& dataRit, const QString& importo) {
    TAbbonamentoRec r{};
    r.Data.setText(data);
    r.DataRit.setText(dataRit);
    r.Importo.setText(importo);
    return bytesOf(r);
}

QByteArray ingresso(const QString& dataRit) {
    TIngressoRec r{};
    r.DataRit.setText(dataRit);
    // Every entry gets year 2024, so which month counts it depends on the DataRit text alone.
    r.AnnoRit.setText(QStringLiteral("2024"));
    return bytesOf(r);
}

QStringList months(const ChartWindow* w) {
    QStringList l;
    // One text per month label, in the order of mem.
    for (QLabel* m : w->mem) l << m->text();
    return l;
}

QStringList monthList(std::initializer_list<std::pair<int, const char*>> set) {
    // Twelve "0" texts, then each pair overrides month m, counted from 1; monthList({}) is a whole
    // year of zeros.
    QStringList l(12, QStringLiteral("0"));
    for (auto [m, v] : set) l[m - 1] = QString::fromUtf8(v);
    return l;
}

class StatisticheTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // Runs for every modal dialog, but only help dialogs add their title.
        script.onModal = [this](QDialog& d) {
            if (auto* guida = qobject_cast<TfrmGuida*>(&d)) helpTitles << guida->lblTitolo->text();
        };
        startWindows();
    }
    // Through the year menu's second button, as the operator opens it.
    void openFromMenu(YearMenu* menu, ChartWindow* chart, const QString& year = QStringLiteral("2024")) {
        menu->Show();
        menu->btnApriRiepStats->click();
        // A failing ASSERT returns from this helper only, so the calling test goes on with its own
        // checks.
        ASSERT_TRUE(chart->isVisible());
        EXPECT_FALSE(menu->isVisible());
        // The year is typed before Apri, which opens the file named after it, such as 2024.abb or
        // 2031.ing.
        chart->txtAnno->setText(year);
        chart->btnApri->click();
    }
    QStringList helpTitles;
};
}  // namespace

TEST_F(StatisticheTest, SubscriptionTakingsBySumOfTheAmountInTheMonthOfTheEmissionDate) {
    // Worked sums: March is 10,40 + 10,40 = 20,80, shown as 21; April 10,50 shows 11 and May 10,49
    // shows 10, so halves round up. The record emitted 20/12/2023 counts in no month although it
    // starts 01/01/2024, and "1/3/2024", without two-digit day and month, counts nowhere.
    writeBytes(QStringLiteral("2024.abb"),
               abbonamento(QStringLiteral("01/03/2024"), QStringLiteral("01/04/2024"), QStringLiteral("10,40")) +
                   abbonamento(QStringLiteral("15/03/2024"), QStringLiteral("15/03/2024"), QStringLiteral("10,40")) +
                   abbonamento(QStringLiteral("02/04/2024"), QString(), QStringLiteral("10,50")) +
                   abbonamento(QStringLiteral("03/05/2024"), QString(), QStringLiteral("10,49")) +
                   abbonamento(QStringLiteral("20/12/2023"), QStringLiteral("01/01/2024"), QStringLiteral("50,00")) +
                   abbonamento(QStringLiteral("1/3/2024"), QString(), QStringLiteral("50,00")));
    openFromMenu(frmMenuAbbonamenti, frmStatAbbonamenti);
    EXPECT_EQ(months(frmStatAbbonamenti), monthList({{3, "21"}, {4, "11"}, {5, "10"}}));
    // lblFile shows the full path of the archive that was read.
    EXPECT_EQ(frmStatAbbonamenti->lblFile->text(), path(QStringLiteral("2024.abb")));
    EXPECT_EQ(frmStatAbbonamenti->lblTitolo->text(),
              QStringLiteral("Rappresentazione grafica degli incassi per gli abbonamenti dell'anno 2024."));
    EXPECT_EQ(frmStatAbbonamenti->windowTitle(),
              QStringLiteral(" Gestione Quorvale Pro 3.0 - Statistiche incassi abbonamenti"));
    EXPECT_EQ(frmStatAbbonamenti->ChartStats->content().legendTitle, QStringLiteral("Incassi:"));
    EXPECT_EQ(frmStatAbbonamenti->ChartStats->content().foot,
              QStringLiteral("Tutti gli importi sono arrotondati all'euro"));
    EXPECT_TRUE(frmStatAbbonamenti->panContainer->isVisible());
}

TEST_F(StatisticheTest, EntriesCountedInTheMonthOfTheEntryDate) {
    // Three entries on 05/03 give 3 in March and 31/12 gives 1 in December; the date written
    // 1/3/2024 is not counted.
    writeBytes(QStringLiteral("2024.ing"), ingresso(QStringLiteral("05/03/2024")) + ingresso(QStringLiteral("05/03/2024")) +
                                               ingresso(QStringLiteral("05/03/2024")) +
                                               ingresso(QStringLiteral("31/12/2024")) + ingresso(QStringLiteral("1/3/2024")));
    openFromMenu(frmMenuIngressi, frmStatIngressi);
    EXPECT_EQ(months(frmStatIngressi), monthList({{3, "3"}, {12, "1"}}));
    EXPECT_EQ(frmStatIngressi->lblTitolo->text(),
              QStringLiteral("Rappresentazione grafica degli ingressi registrati nell'anno 2024."));
    EXPECT_EQ(frmStatIngressi->ChartStats->content().title, QStringLiteral("Statistiche ingressi mensili"));
    EXPECT_EQ(frmStatIngressi->ChartStats->content().legendTitle, QStringLiteral("Visite:"));
}

TEST_F(StatisticheTest, ClosingReturnsToTheMainMenuAndTheChartKindStays) {
    // Both windows are ChartWindow, so the same steps run on each, opened through its own year
    // menu.
    for (ChartWindow* w : {static_cast<ChartWindow*>(frmStatAbbonamenti), static_cast<ChartWindow*>(frmStatIngressi)}) {
        openFromMenu(w == frmStatIngressi ? static_cast<YearMenu*>(frmMenuIngressi) : frmMenuAbbonamenti, w);
        // Pie is chosen before closing; reopening and pressing Apri again must keep that kind.
        w->btnTorta->click();
        w->btnEsci->click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(frmAvvio->isVisible());
        w->Show();
        w->btnApri->click();
        EXPECT_EQ(w->ChartStats->kind(), chart::Kind::Pie);
        // The pie still gets twelve points, one per month.
        EXPECT_EQ(w->ChartStats->points().size(), 12u);
        w->btnBarre->click();
        // Help from the start panel adds this window's title to helpTitles, so the loop yields
        // exactly two titles, subscriptions first.
        w->imgGuida->click();
        w->imgEsci->click();   // from the start panel too
        EXPECT_TRUE(frmAvvio->isVisible());
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_EQ(helpTitles, (QStringList{QStringLiteral("Grafici statistici incassi abbonamenti."),
                                       QStringLiteral("Grafici statistici ingressi mensili.")}));
}

TEST_F(StatisticheTest, AYearWithoutItsFileGetsItCreatedAndTwelveZeros) {
    // Year 2031 has no archive, so opening it creates an empty file and shows twelve zeros without
    // any message box.
    openFromMenu(frmMenuIngressi, frmStatIngressi, QStringLiteral("2031"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("2031.ing"))));
    EXPECT_EQ(bytes(QStringLiteral("2031.ing")), QByteArray());
    EXPECT_EQ(months(frmStatIngressi), monthList({}));
    EXPECT_TRUE(frmStatIngressi->panContainer->isVisible());
    EXPECT_TRUE(ui::shownBoxes().empty());
}
