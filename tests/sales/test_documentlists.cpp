/*
 * Tests the quote search window and the pending-quotes list over a hand-built quote archive. cerca
 * opens a search dialog carrying a key in lblMemory, and numeri pulls the quote number out of each
 * listed line. doubleClickRow on a line loads that record into the quote window, whose position
 * label then shows it. An unreadable archive is simulated by a directory standing where the
 * archive file should be.
 */
#include "documentotest.h"

#include "sales/frmtrovapreventivi.h"

#include <QDir>
#include <QListView>
#include <QPushButton>

namespace {

class ListePreventivi : public DocumentoTest {
protected:
    std::unique_ptr<TfrmTrovaPreventivi> cerca(const QString& chiave = u"preventivi"_s) {
        auto dlg = std::make_unique<TfrmTrovaPreventivi>(w());
        // The key decides where a double-click loads. Only the quote window's key loads anything,
        // as the test with the receipts key shows.
        dlg->lblMemory->setText(chiave);
        activate(dlg.get());
        return dlg;
    }
    static QStringList numeri(const ListWindow& d) {
        QStringList l;
        // Characters 9 to 20 of each line hold the quote number, padded with blanks.
        for (const QString& line : d.lines()) l << line.mid(9, 12).trimmed();
        return l;
    }
};

TEST_F(ListePreventivi, TheSearchListsEveryQuoteHoldingEachGivenFilter) {
    archivio({documento({numRic("9"), cliente("Rossi Mario")}),
              documento({numRic("10"), cliente("\xc8rcole Bianchi"), note("pagher\xe0 a rate")}),
              documento({numRic("21/2024"), cliente("Neri Anna"), banca("Banca di Forl\xec")}),
              documento({numRic("1"), cliente("xABCx")}), documento({numRic("5"), data("01/05/2025")})});
    struct Caso {
        const char* caso;
        std::function<void(TfrmTrovaPreventivi&)> filtri;
        QStringList numeri;
        const char* conta;
    };
    // lblConta counts the filters given, and blank or all-space fields are not counted. The listed
    // order is textual, so 10 sorts before 9. Matching is by substring with letters folded,
    // accented capitals included.
    const std::vector<Caso> casi = {
        {"all blank: every quote, 10 before 9", [](auto&) {}, {u"1"_s, u"10"_s, u"21/2024"_s, u"5"_s, u"9"_s}, "0"},
        {"a number is found inside others", [](auto& d) { d.txtNumRic->setText(u"1"_s); },
         {u"1"_s, u"10"_s, u"21/2024"_s}, "1"},
        {"letter case folded", [](auto& d) { d.txtCliente->setText(u"abc"_s); }, {u"1"_s}, "1"},
        {"accented capital found by its small letter", [](auto& d) { d.txtCliente->setText(u"èrcole"_s); },
         {u"10"_s}, "1"},
        {"every given filter must match", [](auto& d) {
             d.txtNumRic->setText(u"1"_s);
             d.txtBanca->setText(u"FORLÌ"_s);
         }, {u"21/2024"_s}, "2"},
        {"a filter of blanks is not given", [](auto& d) {
             d.txtNote->setText(u"rate"_s);
             d.txtRiferimenti->setText(u"   "_s);
         }, {u"10"_s}, "1"},
        {"a leading blank is searched too", [](auto& d) { d.txtCliente->setText(u" anna"_s); }, {u"21/2024"_s}, "1"},
        {"no match", [](auto& d) { d.txtData->setText(u"/06/"_s); }, {}, "1"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        // Each case gets a fresh dialog, so no filter text carries over to the next.
        auto dlg = cerca();
        c.filtri(*dlg);
        dlg->btnCerca->click();
        EXPECT_EQ(numeri(*dlg), c.numeri);
        EXPECT_EQ(dlg->lblConta->text(), QString::fromLatin1(c.conta));
        EXPECT_EQ(dlg->lblTrovate->text(), u"Il presente riepilogo contiene %1 schede."_s.arg(c.numeri.size()));
        EXPECT_TRUE(dlg->panContainer->isVisible());
        EXPECT_FALSE(dlg->panAvvio->isVisible());
    }
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(ListePreventivi, OfTwoEqualLinesTheClickedQuoteLoadsAndTheNextSaveOverwritesIt) {
    archivio({documento({numRic("1"), cliente("Altro")}),
              documento({numRic("2"), cliente("Rossi"), note("primo"), saldata(true)}),
              documento({numRic("2"), cliente("Rossi"), note("secondo")})});
    for (int record : {1, 2}) {
        SCOPED_TRACE(record);
        auto dlg = cerca();
        dlg->btnCerca->click();
        ASSERT_EQ(dlg->lineCount(), 3);
        ASSERT_EQ(dlg->line(1), dlg->line(2));
        // The two lines read the same, so recordOf picks the line that stands for the wanted
        // record. The position shown is that zero-based record index plus one.
        const int row = dlg->recordOf(1) == record ? 1 : 2;
        doubleClickRow(dlg->lstRecords, row);
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(pos(), QString::number(record + 1));
        EXPECT_EQ(w()->txtNote->text(), record == 1 ? u"primo"_s : u"secondo"_s);
        EXPECT_EQ(w()->chkSaldata->isChecked(), record == 1);
    }
    // The last load was record 2, so the save rewrites the third record in place. Its date field
    // at offset 31 gets the length byte 10 and the ten characters. The second record's date keeps
    // length 0, and the file still holds three records.
    w()->txtData->setText(u"02/01/2025"_s);
    w()->cmdSalva->click();
    const QByteArray tutto = archivio();
    ASSERT_EQ(tutto.size(), 3 * 3077);
    EXPECT_EQ(tutto.mid(2 * 3077 + 31, 11), QByteArray("\x0a" "02/01/2025"));
    EXPECT_EQ(tutto.mid(3077 + 31, 1), QByteArray(1, '\0'));
}

TEST_F(ListePreventivi, OnlyTheKeyOfTheQuoteWindowLoads) {
    archivio({documento({numRic("1"), cliente("Rossi")})});
    auto dlg = cerca(u"ricevute"_s);
    dlg->btnCerca->click();
    doubleClickRow(dlg->lstRecords, 0);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(w()->txtCliente->text(), QString());
    EXPECT_EQ(pos(), QString());
}

TEST_F(ListePreventivi, AMissingArchiveIsEmptyAndAnUnreadableOneStaysOnTheFilters) {
    auto dlg = cerca();
    dlg->btnCerca->click();
    EXPECT_EQ(dlg->lblTrovate->text(), u"Il presente riepilogo contiene 0 schede."_s);
    EXPECT_TRUE(QFile::exists(path(u"2025.pre"_s)));

    QFile::remove(path(u"2025.pre"_s));
    // A directory with the archive's name cannot be read as a file. The search therefore shows one
    // plain notice, and the dialog stays on its start panel.
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"2025.pre"_s));
    auto again = cerca();
    again->btnCerca->click();
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Plain);
    EXPECT_EQ(ui::shownBoxes()[0].text, ArchiveAccessError());
    EXPECT_TRUE(again->panAvvio->isVisible());
}

