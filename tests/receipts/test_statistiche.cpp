/*
 * Drives the receipts menu and the yearly statistics window through their widgets in a temporary
 * program folder. The fixture starts the windows with the password window hidden. apriGrafico
 * shows the statistics window, types a year and presses Apri, and valori then reads back the
 * values the chart drew, one per month. The archives are written as raw records built with
 * documento, so the monthly figures can be checked against known bytes.
 */
#include "receipts/frmmenuricevute.h"
#include "receipts/frmricevute.h"
#include "receipts/frmstatistiche.h"
#include "sales/documentotest.h"
#include "shell/frmavvio.h"
#include "shell/frmpassword.h"

#include <QFile>
#include <QPushButton>
#include <QToolButton>

namespace {

class MenuRicevuteTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startWindows();
        frmPassword->Hide();
    }
    // Collects the value of each chart point in the order the chart holds them, so index 0 is
    // compared with the first month.
    std::vector<double> valori() const {
        std::vector<double> v;
        for (const chart::Point& p : frmStatistiche->ChartStats->points()) v.push_back(p.value);
        return v;
    }
    // Used for every opening of the chart. The year typed here decides both the archive read,
    // named after the year with the .ric extension, and the title the window shows.
    void apriGrafico(const QString& anno) {
        frmStatistiche->Show();
        frmStatistiche->txtAnno->setText(anno);
        frmStatistiche->btnApri->click();
    }
};

TEST_F(MenuRicevuteTest, TheMenuOpensTheYearInTheReceiptWindow) {
    frmAvvio->Show();
    frmAvvio->imgRicevute->click();
    ASSERT_TRUE(frmMenuRicevute->isVisible());
    EXPECT_EQ(frmMenuRicevute->windowTitle(), u" Gestione Quorvale Pro 3.0 - Emissione ricevute"_s);
    frmMenuRicevute->txtAnnoFatture->setText(u"2024"_s);
    frmMenuRicevute->btnApriFatture->click();
    EXPECT_FALSE(frmMenuRicevute->isVisible());
    EXPECT_TRUE(frmRicevute->isVisible());
    EXPECT_EQ(frmRicevute->lblFile->text(), path(u"2024.ric"_s));
    EXPECT_EQ(frmRicevute->lblAnno->text(), u"2024"_s);
    EXPECT_EQ(frmRicevute->windowTitle(), u" Gestione Quorvale Pro 3.0 - Archivio ricevute anno 2024"_s);

    frmRicevute->Close();
    EXPECT_TRUE(frmAvvio->isVisible());
    frmAvvio->imgRicevute->click();
    frmMenuRicevute->btnApriRiepStats->click();
    EXPECT_TRUE(frmStatistiche->isVisible());
    // Reaching the statistics window from the menu shows it without a chart; the panel appears
    // only once a year is opened.
    EXPECT_FALSE(frmStatistiche->panContainer->isVisible());
}

TEST_F(MenuRicevuteTest, AMissingYearIsCreatedAndDrawsTwelveZeros) {
    apriGrafico(u"2024"_s);
    EXPECT_TRUE(QFile::exists(path(u"2024.ric"_s)));
    // Opening a year that has no archive creates an empty file instead of failing, and the chart
    // draws zero for every month.
    EXPECT_EQ(bytes(u"2024.ric"_s).size(), 0);
    EXPECT_EQ(valori(), std::vector<double>(12, 0.0));
    EXPECT_TRUE(frmStatistiche->panContainer->isVisible());
    EXPECT_EQ(frmStatistiche->lblTitolo->text(), u"Rappresentazione grafica delle ricevute emesse nell'anno 2024."_s);
    EXPECT_TRUE(boxTexts().isEmpty());
}

// The sum of the rows of each month's receipts, paid or not, rounded to the euro; a receipt counts
// in the month its date gives, and only in the year of the chart.
TEST_F(MenuRicevuteTest, MonthlyTakingsOfTheYear) {
    writeBytes(u"2023.ric"_s,
               documento({data("15/03/2023"), totCorrispettivi("10,25"), totale("999,00"), saldata(true)}) +
                   documento({data("1/3/2023"), totCorrispettivi("0,25"), tassa("2,00")}) +
                   documento({data("01/04/23"), totCorrispettivi("10,49")}) +
                   documento({data("15/03/2022"), totCorrispettivi("100,00")}) +
                   documento({data("20/05/2023"), totCorrispettivi("non letto")}) +
                   documento({data(""), totCorrispettivi("50,00")}) +
                   documento({data("31/12/2023"), totCorrispettivi("1,5")}));
    apriGrafico(u"2023"_s);
    // Traced: March gets 10,25 + 0,25 = 10,5, shown as 11, whether paid or not, and the stamp duty
    // and total are ignored. April's two-digit year still counts, giving 10. The previous-year,
    // unreadable-amount and undated records add nothing, and December's 1,5 becomes 2.
    EXPECT_EQ(valori(), (std::vector<double>{0, 0, 11, 10, 0, 0, 0, 0, 0, 0, 0, 2}));
    // mem is indexed from zero, so mem[2] is the March label.
    EXPECT_EQ(frmStatistiche->mem[2]->text(), u"11"_s);
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(MenuRicevuteTest, ThePieSurvivesCloseAndReopenAndClosingShowsTheMainMenu) {
    apriGrafico(u"2024"_s);
    frmStatistiche->btnTorta->click();
    frmStatistiche->btnEsci->click();
    EXPECT_FALSE(frmStatistiche->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(frmMenuRicevute->isVisible());
    apriGrafico(u"2025"_s);
    // The pie type chosen before Esci is still the chart kind when another year is opened.
    EXPECT_EQ(frmStatistiche->ChartStats->kind(), chart::Kind::Pie);
    EXPECT_EQ(valori().size(), 12u);
}

}  // namespace
