#include "receipts/frmriepannuale.h"
#include "receipts/frmriepmensile.h"
#include "receipts/frmrieptrimestrale.h"
#include "ricevutetest.h"

#include "core/recordscan.h"
#include "platform/report.h"
#include "shell/frmguida.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>
#include <QToolButton>
#include <sched.h>

namespace {

// The 2024 file: dates in and out of each period, paid and unpaid, a date without a year's
// place, one with a month that is none, an empty date and an amount that does not read.
class RiepiloghiTest : public RicevuteTest {
protected:
    void SetUp() override {
        RicevuteTest::SetUp();
        archivio({
            documento({numRic("R1"), data("15/03/2024"), cliente("Rossi"), totCorrispettivi("10,10"),
                       acconti("0,00"), tassa("5"), totale("15,10"), saldata(true)}),
            documento({numRic("R2"), data("31/12/2023"), totCorrispettivi("7,00"), acconti("0"), tassa("0"),
                       totale("7,00")}),
            documento({numRic("R3"), data("15/13/2024"), totCorrispettivi("100,00"), acconti("0"), tassa("0"),
                       totale("100,00")}),
            documento({numRic("R4"), data("1/3/2024"), cliente("Bianchi"), totCorrispettivi("20,20"),
                       acconti("0,00"), tassa("0,00"), totale("20,20"), saldata(false)}),
            documento({numRic("R5"), data("  15/03/2024"), totCorrispettivi("0"), acconti("1,23456"), tassa("0"),
                       totale("0")}),
            documento({numRic("R6"), data(""), totCorrispettivi("50,00"), acconti("0"), tassa("0"), totale("50")}),
            documento({numRic("R7"), data("20/03/2024"), totCorrispettivi("abc"), acconti("0"), tassa("0"),
                       totale("0")}),
            documento({numRic("R8"), data("10/05/2024"), totCorrispettivi("5"), acconti("0"), tassa("0"),
                       totale("5")}),
        });
    }
    static QStringList numeri(const RiepilogoRicevute& r) {
        QStringList n;
        for (const QString& line : r.lines()) n << line.mid(8, 12).trimmed();
        return n;
    }
    static QStringList totali(const RiepilogoRicevute& r) {
        return {r.lblTotImponibile->text(), r.lblTotImposta->text(), r.lblTotEsente->text(), r.lblTotale->text()};
    }
};

TEST_F(RiepiloghiTest, ThePeriodOfEachReceipt) {
    struct Caso {
        const char* name;
        std::function<std::unique_ptr<RiepilogoRicevute>()> crea;
        int scelta;   // -1: the year
        QStringList listed;
        QString titolo;
    };
    auto mensile = [] { return std::unique_ptr<RiepilogoRicevute>(new TfrmRiepMensile(frmRicevute)); };
    auto trimestrale = [] { return std::unique_ptr<RiepilogoRicevute>(new TfrmRiepTrimestrale(frmRicevute)); };
    const Caso casi[] = {
        {"March", mensile, 2, {u"R1"_s, u"R4"_s, u"R5"_s}, u"Ricevute emesse nel mese di marzo 2024"_s},
        {"December", mensile, 11, {}, u"Ricevute emesse nel mese di dicembre 2024"_s},
        {"first quarter", trimestrale, 0, {u"R1"_s, u"R4"_s, u"R5"_s},
         u"Ricevute emesse nel trimestre di gennaio, febbraio, marzo 2024"_s},
        {"second quarter", trimestrale, 1, {u"R8"_s}, u"Ricevute emesse nel trimestre di aprile, maggio, giugno 2024"_s},
        {"year", [] { return std::unique_ptr<RiepilogoRicevute>(new TfrmRiepAnnuale(frmRicevute)); }, -1,
         {u"R1"_s, u"R3"_s, u"R4"_s, u"R5"_s, u"R8"_s}, u"Ricevute emesse nell'anno 2024"_s},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.name);
        auto r = c.crea();
        if (c.scelta >= 0) {
            r->lblAnno->setText(u"2024"_s);
            r->Show();
            EXPECT_FALSE(r->panContainer->isVisible());
            r->cboSelezione->setCurrentIndex(c.scelta);
            r->btnVisualizza->click();
        } else {
            r->Show();
        }
        EXPECT_TRUE(r->panContainer->isVisible());
        EXPECT_EQ(numeri(*r), c.listed);
        EXPECT_EQ(r->titTipologia->text(), c.titolo);
        EXPECT_EQ(r->panInfo->text(), u"Il presente riepilogo contiene %1 ricevute."_s.arg(c.listed.size()));
        r->Close();
    }
    EXPECT_TRUE(boxTexts().isEmpty());
}

