/*
 * Tests the courses window's lists and summaries: the one-line form of a course, the search and
 * active-course lists and what a pick from them loads. It also covers the spreadsheet export,
 * opening a year from the courses menu and the monthly takings chart. Records are written into the
 * yearly file first; each dialog then reads that file and the test compares its lines, labels or
 * written bytes.
 */
#include "corsitest.h"
#include "courses/frmexpcorsi.h"
#include "courses/frmmenucorsi.h"
#include "courses/frmstatcorsi.h"
#include "courses/frmtrovacorsi.h"
#include "platform/controls.h"
#include "platform/shell.h"
#include "spreadsheetbytes.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {
// A list line starts with the course name, so its first 40 columns, trimmed, give back the name
// for comparison.
QStringList names(const ListWindow& d) {
    QStringList l;
    for (const QString& line : d.lines()) l << line.left(40).trimmed();
    return l;
}
}  // namespace

TEST(CourseLine, PiecesAtTheirWidths) {
    // The name's leading and trailing blanks are dropped, then each piece is padded to a fixed
    // width, so the type, start and purpose always start at the same columns.
    TCorsoRec r = corso(u" Acquagym per la terza età, livello base "_s);
    EXPECT_EQ(LineaCorso(r), u"Acquagym per la terza età, livello base   Tipo: Acquagym                        "
                             u"Da: 10/01/2022  A: 30/06/2022  Scopo: Tonificazione"_s);
}

TEST_F(CorsiTest, TheSearchListsTheCoursesMatchingEveryGivenFilter) {
    TCorsoRec nuoto = corso(u"Nuoto adulti"_s);
    nuoto.Frequentatori.setText(u"Rossi Mario, C.F. RSSMRA80A01H501U, tessera n. 7, tel. 333"_s);
    TCorsoRec nuotoBimbi = corso(u"Nuoto bambini"_s);
    nuotoBimbi.Tipologia.setText(u"Piscina"_s);
    archivio({nuoto, nuotoBimbi, corso(u"Pilates"_s)});
    struct Case {
        const char* what;
        std::function<void(TfrmTrovaCorsi&)> filters;
        QStringList expected;
    };
    // Filters match case-insensitively and anywhere in the field: the uppercase name filter
    // matches both swimming courses, and the lowercase type filter then drops the one whose type
    // is not the default. A blank filter places no condition, so all three records are listed. The
    // participants filter finds a tax code inside the free-text participant line.
    const std::vector<Case> cases = {
        {"all blank", [](auto&) {}, {u"Nuoto adulti"_s, u"Nuoto bambini"_s, u"Pilates"_s}},
        {"two filters", [](auto& d) { d.txtCorso->setText(u"NUOTO"_s); d.txtTipologia->setText(u"acqua"_s); },
         {u"Nuoto adulti"_s}},
        {"a tax code among the participants", [](auto& d) { d.txtFrequentatori->setText(u"rssmra80"_s); },
         {u"Nuoto adulti"_s}},
    };
    for (const Case& c : cases) {
        TfrmTrovaCorsi dlg(w());
        // The search dialog is given the same label value that the course picks are registered
        // under.
        dlg.lblMemory->setText(u"corsi"_s);
        activate(&dlg);
        c.filters(dlg);
        dlg.btnCercaClick();
        EXPECT_EQ(names(dlg), c.expected) << c.what;
        // The count label reports the number of records found, not the number in the file.
        EXPECT_EQ(dlg.lblTrovate->text(), u"Il presente riepilogo contiene %1 schede."_s.arg(c.expected.size()));
    }
}

