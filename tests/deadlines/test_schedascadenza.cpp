/*
 * Tests of the printed deadline card built from what the main window shows. `SetUp` accepts every
 * print dialog, opens the archive and fills the screen without saving. `text` reads a named memo
 * from the first page of `repScheda`. Print and preview rebuild the report each time, so the payee
 * caption follows the last command.
 */
#include "deadlinefixture.h"

#include <QPrintDialog>

namespace {
class Sheet : public DeadlinesTest {
protected:
    void SetUp() override {
        DeadlinesTest::SetUp();
        script.onModal = [](QDialog& d) {
            // Accepting the print dialog lets the print go through without an operator.
            if (qobject_cast<QPrintDialog*>(&d)) d.accept();
        };
        ui::installScript(script);
        apri();
        w->txtGiorno->setEditText("05");
        w->txtMese->setEditText("Marzo");
        w->txtOreApp->setEditText("09");
        w->txtMinutiApp->setEditText("30");
        w->txtAvviso->setText("3");
        w->txtPagatore->setText(" Rossi Mario ");
        w->txtBeneficiario->setText("Società Sportiva");
        w->txtDettagli->setText("Rinnovo certificato");
        // Checked on screen but never saved, so the card can only have taken it from the screen.
        w->chkEffettuata->setChecked(true);   // ticked, never saved
    }
    QString text(const char* name) const {
        const report::Memo* m = w->repScheda.pages().at(0).text(QString::fromLatin1(name));
        // Reports a missing memo by name but returns an empty text, so the rest of the test still
        // runs.
        EXPECT_NE(m, nullptr) << name;
        return m ? m->text : QString();
    }
};
}  // namespace

TEST_F(Sheet, PrintsTheCardOnScreenWithTheMonthByName) {
    w->cmdStampaClick();
    ASSERT_EQ(ui::printouts().size(), 1);
    ASSERT_EQ(w->repScheda.pages().size(), 1u);
    EXPECT_EQ(text("txtTitolo"), "SCHEDA SCADENZA O APPUNTAMENTO");
    EXPECT_EQ(text("titCampo01"), "Data scadenza:");
    EXPECT_EQ(text("txtCampo01"), "05 Marzo 2024");
    EXPECT_EQ(text("txtCampo02"), "09:30");
    EXPECT_EQ(text("txtCampo04"), "Rossi Mario");
    EXPECT_EQ(text("titCampo13"), "Beneficiario pagamento:");
    // No cost was typed, so the card shows zero with a decimal comma.
    EXPECT_EQ(text("txtCampo16"), "0,00");
    EXPECT_EQ(text("txtCampo19"), "No");
    EXPECT_EQ(text("txtCampo20"), "Sì");
    // Pairs 21 and 24 are printed as a single blank, caption and value alike.
    for (const char* n : {"titCampo21", "txtCampo21", "titCampo24", "txtCampo24"}) EXPECT_EQ(text(n), " ");
    // Date and time of the print come from the test clock.
    EXPECT_EQ(text("txtCalce"), "Stampa eseguita in data 10/06/2024 alle ore 09:15:20");
    EXPECT_NE(w->repScheda.findPicture("imgLogo"), nullptr);
    // Two separator lines: down between captions and values, across under the twentieth pair.
    std::vector<QLineF> lines;
    for (const auto& o : w->repScheda.pages().at(0).objects)
        if (o->kind() == report::Object::Kind::Line) lines.push_back(static_cast<const report::Line&>(*o).line());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].dx(), 0);
    EXPECT_GT(lines[0].dy(), 400);
    EXPECT_EQ(lines[1].dy(), 0);
    EXPECT_GT(lines[1].dx(), 700);
    const report::Memo* ventesima = w->repScheda.pages().at(0).text("txtCampo20");
    const report::Memo* ventunesima = w->repScheda.pages().at(0).text("txtCampo21");
    ASSERT_TRUE(ventesima && ventunesima);
    // The horizontal line lies in the gap between the twentieth and twenty-first pairs.
    EXPECT_GT(lines[1].y1(), ventesima->rect.bottom());
    EXPECT_LT(lines[1].y1(), ventunesima->rect.top());
    EXPECT_EQ(bytes("2024.sca"), QByteArray());   // printed from the screen, not from the file
}

TEST_F(Sheet, ThePreviewNamesThePayeeShorter) {
    w->cmdImportaClick();
    ASSERT_EQ(ui::printouts().size(), 1);
    EXPECT_EQ(text("titCampo13"), "Beneficiario:");
    EXPECT_EQ(text("txtCampo13"), "Società Sportiva");
    // Printing after the preview rebuilds the card, so the long caption comes back.
    w->cmdStampaClick();
    EXPECT_EQ(text("titCampo13"), "Beneficiario pagamento:");
}
