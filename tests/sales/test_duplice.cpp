/*
 * Tests the two-copy quote printout. repDuplice builds the report layout for print, PDF or
 * preview. CompilaDuplice fills it from the quote window with the number caption and a logo,
 * writing each text into a memo suffixed _A and into its twin suffixed _B. Further tests drive the
 * preview, print and PDF dialogs through the script's modal handler and answers. The output is
 * then read back with pdfinfo and pdftotext when those tools are installed, and the text checks
 * are skipped otherwise.
 */
#include "documentotest.h"
#include "printouts.h"

#include "core/folder.h"
#include "platform/report.h"
#include "platform/shell.h"
#include "sales/frmstampapreventivo.h"
#include "shell/frmlogo.h"

#include <QApplication>
#include <QDir>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

namespace {

// Runs a command-line tool found on the executable search path and returns its standard output,
// waiting at most 20 seconds for the process. An empty result means the tool is not there, and
// callers turn that into a skip.
QString strumento(const QString& nome, const QStringList& argomenti) {
    const QString tool = QStandardPaths::findExecutable(nome);
    if (tool.isEmpty()) return {};
    QProcess p;
    p.start(tool, argomenti);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class Duplice : public DocumentoTest {
protected:
    // The texts of both copies after the fill, by object name.
    QString testo(const report::Report& rep, const QString& nome) {
        const report::Memo* m = const_cast<report::Report&>(rep).findMemo(nome);
        // A memo that is not found records a failure but returns an empty text, so the test goes
        // on.
        EXPECT_NE(m, nullptr) << nome.toStdString();
        return m ? m->text : QString();
    }
    report::Report compilato() {
        // Builds the Print layout and fills it from the window with the quote caption and the
        // built-in logo.
        report::Report rep = repDuplice(duplicePreventivo(), DupliceOutput::Print);
        CompilaDuplice(rep, *w(), duplicePreventivo().numberCaption, TfrmLogo::defaultLogo());
        return rep;
    }
    static QRectF mmDi(const report::Object* o) {
        // Divides report units by unitsPerMm to give millimetres for comparison.
        const QRectF r = o->rect;
        return {r.x() / report::unitsPerMm, r.y() / report::unitsPerMm, r.width() / report::unitsPerMm,
                r.height() / report::unitsPerMm};
    }
};

TEST_F(Duplice, TheFillComposesTheTextsOfBothCopies) {
    w()->txtNumRic->setText(u" 7/2025 "_s);
    w()->txtData->setText(u"[DATE]"_s);
    w()->txtCapCliente->setText(u"20100"_s);
    w()->txtCittaCliente->setText(u"Milano"_s);
    w()->txtProvCliente->setEditText(u"MI"_s);
    w()->txtCodFiscCliente->setText(u"RSSMRA80A01H501U"_s);
    w()->txtCittaDitta->setText(u"Forlì"_s);
    w()->txtProvDitta->setEditText(u"FC"_s);
    w()->txtRiferimenti->setText(u"ordine 3"_s);
    w()->txtDesc[6]->setText(u"Corso di nuoto"_s);
    w()->txtPrezzo[6]->setText(u"120,00"_s);
    w()->txtTotCorrispettivi->setText(u"stale"_s);
    const report::Report rep = compilato();
    // The number is trimmed and placed after its caption. An empty postcode leaves a leading blank
    // before the city, and the empty fiscal and VAT codes keep their labels. The totals text is
    // copied as it stands, so filling never recomputes it.
    const std::pair<const char*, QString> casi[] = {
        {"txtNumRic", u"Preventivo n. 7/2025"_s},
        {"txtData", u"Data emissione:  [DATE]"_s},
        {"txtCittaCliente", u"20100 Milano MI"_s},
        {"txtCodFiscCliente", u"C.F. RSSMRA80A01H501U   P.Iva: "_s},
        {"txtCittaDitta", u" Forlì FC"_s},
        {"txtCodFiscDitta", u"C.F.    P.Iva: "_s},
        {"txtRiferimenti", u"Rif. ordine 3"_s},
        {"txtPagamento", u"Pagamento: "_s},
        {"txtBanca", u"Banca: "_s},
        {"txtCliente", QString()},
        {"txtDesc07", u"Corso di nuoto"_s},
        {"txtPrezzo07", u"120,00"_s},
        {"txtDesc08", QString()},
        {"txtTotCorrispettivi", u"stale"_s},
    };
    for (const auto& [nome, atteso] : casi) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(testo(rep, QString::fromLatin1(nome) + u"_A"_s), atteso);
    }
    // testiDuplice yields the 80 name-and-text pairs of a copy, and each _B memo must hold the
    // same text as its _A twin.
    const auto testi = testiDuplice(*w(), u"Preventivo n. "_s);
    EXPECT_EQ(testi.size(), 80u);
    for (const auto& [nome, valore] : testi) EXPECT_EQ(testo(rep, nome + u"_B"_s), testo(rep, nome + u"_A"_s)) << nome.toStdString();
}

TEST_F(Duplice, AnEmptyQuotePrintsThePrefixesAloneAndTheFixedTexts) {
    const report::Report rep = compilato();
    EXPECT_EQ(testo(rep, u"txtNumRic_A"_s), u"Preventivo n. "_s);
    // Postcode, city and province are joined by single blanks, so with all three empty the text is
    // two blanks.
    EXPECT_EQ(testo(rep, u"txtCittaCliente_B"_s), u"  "_s);
    EXPECT_EQ(testo(rep, u"txtCodFiscCliente_A"_s), u"C.F.    P.Iva: "_s);
    EXPECT_EQ(testo(rep, u"titCopia_A"_s), u"COPIA PER IL CLIENTE"_s);
    EXPECT_EQ(testo(rep, u"Memo18"_s), u"COPIA PER LA DITTA EMITTENTE"_s);
    EXPECT_EQ(testo(rep, u"titTotale_A"_s), u"TOTALE PREVENTIVO:"_s);
    EXPECT_EQ(testo(rep, u"Memo101"_s), u"FIRMA DELL'INCARICATO"_s);
    EXPECT_TRUE(testo(rep, u"Memo7"_s).contains(u"quarto comma"_s));
}

TEST_F(Duplice, CopyBIsCopyAMovedWithItsOwnColumns) {
    report::Report rep = repDuplice(duplicePreventivo(), DupliceOutput::Pdf);
    // The PDF layout is landscape with zero margins.
    EXPECT_EQ(rep.orientation, report::Orientation::Landscape);
    EXPECT_EQ(rep.marginsMm, QMarginsF());
    struct Caso {
        const char* nome;
        QRectF mm;
    };
    // Copy B sits 140 mm to the right of copy A, with its own columns: its descriptions are 100 mm
    // wide against 106.2 mm, and its prices 26 mm against 19.8 mm.
    const Caso casi[] = {
        {"txtDesc01_A", {13, 88, 106.2, 3.2}},       {"txtDesc30_B", {153, 175, 100, 3.2}},
        {"txtPrezzo30_A", {122, 175, 19.8, 3.2}},    {"txtPrezzo01_B", {256, 88, 26, 3.2}},
        {"txtViaCliente_B", {215.9, 35, 65, 4.8}},   {"txtCliente_B", {215.9, 30, 65, 4.8}},
        {"Shape8", {152, 87, 131, 91.8}},            {"shpDatiImmobile_A", {12, 87, 130.8, 91.8}},
        {"Memo24", {153, 83, 100.2, 3.2}},           {"Memo25", {256, 83, 25.8, 3.2}},
        {"imgLogo_B", {152, 12, 60, 38}},            {"txtBollo_A", {10, 198.4, 139, 3.4}},
        {"Memo7", {150, 198.4, 145, 3.4}},           {"Memo31", {219, 192.2, 37, 3.2}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const report::Object* o = rep.findObject(QString::fromLatin1(c.nome));
        ASSERT_NE(o, nullptr);
        const QRectF r = mmDi(o);
        // With a tolerance of 1e-9 mm, the positions may differ only by rounding.
        EXPECT_NEAR(r.x(), c.mm.x(), 1e-9);
        EXPECT_NEAR(r.y(), c.mm.y(), 1e-9);
        EXPECT_NEAR(r.width(), c.mm.width(), 1e-9);
        EXPECT_NEAR(r.height(), c.mm.height(), 1e-9);
    }
    auto* line2 = rep.findObject(u"Line2"_s);
    ASSERT_NE(line2, nullptr);
    EXPECT_NEAR(mmDi(line2).x(), 254.5, 1e-9);
    // Each copy's number box has its own fill colour, and Shape3 has no fill at all.
    EXPECT_EQ(static_cast<report::Shape*>(rep.findObject(u"shpNumRic_A"_s))->fill, QColor(0xF0, 0xF8, 0xFF));
    EXPECT_EQ(static_cast<report::Shape*>(rep.findObject(u"shpNumRic_B"_s))->fill, QColor(0xF5, 0xF5, 0xDC));
    EXPECT_EQ(static_cast<report::Shape*>(rep.findObject(u"Shape6"_s))->fill, QColor(Qt::white));
    EXPECT_FALSE(static_cast<report::Shape*>(rep.findObject(u"Shape3"_s))->fill.isValid());
    EXPECT_TRUE(rep.findMemo(u"txtCliente_A"_s)->centredVertically);
    EXPECT_FALSE(rep.findMemo(u"txtDesc01_A"_s)->centredVertically);
    EXPECT_TRUE(rep.findMemo(u"Memo7"_s)->text.contains(u"4° comma"_s));
    // Shape14 is not part of this layout.
    EXPECT_EQ(rep.findObject(u"Shape14"_s), nullptr);
    // The preview layout gives Memo7 a width of 144 mm, one less than the 145 mm in the PDF
    // layout.
    EXPECT_NEAR(mmDi(repDuplice(duplicePreventivo(), DupliceOutput::Preview).findObject(u"Memo7"_s)).width(), 144, 1e-9);
}

TEST_F(Duplice, ThePdfHoldsOneLandscapePageWithBothCopies) {
    w()->txtNumRic->setText(u"12/2025"_s);
    w()->txtNote->setText(u"Consegna [DATE]"_s);
    w()->txtDesc[0]->setText(u"Abbonamento annuale"_s);
    bool domanda = false;
    // Every question is answered yes, and the handler records whether the question asked after the
    // export has the expected text.
    script.answer = [&](const ui::Shown& s) {
        domanda = s.text == u"L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?"_s;
        return true;
    };
    bool chiusa = false;
    onWindow(u"frmPDF_Preventivo"_s, [&](QDialog& d) {
        auto& dlg = static_cast<TfrmPDF_Preventivo&>(d);
        EXPECT_EQ(dlg.windowTitle(), u" Esporta in PDF"_s);
        EXPECT_EQ(dlg.btnStampa->text(), u"Crea PDF"_s);
        dlg.btnStampa->click();
        chiusa = !dlg.isVisible();
    });
    w()->cmdPDF->click();
    EXPECT_TRUE(domanda);
    EXPECT_TRUE(chiusa);
    const QString pdf = path(u"Preventivo.pdf"_s);
    // Answering yes opens the PDF through the shell, with its path in double quotes.
    EXPECT_EQ(shell::openedCommands(), QStringList{u'"' + pdf + u'"'});
    const QString info = strumento(u"pdfinfo"_s, {pdf});
    // The checks from here on need the poppler tools; without pdfinfo the rest of the test is
    // skipped.
    if (info.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s)));
    // About 842 by 595 points is an A4 sheet in landscape.
    EXPECT_TRUE(info.contains(QRegularExpression(u"Page size:\\s+84[12][.0-9]* x 595[.0-9]* pts"_s))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(u"Title:\\s+Preventivo\\n"_s)));
    const QString testo = strumento(u"pdftotext"_s, {pdf, u"-"_s});
    // Each text appears twice on the single page, once per copy.
    EXPECT_EQ(testo.count(u"Preventivo n. 12/2025"_s), 2);
    EXPECT_EQ(testo.count(u"Consegna [DATE]"_s), 2);
    EXPECT_EQ(testo.count(u"Abbonamento annuale"_s), 2);
    EXPECT_EQ(testo.count(u"4° comma"_s), 2);
    EXPECT_TRUE(testo.contains(u"COPIA PER IL CLIENTE"_s));
    EXPECT_TRUE(testo.contains(u"COPIA PER LA DITTA EMITTENTE"_s));
}

