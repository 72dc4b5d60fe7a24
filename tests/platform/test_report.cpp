/*
 * Covers the report module: building a Report from bands of memos, shapes and lines, preparing it
 * into pages, rendering, PDF export, printing and preview. sheet() builds a one-page A4 portrait
 * form, and list() builds a landscape list whose data band can split across pages. prepare()
 * returns pages holding their own objects, with resolved text and final positions, which tests
 * look up by name. PDF text is read with pdftotext when it is installed, and those checks skip
 * otherwise. The print and preview tests run under the fixture's script, which answers modal
 * dialogs and records printouts and message boxes.
 */
#include "platform/report.h"
#include "printouts.h"
#include "testsupport.h"

#include <QComboBox>
#include <QScreen>
#include <QDialog>
#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QToolButton>

using namespace report;

namespace {
// A sheet: one band with a title, a framed row and a footer, on A4 portrait.
Report sheet() {
    // Coordinates are in report units. The width check below, 793.7 for 210 mm, gives about 3.78
    // units per millimetre, so 3.78 here is 1 mm.
    Report r(QStringLiteral("Prova"));
    Band& b = r.addBand(QStringLiteral("Pagina"), 900);
    b.addShape(QStringLiteral("shpTitolo"), QRectF(3.78, 3.78, 710.55, 21.92), QColor("lightsteelblue"));
    b.addMemo(QStringLiteral("titTitolo"), QRectF(7.56, 7.56, 702.24, 15.87), QStringLiteral("TITOLO"),
              Font{QStringLiteral("Arial"), 9}, Align::Centre);
    b.addMemo(QStringLiteral("txtValore"), QRectF(166.3, 28.35, 544.25, 13.23), QStringLiteral("valore"),
              Font{QStringLiteral("Arial"), 7});
    b.addLine(QStringLiteral("linSeparatore"), QPointF(158.74, 26.46), QPointF(158.74, 26.46 + 811.09));
    // Setting expressions below lets prepare() replace [DATE] in the page copy, as the first test
    // checks.
    Memo& footer = b.addMemo(QStringLiteral("txtCalce"), QRectF(7.56, 846.61, 702.24, 15.87),
                             QStringLiteral("Stampa eseguita in data [DATE]"), Font{QStringLiteral("Arial"), 8},
                             Align::Centre);
    footer.expressions = true;
    return r;
}

// A landscape list report: a title band, a data band of n lines that may split, a footer band.
Report list(int n) {
    Report r(QStringLiteral("Riepilogo dati"));
    r.orientation = Orientation::Landscape;
    r.addBand(QStringLiteral("ReportTitle"), 30.24)
        .addMemo(QStringLiteral("txtTitolo"), QRectF(7.56, 3.78, 1031.81, 18.9), QStringLiteral("Titolo"),
                 Font{QStringLiteral("Verdana"), 9, true, Qt::white}, Align::Centre);
    QStringList lines;
    for (int i = 0; i < n; ++i) lines << QStringLiteral("riga %1").arg(i);
    // The band is n lines of 12.822 plus 10 high, and true lets it split across pages; with n = 0
    // it is only 10 high, and its memo is empty.
    Band& data = r.addBand(QStringLiteral("MasterData"), n * 12.822 + 10, true);
    Memo& m = data.addMemo(QStringLiteral("txtRiepilogo"), QRectF(11.34, 0, 1031.81, n * 12.822), lines.join(u'\n'),
                           Font{QStringLiteral("Courier New"), 8});
    // The line height gives the unit at which the memo can be cut between pages.
    m.lineHeight = 12.822;
    r.addBand(QStringLiteral("Footer"), 30.24)
        .addMemo(QStringLiteral("txtPagina"), QRectF(11.34, 7.56, 1028.03, 18.9), QStringLiteral("Fine"),
                 Font{QStringLiteral("Verdana"), 8, true, Qt::white}, Align::Centre);
    return r;
}

// Returns an empty string when pdftotext is missing, so callers can skip. -layout keeps the page
// layout, "-" sends the text to standard output, and the wait lasts at most 20 seconds.
QString pdfText(const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) return {};
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

TEST(Report, ObjectsAreFoundByNameAndPlacedWhereDefined) {
    // The clock is fixed so [DATE] resolves to 15/03/2024; it is released at the end of the test.
    ui::fixClock(QDateTime(QDate(2024, 3, 15), QTime(10, 30, 45)));
    Report r = sheet();
    ASSERT_NE(r.findMemo("txtValore"), nullptr);
    EXPECT_EQ(r.findObject("linSeparatore")->kind(), Object::Kind::Line);
    // findMemo gives null for a name that belongs to a non-memo object.
    EXPECT_EQ(r.findMemo("linSeparatore"), nullptr);
    EXPECT_EQ(r.findObject("nessuno"), nullptr);
    // Changes made to the definition before prepare() are carried into the page.
    r.findMemo("txtValore")->text = QStringLiteral("Rossi Mario");

    const auto& pages = r.prepare();
    ASSERT_EQ(pages.size(), 1u);
    const Memo* v = pages[0].text("txtValore");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->text, "Rossi Mario");
    EXPECT_EQ(v->rect, QRectF(166.3, 28.35, 544.25, 13.23));
    EXPECT_EQ(pages[0].text("txtCalce")->text, "Stampa eseguita in data 15/03/2024");
    EXPECT_EQ(r.findMemo("txtCalce")->text, "Stampa eseguita in data [DATE]");   // the definition keeps its text
    // 793.7 units is the 210 mm width of A4, and 37.795 is a 10 mm margin.
    EXPECT_NEAR(pages[0].size.width(), 793.7, 0.1);
    EXPECT_NEAR(pages[0].margins.left(), 37.795, 0.01);
    ui::unfixClock();
}

