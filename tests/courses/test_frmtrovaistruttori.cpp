/*
 * Checks the instructor search dialog: which records the filters find, how a result line is laid
 * out, which record a pick loads, and what an unreadable archive shows. Picker opens the dialog
 * with its memory label set to a key, which decides where a pick goes, and names reads back the
 * 28-character name column of each line.
 */
#include "courses/frmtrovaistruttori.h"
#include "courses/istruttorepick.h"
#include "istruttoritest.h"

#include <QDir>
#include <QFont>

using namespace Qt::StringLiterals;

namespace {
class Picker : public IstruttoriTest {
protected:
    // With the default key a pick loads the instructors window; with an unknown key a pick loads
    // nothing, as the last pick test shows.
    std::unique_ptr<TfrmTrovaIstruttori> open(const QString& key = u"istruttori"_s) {
        auto dlg = std::make_unique<TfrmTrovaIstruttori>(w());
        dlg->lblMemory->setText(key);
        activate(dlg.get());
        return dlg;
    }
    static QStringList names(const TfrmTrovaIstruttori& d) {
        QStringList l;
        for (const QString& line : d.lines()) l << line.left(28).trimmed();
        return l;
    }
};
}  // namespace

// Each filter that is not blank must occur inside its own field, ignoring case and accented
// capitals included, and all of them must match. A trailing blank in a filter is searched, so a
// full surname followed by a blank finds nothing, while a filter of blanks only is neither used
// nor counted; lblConta shows the filters used and lblTrovate the records found.
TEST_F(Picker, EveryGivenFilterMustMatchItsFieldFoldingCase) {
    TIstruttoreRec rossi = istruttore(u"Rossi"_s, u"Mario"_s);
    rossi.Prodotti.setText(u"Nuoto, pilates"_s);
    TIstruttoreRec rossini = istruttore(u"Rossini"_s, u"Anna"_s);
    rossini.Prodotti.setText(u"Yoga"_s);
    TIstruttoreRec ercole = istruttore(u"Èrcole"_s, u"Neri"_s);
    ercole.Note.setText(u"Disponibile il sabato"_s);
    archivio({rossi, rossini, ercole});
    struct Case {
        const char* what;
        std::function<void(TfrmTrovaIstruttori&)> filters;
        QStringList expected;
        const char* count;
    };
    const std::vector<Case> cases = {
        {"all blank", [](auto&) {}, {u"Rossi Mario"_s, u"Rossini Anna"_s, u"Èrcole Neri"_s}, "0"},
        {"lower case finds capitals", [](auto& d) { d.txtCognome->setText(u"ros"_s); },
         {u"Rossi Mario"_s, u"Rossini Anna"_s}, "1"},
        {"two filters", [](auto& d) { d.txtCognome->setText(u"ROSS"_s); d.txtProdotti->setText(u"pilates"_s); },
         {u"Rossi Mario"_s}, "2"},
        {"the trailing blank is searched", [](auto& d) { d.txtCognome->setText(u"rossi "_s); }, {}, "1"},
        {"blank-only filter ignored", [](auto& d) { d.txtNome->setText(u"anna"_s); d.txtNote->setText(u"  "_s); },
         {u"Rossini Anna"_s}, "1"},
        {"accented capital folds", [](auto& d) { d.txtCognome->setText(u"è"_s); }, {u"Èrcole Neri"_s}, "1"},
    };
    for (const Case& c : cases) {
        auto dlg = open();
        c.filters(*dlg);
        dlg->btnCercaClick();
        EXPECT_EQ(names(*dlg), c.expected) << c.what;
        EXPECT_EQ(dlg->lblConta->text(), QString::fromLatin1(c.count)) << c.what;
        EXPECT_EQ(dlg->lblTrovate->text(), u"Il presente riepilogo contiene %1 schede."_s.arg(c.expected.size()));
        EXPECT_TRUE(dlg->panContainer->isVisible());
    }
    EXPECT_TRUE(boxTexts().isEmpty());
}

