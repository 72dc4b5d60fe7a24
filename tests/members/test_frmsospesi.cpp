/*
 * Checks the renewals list, which shows the cards whose expiry less their notice in days has been
 * reached, ordered by name and leaving out cancelled cards and unreadable records. dovuto builds a
 * fixture member with a notice and an optional cancelled mark. listed opens the list on the
 * members window and keeps only the name column of each line.
 */
#include "members/frmsospesi.h"
#include "memberfixture.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {
TIscrittoRec dovuto(const QString& nome, const QString& scade, const QString& preavviso, bool annullata = false) {
    TIscrittoRec r = socio(nome, scade);
    r.Preavviso.setText(preavviso);
    if (annullata) r.Annullata.setText(QStringLiteral("Sì"));
    return r;
}

class Renewals : public MembersTest {
protected:
    QStringList listed() {
        TfrmSospesi dlg(frmIscritti);
        activate(&dlg);
        QStringList names;
        // The name is the first 30 characters of each line.
        for (const QString& l : dlg.lines()) names << l.left(30).trimmed();
        return names;
    }
};
}  // namespace

TEST_F(Renewals, ListsTheCardsWhoseExpiryLessTheNoticeIsReached) {
    // Today is 15/03/2024.
    archivio({dovuto("Preavviso dieci", "25/03/2024", "10"), dovuto("Preavviso nove", "25/03/2024", "9"),
              dovuto("Scaduta anno scorso", "31/12/2023", "0"), dovuto("Annullata scaduta", "01/01/2024", "0", true),
              dovuto("Scade oggi", "15/03/2024", "0"), dovuto("Scade domani", "16/03/2024", "0"),
              dovuto("Anticipo lungo", "15/06/2024", "92")});
    // Ten days' notice on an expiry ten days ahead reaches today and is listed, while nine days'
    // notice is not. An expiry today is listed and one tomorrow is not. 92 days' notice on an
    // expiry 92 days ahead is listed. The cancelled card is left out even though it is overdue.
    EXPECT_EQ(listed(), QStringList({"Anticipo lungo", "Preavviso dieci", "Scade oggi", "Scaduta anno scorso"}));
}

TEST_F(Renewals, RecordsWithUnreadableDatesOrNoticesArePassedOver) {
    archivio({dovuto("Zeta scaduto", "01/01/2024", "0"), dovuto("Data rotta", "31/02/2024", "0"),
              dovuto("Senza data", "", "0"), dovuto("Preavviso strano", "01/01/2024", "x"),
              dovuto("Alfa scaduto", "02/01/2024", "0")});
    // An impossible day, an empty date and a non-numeric notice are each skipped without any
    // message, and the rest are sorted by name.
    EXPECT_EQ(listed(), QStringList({"Alfa scaduto", "Zeta scaduto"}));
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(Renewals, AnUnreadableFileShowsTheArchiveError) {
    // A folder with the archive's name cannot be read as the file, so the list stays empty and one
    // error box appears.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Iscritti.pro"));
    EXPECT_TRUE(listed().isEmpty());
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    EXPECT_EQ(ui::shownBoxes()[0].text, ArchiveAccessError());
}

TEST_F(Renewals, TheMembersWindowOpensTheListAndADoubleClickLoadsThatMember) {
    TIscrittoRec primo = dovuto("Rossi Mario", "01/03/2024", "0");
    TIscrittoRec secondo = primo;   // the same line, another member
    secondo.Attivita.setText(QStringLiteral("Pesi"));
    archivio({primo, dovuto("Bianchi Anna", "20/03/2024", "5"), secondo});
    frmIscritti->Show();
    // The hook is set before the click because the list opens modally.
    onWindow("frmSospesi", [](QDialog& d) {
        auto& dlg = static_cast<TfrmSospesi&>(d);
        // Bianchi Anna's expiry less five days is today, so she is listed first by name. The two
        // equal lines keep file order, so row 1 is record 0, shown at position 1 with no activity.
        ASSERT_EQ(dlg.lineCount(), 3);
        EXPECT_TRUE(dlg.txtTrova->text().isEmpty());
        doubleClick(dlg.lstRecords, 1);
        EXPECT_FALSE(dlg.isVisible());
    });
    frmIscritti->cmdScadenze->click();
    EXPECT_EQ(frmIscritti->lblPosizione->text(), "1");
    EXPECT_EQ(frmIscritti->txtTesserato->text(), "Rossi Mario");
    EXPECT_EQ(frmIscritti->txtAttivita->text(), "");
}
