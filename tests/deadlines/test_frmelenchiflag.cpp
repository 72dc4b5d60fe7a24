/*
 * Checks the three summary lists of the deadlines window and the list of the deadline search
 * window. Each summary holds the records of the open year whose flag field matches one value. Each
 * line starts with the cause in a 35-character column. A double click loads the chosen record into
 * the window's card, keeping its place in the file, and closes the list. Lists print through the
 * print dialog and report an unreadable file with the archive notice.
 */
#include "deadlinefixture.h"
#include "deadlines/frmelenchiflag.h"
#include "deadlines/frmtrovascadenzario.h"

#include <QDir>

namespace {
class FlagLists : public DeadlinesTest {
protected:
    static QStringList causes(const ListWindow& d) {
        QStringList l;
        // Causes sit in a 35-character column at the start of each line, so the left part,
        // trimmed, gives the cause back.
        for (const QString& line : d.lines()) l << line.left(35).trimmed();
        return l;
    }
    static TScadenzaRec flags(const QString& causale, const QString& daConfermare, const QString& effettuata) {
        TScadenzaRec r = scadenza("05/03/2024", "1", causale);
        r.DaConfermare.setText(daConfermare);
        r.Effettuata.setText(effettuata);
        return r;
    }
};
}  // namespace

TEST_F(FlagLists, EachListShowsTheRecordsWhoseFlagHoldsExactlyItsValue) {
    // Records C, D and E carry flag texts that differ from FlagSi and FlagNo only in case, or are
    // empty, so none of them appears in any list.
    archivio("2024", {flags("A attesa, da pagare", FlagSi(), FlagNo()), flags("B scadenza abbonamento", FlagNo(), FlagSi()),
                      flags("C minuscolo", "si", "si"), flags(QStringLiteral("D maiuscolo"), QStringLiteral("SÌ"), QStringLiteral("SÌ")),
                      flags("E vuoto", "", "")});
    apri();
    EXPECT_EQ(causes(*open<TfrmDaConfermare>()), QStringList({"A attesa, da pagare"}));
    EXPECT_EQ(causes(*open<TfrmConfermati>()), QStringList({"A attesa, da pagare"}));
    EXPECT_EQ(causes(*open<TfrmNonConfermati>()), QStringList({"B scadenza abbonamento"}));
}

TEST_F(FlagLists, LinesComeInTheOrderOfTheirText) {
    TScadenzaRec gennaio = scadenza("15/01/2024", "1", "Quota");
    TScadenzaRec dicembre = scadenza("02/12/2024", "1", "Quota");
    TScadenzaRec affitto = scadenza("20/06/2024", "1", "Affitto");
    archivio("2024", {gennaio, dicembre, affitto});
    apri();
    auto dlg = open<TfrmConfermati>();
    const QStringList lines = dlg->lines();
    ASSERT_EQ(lines.size(), 3);
    // Ordering compares the line text. With the same cause, the day 02 sorts before 15 even though
    // December comes after January.
    EXPECT_TRUE(lines[0].startsWith("Affitto"));
    EXPECT_TRUE(lines[1].contains("02/12/2024"));
    EXPECT_TRUE(lines[2].contains("15/01/2024"));
}

// The payment found among those due is ticked and saved: exactly that record changes, also when a
// later record of the file gives the same line.
TEST_F(FlagLists, ADoubleClickLoadsTheListedRecordToTickAndSave) {
    TScadenzaRec pagata = scadenza("05/03/2024", "1", "Quota");
    pagata.Effettuata.setText(FlagSi());
    archivio("2024", {scadenza("01/03/2024", "1", "Altro"), scadenza("05/03/2024", "1", "Quota"), pagata});
    const QByteArray before = bytes("2024.sca");
    apri();
    auto dlg = open<TfrmConfermati>();
    ASSERT_EQ(causes(*dlg), QStringList({"Altro", "Quota"}));
    doubleClickRow(dlg->lstRecords, 1);
    // The position label is the record's 1-based place in the file, not its row in the list.
    EXPECT_EQ(w->lblPosizione->text(), "2");
    EXPECT_FALSE(w->chkEffettuata->isChecked());
    EXPECT_FALSE(dlg->isVisible());
    w->chkEffettuata->setChecked(true);
    w->cmdSalva->click();
    const QByteArray after = bytes("2024.sca");
    const int size = int(sizeof(TScadenzaRec));
    // Records one and three keep their bytes; only the second record's slice of the file changes.
    EXPECT_EQ(after.left(size), before.left(size));
    EXPECT_EQ(after.mid(2 * size), before.mid(2 * size));
    EXPECT_EQ(letti("2024")[1].Effettuata.text(), FlagSi());
}

