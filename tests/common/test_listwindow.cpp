#include "common/listwindow.h"
#include "core/routines.h"
#include "core/recordscan.h"
#include "core/win1252.h"
#include "testsupport.h"

#include <QLineEdit>
#include <QListView>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>
#include <random>

namespace {
ListWindowSettings settings(bool sorted) {
    ListWindowSettings s;
    s.reportTitle = QStringLiteral("Riepilogo prova");
    s.sorted = sorted;
    return s;
}

// A list window of its own class: lines given by the test, the record number of each line kept.
template <class Self>
class ProvaElenco : public ListWindowOf<Self> {
public:
    explicit ProvaElenco(bool sorted = true)
        : ListWindowOf<Self>(nullptr, QStringLiteral("frmProvaElenco"),
                             settings(sorted)) {
        (new QVBoxLayout(this))->addWidget(this->panContainer);
        this->resize(862, 560);
    }
    void fill(const QStringList& lines) {
        this->beginFill();
        for (int i = 0; i < lines.size(); ++i) this->addLine(lines[i], i);
        this->endFill();
    }
    void find(const QString& text) {
        this->txtTrova->setText(text);
        this->btnTrova->click();
    }
    using Reading = ListWindow::Reading;
    template <class Rec, class Keep, class LineOf>
    bool fillFrom(const QString& path, Keep keep, LineOf lineOf, Reading reading) {
        return this->template fillFromFile<Rec>(path, keep, lineOf, reading);
    }
    void lstRecordsDblClick() override { loaded = this->selectedRecord(); }
    void reset() { this->resetFind(); }
    qint64 loaded = -2;
};
class ElencoA : public ProvaElenco<ElencoA> {
    using ProvaElenco::ProvaElenco;
};
class ElencoB : public ProvaElenco<ElencoB> {
    using ProvaElenco::ProvaElenco;
};

QStringList tenLines(bool rosOnFirst) {
    QStringList l;
    for (int i = 0; i < 10; ++i) l << QStringLiteral("voce %1").arg(i);
    for (int i : {2, 5, 9}) l[i] += QStringLiteral(" Rossi");
    if (rosOnFirst) l[0] += QStringLiteral(" ROSA");
    return l;
}

class ListWindows : public ProgramTest {};
}  // namespace

TEST(IncolonnaTesto, FillsOrCutsTheTrimmedTextToTheWidth) {
    struct Case { const char* text; int n; const char* expected; };
    for (const Case& c : {Case{"abcd", 6, "abcd  "}, Case{"  abcd  ", 3, "abc"}, Case{"", 4, "    "},
                          Case{"\tàè ", 3, "àè "}, Case{"x", 1, "x"}})
        EXPECT_EQ(IncolonnaTesto(QString::fromUtf8(c.text), c.n), QString::fromUtf8(c.expected)) << c.text;
}

// A line written from a record's bytes is the line the text routines build of the decoded texts,
// with characters of two and three bytes in UTF-8 cut and counted as one.
TEST(LineWriter, WritesTheLineTheTextRoutinesBuild) {
    struct Case { QByteArray field; int width; };
    const Case cases[] = {{"abcd", 6},        {"  abcd  ", 3},  {"", 4},           {"\t\xE0\xE8 ", 3},
                          {"x", 1},           {"x", 0},         {"\x80\x80\x80", 2}, {"Citt\xE0 \x80", 5},
                          {"\xE0\xE8\xEC", 2}, {"abc", -1},      {"0123456789abcdefgh", 9}};
    for (const Case& c : cases) {
        const QString text = fromWin1252(c.field);
        const QString written = LineWriter::lineText([&](LineWriter& w) {
            w.text("> ").column(c.field, c.width).text(" | ").trimmed(c.field).text(" \u20AC");
        });
        EXPECT_EQ(written, "> " + IncolonnaTesto(text, c.width) + " | " + Trim(text) + QString::fromUtf8(" \u20AC"))
            << c.field.toStdString() << " " << c.width;
        // A column of what several pieces wrote, cut or filled as one.
        const QString joined = LineWriter::lineText([&](LineWriter& w) {
            w.beginColumn().trimmed(c.field).text("\u00E8").trimmed(c.field).endColumn(c.width);
        });
        EXPECT_EQ(joined, (Trim(text) + QChar(0xE8) + Trim(text) + QString(std::max(c.width, 0), u' ')).left(std::max(c.width, 0)))
            << c.field.toStdString();
    }
}

