/*
 * Tests the courses window's record editing: the exact bytes a save writes, loading a stored
 * record, the checks that stop a save and the warnings for overlong memo fields. It also covers
 * the takings calculation, filling participants and instructors from the pickers, duplicating a
 * record and how the section buttons look. Most tests fill the window's fields, press a command
 * button and then compare the boxes shown, the position label and the records read back from the
 * yearly file.
 */
#include "corsitest.h"
#include "courses/istruttorepick.h"
#include "members/memberpick.h"
#include "platform/controls.h"

#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {
// Text at a field's offset; the rest of the record stays zero.
void put(QByteArray& rec, int offset, const QByteArray& text) { rec.replace(offset, text.size(), text); }

// Turns each box kind into its number, so a whole sequence of kinds compares in one expectation.
QStringList boxKinds(const std::vector<ui::Shown>& boxes) {
    QStringList l;
    for (const ui::Shown& b : boxes) l << QString::number(int(b.kind));
    return l;
}
}  // namespace

// The name fills its full 120-character width. The typed total is replaced by the one computed
// from three participants times the fee. An empty lessons field is stored as "0". The line break
// typed in the schedule is stored as a carriage return and line feed.
TEST_F(CorsiTest, SavingANewCourseWritesTheRecordByteForByte) {
    w()->txtCorso->setText(QString(120, u'C'));
    w()->txtTipologia->setText(u"  Yoga  "_s);
    w()->txtData->setText(u"15/01/2022"_s);
    w()->txtDataFine->setText(u"30/06/2022"_s);
    w()->txtOrario->setPlainText(u"a\nb"_s);
    w()->txtLezioni->clear();
    w()->txtTotFrequentatori->setText(u"3"_s);
    w()->txtQuota->setText(u"33,333"_s);
    w()->txtTotIncassato->setText(u"999,00"_s);   // a typed total never survives a save
    w()->txtIstruttori->setText(u"Rossi Mario, Bianchi Anna"_s);
    w()->txtAttrezzi->setPlainText(u"Attività"_s);
    w()->lblFile01->setText(u"a.pdf"_s);
    w()->lblDesc01->setText(u"Programma"_s);
    w()->cmdSalva->click();
    EXPECT_EQ(boxTexts(), QStringList({u"La scheda corrente è stata inserita in archivio."_s}));
    EXPECT_EQ(pos(), u"1"_s);

    // A record is 17285 bytes long, and every field not set here stays zero. The next field starts
    // one byte after the end of the 120-character name.
    QByteArray expected(17285, '\0');
    put(expected, 0, QByteArray(120, 'C'));   // whole: the zero byte is the field's last
    put(expected, 121, "  Yoga  ");
    put(expected, 344, "15/01/2022");
    put(expected, 355, "30/06/2022");
    put(expected, 366, "a\r\nb");
    put(expected, 3368, "0");
    put(expected, 7495, "3");
    put(expected, 7500, "33,333");
    put(expected, 7513, "100,00");
    put(expected, 7526, "Rossi Mario, Bianchi Anna");
    // The accented letter takes a single byte in the stored text.
    put(expected, 11778, "Attivit\xE0");
    put(expected, 15779, "a.pdf");
    put(expected, 16532, "Programma");
    EXPECT_EQ(bytes(u"2022.cor"_s), expected);
}

// The name keeps its blanks as stored. Stored line breaks show as plain newlines, and only the
// attachment name is trimmed on load.
TEST_F(CorsiTest, AStoredCourseLoadsAsTypedWithTheAttachmentsTrimmed) {
    TCorsoRec r = corso(u"  Nuoto  "_s);
    r.Orario.setText(u"Lunedì\r\nGiovedì"_s);
    r.File01.setText(u"  a.pdf "_s);
    archivio({r});
    w()->cmdPrimo->click();
    EXPECT_EQ(pos(), u"1"_s);
    EXPECT_EQ(w()->txtCorso->text(), u"  Nuoto  "_s);
    EXPECT_EQ(w()->txtOrario->toPlainText(), u"Lunedì\nGiovedì"_s);
    EXPECT_EQ(w()->lblFile01->text(), u"a.pdf"_s);
}

