/*
 * Tests for the deadline search dialog and the line it lists for each deadline. The `Search`
 * fixture opens a fresh dialog over the main window `w` with the memory key already set. Each test
 * fills an archive, opens it with `apri`, then runs `btnCercaClick`. The tests check the listed
 * causes, the filter count, the result panel, which record a double-click loads, and the message
 * boxes for an empty or unreadable file.
 */
#include "deadlinefixture.h"
#include "deadlines/frmtrovascadenzario.h"

#include <QDir>

namespace {
class Search : public DeadlinesTest {
protected:
    // Builds the dialog on the main window and sets the key label by hand, so the tests can skip
    // the search command; `activate` is needed before any button is pressed.
    std::unique_ptr<TfrmTrovaScadenzario> open() {
        auto dlg = std::make_unique<TfrmTrovaScadenzario>(w);
        dlg->lblMemory->setText("Scadenzario");
        activate(dlg.get());
        return dlg;
    }
    // The cause is the line's first 35 characters, padded, so cutting and trimming gives back what
    // the archive holds, shortened to the column width.
    static QStringList causes(const TfrmTrovaScadenzario& d) {
        QStringList l;
        for (const QString& line : d.lines()) l << line.left(35).trimmed();
        return l;
    }
};
}  // namespace

// Cause, payer and payee are cut or padded to fixed widths (35, 30, 30), and both the leading
// blanks of the cause and the blanks around the cost are dropped.
TEST(DeadlineLine, PiecesAtTheirWidthsAndTheAmountFromColumn142) {
    TScadenzaRec r = scadenza("05/03/2024", "3", "  Rinnovo certificato medico agonistico annuale ", "Rossi Mario");
    r.Beneficiario.setText(QStringLiteral("Società Sportiva"));
    r.Costo.setText(" 35,00 ");
    const QString line = LineaScadenza(r);
    EXPECT_EQ(line, QStringLiteral("Rinnovo certificato medico agonisti  Data: 05/03/2024  Ora: 09:30  Da: ") +
                        "Rossi Mario" + QString(19, u' ') + "  A:  " + QStringLiteral("Società Sportiva") +
                        QString(14, u' ') + QStringLiteral("  € 35,00"));
    // The amount starts at index 141: 35 cause + 8 "  Data: " + 10 date + 7 "  Ora: " + 5 time + 6
    // "  Da: " + 30 payer + 6 "  A:  " + 30 payee + 4 "  € " = 141.
    EXPECT_EQ(line.mid(141), "35,00");
}

TEST_F(Search, EveryGivenFilterMustMatchItsFieldInAnyCase) {
    TScadenzaRec marzo = scadenza("05/03/2024", "1", QStringLiteral("Quota di marzo"), QStringLiteral("Èrcole Neri"));
    TScadenzaRec aprile = scadenza("03/04/2024", "1", QStringLiteral("Certificato"), QStringLiteral("Rossi Anna"));
    TScadenzaRec marzo2 = scadenza("20/03/2024", "1", QStringLiteral("Affitto sala"), QStringLiteral("rossi mario"));
    marzo2.Note.setText(QStringLiteral("pagare entro il mese"));
    archivio("2024", {marzo, aprile, marzo2});
    apri();
    struct Case {
        const char* what;
        std::function<void(TfrmTrovaScadenzario&)> filters;
        QStringList expected;
        const char* count;
    };
    // `count` is the number of filters that have text, so a filter holding only blanks does not
    // count. `expected` is sorted by cause, not in file order, and the payer filter matches "rossi
    // mario" against "ROSSI".
    const std::vector<Case> cases = {
        {"all blank", [](auto&) {}, {"Affitto sala", "Certificato", "Quota di marzo"}, "0"},
        {"date /03/", [](auto& d) { d.txtData->setText("/03/"); }, {"Affitto sala", "Quota di marzo"}, "1"},
        {"two filters", [](auto& d) { d.txtPagatore->setText("ROSSI"); d.txtData->setText("/03/"); },
         {"Affitto sala"}, "2"},
        {"blank-only filter ignored", [](auto& d) { d.txtPagatore->setText("anna"); d.txtNote->setText("   "); },
         {"Certificato"}, "1"},
        {"accented capital folds", [](auto& d) { d.txtPagatore->setText(QStringLiteral("èrcole")); },
         {"Quota di marzo"}, "1"},
        {"no match", [](auto& d) { d.txtDettagli->setText("zzz"); }, {}, "1"},
    };
    for (const Case& c : cases) {
        // Each case gets a new dialog so the filters of the previous case are gone.
        auto dlg = open();
        c.filters(*dlg);
        dlg->btnCercaClick();
        EXPECT_EQ(causes(*dlg), c.expected) << c.what;
        EXPECT_EQ(dlg->lblConta->text(), c.count) << c.what;
        // The result panel replaces the start panel even when nothing matches.
        EXPECT_EQ(dlg->lblTrovate->text(), QStringLiteral("Il presente elenco contiene %1 schede.").arg(c.expected.size()));
        EXPECT_TRUE(dlg->panContainer->isVisible());
        EXPECT_FALSE(dlg->panAvvio->isVisible());
    }
    // No case, not even "no match", may raise a message box.
    EXPECT_TRUE(boxTexts().isEmpty());
}