// Four sums of the receipts listed, paid and unpaid alike, to the fourth decimal at most.
TEST_F(RiepiloghiTest, TotalsOfTheMonth) {
    TfrmRiepMensile r(frmRicevute);
    r.lblAnno->setText(u"2024"_s);
    r.Show();
    EXPECT_EQ(totali(r), QStringList(4, u"0,00"_s));
    EXPECT_EQ(r.titTipologia->text(), u"Ricevute emesse nel mese."_s);
    r.cboSelezione->setCurrentIndex(2);
    r.btnVisualizza->click();
    EXPECT_EQ(totali(r), (QStringList{u"€ 30,30"_s, u"€ 1,2346"_s, u"€ 5,00"_s, u"€ 35,30"_s}));
    const QString riga = r.lines().value(0);
    EXPECT_EQ(riga, u"Ric. n. R1"_s + QString(10, u' ') + u"  Data: 15/03/2024  Rossi"_s + QString(25, u' ') +
                        u"  C.F. "_s + QString(16, u' ') + u"  Acconti: € 0,00    "_s + u"  Bollo: 5       "_s +
                        u"  Totale: € 10,10"_s);
    EXPECT_EQ(riga.size() - 5, 143);
    // The lines scroll sideways as far as 1400 pixels.
    QApplication::processEvents();
    const QScrollBar* across = r.lstRecords->horizontalScrollBar();
    EXPECT_EQ(across->maximum() + across->pageStep(), 1400);

    // The print: the title, the lines, the rule and the four totals, line by line.
    r.btnStampa->click();
    EXPECT_EQ(r.frxReport.findMemo(u"txtTitolo"_s)->text,
              u"Tipologia riepilogo: Ricevute emesse nel mese di marzo 2024"_s);
    const QStringList memo = r.frxReport.findMemo(u"txtRiepilogo"_s)->text.split(u'\n');
    ASSERT_EQ(memo.size(), 8);
    EXPECT_EQ(memo.mid(0, 3), r.lines());
    EXPECT_EQ(memo.mid(3), (QStringList{u"--------------------------"_s, u"TOT. CORRISPETTIVI:     € 30,30"_s,
                                       u"Tot. acconti:           € 1,2346"_s, u"Tot. imposta di bollo:  € 5,00"_s,
                                       u"Totale saldato:         € 35,30"_s}));
}

TEST_F(RiepiloghiTest, AnEmptyMonthAndTheFindOnIt) {
    TfrmRiepMensile r(frmRicevute);
    r.lblAnno->setText(u"2024"_s);
    r.Show();
    r.cboSelezione->setCurrentIndex(3);
    r.btnVisualizza->click();
    EXPECT_EQ(r.lineCount(), 0);
    EXPECT_EQ(totali(r), QStringList(4, u"€ 0,00"_s));
    EXPECT_EQ(r.panInfo->text(), u"Il presente riepilogo contiene 0 ricevute."_s);
    EXPECT_EQ(r.titTipologia->text(), u"Ricevute emesse nel mese di aprile 2024"_s);
    r.btnTrova->click();
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Information);
    EXPECT_EQ(ui::shownBoxes()[0].text, u"Ricerca non applicabile: la lista non contiene nessuna voce."_s);
}