// Each column is trimmed, then cut or padded to a fixed width and followed by two blanks: name 28,
// category 24 and phone 14, as Personal trainer certifi and +39 333 123456 show; the note closes
// the line unpadded.
TEST_F(Picker, TheLineIsThePickerLineInCourierElevenWide1400) {
    TIstruttoreRec corto = istruttore(u"  Rossi "_s, u" Mario "_s);
    corto.Note.setText(u" il sabato "_s);
    TIstruttoreRec lungo = istruttore(u"Bianchi Della Valle"_s, u"Anna Maria"_s);
    lungo.Categoria.setText(u"Personal trainer certificato"_s);
    lungo.Recapito.setText(u"+39 333 1234567 int. 2"_s);
    archivio({corto, lungo});   // listed sorted
    auto dlg = open();
    dlg->btnCercaClick();
    EXPECT_EQ(dlg->lines(),
              (QStringList{u"Bianchi Della Valle Anna Mar  C.F. RSSMRA80A01H501U  Cat. Personal trainer certifi  "
                           u"Tel. +39 333 123456  Note: "_s,
                           u"Rossi Mario                   C.F. RSSMRA80A01H501U  Cat. Fitness                   "
                           u"Tel. 3331234567      Note: il sabato"_s}));
    EXPECT_EQ(dlg->lstRecords->font().pointSize(), 11);
    EXPECT_EQ(dlg->settings().itemWidth, 1400);
    EXPECT_EQ(dlg->windowTitle(), u" Trova Istruttori in archivio"_s);
}

// Of two instructors with equal lines, each line picks its own; another key writes nothing.
TEST_F(Picker, APickLoadsTheInstructorKeptWithTheLine) {
    // The two records differ only in the level field, which the line does not show, so the value
    // loaded proves which record the row kept.
    TIstruttoreRec primo = istruttore(u"Rossi"_s, u"Mario"_s);
    TIstruttoreRec secondo = primo;
    primo.Zona.setText(u"Primo"_s);
    secondo.Zona.setText(u"Secondo"_s);
    archivio({istruttore(u"Bianchi"_s, u"Anna"_s), primo, secondo});
    for (int row : {1, 2}) {
        onWindow(u"frmTrovaIstruttori"_s, [row](QDialog& d) {
            auto& dlg = static_cast<TfrmTrovaIstruttori&>(d);
            EXPECT_EQ(dlg.lblMemory->text(), u"istruttori"_s);
            dlg.btnCercaClick();
            doubleClick(dlg.lstRecords, row);
            EXPECT_FALSE(dlg.isVisible());
        });
        w()->cmdTrova->click();
        // Row 0 is the other instructor, so row 1 holds record 2 and row 2 holds record 3.
        EXPECT_EQ(pos(), QString::number(row + 1));
        EXPECT_EQ(w()->txtZona->text(), row == 1 ? u"Primo"_s : u"Secondo"_s);
    }

    // Starting a new record first means empty fields after the pick prove that nothing was loaded.
    w()->cmdNuovoClick();
    auto dlg = open(u"sconosciuta"_s);
    dlg->btnCercaClick();
    doubleClick(dlg->lstRecords, 0);
    EXPECT_TRUE(pos().isEmpty());
    EXPECT_TRUE(w()->txtCognome->text().isEmpty());
    // Even with an unknown key the pick closes the dialog.
    EXPECT_FALSE(dlg->isVisible());
}

// Unlike the renewal list, the search shows the archive error as a plain box, and the filter panel
// stays up instead of giving way to the results.
TEST_F(Picker, AnUnreadableFileIsAPlainMessageAndTheFiltersStay) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"Istruttori.pro"_s));
    auto dlg = open();
    dlg->btnCercaClick();
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Plain);
    EXPECT_EQ(ui::shownBoxes()[0].text, ArchiveAccessError());
    EXPECT_TRUE(dlg->panAvvio->isVisible());
}