// Two courses give equal lines: each line loads its own, leaving the section shown as it was.
TEST_F(CorsiTest, APickLoadsTheCourseKeptWithTheLine) {
    // The two records share every field shown in the line, and only their level tells them apart.
    // Rows 1 and 2 are the file's second and third records, so the position shown is row + 1.
    TCorsoRec primo = corso(u"Yoga"_s), secondo = corso(u"Yoga"_s);
    primo.Livello.setText(u"Primo"_s);
    secondo.Livello.setText(u"Secondo"_s);
    archivio({corso(u"Acquagym"_s), primo, secondo});
    // The activity section is opened first, so the test can show that a pick leaves the shown
    // section alone.
    w()->btnAttivita->click();
    for (int row : {1, 2}) {
        onWindow(u"frmTrovaCorsi"_s, [row](QDialog& d) {
            auto& dlg = static_cast<TfrmTrovaCorsi&>(d);
            dlg.btnCercaClick();
            doubleClickRow(dlg.lstRecords, row);
        });
        w()->cmdTrova->click();
        EXPECT_EQ(pos(), QString::number(row + 1));
        EXPECT_EQ(w()->txtLivello->text(), row == 1 ? u"Primo"_s : u"Secondo"_s);
        EXPECT_TRUE(w()->panAttivita->isVisible());
    }
}

