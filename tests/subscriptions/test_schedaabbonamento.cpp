/*
 * Tests how a subscription card is printed and which sheets the window's print commands open. The
 * preview dialog lays the screen's values out twice on one page: copy A for the subscriber above,
 * copy B for the sports facility below. Each object of copy B sits a fixed distance under its twin
 * in copy A. The fixture fills every row on a card never saved, so what prints is the screen and
 * not the archive. The clock fixed by ProgramTest::SetUp gives the card date 15/03/2024 and the
 * footer's print date.
 */
#include "abbonamentitest.h"
#include "core/clock.h"
#include "platform/report.h"
#include "subscriptions/frmanteprimaabbonamento.h"
#include "subscriptions/frmstampavisita.h"

#include <algorithm>

namespace {

class SchedaAbbonamentoTest : public AbbonamentiTest {
protected:
    // A card never saved, with every row of the sheet given.
    void schermata() {
        compila();
        w()->txtNumRic->setText(u"7/2025"_s);
        w()->txtImporto->setText(u"300,00"_s);
        // The trailing blank is dropped, so the printed start date reads "05 Marzo 2024".
        w()->txtGiornoRit->setEditText(u"05 "_s);   // each part of a date trimmed
        w()->txtIngressi->setText(u"20"_s);
        w()->txtTutore->setText(u"Rossi Giuseppe"_s);
        w()->txtRicevuta->setText(u"Ric. 12"_s);
        w()->txtRecapito->setText(u"3331234567"_s);
        w()->txtNumTessera->setText(u"T-125"_s);
        w()->txtEmail->setText(u"mario@example.org"_s);
        w()->txtIncaricato->setText(u"Bianchi Anna"_s);
        // The expiry year 2025 makes the printed expiry "09 Aprile 2025".
        w()->lblAnnoRic->setText(u"2025"_s);
    }
};

TEST_F(SchedaAbbonamentoTest, ThePreviewPrintsTheScreenInTwoEqualCopies) {
    schermata();
    TfrmAnteprimaAbbonamento dlg(w());
    EXPECT_EQ(dlg.windowTitle(), u" Anteprima di stampa"_s);
    dlg.btnStampa->click();
    ASSERT_EQ(ui::printouts().size(), 1);
    EXPECT_EQ(dlg.repDocumento.name, u"Scheda Abbonamento"_s);
    const auto& pages = dlg.repDocumento.pages();
    ASSERT_EQ(pages.size(), 1u);
    const report::PreparedPage& page = pages[0];
    // Each value must appear in both copies, under the field name with suffix _A and with suffix
    // _B.
    const std::pair<const char*, QString> valori[] = {
        {"txtNumRic", u"7/2025"_s},          {"txtData", u"15/03/2024"_s},
        {"txtImporto", u"300,00"_s},         {"txtDataRit", u"05 Marzo 2024"_s},
        {"txtDataRic", u"09 Aprile 2025"_s}, {"txtDescrizione", u"Mensile"_s},
        {"txtIngressi", u"20"_s},            {"txtTutore", u"Rossi Giuseppe"_s},
        {"txtRicevuta", u"Ric. 12"_s},       {"txtTesserato", u"Rossi Mario"_s},
        {"txtCodFisc", u"RSSMRA80A01H501U"_s}, {"txtRecapito", u"3331234567"_s},
        {"txtNumTessera", u"T-125"_s},       {"txtEmail", u"mario@example.org"_s},
        {"txtIncaricato", u"Bianchi Anna"_s},
    };
    for (const auto& [memo, valore] : valori)
        for (const char* copia : {"_A", "_B"}) {
            const QString nome = QLatin1String(memo) + QLatin1String(copia);
            ASSERT_TRUE(page.text(nome)) << nome.toStdString();
            EXPECT_EQ(page.text(nome)->text, valore) << nome.toStdString();
        }
    EXPECT_EQ(page.text(u"titArcataSup_A"_s)->text, u"SCHEDA ABBONAMENTO"_s);
    EXPECT_EQ(page.text(u"titCopia_A"_s)->text, u"COPIA PER L'ABBONATO"_s);
    EXPECT_EQ(page.text(u"titCopia_B"_s)->text, u"COPIA PER STRUTTURA SPORTIVA"_s);
    EXPECT_EQ(page.text(u"titFirma_A"_s)->text, u"FIRMA DELL'INCARICATO:"_s);
    EXPECT_EQ(page.text(u"titFirma_B"_s)->text, u"FIRMA DELL'ABBONATO:"_s);
    // today() is the fixed clock, so only the time after "alle ore" is left unchecked.
    EXPECT_TRUE(page.text(u"txtCalce"_s)->text.startsWith(u"Stampa eseguita in data "_s +
                                                           today().toString(u"dd/MM/yyyy"_s) + u" alle ore "_s));
    auto objectTop = [&page](const QString& name) {
        const auto it = std::find_if(page.objects.begin(), page.objects.end(),
                                     [&](const auto& o) { return o->name == name; });
        EXPECT_NE(it, page.objects.end()) << name.toStdString();
        // A missing object gives -1, which also fails the distance checks that use it.
        return it == page.objects.end() ? -1.0 : (*it)->rect.top();
    };
    // Every object of copy A has its twin in copy B, 108 mm lower.
    const double mm = 96 / 25.4;
    int twins = 0;
    for (const auto& o : page.objects) {
        if (!o->name.endsWith(u"_A"_s)) continue;
        const QString twin = o->name.chopped(2) + u"_B"_s;
        EXPECT_NEAR(objectTop(twin) - o->rect.top(), 108 * mm, 0.01) << twin.toStdString();
        ++twins;
    }
    // 15 rows × 3 objects plus 2 + 1 + 2 + 2 gives 52 objects ending in _A.
    EXPECT_EQ(twins, 15 * 3 + 2 + 1 + 2 + 2);   // rows, title, rule, signature, caption
    // Below the fifteen rows: copy A's signature label and caption box, then the rule between the copies.
    EXPECT_NEAR(objectTop(u"titFirma_A"_s), 84 * mm, 0.01);
    EXPECT_NEAR(objectTop(u"shpCopia_A"_s), 89 * mm, 0.01);
    EXPECT_NEAR(objectTop(u"linCopie"_s), 102 * mm, 0.01);
}

TEST_F(SchedaAbbonamentoTest, ThePrintAndPreviewCommandsOpenTheirSheets) {
    schermata();
    QStringList aperte;
    script.onModal = [&](QDialog& d) {
        // The program's sheets are named frm…; the print sheet is printed from its own button.
        if (d.objectName().startsWith(u"frm"_s)) {
            aperte << d.objectName();
            if (auto* s = qobject_cast<SheetDialog*>(&d)) s->btnStampa->click();
        } else {
            // Accepting the system print dialog lets the printout go ahead.
            d.accept();   // the print dialog
        }
    };
    ui::installScript(script);
    w()->cmdStampa->click();
    w()->cmdAnteprima->click();
    // Print opens the visit sheet, preview opens the subscription preview, each once and in that
    // order.
    EXPECT_EQ(aperte, QStringList({u"frmStampaVisita"_s, u"frmAnteprimaAbbonamento"_s}));
    EXPECT_EQ(ui::printouts().size(), 2);
}

}  // namespace