TEST_F(CorsiTest, TheChecksThatStopASaveBringTheProgrammeForward) {
    struct Case {
        const char* what;
        std::function<void()> fill;
        QString message;
        QWidget* focus;
    };
    const QString salvare = u"Attenzione: per salvare la scheda è necessario indicare "_s;
    // A name made only of blanks counts as missing. A start date outside the open year is refused,
    // even when the field is filled.
    const std::vector<Case> cases = {
        {"no name", [this] { minimo(); w()->txtCorso->setText(u"   "_s); }, salvare + u"il nome del corso."_s,
         w()->txtCorso},
        {"no start", [this] { minimo(); w()->txtData->clear(); }, salvare + u"la data di inizio corso."_s,
         w()->txtData},
        {"no end", [this] { minimo(); w()->txtDataFine->clear(); }, salvare + u"la data di fine corso."_s,
         w()->txtDataFine},
        {"start in another year", [this] { minimo(); w()->txtData->setText(u"15/01/2023"_s); },
         u"Attenzione: si sta lavorando nell'archivio dell'anno 2022.\n\r\n\rSelezionare una data di inizio corso "
         u"nello stesso anno solare."_s,
         w()->txtData},
    };
    // Each case starts from a new record and switches to the activity section before saving. That
    // way the test can show that a refused save brings the programme section back and puts the
    // focus on the failing field. No file exists afterwards, because nothing was written.
    for (const Case& c : cases) {
        w()->cmdNuovo->click();
        c.fill();
        w()->btnAttivita->click();
        ui::installScript(script);
        w()->cmdSalva->click();
        ASSERT_EQ(ui::shownBoxes().size(), 1u) << c.what;
        EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Warning) << c.what;
        EXPECT_EQ(ui::shownBoxes()[0].text, c.message) << c.what;
        EXPECT_TRUE(w()->panProgramma->isVisible()) << c.what;
        EXPECT_EQ(QApplication::focusWidget(), c.focus) << c.what;
        EXPECT_FALSE(QFileInfo::exists(path(u"2022.cor"_s))) << c.what;
    }
    // The dates are not compared: a start after the end is saved.
    w()->cmdNuovo->click();
    minimo();
    w()->txtData->setText(u"01/12/2022"_s);
    w()->txtDataFine->setText(u"01/02/2022"_s);
    w()->cmdSalva->click();
    EXPECT_EQ(letti().size(), 1u);
}

TEST_F(CorsiTest, AMemoOverItsFieldIsWarnedAboutAndStoredCut) {
    minimo();
    w()->txtOrario->setPlainText(QString(2001, u'o'));
    // 999 characters on screen, 400 of them line breaks: 1399 stored.
    w()->txtRequisiti->setPlainText(QString(u"r\n"_s).repeated(400) + QString(199, u'r'));
    // At exactly its 4000-character limit this memo gets no warning, while one character more on
    // the next memo does.
    w()->txtEsercizi->setPlainText(QString(4000, u'e'));   // just fits
    w()->txtAttrezzi->setPlainText(QString(4001, u'a'));
    w()->cmdSalva->click();
    const auto avviso = [](const QString& nome, int limite, int n) {
        return u"Attenzione: hai superato la capienza massima del campo di testo "_s + nome +
               u" che consente di memorizzare non più di "_s + QString::number(limite) +
               u" caratteri.\n\r\n\rAttualmente hai inserito "_s + QString::number(n) +
               u" caratteri. Quelli in eccesso non saranno salvati."_s;
    };
    EXPECT_EQ(boxTexts(), QStringList({avviso(u"Orario lezioni"_s, 2000, 2001),
                                       avviso(u"Requisiti richiesti"_s, 1000, 1399),
                                       avviso(u"Attrezzi e strutture"_s, 4000, 4001),
                                       u"La scheda corrente è stata inserita in archivio."_s}));
    // The three warnings share one kind and the final save notice has another.
    EXPECT_EQ(boxKinds(ui::shownBoxes()), QStringList({"0", "0", "0", "1"}));
    EXPECT_TRUE(w()->panAttivita->isVisible());   // the last warning's section
    // Only the stored copy is cut; the text on screen keeps all its characters.
    EXPECT_EQ(w()->txtOrario->toPlainText().size(), 2001);
    const TCorsoRec r = letti().at(0);
    EXPECT_EQ(r.Orario.text(), QString(2000, u'o'));
    EXPECT_EQ(r.Requisiti.text().size(), 1000);
    EXPECT_EQ(r.Attrezzi.text(), QString(4000, u'a'));
}