TEST_F(ListePreventivi, PendingQuotesAreThoseSavedInSospesoInFileOrder) {
    // Only quotes 9 and 10, saved with saldata(true), are pending. The empty flag, the default No
    // and the variant with a small first letter are not. The list follows file order.
    archivio({documento({numRic("9"), saldata(true)}), documento({numRic("8")}),
              documento({numRic("7"), {3074, 2, QByteArray()}}), documento({numRic("10"), saldata(true)}),
              documento({numRic("11"), {3074, 2, QByteArray("s\xec")}})});
    QStringList elenco;
    qint64 caricato = -1;
    onWindow(u"frmSospesePrev"_s, [&](QDialog& d) {
        auto& lista = static_cast<TfrmSospesePrev&>(d);
        elenco = numeri(lista);
        // recordOf(1) is 3, the zero-based record of quote 10, so the position label shows 4.
        caricato = lista.recordOf(1);
        doubleClickRow(lista.lstRecords, 1);
    });
    w()->cmdSospese->click();
    EXPECT_EQ(elenco, (QStringList{u"9"_s, u"10"_s}));
    EXPECT_EQ(caricato, 3);
    EXPECT_EQ(w()->txtNumRic->text(), u"10"_s);
    EXPECT_EQ(pos(), u"4"_s);
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(ListePreventivi, APendingListThatCannotBeReadGivesTheArchiveNotice) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"2025.pre"_s));
    int righe = -1;
    onWindow(u"frmSospesePrev"_s, [&](QDialog& d) { righe = static_cast<TfrmSospesePrev&>(d).lineCount(); });
    w()->cmdSospese->click();
    EXPECT_EQ(righe, 0);
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    // Here the notice is an Error box rather than the plain one the search shows, and the list
    // opens with no lines.
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    EXPECT_EQ(ui::shownBoxes()[0].text, ArchiveAccessError());
}

TEST_F(ListePreventivi, TheSearchCommandGivesTheQuotesKey) {
    QString chiave;
    onWindow(u"frmTrovaPreventivi"_s, [&](QDialog& d) { chiave = static_cast<TfrmTrovaPreventivi&>(d).lblMemory->text(); });
    // cmdTrova opens the search with the quote key; the key is compared as a text.
    w()->cmdTrova->click();
    EXPECT_EQ(chiave, u"preventivi"_s);
}

}  // namespace
