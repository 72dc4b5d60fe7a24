/*
 * Checks the list of contracts to renew: which instructors it lists, how each line is laid out,
 * what an unreadable archive shows and which record a double-click loads. The Contracts fixture
 * opens the dialog over the instructors window and reads back only the name column of each line,
 * so most checks compare names in the order the dialog shows them.
 */
#include "courses/frmdarinnovare.h"
#include "courses/istruttorepick.h"
#include "istruttoritest.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {
class Contracts : public IstruttoriTest {
protected:
    // Opens the dialog so it fills its list, then keeps the first 30 characters of each line,
    // trimmed, which hold surname and first name.
    QStringList listed() {
        TfrmDaRinnovare dlg(frmIstruttori);
        activate(&dlg);
        QStringList names;
        for (const QString& l : dlg.lines()) names << l.left(30).trimmed();
        return names;
    }
};
}  // namespace

// A contract is listed once its expiry minus its notice days is today or earlier: expiring
// tomorrow with 1 day of notice is listed, with 0 it is not. A date that does not exist or a
// notice that is not a number drops only that record, since the record after it is still listed,
// and no box is shown; names come back sorted, not in file order.
TEST_F(Contracts, ListsTheContractsWhoseExpiryLessTheNoticeIsReached) {
    // Today is 15/03/2024.
    archivio({istruttore(u"Oggi"_s, u"zero"_s, u"15/03/2024"_s, u"0"_s),
              istruttore(u"Domani"_s, u"zero"_s, u"16/03/2024"_s, u"0"_s),
              istruttore(u"Domani"_s, u"uno"_s, u"16/03/2024"_s, u"1"_s),
              istruttore(u"Anno scorso"_s, u"lungo"_s, u"31/12/2023"_s, u"999"_s),
              istruttore(u"Data rotta"_s, u"x"_s, u"31/02/2024"_s, u"0"_s),
              istruttore(u"Preavviso"_s, u"strano"_s, u"01/01/2024"_s, u"x"_s),
              istruttore(u"Dopo"_s, u"la rotta"_s, u"01/03/2024"_s, u"0"_s)});
    EXPECT_EQ(listed(), QStringList({u"Anno scorso lungo"_s, u"Domani uno"_s, u"Dopo la rotta"_s, u"Oggi zero"_s}));
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(Contracts, TheLineShowsContactExpiryFeeInstalmentAndContractType) {
    archivio({istruttore(u"Rossi"_s, u"Mario"_s, u"01/03/2024"_s)});
    TfrmDaRinnovare dlg(frmIstruttori);
    activate(&dlg);
    ASSERT_EQ(dlg.lineCount(), 1);
    EXPECT_EQ(dlg.line(0),
              u"Rossi Mario                     Tel. 3331234567    Scad. 01/03/2024  Tot. € 1200,00       "
              u"Rata: € 100,00        Tipo: Collaborazione"_s);
    // The dialog's line must equal LineaContratto for the same record, so the two layouts cannot
    // drift apart unnoticed.
    EXPECT_EQ(dlg.line(0), LineaContratto(istruttore(u"Rossi"_s, u"Mario"_s, u"01/03/2024"_s)));
}

TEST_F(Contracts, AnUnreadableFileShowsTheArchiveError) {
    // A folder in place of the archive file makes it unreadable; here the box is an error, while
    // the search dialog shows the same text as a plain box.
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"Istruttori.pro"_s));
    EXPECT_TRUE(listed().isEmpty());
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    EXPECT_EQ(ui::shownBoxes()[0].text, ArchiveAccessError());
}

TEST_F(Contracts, ADoubleClickLoadsTheInstructorOfThatLineWithItsNumber) {
    TIstruttoreRec primo = istruttore(u"Rossi"_s, u"Mario"_s, u"01/03/2024"_s);
    TIstruttoreRec secondo = primo;   // the same line, another instructor
    secondo.Zona.setText(u"Secondo livello"_s);
    // The middle record expires a year later and is left out, so the two listed lines are
    // identical and the second must still load record 3, not the first match.
    archivio({primo, istruttore(u"Bianchi"_s, u"Anna"_s, u"20/03/2025"_s), secondo});
    onWindow(u"frmDaRinnovare"_s, [this](QDialog& d) {
        auto& dlg = static_cast<TfrmDaRinnovare&>(d);
        ASSERT_EQ(dlg.lineCount(), 2);
        doubleClick(dlg.lstRecords, 1);
        EXPECT_FALSE(dlg.isVisible());
    });
    w()->cmdScaduti->click();
    EXPECT_EQ(pos(), u"3"_s);
    EXPECT_EQ(w()->txtCognome->text(), u"Rossi"_s);
    EXPECT_EQ(w()->txtZona->text(), u"Secondo livello"_s);
    EXPECT_EQ(w()->txtScadenza->text(), u"01/03/2024"_s);
}
