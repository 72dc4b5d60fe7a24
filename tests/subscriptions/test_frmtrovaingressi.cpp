/*
 * Tests the entry search dialog opened over the entries window: which filters it combines, the
 * text of each listed line, and loading the chosen record into frmIngressi. The fixture points
 * frmIngressi at the 2024 entries file and shows it, archivio writes the records byte by byte into
 * 2024.ing, and cerca fills named filter edits, presses search and returns the lines. In these
 * tests a load happens only when lblMemory holds the lowercase key "ingressi".
 */
#include "app/windows.h"
#include "core/folder.h"
#include "subscriptions/frmingressi.h"
#include "subscriptions/frmtrovaingressi.h"
#include "subscriptions/ingressorec.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

using namespace Qt::StringLiterals;

namespace {

// Day and year are cut from the date text, its first two and last four characters; the month name
// is passed on its own, so a test can give it in any case.
TIngressoRec ingresso(const QString& data, const QString& mese, const QString& ora, const QString& attivita,
                      const QString& tesserato, const QString& codFisc, const QString& recapito = {}) {
    TIngressoRec r;
    r.GiornoRit.setText(data.left(2));
    r.MeseRit.setText(mese);
    r.AnnoRit.setText(data.right(4));
    r.DataRit.setText(data);
    r.OraRit.setText(ora);
    r.Attivita.setText(attivita);
    r.Tesserato.setText(tesserato);
    r.CodFisc.setText(codFisc);
    r.Recapito.setText(recapito);
    return r;
}

class TrovaIngressiTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startWindows();
        // The entries window gets the 2024 file and year and is shown before any dialog opens over
        // it.
        frmIngressi->lblFile->setText(yearlyFile(u"2024"_s, u".ing"_s));
        frmIngressi->lblAnnoRit->setText(u"2024"_s);
        frmIngressi->Show();
    }
    void archivio(std::initializer_list<TIngressoRec> records) {
        QByteArray all;
        // Each record's raw bytes, in the order given, make up the file.
        for (const auto& r : records) all += QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
        writeBytes(u"2024.ing"_s, all);
    }
    // Runs a search with the given filters (edit name, text) and returns the listed lines.
    QStringList cerca(TfrmTrovaIngressi& dlg, std::initializer_list<std::pair<const char*, QString>> filtri) {
        for (const auto& [nome, testo] : filtri) dlg.findChild<QLineEdit*>(QLatin1String(nome))->setText(testo);
        dlg.btnCercaClick();
        QStringList righe;
        for (int i = 0; i < dlg.lineCount(); ++i) righe << dlg.line(i);
        return righe;
    }
};

TEST_F(TrovaIngressiTest, FiltersTogetherListTheMatchingEntries) {
    archivio({ingresso(u"05/03/2024"_s, u"Marzo"_s, u"09:07"_s, u"Nuoto"_s, u"Rossi Mario"_s, u"RSSMRA80E02D704X"_s),
              ingresso(u"03/04/2024"_s, u"aprile"_s, u"18:30"_s, u"Sala pesi"_s, u"Bianchi Anna"_s, u"BNCNNA"_s),
              ingresso(u"20/03/2024"_s, u"MARZO"_s, u"10:00"_s, u"Sala pesi"_s, u"Rossi Mario"_s, u"RSSMRA"_s)});
    struct Caso {
        std::initializer_list<std::pair<const char*, QString>> filtri;
        // trovate counts the lines listed; conta is the lblConta text, the number of filters
        // holding more than blanks.
        int trovate;
        QString conta;
    };
    const Caso casi[] = {
        {{}, 3, u"0"_s},
        {{{"txtMeseRit", u"marzo"_s}}, 2, u"1"_s},
        {{{"txtDataRit", u"03/"_s}}, 3, u"1"_s},   // the 3rd of April and every day of March
        {{{"txtDataRit", u"   "_s}}, 3, u"0"_s},   // blanks only: no filter
        {{{"txtMeseRit", u"marzo"_s}, {"txtAttivita", u"PESI"_s}}, 1, u"2"_s},
        {{{"txtTesserato", u" rossi"_s}}, 0, u"1"_s},   // a leading blank is part of the filter
    };
    for (const Caso& c : casi) {
        // Each case gets a new dialog, so filters from one case can't carry into the next.
        TfrmTrovaIngressi dlg(frmIngressi);
        dlg.lblMemory->setText(u"ingressi"_s);
        EXPECT_EQ(cerca(dlg, c.filtri).size(), c.trovate);
        EXPECT_EQ(dlg.lblConta->text(), c.conta);
        EXPECT_EQ(dlg.lblTrovate->text(), u"Il presente riepilogo contiene %1 schede."_s.arg(c.trovate));
    }
}

TEST_F(TrovaIngressiTest, TheLineAndTheLoadOfTheRecordKeptWithIt) {
    const TIngressoRec a = ingresso(u"05/03/2024"_s, u"Marzo"_s, u"09:07"_s, u"Nuoto"_s, u"Rossi Mario"_s,
                                    u"RSSMRA80E02D704X"_s, u"333 1234567"_s);
    TIngressoRec b = a;
    b.Note.setText(u"seconda"_s);   // not on the line: both lines are equal
    archivio({a, b});
    const struct {
        int row;
        const char* position;   // the record's number, counted from 1
        QString note;
    } casi[] = {{0, "1", QString()}, {1, "2", u"seconda"_s}};
    for (const auto& c : casi) {   // the dialog closes after a load: one opening each
        TfrmTrovaIngressi dlg(frmIngressi);
        dlg.lblMemory->setText(u"ingressi"_s);
        const QStringList righe = cerca(dlg, {});
        ASSERT_EQ(righe.size(), 2);
        // Activity is padded to 40 characters (5 + 35) and the name to 30 (11 + 19).
        EXPECT_EQ(righe[0], u"Data: 05/03/2024  Ora: 09:07  Nuoto"_s + QString(35, u' ') + u"  Rossi Mario"_s +
                                QString(19, u' ') + u"  CF: RSSMRA80E02D704X  Tel. 333 1234567"_s);
        EXPECT_EQ(righe[0], righe[1]);
        dlg.setCurrentRow(c.row);
        dlg.lstRecordsDblClick();
        // Position counts records from 1, and the note shows which record was loaded, since both
        // lines read the same.
        EXPECT_EQ(frmIngressi->lblPosizione->text(), QLatin1String(c.position));
        EXPECT_EQ(frmIngressi->txtNote->text(), c.note);
    }
}

TEST_F(TrovaIngressiTest, AnotherKeyLoadsNothing) {
    archivio({ingresso(u"05/03/2024"_s, u"Marzo"_s, u"09:07"_s, u"Nuoto"_s, u"Rossi Mario"_s, u"RSSMRA"_s)});
    TfrmTrovaIngressi dlg(frmIngressi);
    dlg.lblMemory->setText(u"Ingressi"_s);
    cerca(dlg, {});
    dlg.setCurrentRow(0);
    dlg.lstRecordsDblClick();
    EXPECT_TRUE(frmIngressi->lblPosizione->text().isEmpty());
    EXPECT_TRUE(frmIngressi->txtTesserato->text().isEmpty());
}

}  // namespace
