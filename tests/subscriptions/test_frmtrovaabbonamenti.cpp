/*
 * Tests the subscription search dialog: the filters it combines, the lines it lists, and loading
 * the chosen record back into the subscription window. Records come from the fixture's archivio,
 * and cerca fills the named filter edits, presses search and returns every listed line. lblMemory
 * holds a key the dialog checks before a load; in these tests only the lowercase "abbonamenti"
 * lets a double-click load the record. The last test also opens the dialog through the window's
 * find command and answers it as a modal window.
 */
#include "abbonamentitest.h"
#include "subscriptions/frmtrovaabbonamenti.h"

#include <QListView>

namespace {

// giornoRit takes the first two characters of the start date, so "12/03/2024" gives "12".
Abbonamento conDate(const QByteArray& numero, const QByteArray& data, const QByteArray& inizio,
                    const QByteArray& tesserato) {
    Abbonamento a = abbonamento(numero, tesserato);
    a.data = data;
    a.dataRit = inizio;
    a.giornoRit = inizio.left(2);
    return a;
}

class TrovaAbbonamentiTest : public AbbonamentiTest {
protected:
    // Runs a search with the given filters (edit name, text) and returns the listed lines.
    static QStringList cerca(TfrmTrovaAbbonamenti& dlg, std::initializer_list<std::pair<const char*, QString>> filtri) {
        // Each name must be the object name of a line edit in the dialog, since findChild returns
        // null when none matches.
        for (const auto& [nome, testo] : filtri) dlg.findChild<QLineEdit*>(QLatin1String(nome))->setText(testo);
        dlg.btnCercaClick();
        QStringList righe;
        // Lines are read in the list's order, after the search has filled it.
        for (int i = 0; i < dlg.lineCount(); ++i) righe << dlg.line(i);
        return righe;
    }
};

TEST_F(TrovaAbbonamentiTest, FiltersTogetherListTheMatchingSubscriptions) {
    Abbonamento maiuscole = conDate("3/2024", "12/03/2024", "12/03/2024", "ROSSI MARIO");
    maiuscole.descrizione = "MENSILE SALA PESI";
    archivio(u"2024.abb"_s, {conDate("1/2024", "10/01/2024", "12/03/2024", "Rossi Mario"),
                             conDate("2/2024", "03/05/2024", "03/05/2024", "Bianchi Anna"), maiuscole});
    struct Caso {
        const char* nome;
        std::initializer_list<std::pair<const char*, QString>> filtri;
        QStringList numeri;   // of the lines listed, in the list's order
        // The lblConta text, the number of filters holding more than blanks: 0 with none or blanks
        // only, 1 for " rossi", 2 for two filters.
        QString conta;
    };
    // "start date" 03/2024 matches records 1 and 3, both starting 12/03/2024, while "emission
    // date" matches only 3, since record 1 was emitted 10/01/2024. "sala" matches every
    // description whatever its case, and " rossi" keeps its leading blank and matches nothing.
    const Caso casi[] = {
        {"no filter", {}, {u"1/2024"_s, u"2/2024"_s, u"3/2024"_s}, u"0"_s},
        {"start date", {{"txtDataRit", u"03/2024"_s}}, {u"1/2024"_s, u"3/2024"_s}, u"1"_s},
        {"emission date", {{"txtData", u"03/2024"_s}}, {u"3/2024"_s}, u"1"_s},
        {"case folded", {{"txtDescrizione", u"sala"_s}}, {u"1/2024"_s, u"2/2024"_s, u"3/2024"_s}, u"1"_s},
        {"two filters", {{"txtTesserato", u"rossi"_s}, {"txtData", u"/01/"_s}}, {u"1/2024"_s}, u"2"_s},
        {"blanks only", {{"txtCodFisc", u"   "_s}}, {u"1/2024"_s, u"2/2024"_s, u"3/2024"_s}, u"0"_s},
        {"leading blank", {{"txtTesserato", u" rossi"_s}}, {}, u"1"_s},
    };
    for (const Caso& c : casi) {
        // Each case gets a new dialog, so filters from one case can't carry into the next.
        TfrmTrovaAbbonamenti dlg(w());
        dlg.lblMemory->setText(u"abbonamenti"_s);
        QStringList numeri;
        // Each line starts "Abb. n. ", eight characters, so mid(8) up to the first blank is the
        // subscription number.
        for (const QString& riga : cerca(dlg, c.filtri)) numeri << riga.mid(8).section(u' ', 0, 0);
        EXPECT_EQ(numeri, c.numeri) << c.nome;
        EXPECT_EQ(dlg.lblConta->text(), c.conta) << c.nome;
        EXPECT_EQ(dlg.lblTrovate->text(), u"Il presente riepilogo contiene %1 schede."_s.arg(c.numeri.size()))
            << c.nome;
        EXPECT_TRUE(dlg.panContainer->isVisibleTo(&dlg)) << c.nome;
    }
}

TEST_F(TrovaAbbonamentiTest, TheLineAndTheLoadOfTheRecordKeptWithIt) {
    Abbonamento a = conDate("12/2024", "03/02/2024", "03/02/2024", "Rossi Mario");
    a.dataRic = "02/02/2025";
    Abbonamento b = a;
    b.importo = "120,00";   // not on the line: both lines are equal
    Abbonamento lungo = a;
    // Thirty digits overflow the number field: the line keeps 34 characters for "Abb. n. ", number
    // and date together and drops the rest.
    lungo.numRic = "123456789012345678901234567890";
    archivio(u"2024.abb"_s, {a, b, lungo});
    const struct {
        int row;
        const char* position;   // the record's number, counted from 1
        QString importo;
    } casi[] = {{0, "1", u"300,00"_s}, {1, "2", u"120,00"_s}};
    for (const auto& c : casi) {   // the dialog closes after a load: one opening each
        TfrmTrovaAbbonamenti dlg(w());
        dlg.lblMemory->setText(u"abbonamenti"_s);
        const QStringList righe = cerca(dlg, {});
        ASSERT_EQ(righe.size(), 3);
        // Description and name are padded with blanks to 30 characters each: 17 + 13 and 11 + 19.
        const QString resto = u"  Dal: 03/02/2024  Al: 02/02/2025  Annuale sala pesi"_s + QString(13, u' ') +
                              u"  Rossi Mario"_s + QString(19, u' ') + u"  Tel. 3331234567"_s;
        // "Abb. n. " (8) plus "12/2024 del 03/02/2024" (22) makes 30, padded with four blanks to
        // 34.
        EXPECT_EQ(righe[0], u"Abb. n. 12/2024 del 03/02/2024    "_s + resto);
        EXPECT_EQ(righe[1], righe[0]);
        EXPECT_EQ(righe[2], u"Abb. n. 12345678901234567890123456"_s + resto);   // number and date cut together
        dlg.setCurrentRow(c.row);
        // The double-click loads the row's own record, so equal lines still give different
        // positions and amounts.
        dlg.lstRecordsDblClick();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(pos(), QLatin1String(c.position));
        EXPECT_EQ(w()->txtImporto->text(), c.importo);
    }
}

TEST_F(TrovaAbbonamentiTest, AnotherKeyLoadsNothingAndTheFindCommandOpensTheSearch) {
    archivio(u"2024.abb"_s, {abbonamento("1/2024", "Rossi Mario")});
    {
        TfrmTrovaAbbonamenti dlg(w());
        // Capital A makes the key differ, so the double-click loads nothing and the window stays
        // empty.
        dlg.lblMemory->setText(u"Abbonamenti"_s);
        cerca(dlg, {});
        dlg.setCurrentRow(0);
        dlg.lstRecordsDblClick();
        EXPECT_TRUE(pos().isEmpty());
        EXPECT_TRUE(w()->txtTesserato->text().isEmpty());
    }
    QString chiave;
    // Answers the dialog that cmdTrova opens modally: records its key, checks its title and loads
    // the first row found for "rossi".
    onModalWindow(script, u"frmTrovaAbbonamenti"_s, [&](QDialog& d) {
        auto& dlg = static_cast<TfrmTrovaAbbonamenti&>(d);
        chiave = dlg.lblMemory->text();
        EXPECT_EQ(dlg.windowTitle(), u" Trova abbonamenti in archivio"_s);
        cerca(dlg, {{"txtTesserato", u"rossi"_s}});
        dlg.setCurrentRow(0);
        dlg.lstRecordsDblClick();
    });
    w()->cmdTrova->click();
    EXPECT_EQ(chiave, u"abbonamenti"_s);
    EXPECT_EQ(pos(), u"1"_s);
    EXPECT_EQ(w()->txtTesserato->text(), u"Rossi Mario"_s);
}

}  // namespace