TEST_F(ListWindows, TrovaSuccessivoWalksTheMatchesAndWrapsAround) {
    ElencoA w(false);
    w.fill(tenLines(false));
    w.reset();
    std::vector<int> rows;
    for (int i = 0; i < 4; ++i) {
        w.find("ros");
        rows.push_back(w.currentRow());
    }
    EXPECT_EQ(rows, (std::vector<int>{2, 5, 9, 2}));

    w.fill(tenLines(true));
    w.reset();
    w.find("ros");
    EXPECT_EQ(w.currentRow(), 0);   // a new search tests the first line too
    w.find("ros");
    EXPECT_EQ(w.currentRow(), 2);
    w.find("voce");   // new text: from the top again
    EXPECT_EQ(w.currentRow(), 0);
    w.find("");       // an empty find box is found nowhere
    EXPECT_EQ(w.currentRow(), 0);
    w.find("assente");
    EXPECT_EQ(w.currentRow(), 0);
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(ListWindows, TrovaSuccessivoOnAnEmptyListSaysSo) {
    ElencoA w;
    w.fill({});
    w.find("ros");
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Plain);
    EXPECT_EQ(ui::shownBoxes()[0].text, "Ricerca non applicabile: la lista non contiene nessuna voce.");
}

TEST_F(ListWindows, TheRememberedFindTextBelongsToTheClass) {
    {
        ElencoA first(false);
        first.fill(tenLines(true));
        first.reset();
        first.find("ros");
        EXPECT_EQ(first.currentRow(), 0);
    }
    ElencoA again(false);   // a second opening that does not empty the remembered text
    again.fill(tenLines(true));
    again.find("ros");
    EXPECT_EQ(again.currentRow(), 2);   // the same search goes on after the first line

    ElencoB other(false);   // another class remembers nothing of it
    other.fill(tenLines(true));
    other.find("ros");
    EXPECT_EQ(other.currentRow(), 0);
}