TEST(Report, AListTallerThanThePageRunsOverFurtherPagesWithTheFooterAfterTheLastLine) {
    // Landscape A4 inside 10 mm margins is 718.1 units high: 53 lines after the title, 56 on a full page.
    struct Case { int lines; size_t pages; int onFirst; };
    // Tracing 200 lines: the first page holds 53, the next two hold 56 each, and 35 remain for a
    // fourth page. With 0 lines there is one page whose data memo is empty.
    for (const Case& c : {Case{10, 1, 10}, Case{100, 2, 53}, Case{200, 4, 53}, Case{0, 1, 0}}) {
        Report r = list(c.lines);
        const auto& pages = r.prepare();
        ASSERT_EQ(pages.size(), c.pages) << c.lines;
        QStringList seen;
        double lastBottom = 0;
        for (const auto& p : pages)
            for (const Memo* m : p.texts())
                if (m->name == "txtRiepilogo") {
                    // The empty memo of the zero-line case adds nothing, so seen stays empty.
                    if (!m->text.isEmpty()) seen << m->lines();
                    // Every piece of the split memo must fit within the printable height.
                    EXPECT_LE(m->rect.bottom(), r.printableHeight() + 0.01);
                    lastBottom = m->rect.bottom();
                }
        ASSERT_EQ(seen.size(), c.lines);
        for (int i = 0; i < c.lines; ++i) EXPECT_EQ(seen[i], QStringLiteral("riga %1").arg(i));
        const Memo* first = pages.front().text("txtRiepilogo");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(c.lines == 0 ? 0 : int(first->lines().size()), c.onFirst);
        // The first piece starts right under the 30.24-high title band.
        EXPECT_NEAR(first->rect.top(), 30.24, 0.01);
        EXPECT_EQ(pages.front().text("txtTitolo")->text, "Titolo");
        // The footer appears only on the last page.
        for (size_t i = 0; i + 1 < pages.size(); ++i) EXPECT_EQ(pages[i].text("txtPagina"), nullptr);
        const Memo* footer = pages.back().text("txtPagina");
        ASSERT_NE(footer, nullptr);
        // The footer's top is the last data piece's bottom, plus the 10 the data band adds below
        // its lines, plus the memo's 7.56 offset inside the footer band.
        EXPECT_NEAR(footer->rect.top(), lastBottom + 10 + 7.56, 0.01) << c.lines;
    }
}

TEST(Report, ContinuedLinesStartAtTheTopOfTheNextPage) {
    Report r = list(100);
    const auto& pages = r.prepare();
    ASSERT_EQ(pages.size(), 2u);
    const Memo* rest = pages[1].text("txtRiepilogo");
    ASSERT_NE(rest, nullptr);
    // Later pages have no title band, so the rest starts at the top. 100 - 53 leaves 47 lines,
    // which sets the height.
    EXPECT_NEAR(rest->rect.top(), 0, 0.01);
    EXPECT_EQ(rest->lines().first(), "riga 53");
    EXPECT_NEAR(rest->rect.height(), 47 * 12.822, 0.01);
}

namespace {
// The middle, in pixels from the top, of the ink of a one-line memo 60 units high drawn at 96 dpi.
double inkMiddle(bool centredVertically) {
    Report r;
    // With no margins, 96 dpi and about 96 units per inch make one unit one pixel, so the 60-unit
    // box is 60 pixels high.
    r.marginsMm = {};
    Memo& m = r.addBand(QStringLiteral("Pagina"), 100)
                  .addMemo(QStringLiteral("txtRiga"), QRectF(0, 0, 200, 60), QStringLiteral("HHH"),
                           Font{QStringLiteral("Arial"), 8});
    m.centredVertically = centredVertically;
    QImage img(220, 80, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    render(r.prepare().front(), p, 96);
    p.end();
    // The scan keeps the first and last rows holding any dark pixel, and the ink's middle is
    // halfway between them.
    int top = -1, bottom = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                if (top < 0) top = y;
                bottom = y;
            }
    return (top + bottom) / 2.0;
}
}  // namespace

TEST(Report, AMemoCentredVerticallyHasItsLineInTheMiddleOfTheBox) {
    // Centred, the ink sits near 30, the middle of the box; uncentred, it stays near the top.
    EXPECT_NEAR(inkMiddle(true), 30, 2.5);
    EXPECT_LT(inkMiddle(false), 12);
}

