/*
 * Exercises the member sheet print and preview dialogs, which lay out the card typed on the member
 * window as a one-page report of 43 caption and value rows. SetUp types an unsaved card with
 * blank-padded and empty fields and installs a script that logs every modal's object name and
 * accepts print dialogs, so each test can check which windows opened and in what order. The tests
 * check the rows' positions, the texts of rows that join several fields, the footer built from the
 * clock, and that preview and print give the same page.
 */
#include "members/frmanteprimaiscritto.h"
#include "members/frmstampaiscritto.h"
#include "memberfixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QToolButton>

namespace {
class MemberSheet : public MembersTest {
protected:
    // The card exists only on screen; nothing is written to Iscritti.pro, which the first test
    // checks.
    void SetUp() override {
        MembersTest::SetUp();
        frmIscritti->Show();
        // A new card, never saved, typed on screen.
        frmIscritti->txtTesserato->setText("  Rossi Mario ");
        frmIscritti->txtAttivita->setText("Nuoto");
        frmIscritti->txtComuneNasc->setText("Forlì");
        // Empty province, postcode and residence fields show how rows that join several fields
        // print their blank parts.
        frmIscritti->txtProvNasc->setEditText("");
        frmIscritti->txtCapRes->setText("");
        frmIscritti->txtComuneRes->setText("");
        frmIscritti->txtProvRes->setEditText("");
        frmIscritti->txtImc->setText("22,86");
        frmIscritti->txtPreavviso->setText("7");
        // Print dialogs are accepted so that the printout is made.
        script.onModal = [this](QDialog& d) {
            modals << d.objectName();
            if (qobject_cast<QPrintDialog*>(&d)) d.accept();
        };
        ui::installScript(script);
    }
    QStringList modals;
};

// Fails the current test when the page has no text of that name but still returns null, so callers
// check it before use where that matters.
const report::Memo* memo(const report::PreparedPage& page, const QString& name) {
    const report::Memo* m = page.text(name);
    EXPECT_NE(m, nullptr) << name.toStdString();
    return m;
}
}  // namespace

TEST_F(MemberSheet, PrintsTheValuesOnScreenInTheRowsOfTheSheet) {
    TfrmStampaIscritto dlg(frmIscritti);
    activate(&dlg);
    dlg.btnStampa->click();
    // Stampa closes the dialog after printing; the only modal it opens is the system print dialog.
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(modals, QStringList({"printDialog"}));
    ASSERT_EQ(ui::printouts().size(), 1);
    EXPECT_FALSE(QFile::exists(path("Iscritti.pro")));   // the card on screen, not the file

    const auto& pages = dlg.repDocumento.pages();
    ASSERT_EQ(pages.size(), 1u);
    const auto& page = pages[0];
    EXPECT_EQ(dlg.repDocumento.name, "Scheda Iscritto");
    EXPECT_EQ(memo(page, "titArcataSup")->text, "SCHEDA INFORMATIVA ISCRITTO");
    // The blanks typed around the name are trimmed.
    EXPECT_EQ(memo(page, "txtTesserato")->text, "Rossi Mario");
    EXPECT_EQ(memo(page, "txtComuneNasc")->text, "Forlì ");   // row 6: town, blank, empty province
    // Postcode, town and province are all empty, leaving only the two blanks between them.
    EXPECT_EQ(memo(page, "txtComuneRes")->text, "  ");        // row 8: three empty parts
    EXPECT_EQ(memo(page, "txtImc")->text, "22,86");
    EXPECT_EQ(page.text("txtPreavviso"), nullptr);            // not printed
    EXPECT_EQ(memo(page, "txtCalce")->text, "Stampa eseguita in data 15/03/2024 alle ore 10:30:45");

    // Row k at 28.35 + 18.9 k: caption at 7.56, value at 166.30, both 13.23 high.
    struct Row { int k; const char* caption; const char* value; };
    // Rows 0, 13 and 42 span the sheet: 42 is the last of the 43 rows, at 28.35 + 18.9 × 42 =
    // 822.15.
    for (const Row& r : {Row{0, "Cognome e nome Iscritto:", "txtTesserato"}, Row{13, "Tel cellulare:", "txtTelCel"},
                         Row{42, "Indice di massa corporea:", "txtImc"}}) {
        const double top = 28.35 + 18.9 * r.k;
        // Captions are numbered from 1 with two digits, so row 0 is titCampo01 and row 42 is
        // titCampo43.
        const report::Memo* caption = memo(page, QStringLiteral("titCampo%1").arg(r.k + 1, 2, 10, QChar(u'0')));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text, r.caption);
        EXPECT_NEAR(caption->rect.top(), top, 0.001);
        EXPECT_NEAR(caption->rect.left(), 7.56, 0.001);
        EXPECT_NEAR(caption->rect.width(), 142.87, 0.001);
        const report::Memo* value = memo(page, r.value);
        EXPECT_NEAR(value->rect.top(), top, 0.001);
        EXPECT_NEAR(value->rect.left(), 166.30, 0.001);
        EXPECT_NEAR(value->rect.width(), 544.25, 0.001);
        EXPECT_NEAR(value->rect.height(), 13.23, 0.001);
        EXPECT_EQ(value->font.family, "Arial");
        EXPECT_EQ(value->font.points, 7);
    }
    const report::Memo* calce = memo(page, "txtCalce");
    // The footer starts at 846.61, below the last row's bottom at 822.15 + 13.23 = 835.38.
    EXPECT_EQ(calce->rect, QRectF(7.56, 846.61, 702.24, 15.87));
    EXPECT_EQ(calce->font.points, 8);
    EXPECT_EQ(calce->align, report::Align::Centre);
    // One heading, a caption and a value for each of the 43 rows, and the footer: 88 texts in all,
    // none of them for Preavviso.
    EXPECT_EQ(page.texts().size(), 1u + 43u * 2u + 1u);
}