TEST_F(CorsiTest, MemosTakeAnyLengthWhileTyped) {
    // Typing past the memo's stored limit is allowed, whereas the single-line name field stops
    // input at 120 characters.
    typeText(w()->txtRequisiti, QString(1010, u'r'));
    EXPECT_EQ(w()->txtRequisiti->toPlainText().size(), 1010);
    EXPECT_EQ(typingLimit(w()->txtCorso), 120);
}

TEST_F(CorsiTest, TheTakingsAreParticipantsTimesTheFeeToTheCent) {
    struct Case {
        QString frequentatori, quota, totFrequentatori, quotaDopo, incasso;
    };
    // Three times 33,333 is 99.999, shown as 100,00; four times 12,5 gives 50,00. Blank inputs
    // turn into a zero count and a zero fee. A fee that cannot be read stays as typed and gives
    // 0,00.
    const std::vector<Case> cases = {
        {u"3"_s, u"33,333"_s, u"3"_s, u"33,333"_s, u"100,00"_s},
        {u"4"_s, u"12,5"_s, u"4"_s, u"12,5"_s, u"50,00"_s},
        {u""_s, u" "_s, u"0"_s, u"0,00"_s, u"0,00"_s},
        {u"2"_s, u"1,2,3"_s, u"2"_s, u"1,2,3"_s, u"0,00"_s},
    };
    for (const Case& c : cases) {
        w()->txtTotFrequentatori->setText(c.frequentatori);
        w()->txtQuota->setText(c.quota);
        w()->btnCalcola->click();
        EXPECT_EQ(w()->txtTotFrequentatori->text(), c.totFrequentatori) << c.quota.toStdString();
        EXPECT_EQ(w()->txtQuota->text(), c.quotaDopo) << c.quota.toStdString();
        EXPECT_EQ(w()->txtTotIncassato->text(), c.incasso) << c.quota.toStdString();
    }
}

TEST_F(CorsiTest, PickedMembersAreLinesAndPickedInstructorsAList) {
    TIscrittoRec a{}, b{};
    a.Tesserato.setText(u"Rossi Mario"_s);
    a.CodFisc.setText(u"RSSMRA80A01H501U"_s);
    a.NumTessera.setText(u"7"_s);
    a.Recapito.setText(u"333"_s);
    b.Tesserato.setText(u"Bianchi Anna"_s);
    b.CodFisc.setText(u"BNCNNA85B41H501X"_s);
    // Both pickers are looked up by the label the courses window registers them under. The test
    // calls them directly with a record and a row, as a list window would.
    const MemberPick* member = memberPick(u"corsi"_s);
    ASSERT_TRUE(member);
    w()->txtTotFrequentatori->setText(u"5"_s);
    (*member)(a, 0);
    (*member)(b, 1);
    // Each picked member adds a line. Empty card and phone values still leave their labels in the
    // line. The participant count set beforehand is not changed by picks.
    EXPECT_EQ(w()->txtFrequentatori->toPlainText(),
              u"Rossi Mario, C.F. RSSMRA80A01H501U, tessera n. 7, tel. 333\n"
              u"Bianchi Anna, C.F. BNCNNA85B41H501X, tessera n. , tel. "_s);
    EXPECT_EQ(w()->txtTotFrequentatori->text(), u"5"_s);

    const InstructorPicks::Pick* instructor = InstructorPicks::find(u"corsi"_s);
    ASSERT_TRUE(instructor);
    // A field holding only blanks counts as empty, so the first instructor is not preceded by a
    // separator.
    w()->txtIstruttori->setText(u"  "_s);
    TIstruttoreRec i{}, j{};
    i.Cognome.setText(u"Rossi"_s);
    i.Nome.setText(u"Mario"_s);
    j.Cognome.setText(u"Bianchi"_s);
    j.Nome.setText(u"Anna"_s);
    (*instructor)(i, 0);
    (*instructor)(j, 1);
    EXPECT_EQ(w()->txtIstruttori->text(), u"Rossi Mario, Bianchi Anna"_s);
}