// The first record ("Altro") keeps the two twins from being at positions 1 and 2 of the file, so a
// wrong position would be visible.
TEST_F(Search, TwoEqualLinesEachLoadTheirOwnRecord) {
    TScadenzaRec a = scadenza("12/06/2024", "1");
    TScadenzaRec b = a;
    a.Note.setText("prima");
    b.Note.setText("seconda");
    archivio("2024", {scadenza("01/06/2024", "1", "Altro"), a, b});
    apri();
    const struct {
        int row;
        const char* position;   // the record's number, counted from 1
        const char* note;
    } cases[] = {{1, "2", "prima"}, {2, "3", "seconda"}};
    for (const auto& c : cases) {
        auto dlg = open();
        dlg->btnCercaClick();
        ASSERT_EQ(dlg->lineCount(), 3);
        // The two rows have identical text, so the dialog can only find the record through the row
        // itself, not by looking up its text.
        EXPECT_EQ(dlg->line(1), dlg->line(2));
        doubleClickRow(dlg->lstRecords, c.row);
        // Choosing a row closes the dialog and loads that record into the main window.
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(w->lblPosizione->text(), c.position);
        EXPECT_EQ(w->txtNote->text(), c.note);
        EXPECT_EQ(w->lblData->text(), "12/06/2024");
    }
}

// Year 2030 has no records, so the file is empty but readable.
TEST_F(Search, AnEmptyFileListsNothingAndAnUnreadableOneStaysOnTheFilters) {
    apri("2030");
    auto dlg = open();
    dlg->btnCercaClick();
    EXPECT_EQ(dlg->lblTrovate->text(), "Il presente elenco contiene 0 schede.");
    // Searching an empty list gives a plain notice.
    dlg->btnTrovaClick();
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Plain);
    EXPECT_EQ(ui::shownBoxes()[0].text, "Ricerca non applicabile: la lista non contiene nessuna voce.");

    ui::installScript(script);
    QFile::remove(path("2030.sca"));
    // A folder with the file's name makes the archive unreadable.
    ASSERT_TRUE(QDir(folder.path()).mkdir("2030.sca"));
    auto again = open();
    again->btnCercaClick();
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Plain);
    EXPECT_EQ(ui::shownBoxes()[0].text, ArchiveAccessError());
    // After the read error the dialog stays on its filter panel.
    EXPECT_TRUE(again->panAvvio->isVisible());
}

TEST_F(Search, TheSearchCommandOpensTheDialogWithItsKey) {
    apri();
    QString key;
    // The dialog runs modally here, so its key can only be read from inside the modal hook.
    script.onModal = [&key](QDialog& d) {
        if (auto* s = qobject_cast<TfrmTrovaScadenzario*>(&d)) key = s->lblMemory->text();
    };
    ui::installScript(script);
    w->cmdTrovaClick();
    EXPECT_EQ(key, "Scadenzario");
}