TEST_F(MemberSheet, PreviewShowsTheSamePageAndAnnullaOutputsNothing) {
    {
        TfrmStampaIscritto dlg(frmIscritti);
        activate(&dlg);
        // Annulla closes the dialog without any modal or printout.
        dlg.btnAnnulla->click();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_TRUE(ui::printouts().isEmpty());
        EXPECT_TRUE(modals.isEmpty());
    }
    TfrmStampaIscritto print(frmIscritti);
    activate(&print);
    print.btnStampa->click();
    // The clock moves on before the preview, so the footer is the only text that may differ from
    // the printed page.
    ui::fixClock(QDateTime(QDate(2024, 3, 15), QTime(10, 31, 2)));
    TfrmAnteprimaIscritto preview(frmIscritti);
    EXPECT_EQ(preview.windowTitle(), " Anteprima di stampa");
    // The preview dialog keeps the name btnStampa for its button, whose label speaks of showing
    // the preview.
    EXPECT_EQ(preview.btnStampa->text(), "Mostra anteprima");
    activate(&preview);
    preview.btnStampa->click();
    EXPECT_EQ(modals, QStringList({"printDialog", "previewWindow"}));
    const auto& a = print.repDocumento.pages().at(0);
    const auto& b = preview.repDocumento.pages().at(0);
    ASSERT_EQ(a.texts().size(), b.texts().size());
    // Texts are compared by position in the list, so both pages must build them in the same order.
    for (size_t i = 0; i < a.texts().size(); ++i) {
        if (a.texts()[i]->name == "txtCalce") continue;
        EXPECT_EQ(a.texts()[i]->text, b.texts()[i]->text);
        EXPECT_EQ(a.texts()[i]->rect, b.texts()[i]->rect);
    }
    EXPECT_EQ(b.text("txtCalce")->text, "Stampa eseguita in data 15/03/2024 alle ore 10:31:02");
}

TEST_F(MemberSheet, TheMembersWindowCommandsOpenThePrintAndPreviewDialogs) {
    // Presses the Stampa button inside each of the two dialogs as soon as it opens modally.
    script.onModal = [this](QDialog& d) {
        modals << d.objectName();
        if (qobject_cast<QPrintDialog*>(&d)) d.accept();
        if (d.objectName() == "frmStampaIscritto" || d.objectName() == "frmAnteprimaIscritto")
            d.findChild<QPushButton*>("btnStampa")->click();
    };
    ui::installScript(script);
    frmIscritti->cmdStampa->click();
    frmIscritti->cmdAnteprima->click();
    EXPECT_EQ(modals, QStringList({"frmStampaIscritto", "printDialog", "frmAnteprimaIscritto", "previewWindow"}));
    // The print and the preview each count as one printout.
    EXPECT_EQ(ui::printouts().size(), 2);
}