TEST_F(FlagLists, AnEmptyListStillPrintsAndTheFileIsCreated) {
    // No file exists for this year, so opening it creates one.
    apri("2026");
    auto dlg = open<TfrmDaConfermare>();
    EXPECT_EQ(dlg->lineCount(), 0);
    EXPECT_TRUE(QFileInfo::exists(path("2026.sca")));
    script.onModal = [](QDialog& d) { d.accept(); };   // the print dialog
    ui::installScript(script);
    dlg->btnStampa->click();
    EXPECT_EQ(ui::printouts().size(), 1);
}

TEST_F(FlagLists, AFileThatCannotBeReadShowsTheArchiveNotice) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("2024.sca"));
    apri();
    // Installing the script afresh clears the boxes, so the single box counted is the list's own
    // notice.
    ui::installScript(script);   // the window's own alarm has already said so
    auto dlg = open<TfrmNonConfermati>();
    EXPECT_EQ(dlg->lineCount(), 0);
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    EXPECT_EQ(ui::shownBoxes()[0].text, ArchiveAccessError());
}

// A double click anywhere on the list, below the last line too, loads the selected line; with no
// line selected it loads nothing and closes the list. The operator deselects with Ctrl and a click.
TEST_F(FlagLists, ADoubleClickBelowTheLinesLoadsTheSelectedLineOrClosesTheList) {
    TScadenzaRec altro = flags("Altro", FlagSi(), FlagNo()), quota = flags("Quota", FlagSi(), FlagNo());
    altro.Note.setText("prima");
    quota.Note.setText("seconda");
    archivio("2024", {altro, quota});
    apri();
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ListWindow>()> open;
    };
    // Each case opens a filled list window. The search window first needs its memory label set and
    // a search run.
    const std::vector<Case> cases = {
        {"TfrmTrovaScadenzario", [&]() -> std::unique_ptr<ListWindow> {
             auto dlg = open<TfrmTrovaScadenzario>();
             dlg->lblMemory->setText("Scadenzario");
             dlg->btnCerca->click();
             return dlg;
         }},
        {"TfrmDaConfermare", [&]() -> std::unique_ptr<ListWindow> { return open<TfrmDaConfermare>(); }},
        {"TfrmConfermati", [&]() -> std::unique_ptr<ListWindow> { return open<TfrmConfermati>(); }},
    };
    for (const Case& c : cases) {
        for (bool selected : {true, false}) {
            // The note is reset before each double click, so a note that changes proves the record
            // was loaded.
            w->txtNote->setText("prima del doppio clic");
            auto dlg = c.open();
            ASSERT_EQ(causes(*dlg), QStringList({"Altro", "Quota"})) << c.name;
            QListView* list = dlg->lstRecords;
            const QRect second = list->visualRect(list->model()->index(1, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
            // A Ctrl-click on the selected row clears the selection, so selectedRecord gives -1.
            if (!selected) QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, second.center());
            ASSERT_EQ(dlg->selectedRecord(), selected ? 1 : -1) << c.name;
            // This point is four pixels under the last row but still inside the viewport, so the
            // double click lands on no line.
            const QPoint below(second.center().x(), second.bottom() + 4);
            ASSERT_LT(below.y(), list->viewport()->height()) << c.name;
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);
            EXPECT_FALSE(dlg->isVisible()) << c.name << selected;
            EXPECT_EQ(w->txtNote->text(), selected ? "seconda" : "prima del doppio clic") << c.name;
        }
    }
}