TEST_F(CorsiTest, ADuplicateOfAStoredCourseIsAppendedWithoutItsAttachments) {
    // With no record loaded, duplication is refused with a notice.
    w()->cmdDuplica->click();
    EXPECT_EQ(boxTexts(), QStringList({u"Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                                       u"questa è stata inserita in archivio."_s}));
    TCorsoRec terzo = corso(u"Pilates"_s);
    terzo.File01.setText(u"a.pdf"_s);
    terzo.Desc01.setText(u"Programma"_s);
    archivio({corso(u"Uno"_s), corso(u"Due"_s), terzo});
    w()->cmdUltimo->click();
    ASSERT_EQ(pos(), u"3"_s);
    w()->btnPartecipanti->click();
    ui::installScript(script);
    // The copy is unsaved, so the position label is cleared and the programme section is shown.
    // Saving appends the copy as the fourth record without its attachment, while the third record
    // keeps its own.
    w()->cmdDuplica->click();
    EXPECT_EQ(boxTexts(), QStringList({DuplicateNotice()}));
    EXPECT_TRUE(pos().isEmpty());
    EXPECT_TRUE(w()->panProgramma->isVisible());
    w()->cmdSalva->click();
    EXPECT_EQ(pos(), u"4"_s);
    const auto all = letti();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[3].Corso.text(), u"Pilates"_s);
    EXPECT_TRUE(all[3].File01.text().isEmpty());
    EXPECT_TRUE(all[3].Desc01.text().isEmpty());
    EXPECT_EQ(all[2].File01.text(), u"a.pdf"_s);
}

TEST_F(CorsiTest, TheActiveSectionIsCrimsonAndTakesTheFocus) {
    const auto colore = [](QWidget* bkg) { return bkg->palette().color(QPalette::Window); };
    // Clicking a section's icon shows its panel, gives the focus to its first field and marks its
    // background crimson, leaving the others white.
    w()->icoPartecipanti->click();
    EXPECT_TRUE(w()->panPartecipanti->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w()->txtFrequentatori);
    EXPECT_EQ(colore(w()->bkgPartecipanti), QColor(220, 20, 60));
    EXPECT_EQ(colore(w()->bkgProgramma), QColor(Qt::white));
    // A new record returns to the programme section and fills the fee and lesson count with zero
    // values, leaving the start date empty.
    w()->cmdNuovo->click();
    EXPECT_TRUE(w()->panProgramma->isVisible());
    EXPECT_EQ(colore(w()->bkgProgramma), QColor(220, 20, 60));
    EXPECT_EQ(colore(w()->bkgPartecipanti), QColor(Qt::white));
    EXPECT_EQ(w()->txtQuota->text(), u"0,00"_s);
    EXPECT_EQ(w()->txtLezioni->text(), u"0"_s);
    EXPECT_TRUE(w()->txtData->text().isEmpty());
}