// Only receipts without a date: the title stays as it was; an unreadable file is the archive notice.
TEST_F(RiepiloghiTest, NoDatedReceiptAndAnUnreadableFile) {
    archivio({documento({data(" "), totCorrispettivi("1")})});
    {
        TfrmRiepMensile r(frmRicevute);
        r.lblAnno->setText(u"2024"_s);
        r.Show();
        r.btnVisualizza->click();
        EXPECT_EQ(r.titTipologia->text(), u"Ricevute emesse nel mese."_s);
        EXPECT_TRUE(r.panContainer->isVisible());
    }
    QFile::remove(path(u"2024.ric"_s));
    QDir(folder.path()).mkdir(u"2024.ric"_s);
    TfrmRiepMensile r(frmRicevute);
    r.lblAnno->setText(u"2024"_s);
    r.Show();
    r.btnVisualizza->click();
    EXPECT_EQ(boxTexts(), QStringList{ArchiveAccessError()});
    EXPECT_TRUE(r.panSelezione->isVisible());
    EXPECT_FALSE(r.panContainer->isVisible());
}

// A year large enough to be read in parts at once lists and sums as one reading: the fixture's
// receipts five hundred times over, numbered apart, give the March lines five hundred times, in
// file order, each kept with its own record, and five hundred times the sums.
TEST_F(RiepiloghiTest, AYearReadInPartsListsAndSumsAsOneReading) {
    QStringList righe;
    std::vector<qint64> record;
    {
        TfrmRiepMensile r(frmRicevute);
        r.lblAnno->setText(u"2024"_s);
        r.Show();
        r.cboSelezione->setCurrentIndex(2);
        r.btnVisualizza->click();
        righe = r.lines();
        for (int i = 0; i < r.lineCount(); ++i) record.push_back(r.recordOf(i));
    }
    ASSERT_EQ(righe.size(), 3);
    // Each copy's receipts numbered apart: "R1.0", ..., "R1.499".
    const QByteArray otto = archivio();
    QByteArray anno;
    for (int copia = 0; copia < 500; ++copia) {
        for (int i = 0; i < 8; ++i) {
            TDocumentoRec d;
            std::memcpy(&d, otto.constData() + i * qsizetype(sizeof d), sizeof d);
            d.NumRic.setText(d.NumRic.text() + u"."_s + QString::number(copia));
            anno.append(reinterpret_cast<const char*>(&d), sizeof d);
        }
    }
    writeBytes(u"2024.ric"_s, anno);
    if (QThread::idealThreadCount() > 1) ASSERT_GT(recordScanParts(4000, int(sizeof(TDocumentoRec))), 1);

    TfrmRiepMensile r(frmRicevute);
    r.lblAnno->setText(u"2024"_s);
    r.Show();
    r.cboSelezione->setCurrentIndex(2);
    r.btnVisualizza->click();
    ASSERT_EQ(r.lineCount(), 1500);
    int wrong = 0;
    const QStringList numeriLetti = numeri(r);
    for (int i = 0; i < 1500; ++i) {
        const QString numero = righe[i % 3].mid(8, 12).trimmed() + u"."_s + QString::number(i / 3);
        wrong += numeriLetti[i] != numero || r.line(i).mid(20) != righe[i % 3].mid(20) ||
                 r.recordOf(i) != record[size_t(i % 3)] + 8 * (i / 3);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(totali(r), (QStringList{u"€ 15150,00"_s, u"€ 617,28"_s, u"€ 2500,00"_s, u"€ 17650,00"_s}));
    EXPECT_EQ(r.panInfo->text(), u"Il presente riepilogo contiene 1500 ricevute."_s);
}

// The calling thread runs on one core only while the object lives: a scan started meanwhile reads
// in one part.
class OneCore {
public:
    OneCore() {
        sched_getaffinity(0, sizeof saved_, &saved_);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &saved_)) {
                CPU_SET(c, &one);
                break;
            }
        sched_setaffinity(0, sizeof one, &one);
    }
    ~OneCore() { sched_setaffinity(0, sizeof saved_, &saved_); }