// The course ending today is left out, and so is the one whose end date cannot be read. The course
// that has not yet begun is kept, since only the end date is compared. Row 1 of the list is
// therefore the fourth record of the file, and the pick shows no message.
TEST_F(CorsiTest, TheActiveListHoldsTheCoursesEndingAfterToday) {
    // Today is 15/03/2022.
    archivio({corso(u"Finisce domani"_s, u"01/01/2022"_s, u"16/03/2022"_s),
              corso(u"Finisce oggi"_s, u"01/01/2022"_s, u"15/03/2022"_s),
              corso(u"Data rotta"_s, u"01/01/2022"_s, u"31/02/2022"_s),
              corso(u"Non ancora iniziato"_s, u"01/09/2022"_s, u"30/09/2022"_s)});
    onWindow(u"frmCorsiAttivi"_s, [](QDialog& d) {
        auto& dlg = static_cast<TfrmCorsiAttivi&>(d);
        EXPECT_EQ(names(dlg), QStringList({u"Finisce domani"_s, u"Non ancora iniziato"_s}));
        doubleClickRow(dlg.lstRecords, 1);
    });
    w()->cmdAttivi->click();
    EXPECT_EQ(pos(), u"4"_s);
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(CorsiTest, TheExportWritesEveryCourseOfTheYear) {
    // The ampersand appears escaped in the output. The schedule text has no column and must not
    // appear.
    TCorsoRec a = corso(u"Nuoto & acqua"_s);
    a.Responsabile.setText(u"Verdi"_s);
    a.TotFrequentatori.setText(u"3"_s);
    a.Quota.setText(u"33,333"_s);
    a.TotIncassato.setText(u"100,00"_s);
    a.Istruttori.setText(u"Rossi Mario"_s);
    a.Orario.setText(u"non esportato"_s);
    // The surrounding blanks of this name are trimmed on export. Its empty manager and instructors
    // cells stay in place, keeping all 12 columns.
    TCorsoRec b = corso(u"  Pilates  "_s, u"01/02/2022"_s, u"01/03/2022"_s);
    b.Livello.setText(u"Avanzato"_s);
    archivio({a, b});
    onWindow(u"frmExpCorsi"_s, [](QDialog& d) { static_cast<TfrmExpCorsi&>(d).cmdEsporta->click(); });
    w()->cmdEsporta->click();
    const QByteArray header = spreadsheetHeaderRow(
        {{"Nome corso", 250}, {"Tipologia", 250}, {"Finalit\xE0", 250}, {"Livello", 250}, {"Data inizio", 150},
         {"Data fine", 150}, {"N. lezioni", 150}, {"Responsabile", 250}, {"Totale frequentatori", 150},
         {"Quota partecipativa", 150}, {"Totale incassato", 150}, {"Istruttori assegnati al corso", 300}});
    EXPECT_EQ(bytes(u"Corsi.xls"_s),
              spreadsheetBeginning("Riepilogo Corsi") + header +
                  spreadsheetDataRow({"Nuoto &amp; acqua", "Acquagym", "Tonificazione", "", "10/01/2022", "30/06/2022",
                                      "20", "Verdi", "3", "33,333", "100,00", "Rossi Mario"},
                                     12) +
                  spreadsheetDataRow({"Pilates", "Acquagym", "Tonificazione", "Avanzato", "01/02/2022", "01/03/2022",
                                      "20", "", "0", "0,00", "0,00", ""},
                                     12) +
                  spreadsheetEnding());
    // After writing the file the program opens it through the shell, with the path in quotes.
    EXPECT_EQ(shell::openedCommands(), QStringList({u'"' + path(u"Corsi.xls"_s) + u'"'}));

    // An empty year: ten empty rows.
    w()->lblFile->setText(path(u"2030.cor"_s));
    TfrmExpCorsi dlg(w());
    activate(&dlg);
    dlg.cmdEsporta->click();
    QByteArray empty;
    for (int i = 0; i < 10; ++i) empty += spreadsheetDataRow(std::vector<QByteArray>(12), 12);
    EXPECT_EQ(bytes(u"Corsi.xls"_s), spreadsheetBeginning("Riepilogo Corsi") + header + empty + spreadsheetEnding());
}

// The menu opens the typed year: it sets the window's file and year labels, shows the courses
// window and hides the menu.
TEST_F(CorsiTest, TheMenuOpensTheYearInTheCoursesWindow) {
    w()->Hide();
    frmMenuCorsi->Show();
    frmMenuCorsi->txtAnnoFatture->setText(u"2023"_s);
    frmMenuCorsi->btnApriFatture->click();
    EXPECT_TRUE(w()->isVisible());
    EXPECT_FALSE(frmMenuCorsi->isVisible());
    EXPECT_EQ(w()->windowTitle(), u"  Gestione Quorvale Pro 3.0 - Archivio corsi anno 2023"_s);
    EXPECT_EQ(w()->lblFile->text(), path(u"2023.cor"_s));
    EXPECT_EQ(w()->lblAnno->text(), u"2023"_s);
}

TEST_F(CorsiTest, TheChartSumsTheTakingsByTheMonthTheCourseStarts) {
    // The two February starts add up to 199.90, shown as 200 in the second month. The December
    // course counts in December even though it ends in the next year. Takings that cannot be read
    // as a number add nothing to their month.
    TCorsoRec a = corso(u"A"_s, u"28/02/2022"_s), b = corso(u"B"_s, u"15/02/2022"_s),
              c = corso(u"C"_s, u"01/12/2022"_s, u"31/03/2023"_s), d = corso(u"D"_s, u"01/05/2022"_s);
    a.TotIncassato.setText(u"150,50"_s);
    b.TotIncassato.setText(u"49,40"_s);
    c.TotIncassato.setText(u"80,00"_s);
    d.TotIncassato.setText(u"non letto"_s);
    archivio({a, b, c, d});
    // The labels of mem are read in order, one per month.
    const auto mesi = [] {
        QStringList l;
        for (QLabel* m : frmStatCorsi->mem) l << m->text();
        return l;
    };
    frmStatCorsi->Show();
    frmStatCorsi->txtAnno->setText(u"2022"_s);
    frmStatCorsi->btnApri->click();
    QStringList attesi(12, u"0"_s);
    attesi[1] = u"200"_s;
    attesi[11] = u"80"_s;
    EXPECT_EQ(mesi(), attesi);
    EXPECT_EQ(frmStatCorsi->lblTitolo->text(), u"Rappresentazione grafica degli incassi per i corsi dell'anno 2022."_s);

    // Reopening with a year that has no file shows twelve zeros and leaves an empty file of that
    // year behind.
    frmStatCorsi->Close();
    frmStatCorsi->Show();
    frmStatCorsi->txtAnno->setText(u"2031"_s);
    frmStatCorsi->btnApri->click();
    EXPECT_EQ(mesi(), QStringList(12, u"0"_s));
    EXPECT_TRUE(QFileInfo::exists(path(u"2031.cor"_s)));
    EXPECT_EQ(QFileInfo(path(u"2031.cor"_s)).size(), 0);
}