TEST_F(ListWindows, SortedListsIgnoreCaseOfPlainLettersAndKeepEachLinesRecord) {
    ElencoA w;
    w.fill({"beta", "Alfa", QString::fromUtf8("àlfa"), "alfa 2", "Zeta", "Beta"});
    EXPECT_EQ(w.lines(),
              QStringList({"Alfa", "alfa 2", "beta", "Beta", "Zeta", QString::fromUtf8("àlfa")}));
    std::vector<qint64> records;
    for (int i = 0; i < w.lineCount(); ++i) records.push_back(w.recordOf(i));
    EXPECT_EQ(records, (std::vector<qint64>{1, 3, 0, 5, 4, 2}));
    EXPECT_EQ(w.lstRecords->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// Many lines that share long beginnings, end inside one another, repeat, and mix one-, two- and
// three-byte characters with letters of both cases: the order is the one the rule gives
// (a..z as capitals, every other character by its code, equal lines in the order they came).
TEST_F(ListWindows, SortedListsOrderLongAndRepeatedLinesByTheRule) {
    const QString alphabet = QString::fromUtf8("aAbBzZ ~àÀ€ÿ0");
    std::mt19937 random(7);
    QStringList lines;
    for (int i = 0; i < 3000; ++i) {
        QString line = i % 3 ? QStringLiteral("Data: 01/01/2024  ") : QString();   // a long shared beginning
        const int length = int(random() % 24);
        for (int k = 0; k < length; ++k) line += alphabet[int(random() % 4 ? random() % 6 : random() % alphabet.size())];
        lines << line;
    }
    ElencoA w;
    w.fill(lines);
    std::vector<int> expected(size_t(lines.size()));
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(),
                     [&](int a, int b) { return UpperCase(lines[a]) < UpperCase(lines[b]); });
    ASSERT_EQ(w.lineCount(), lines.size());
    for (int row = 0; row < w.lineCount(); ++row) {
        ASSERT_EQ(w.recordOf(row), expected[size_t(row)]) << row;
        ASSERT_EQ(w.line(row), lines[expected[size_t(row)]]) << row;
    }
}

#pragma pack(push, 1)
struct TVoceRec {
    ShortStr<40> Nome;
    ShortStr<250> Altro[16];
};
#pragma pack(pop)

// A file large enough to be read in parts at once gives the list of a reading in order: the same
// lines, the same records, equal lines across the parts in file order; written or returned lines,
// sorted or not.
TEST_F(ListWindows, AFileReadInPartsGivesTheListOfAReadingInOrder) {
    const int n = 3000;
    QByteArray all;
    for (int i = 0; i < n; ++i) {
        TVoceRec r{};
        r.Nome.setText(QStringLiteral("Voce %1 è").arg(i * 37 % 101));   // equal lines 101 records apart
        all.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    writeBytes(QStringLiteral("Voci.pro"), all);
    if (QThread::idealThreadCount() > 1) ASSERT_GT(recordScanParts(n, int(sizeof(TVoceRec))), 1);
    const auto keep = [](const TVoceRec& r) { return !r.Nome.text().contains(QStringLiteral(" 7 ")); };
    const auto written = [](LineWriter& w, const TVoceRec& r) { w.text("* ").column(r.Nome.bytes(), 12); };
    const auto returned = [](const TVoceRec& r) { return QStringLiteral("* ") + IncolonnaTesto(r.Nome.text(), 12); };
    const auto listOf = [&](bool sorted, bool write, ElencoA::Reading reading) {
        ElencoA w(sorted);
        const bool read = write ? w.fillFrom<TVoceRec>(path(QStringLiteral("Voci.pro")), keep, written, reading)
                                : w.fillFrom<TVoceRec>(path(QStringLiteral("Voci.pro")), keep, returned, reading);
        EXPECT_TRUE(read);
        std::vector<std::pair<QString, qint64>> l;
        for (int i = 0; i < w.lineCount(); ++i) l.emplace_back(w.line(i), w.recordOf(i));
        return l;
    };
    for (const bool sorted : {true, false}) {
        for (const bool write : {true, false}) {
            SCOPED_TRACE(QStringLiteral("sorted %1, written %2").arg(sorted).arg(write).toStdString());
            const auto inOrder = listOf(sorted, write, ElencoA::Reading::InOrder);
            ASSERT_EQ(inOrder.size(), 2971u);   // all but the 29 records of "Voce 7 è"
            EXPECT_EQ(inOrder.front().first, QStringLiteral("* Voce 0 è    "));
            EXPECT_EQ(listOf(sorted, write, ElencoA::Reading::InParts), inOrder);
        }
    }
}

TEST_F(ListWindows, ADoubleClickLoadsTheRecordOfThatLineEvenWhenLinesAreEqual) {
    ElencoA w;
    w.fill({"Rossi Mario", "Bianchi", "Rossi Mario"});
    activate(&w);
    doubleClickRow(w.lstRecords, 2);
    EXPECT_EQ(w.loaded, 2);
    doubleClickRow(w.lstRecords, 1);
    EXPECT_EQ(w.loaded, 0);
    w.lstRecords->clearSelection();
    w.lstRecordsDblClick();
    EXPECT_EQ(w.loaded, -1);
}

TEST_F(ListWindows, StampaElencoPrintsTitleAndLinesAfterThePrintDialog) {
    bool accept = false;
    script.onModal = [&](QDialog& d) {
        ASSERT_NE(qobject_cast<QPrintDialog*>(&d), nullptr);
        if (accept) d.accept();
    };
    ui::installScript(script);
    ElencoA w;
    QStringList lines;
    for (int i = 0; i < 100; ++i) lines << QStringLiteral("Iscritto %1").arg(i, 3, 10, QChar(u'0'));
    w.fill(lines);
    w.btnStampa->click();
    EXPECT_TRUE(ui::printouts().isEmpty());   // cancelled in the print dialog
    accept = true;
    w.btnStampa->click();
    ASSERT_EQ(ui::printouts().size(), 1);
    EXPECT_NEAR(w.frxReport.findMemo("txtRiepilogo")->rect.height(), 1282.2, 0.001);
    EXPECT_NEAR(w.frxReport.findBand("MasterData")->height, 1292.2, 0.001);
    const auto& pages = w.frxReport.pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].text("txtTitolo")->text, "Riepilogo prova");
    EXPECT_EQ(pages[0].text("txtRiepilogo")->lines().first(), "Iscritto 000");
    EXPECT_EQ(pages[1].text("txtRiepilogo")->lines().last(), "Iscritto 099");
    EXPECT_EQ(pages[1].text("txtPagina")->text, "Stampa eseguita in data 15/03/2024");

    w.fill({});   // an empty list prints too: title, empty band, footer
    w.btnStampa->click();
    EXPECT_EQ(ui::printouts().size(), 2);
    EXPECT_EQ(w.frxReport.pages().size(), 1u);
}

TEST_F(ListWindows, EnterInTheFindBoxMovesToTrovaWithoutPressingIt) {
    ElencoA w;
    w.fill(tenLines(false));
    w.reset();
    activate(&w);
    w.txtTrova->setFocus();
    QTest::keyClicks(w.txtTrova, "ros");
    QTest::keyClick(w.txtTrova, Qt::Key_Return);
    EXPECT_TRUE(w.btnTrova->hasFocus());
    EXPECT_EQ(w.currentRow(), 0);
}
