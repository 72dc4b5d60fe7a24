/*
 * Tests the chart-printing routine: first how the typed copy count is read, then runs that script
 * the confirmation box, the copy prompt and the print dialog, and read back the PDF that was
 * produced. `run` installs the script and only then calls StampaGrafico, so every answer must be
 * set on the fixture before that call. `preset` records what the dialog offered, and stays empty
 * when no dialog appeared. `printed` and `pages` turn the single printout into a page count.
 */
#include "common/stampagrafico.h"
#include "platform/chart.h"
#include "printouts.h"
#include "testsupport.h"

#include <QPrintDialog>
#include <QRegularExpression>
#include <QSpinBox>

// Going by the cases, only a text made of digits alone gives its value: a blank, a sign or any
// other character gives one copy, and a value past the int range gives no count at all. For
// example, "007" gives 7, "2 " gives 1 and "2147483648" gives nullopt.
TEST(CopieDaStampare, BlankOrAnythingButDigitsIsOneCopy) {
    const std::vector<std::pair<QString, std::optional<int>>> cases = {
        {QStringLiteral(" 2"), 1},          {QStringLiteral("3"), 3},   {QString(), 1},
        {QStringLiteral("   "), 1},         {QStringLiteral("x"), 1},   {QStringLiteral("2 "), 1},
        {QStringLiteral("-2"), 1},          {QStringLiteral("0"), 0},   {QStringLiteral("007"), 7},
        {QStringLiteral("2147483647"), 2147483647},
        {QStringLiteral("2147483648"), std::nullopt},
        {QStringLiteral("12345678901"), std::nullopt},
    };
    for (const auto& [answer, copies] : cases) EXPECT_EQ(CopieDaStampare(answer), copies) << answer.toStdString();
}

namespace {
class StampaGraficoTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        chart.setTitle(QStringLiteral("Statistiche"));
        chart.setPoints({{5, QStringLiteral("Gennaio"), 0xFFFF0000}, {9, QStringLiteral("Febbraio"), 0xFF0000FF}});
    }
    // Answers the copy count, notes the count preset in the print dialog and leaves `inDialog` there.
    void run(std::optional<QString> answer, bool accept = true, std::optional<int> inDialog = {}) {
        // `answer` is captured by value, so the stored lambda still holds it after `run` returns.
        // Every prompt asked is appended to `prompts` in order.
        script.input = [&, answer](const QString& prompt) {
            prompts << prompt;
            return answer;
        };
        // Reads the copies spin box before any change, so `preset` is the count the routine put in
        // the dialog. Only after that is `inDialog` written. When `accept` is false the dialog is
        // left without acceptance.
        script.onModal = [&, accept, inDialog](QDialog& d) {
            auto* dialog = qobject_cast<QPrintDialog*>(&d);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->objectName(), QStringLiteral("PrintDialog"));
            auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
            ASSERT_NE(copies, nullptr);
            preset = copies->value();
            if (inDialog) copies->setValue(*inDialog);
            if (accept) d.accept();
        };
        ui::installScript(script);
        StampaGrafico(nullptr, chart);
    }
    QByteArray printed() const {
        // Gives empty bytes unless exactly one printout exists, so a page count of 0 covers both
        // no printout and several printouts.
        if (ui::printouts().size() != 1) return {};
        QFile f(ui::printouts().front());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The newline after "Page" keeps "/Type /Pages" from being counted, so only page objects add
    // up.
    static int pages(const QByteArray& pdf) { return int(pdf.count("/Type /Page\n")); }

    chart::Chart chart;
    QStringList prompts;
    std::optional<int> preset;
};
}  // namespace

TEST_F(StampaGraficoTest, PrintsOneLandscapePagePerCopy) {
    run(QStringLiteral("3"));
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Si vuole stampare il presente grafico statistico?")});
    EXPECT_EQ(prompts, QStringList{QStringLiteral("Copie:")});
    // The typed count of 3 is what the print dialog offers.
    EXPECT_EQ(preset, 3);
    const QByteArray pdf = printed();
    EXPECT_EQ(pages(pdf), 3);
    // Every page on its side.
    const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    int boxes = 0;
    for (const QRegularExpressionMatch& m : mediaBox.globalMatch(QString::fromLatin1(pdf))) {
        ++boxes;
        // A landscape page is wider than it is tall, so the first MediaBox number must be larger
        // than the second.
        EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    EXPECT_EQ(boxes, 3);
}

TEST_F(StampaGraficoTest, TheCountLeftInThePrintDialogIsPrinted) {
    // " 2" reads as one copy, so the dialog offers 1. Changing it to 2 in the dialog gives 2
    // pages: the dialog's count is the one printed.
    run(QStringLiteral(" 2"), true, 2);
    EXPECT_EQ(preset, 1);
    EXPECT_EQ(pages(printed()), 2);
}

TEST_F(StampaGraficoTest, NoCancelOrATooLargeCountPrintsNothing) {
    // Answering No to the confirmation box ends the routine before any prompt or dialog.
    script.answer = [](const ui::Shown&) { return false; };
    run(QStringLiteral("1"));
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_FALSE(preset);

    script.answer = {};
    // Cancelling the prompt stops before the print dialog.
    run(std::nullopt);
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_FALSE(preset);

    run(QStringLiteral("12345678901"));
    EXPECT_EQ(boxTexts().last(), QStringLiteral("Attenzione: il numero di copie da stampare indicato non è valido."));
    EXPECT_EQ(ui::shownBoxes().back().kind, ui::Box::Warning);
    EXPECT_FALSE(preset);

    // The dialog was shown with 1 but never accepted, so no file is printed.
    run(QStringLiteral("1"), false);
    EXPECT_EQ(preset, 1);
    EXPECT_TRUE(ui::printouts().isEmpty());
}

TEST_F(StampaGraficoTest, ACountOfNoneShowsNoPrintDialogAndPrintsNothing) {
    run(QStringLiteral("0"));
    EXPECT_FALSE(preset);
    EXPECT_TRUE(ui::printouts().isEmpty());
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Si vuole stampare il presente grafico statistico?")});
}

TEST_F(StampaGraficoTest, APrintThatCannotBeMadeAfterTheDialogSaysSo) {
    // The failure comes after the dialog was accepted, so the error is the second box, following
    // the confirmation.
    failNextPrintouts();
    run(QStringLiteral("2"));
    EXPECT_EQ(preset, 2);
    ASSERT_EQ(ui::shownBoxes().size(), 2u);
    EXPECT_EQ(ui::shownBoxes()[1].kind, ui::Box::Error);
    EXPECT_TRUE(ui::shownBoxes()[1].text.startsWith(QStringLiteral("Attenzione: non è stato possibile stampare.")));
}