TEST(Report, ReportFontsResolveToTheirMetricTwins) {
    // After registration, Arial and Courier New resolve to the Liberation families.
    registerReportFonts();
    EXPECT_EQ(QFontInfo(QFont("Arial")).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QFont("Courier New")).family(), "Liberation Mono");
}

TEST(Report, PdfHoldsThePreparedTexts) {
    QTemporaryDir dir;
    Report r = sheet();
    r.findMemo("txtValore")->text = QStringLiteral("Città di prova");
    const QString path = dir.filePath("prova.pdf");
    // Export succeeds and writes a file that starts with the PDF signature.
    ASSERT_TRUE(exportPdf(r, path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    const QString text = pdfText(path);
    if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains("TITOLO"));
    EXPECT_TRUE(text.contains(QStringLiteral("Città di prova")));
    // Exporting into a folder that does not exist returns false.
    EXPECT_FALSE(exportPdf(r, dir.filePath("manca/prova.pdf")));
}

class ReportOutput : public ProgramTest {};

TEST_F(ReportOutput, PrintingAsksThePrintDialogFirstAndCancellingPrintsNothing) {
    QStringList modals;
    bool accept = false;
    // At first the handler does not accept, so the first dialog is cancelled; accept is set before
    // the second call.
    script.onModal = [&](QDialog& d) {
        modals << d.objectName();
        EXPECT_NE(qobject_cast<QPrintDialog*>(&d), nullptr);
        if (accept) d.accept();
    };
    ui::installScript(script);
    Report r = list(100);
    // A cancelled dialog makes print() return false, and no printout is recorded.
    EXPECT_FALSE(print(r, nullptr));
    EXPECT_TRUE(ui::printouts().isEmpty());
    accept = true;
    EXPECT_TRUE(print(r, nullptr));
    EXPECT_EQ(modals, QStringList({"printDialog", "printDialog"}));
    ASSERT_EQ(ui::printouts().size(), 1);
    const QString text = pdfText(ui::printouts().first());
    if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains("riga 0"));
    EXPECT_TRUE(text.contains("riga 99"));
    // pdftotext separates pages with form feeds, and list(100) gives two pages.
    EXPECT_EQ(text.count(u'\f'), 2);   // two pages
}

TEST_F(ReportOutput, PreviewIsAModalWindowAtFullSizeThatCanPrint) {
    int printDialogs = 0;
    // One handler serves both the preview and the print dialog that its print button opens.
    script.onModal = [&](QDialog& d) {
        if (qobject_cast<QPrintDialog*>(&d)) {
            ++printDialogs;
            d.accept();
            return;
        }
        EXPECT_EQ(d.objectName(), "previewWindow");
        // Maximised over the screen's available area, whatever its size: never off the screen.
        EXPECT_TRUE(d.windowState() & Qt::WindowMaximized);
        const QSize screen = d.screen()->availableGeometry().size();
        EXPECT_EQ(d.size().boundedTo(screen), d.size());
        auto* zoom = d.findChild<QComboBox*>("cboZoom");
        ASSERT_NE(zoom, nullptr);
        // The zoom box starts at 100.
        EXPECT_EQ(zoom->currentData().toInt(), 100);
        for (const char* name : {"btnStampa", "btnSchermoIntero", "btnChiudi"})
            EXPECT_NE(d.findChild<QToolButton*>(name), nullptr) << name;
        d.findChild<QToolButton*>("btnStampa")->click();
        d.findChild<QToolButton*>("btnChiudi")->click();
    };
    ui::installScript(script);
    Report r = sheet();
    preview(r, nullptr);
    EXPECT_EQ(printDialogs, 1);
    // One printout is the preview's own copy and the other is its print.
    EXPECT_EQ(ui::printouts().size(), 2);   // the preview itself, then its print
}

// From the print dialog and from the preview's print button alike.
TEST_F(ReportOutput, APrintThatFailsAfterTheDialogGivesTheErrorNotice) {
    // The same handler accepts print dialogs and presses the print button when the preview comes
    // up.
    script.onModal = [](QDialog& d) {
        if (qobject_cast<QPrintDialog*>(&d)) return d.accept();
        d.findChild<QToolButton*>("btnStampa")->click();
    };
    ui::installScript(script);
    Report r = sheet();
    // Per printouts.h, a folder is made at the next printout's path, so that print cannot be
    // written.
    failNextPrintouts();
    EXPECT_FALSE(print(r, nullptr));
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    EXPECT_EQ(ui::shownBoxes()[0].text, QStringLiteral("Attenzione: non è stato possibile stampare.\n\r\n\r"
                                                      "Accertarsi che la stampante sia accesa, collegata e "
                                                      "disponibile, quindi riprovare."));
    // Installing the script again starts fresh logs, so the box count below covers only the
    // preview.
    ui::installScript(script);
    // Two failures are needed, because the preview writes its own copy before it prints.
    failNextPrintouts(2);   // the preview's own copy, then its print
    preview(r, nullptr);
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
}