private:
    cpu_set_t saved_;
};

// Amounts whose sum as doubles depends on the order of the additions (in file order it ends in
// ",5991", in two parts ",6007", in four ",6003"): a year read in parts shows the exact totals, the
// same as a reading in one part on one core.
TEST_F(RiepiloghiTest, ALargeTotalIsTheSameReadInPartsAsInOne) {
    const QByteArray coppia =
        documento({numRic("A"), data("15/03/2024"), totCorrispettivi("7308097,03"), acconti("0"), tassa("0"),
                   totale("44382,3962")}) +
        documento({numRic("B"), data("16/03/2024"), totCorrispettivi("44382,3962"), acconti("0"), tassa("0,01"),
                   totale("7308097,03")});
    writeBytes(u"2024.ric"_s, coppia.repeated(3000));
    const auto totaliAnnui = [] {
        TfrmRiepAnnuale r(frmRicevute);
        r.Show();
        EXPECT_EQ(r.lineCount(), 6000);
        return totali(r);
    };
    const QStringList esatti = {u"€ 22057438278,60"_s, u"€ 0,00"_s, u"€ 30,00"_s, u"€ 22057438278,60"_s};
    if (QThread::idealThreadCount() > 1) ASSERT_GT(recordScanParts(6000, int(sizeof(TDocumentoRec))), 1);
    EXPECT_EQ(totaliAnnui(), esatti);
    const OneCore oneCore;
    ASSERT_EQ(recordScanParts(6000, int(sizeof(TDocumentoRec))), 1);
    EXPECT_EQ(totaliAnnui(), esatti);
}

// Enter in the find box neither finds nor moves on: only "Trova" finds, ignoring case.
TEST_F(RiepiloghiTest, OnlyTrovaFinds) {
    TfrmRiepAnnuale r(frmRicevute);
    r.Show();
    activate(&r);
    EXPECT_EQ(QApplication::focusWidget(), r.txtTrova);
    r.txtTrova->setText(u"bianchi"_s);
    QTest::keyClick(r.txtTrova, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), r.txtTrova);
    EXPECT_EQ(r.currentRow(), -1);
    r.btnTrova->click();
    EXPECT_EQ(r.currentRow(), 2);
}

// Both help pictures open one topic of four paragraphs; the pieces of a paragraph join on their blanks.
TEST_F(RiepiloghiTest, TheHelpTopic) {
    TfrmRiepMensile r(frmRicevute);
    QStringList titoli, testi;
    onModalWindow(script, u"frmGuida"_s, [&](QDialog& d) {
        auto& g = static_cast<TfrmGuida&>(d);
        titoli << g.lblTitolo->text();
        testi << g.txtGuida->toPlainText();
    });
    r.icoGuida->click();
    r.imgGuida->click();
    ASSERT_EQ(titoli, QStringList(2, u"Riepiloghi ricevute emesse."_s));
    EXPECT_EQ(testi[0], testi[1]);
    const QStringList paragrafi = testi[0].split(u"\n\n"_s);
    ASSERT_EQ(paragrafi.size(), 4) << testi[0].toStdString();
    EXPECT_TRUE(paragrafi[1].contains(u"annuale aperto dall'utente. Ovviamente,"_s));
    EXPECT_TRUE(paragrafi[1].contains(u"sul pulsante Visualizza, si ottiene"_s));
    EXPECT_TRUE(paragrafi[2].contains(u"A tal fine, si può"_s));
    EXPECT_TRUE(paragrafi[2].endsWith(u"fare nuovamente clic sul pulsante Trova."_s));
    EXPECT_EQ(paragrafi[3],
              u"Il pulsante Stampa riepilogo permette di ottenere su carta il riepilogo visualizzato in quel momento."_s);
}

}  // namespace