TEST_F(Duplice, NoToTheQuestionOrAFailedWriteKeepsThePdfWindow) {
    // Answering no keeps the PDF dialog open even though the file was written, and nothing is
    // opened.
    script.answer = [](const ui::Shown&) { return false; };
    bool aperta = false;
    onWindow(u"frmPDF_Preventivo"_s, [&](QDialog& d) {
        static_cast<TfrmPDF_Preventivo&>(d).btnStampa->click();
        aperta = d.isVisible();
    });
    w()->cmdPDF->click();
    EXPECT_TRUE(aperta);
    EXPECT_TRUE(QFile::exists(path(u"Preventivo.pdf"_s)));
    EXPECT_TRUE(shell::openedCommands().isEmpty());

    QFile::remove(path(u"Preventivo.pdf"_s));
    // A directory named like the PDF makes the write fail. The answer handler is cleared and the
    // script installed again, and then one Error box appears while the dialog stays open.
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"Preventivo.pdf"_s));
    script.answer = {};
    ui::installScript(script);
    aperta = false;
    w()->cmdPDF->click();
    EXPECT_TRUE(aperta);
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    EXPECT_TRUE(shell::openedCommands().isEmpty());
}

TEST_F(Duplice, ACancelledPrintDialogPrintsNothingAndThePreviewPrintsAsTyped) {
    onWindow(u"frmStampaPreventivo"_s, [](QDialog& d) {
        auto& dlg = static_cast<TfrmStampaPreventivo&>(d);
        EXPECT_EQ(dlg.windowTitle(), u" Stampa scheda"_s);
        // The script does not accept the print dialog, so pressing Stampa closes this window with
        // nothing printed.
        dlg.btnStampa->click();   // the print dialog is not accepted
        EXPECT_FALSE(dlg.isVisible());
    });
    w()->cmdStampa->click();
    EXPECT_TRUE(ui::printouts().isEmpty());

    onWindow(u"frmAnteprimaPreventivo"_s, [](QDialog& d) { static_cast<TfrmAnteprimaPreventivo&>(d).btnStampa->click(); });
    w()->cmdAnteprima->click();
    // The preview's Stampa produces one printout, which is read back as text; the quarto comma
    // phrase appears once per copy.
    ASSERT_EQ(ui::printouts().size(), 1);
    const QString testo = strumento(u"pdftotext"_s, {ui::printouts().first(), u"-"_s});
    if (testo.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(testo.count(u"quarto comma"_s), 2);
}

TEST_F(Duplice, APrintThatFailsAfterThePrintDialogSaysSo) {
    script.onModal = [](QDialog& d) {
        // The print dialog is accepted here, and failNextPrintouts makes the following printout
        // fail, so the failure notice is shown as an Error box.
        if (qobject_cast<QPrintDialog*>(&d)) return d.accept();
        if (d.objectName() == u"frmStampaPreventivo") static_cast<TfrmStampaPreventivo&>(d).btnStampa->click();
    };
    ui::installScript(script);
    failNextPrintouts();
    w()->cmdStampa->click();
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    EXPECT_TRUE(ui::shownBoxes()[0].text.startsWith(u"Attenzione: non è stato possibile stampare."_s));
}

// Each dialog opens on "Annulla", first in the Tab order, so Enter closes it and nothing comes out.
TEST_F(Duplice, EveryDialogOpensOnAnnullaAndEnterCancels) {
    const std::pair<QToolButton*, QString> comandi[] = {{w()->cmdAnteprima, u"frmAnteprimaPreventivo"_s},
                                                        {w()->cmdStampa, u"frmStampaPreventivo"_s},
                                                        {w()->cmdPDF, u"frmPDF_Preventivo"_s}};
    for (const auto& [comando, nome] : comandi) {
        bool aperta = false;
        // The handler acts only on the dialog this round expects, and the name is copied into the
        // lambda for that round.
        script.onModal = [&, nome = nome](QDialog& d) {
            if (d.objectName() != nome) return;
            aperta = true;
            activate(&d);
            QStringList ordine;   // the buttons in the order Tab reaches them from the dialog
            // Walks the focus chain once round from the dialog and keeps only the push buttons Tab
            // can reach.
            for (QWidget* c = d.nextInFocusChain(); c != &d; c = c->nextInFocusChain())
                if (qobject_cast<QPushButton*>(c) && (c->focusPolicy() & Qt::TabFocus)) ordine << c->objectName();
            EXPECT_EQ(ordine, (QStringList{u"btnAnnulla"_s, u"btnStampa"_s})) << nome.toStdString();
            ASSERT_NE(QApplication::focusWidget(), nullptr) << nome.toStdString();
            EXPECT_EQ(QApplication::focusWidget()->objectName(), u"btnAnnulla"_s) << nome.toStdString();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_FALSE(d.isVisible()) << nome.toStdString();
        };
        ui::installScript(script);
        comando->click();
        EXPECT_TRUE(aperta) << nome.toStdString();
        EXPECT_TRUE(ui::printouts().isEmpty()) << nome.toStdString();
        EXPECT_TRUE(ui::shownBoxes().empty()) << nome.toStdString();
        EXPECT_FALSE(QFile::exists(path(u"Preventivo.pdf"_s))) << nome.toStdString();
    }
}

TEST_F(Duplice, TheLogoIsReadAtEveryShowing) {
    QImage rosso(40, 20, QImage::Format_RGB32);
    rosso.fill(Qt::red);
    QImage visto;
    // Copies the logo the print dialog holds when it is shown.
    onWindow(u"frmStampaPreventivo"_s, [&](QDialog& d) { visto = static_cast<TfrmStampaPreventivo&>(d).imgLogo; });
    w()->cmdStampa->click();
    EXPECT_EQ(visto, TfrmLogo::defaultLogo());
    ASSERT_TRUE(rosso.save(path(u"Logo.bmp"_s), "BMP"));
    // Once Logo.bmp is written to the program folder, the next showing reads it instead of the
    // default logo.
    w()->cmdStampa->click();
    EXPECT_EQ(visto.size(), QSize(40, 20));
    EXPECT_EQ(visto.pixelColor(5, 5), QColor(Qt::red));
}

}  // namespace
