/*
 * Checks the instructor sheet, printed and previewed, built from what the window shows even for a
 * record never saved. SetUp types a new record on the instructors window and installs a modal
 * script that records every modal's name and accepts print dialogs, so printing runs without an
 * operator. The text helper fetches a memo by name and fails the check when it is missing.
 */
#include "courses/frmstampaistruttore.h"
#include "istruttoritest.h"

#include <QFile>
#include <QPrintDialog>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
class InstructorSheet : public IstruttoriTest {
protected:
    void SetUp() override {
        IstruttoriTest::SetUp();
        // A new record, never saved, typed on screen.
        w()->txtCognome->setText(u"  Rossi "_s);
        w()->txtNome->setText(u"Mario"_s);
        w()->txtComuneNasc->setText(u"Forlì"_s);
        w()->txtProvNasc->setEditText(u"FC"_s);
        w()->txtComuneRes->setText(u"Roma"_s);
        w()->txtIban->setText(u"IT60X0542811101000000123456"_s);
        w()->txtAcquisto->setText(u"Collaborazione & co."_s);
        w()->txtTotale->setText(u"1200,00"_s);
        w()->txtPreavviso->setText(u"30"_s);
        script.onModal = [this](QDialog& d) {
            modals << d.objectName();
            if (qobject_cast<QPrintDialog*>(&d)) d.accept();
        };
        ui::installScript(script);
    }
    QStringList modals;
};

// Returns an empty string after the failed expectation, so one missing memo does not stop the
// remaining checks.
QString text(const report::PreparedPage& page, const char* name) {
    const report::Memo* m = page.text(QLatin1String(name));
    EXPECT_NE(m, nullptr) << name;
    return m ? m->text : QString();
}
}  // namespace

// Printing closes the dialog after one print dialog and one printout, and it does not create the
// archive file. The sheet joins surname and name trimmed, joins town and province with a blank
// even when the province is empty, prints the hiring date and the 0,00 instalment that were never
// typed, and stamps the footer from the fixed clock.
TEST_F(InstructorSheet, PrintsWhatTheWindowShowsSavedOrNot) {
    TfrmStampaIstruttore dlg(w());
    activate(&dlg);
    EXPECT_EQ(dlg.windowTitle(), u" Stampa scheda"_s);
    dlg.btnStampa->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(modals, QStringList({u"printDialog"_s}));
    ASSERT_EQ(ui::printouts().size(), 1);
    EXPECT_FALSE(QFile::exists(path(u"Istruttori.pro"_s)));

    EXPECT_EQ(dlg.repDocumento.name, u"Scheda Istruttore"_s);
    EXPECT_EQ(dlg.repDocumento.orientation, report::Orientation::Portrait);
    const auto& pages = dlg.repDocumento.pages();
    ASSERT_EQ(pages.size(), 1u);
    const auto& page = pages[0];
    EXPECT_EQ(text(page, "titArcataSup"), u"SCHEDA INFORMATIVA ISTRUTTORE"_s);
    EXPECT_EQ(text(page, "txtIstruttore"), u"Rossi Mario"_s);
    EXPECT_EQ(text(page, "txtComuneNasc"), u"Forlì FC"_s);
    EXPECT_EQ(text(page, "txtComuneRes"), u"Roma "_s);   // an empty province keeps its blank
    EXPECT_EQ(text(page, "txtIban"), u"IT60X0542811101000000123456"_s);
    EXPECT_EQ(text(page, "txtAcquisto"), u"Collaborazione & co."_s);
    EXPECT_EQ(text(page, "txtDecorrenza"), u"15/03/2024"_s);
    EXPECT_EQ(text(page, "txtTotale"), u"1200,00"_s);
    EXPECT_EQ(text(page, "txtRata"), u"0,00"_s);
    EXPECT_EQ(text(page, "txtCalce"), u"Stampa eseguita in data 15/03/2024 alle ore 10:30:45"_s);
    EXPECT_EQ(page.text(u"txtPreavviso"_s), nullptr);   // the notice days are not printed
    // 41 captions in their order, the value memos beside them.
    EXPECT_EQ(text(page, "titCampo01"), u"Cognome e nome:"_s);
    EXPECT_EQ(text(page, "titCampo15"), u"Tel cellulare:"_s);
    EXPECT_EQ(text(page, "titCampo41"), u"Importo rata: €"_s);
    EXPECT_EQ(page.text(u"titCampo42"_s), nullptr);
}

TEST_F(InstructorSheet, ThePreviewShowsTheSameSheetAndTheWindowCommandsOpenBoth) {
    w()->cmdAnteprima->click();
    w()->cmdStampa->click();
    // Only the first two recorded modals are checked: the preview command opens the preview dialog
    // and the print command the print dialog.
    EXPECT_EQ(modals.mid(0, 2), QStringList({u"frmAnteprimaIstruttore"_s, u"frmStampaIstruttore"_s}));

    modals.clear();
    TfrmAnteprimaIstruttore dlg(w());
    activate(&dlg);
    EXPECT_EQ(dlg.windowTitle(), u" Anteprima di stampa"_s);
    // The preview dialog's button runs the preview, which counts as one printout and closes the
    // dialog as printing does.
    EXPECT_EQ(dlg.btnStampa->text(), u"Mostra anteprima"_s);
    dlg.btnStampa->click();
    ASSERT_EQ(ui::printouts().size(), 1);
    EXPECT_EQ(text(dlg.repDocumento.pages()[0], "txtIstruttore"), u"Rossi Mario"_s);
    EXPECT_FALSE(dlg.isVisible());
}
