/*
 * Tests the entries window, which keeps one visit per 1142-byte record in a yearly file, along
 * with its year menu, its e-mail and its printed sheet. The IngressiTest fixture fixes the clock,
 * starts the windows and opens the year 2024 as the entries menu would. Tests then act through
 * clicks and compare the file with records built field by field by ingresso. Save checks are
 * proven in their order by breaking two controls at once. The sheet tests compare the two copies
 * printed on one page, object by object, and the last two tests check the layout of the date and
 * time groups.
 */
#include "app/windows.h"
#include "core/folder.h"
#include "core/routines.h"
#include "platform/shell.h"
#include "subscriptions/frmanteprimaingresso.h"
#include "subscriptions/frmingressi.h"
#include "subscriptions/frmmenuingressi.h"
#include "shell/frmavvio.h"
#include "subscriptions/frmstampaingressi.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// An entry record built by hand: each field a length byte and its capacity.
struct Campo {
    // offset is where the field's length byte sits; the text follows it.
    int offset, capacity;
    QByteArray text;
};
// Starts from 1142 zero bytes, so every field not listed reads back as empty, then writes each
// field's length byte and text. Offsets are absolute within the record: the operator field at 1021
// with capacity 120 ends exactly at 1021 + 1 + 120 = 1142.
QByteArray ingresso(std::initializer_list<Campo> campi) {
    QByteArray r(1142, '\0');
    for (const Campo& c : campi) {
        // The length byte is the text's own size, with no cut to capacity, so callers pass texts
        // that fit.
        r[c.offset] = char(c.text.size());
        r.replace(c.offset + 1, c.text.size(), c.text);
    }
    return r;
}

class IngressiTest : public ProgramTest {
public:
    void SetUp() override {
        ProgramTest::SetUp();
        // The clock is fixed before the windows start, so every default moment they take is 09:07
        // on the fixed day.
        ui::fixClock(QDateTime(QDate(2025, 3, 5), QTime(9, 7)));
        startWindows();
        apri(u"2024"_s);
    }
    // As the entries menu opens a year.
    void apri(const QString& anno) {
        // File and year are set before Show, which sets the card's moment from the clock within
        // the year just set.
        w()->lblFile->setText(yearlyFile(anno, u".ing"_s));
        w()->lblAnnoRit->setText(anno);
        w()->Show();
    }
    TfrmIngressi* w() const { return frmIngressi; }
    // Sets the combo's text without choosing an item from its list.
    void scegli(QComboBox* c, const QString& testo) { c->setEditText(testo); }
    // Fills the fields the save checks need beyond the date and time. The trailing space and the
    // lower-case tax code test the cleanup done on save.
    void compila() {
        typeText(w()->txtAttivita, u"Sala pesi e attività"_s);
        typeText(w()->txtIngressi, u"12"_s);
        typeText(w()->txtTesserato, u"Rossi Mario "_s);
        typeText(w()->txtCodFisc, u"rssmra80e02d704x"_s);
        typeText(w()->txtEmail, u"mario@example.org"_s);
    }
    QByteArray archivio() const { return bytes(u"2024.ing"_s); }
};

TEST_F(IngressiTest, TheMenuOpensTheTypedYearFromTheEntriesTile) {
    w()->Hide();
    frmAvvio->Show();
    frmAvvio->btnIngressi->click();
    ASSERT_TRUE(frmMenuIngressi->isVisible());
    // The menu offers the clock's year, not the year open in the window.
    EXPECT_EQ(frmMenuIngressi->txtAnnoFatture->text(), u"2025"_s);
    frmMenuIngressi->txtAnnoFatture->setText(u"2023"_s);
    frmMenuIngressi->btnApriFatture->click();
    EXPECT_FALSE(frmMenuIngressi->isVisible());
    ASSERT_TRUE(w()->isVisible());
    EXPECT_EQ(w()->windowTitle(), u"  Gestione Quorvale Pro 3.0 - Archivio ingressi anno 2023"_s);
    EXPECT_EQ(w()->lblFile->text(), yearlyFile(u"2023"_s, u".ing"_s));
    EXPECT_EQ(w()->lblAnnoRit->text(), u"2023"_s);
    // The new entry takes its day from the clock.
    EXPECT_EQ(w()->txtGiornoRit->currentText(), u"05"_s);
    w()->cmdEsci->click();
    EXPECT_TRUE(frmAvvio->isVisible());
}

TEST_F(IngressiTest, ANewEntryShowsTheCurrentMomentInTheOpenYear) {
    // An item picked from each drop-down on the last visit is let go when the window shows again.
    for (QComboBox* c : {w()->txtGiornoRit, w()->txtMeseRit, w()->txtOreRit, w()->txtMinutiRit}) {
        c->setCurrentIndex(1);
        ASSERT_EQ(c->currentIndex(), 1) << c->objectName().toStdString();
    }
    w()->Hide();
    apri(u"2024"_s);
    EXPECT_EQ(w()->txtGiornoRit->currentText(), u"05"_s);
    EXPECT_EQ(w()->txtMeseRit->currentText(), u"Marzo"_s);
    EXPECT_EQ(w()->txtOreRit->currentText(), u"09"_s);
    EXPECT_EQ(w()->txtMinutiRit->currentText(), u"07"_s);
    EXPECT_EQ(w()->lblAnnoRit->text(), u"2024"_s);
    EXPECT_TRUE(w()->lblPosizione->text().isEmpty());
    // The combos show the clock's moment as text while no item is selected, index -1.
    for (QComboBox* c : {w()->txtGiornoRit, w()->txtMeseRit, w()->txtOreRit, w()->txtMinutiRit})
        EXPECT_EQ(c->currentIndex(), -1) << c->objectName().toStdString();
}

TEST_F(IngressiTest, SavingWritesTheRecordByteForByteThenOverwritesIt) {
    compila();
    w()->cmdSalva->click();
    // Each entry gives the offset of the length byte, the capacity and the text. Each offset is
    // the previous one plus its capacity plus one: the activity at 42 with capacity 250 ends
    // before the entries at 293. The year is the archive's, not the clock's, and the trailing
    // space and lower case left by compila are gone.
    const QByteArray atteso = ingresso({{0, 2, "05"},
                                        {3, 10, "Marzo"},
                                        {14, 4, "2024"},
                                        {19, 10, "05/03/2024"},
                                        {30, 2, "09"},
                                        {33, 2, "07"},
                                        {36, 5, "09:07"},
                                        {42, 250, "Sala pesi e attivit\xe0"},
                                        {293, 4, "12"},
                                        {549, 50, "Rossi Mario"},
                                        {600, 16, "RSSMRA80E02D704X"},
                                        {719, 50, "mario@example.org"}});
    EXPECT_EQ(archivio(), atteso);
    EXPECT_EQ(w()->lblPosizione->text(), u"1"_s);
    EXPECT_EQ(boxTexts(), QStringList{u"La scheda corrente è stata salvata in archivio."_s});

    typeText(w()->txtNote, u"Nota"_s);
    w()->cmdSalva->click();
    // Still one record, so saving the shown card rewrites it in place. The note's length byte is
    // at 770, right after the e-mail (719 + 51).
    EXPECT_EQ(archivio().size(), 1142);
    EXPECT_EQ(archivio().mid(770, 5), QByteArray("\x04Nota"));
    EXPECT_EQ(boxTexts().last(), u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s);
}

TEST_F(IngressiTest, SaveChecksStopAtTheFirstMissingField) {
    // Each case breaks the filled entry one way and gives the warning and the control that must
    // take the focus, in the order the checks run.
    struct Caso {
        std::function<void(IngressiTest&)> prepara;
        QString messaggio;
        const char* fuoco;
    };
    const QString per = u"Attenzione: per salvare la scheda è necessario indicare "_s;
    const std::vector<Caso> casi = {
        {[](IngressiTest& t) { t.scegli(t.w()->txtGiornoRit, {}); }, per + u"il giorno della data di ingresso."_s,
         "txtGiornoRit"},
        {[](IngressiTest& t) { t.scegli(t.w()->txtGiornoRit, u"5"_s); },
         per + u"il giorno della data di ingresso usando due cifre."_s, "txtGiornoRit"},
        {[](IngressiTest& t) { t.scegli(t.w()->txtMeseRit, {}); }, per + u"il mese della data di ingresso."_s,
         "txtMeseRit"},
        {[](IngressiTest& t) { t.scegli(t.w()->txtOreRit, {}); }, per + u"l'ora di ingresso."_s, "txtOreRit"},
        {[](IngressiTest& t) { t.scegli(t.w()->txtMinutiRit, {}); }, per + u"i minuti dell'ora di ingresso."_s,
         "txtMinutiRit"},
        {[](IngressiTest& t) { t.scegli(t.w()->txtOreRit, u"9"_s); },
         per + u"l'ora di ingresso usando due cifre."_s, "txtOreRit"},
        {[](IngressiTest& t) { t.scegli(t.w()->txtMinutiRit, u"7"_s); },
         per + u"i minuti dell'ora di ingresso usando due cifre."_s, "txtMinutiRit"},
        {[](IngressiTest& t) { t.w()->txtAttivita->clear(); }, per + u"l'attività svolta dall'Iscritto."_s,
         "txtAttivita"},
        {[](IngressiTest& t) { t.w()->txtTesserato->clear(); }, per + u"il nome dell'Iscritto."_s, "txtTesserato"},
        {[](IngressiTest& t) { t.w()->txtCodFisc->clear(); }, per + u"il codice fiscale dell'Iscritto."_s,
         "txtCodFisc"},
        {[](IngressiTest& t) { t.scegli(t.w()->txtMeseRit, u"Marzolino"_s); },
         u"Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la scheda è necessario "
         u"indicare una data valida."_s,
         "txtMeseRit"},
    };
    activate(w());
    // Each entry is also broken as the next row breaks it, on another control: the row's own check
    // still has to speak first, so two checks that swap places fail here.
    for (size_t i = 0; i < casi.size(); ++i) {
        const Caso& c = casi[i];
        w()->cmdNuovoClick();
        compila();
        c.prepara(*this);
        // A next row that breaks the same control is skipped, since its value would replace this
        // row's.
        if (i + 1 < casi.size() && qstrcmp(casi[i + 1].fuoco, c.fuoco) != 0) casi[i + 1].prepara(*this);
        ui::installScript(script);
        w()->cmdSalva->click();
        ASSERT_EQ(ui::shownBoxes().size(), 1u) << c.fuoco;
        EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Warning);
        EXPECT_EQ(ui::shownBoxes()[0].text, c.messaggio);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.fuoco));
    }
    // No refused save wrote anything.
    EXPECT_TRUE(archivio().isEmpty());
}

TEST_F(IngressiTest, ADayThatDoesNotExistIsNamedAndNothingIsWritten) {
    // The year 2023 has no 29 February, so a day and month valid in other years must be refused
    // for this archive. The box is plain rather than a warning.
    apri(u"2023"_s);
    compila();
    scegli(w()->txtGiornoRit, u"29"_s);
    scegli(w()->txtMeseRit, u"Febbraio"_s);
    w()->cmdSalva->click();
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Plain);
    EXPECT_EQ(ui::shownBoxes()[0].text, u"Attenzione: la data 29/02/2023 non esiste.\n\r\n\rPer poter salvare la "
                                        u"scheda è necessario indicare una data valida."_s);
    EXPECT_TRUE(bytes(u"2023.ing"_s).isEmpty());
}

TEST_F(IngressiTest, DuplicatingKeepsTheDataAndAsksForANewMoment) {
    w()->cmdDuplica->click();
    EXPECT_EQ(boxTexts(), QStringList{u"Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                                      u"questa è stata inserita in archivio."_s});
    compila();
    w()->cmdSalva->click();
    w()->cmdDuplica->click();
    EXPECT_TRUE(w()->lblPosizione->text().isEmpty());
    // The duplicate keeps the member's data but empties the four moment combos, so a new moment
    // must be given before saving.
    for (QComboBox* c : {w()->txtGiornoRit, w()->txtMeseRit, w()->txtOreRit, w()->txtMinutiRit})
        EXPECT_TRUE(c->currentText().isEmpty());
    EXPECT_EQ(Trim(w()->txtTesserato->text()), u"Rossi Mario"_s);
    // The two icons fill the date and time from the clock.
    w()->impRitiro->click();
    w()->impOraRit->click();
    w()->cmdSalva->click();
    // The duplicate is appended: the file holds two records, and the card shows position 2.
    EXPECT_EQ(archivio().size(), 2 * 1142);
    EXPECT_EQ(w()->lblPosizione->text(), u"2"_s);
}

TEST_F(IngressiTest, NavigationShowsEveryFieldAndAnEmptyArchiveSaysSo) {
    w()->cmdPrimo->click();
    EXPECT_EQ(boxTexts(), QStringList{u"L'archivio non contiene nessuna scheda."_s});
    // Only the listed fields are set; the rest stay zero and show empty.
    writeBytes(u"2024.ing"_s, ingresso({{0, 2, "31"}, {3, 10, "Dicembre"}, {14, 4, "2024"}, {19, 10, "31/12/2024"},
                                        {30, 2, "23"}, {33, 2, "59"}, {36, 5, "23:59"}, {42, 250, "Nuoto"},
                                        {549, 50, "Bianchi Anna"}, {1021, 120, "Luca"}}));
    w()->cmdUltimo->click();
    EXPECT_EQ(w()->txtGiornoRit->currentText(), u"31"_s);
    EXPECT_EQ(w()->txtMeseRit->currentText(), u"Dicembre"_s);
    EXPECT_EQ(w()->lblDataRit->text(), u"31/12/2024"_s);
    EXPECT_EQ(w()->lblOraRit->text(), u"23:59"_s);
    EXPECT_EQ(w()->txtIncaricato->text(), u"Luca"_s);
    EXPECT_EQ(w()->lblPosizione->text(), u"1"_s);
    w()->cmdNuovo->click();
    // New keeps the open year and clears the operator read from the record.
    EXPECT_EQ(w()->lblAnnoRit->text(), u"2024"_s);
    EXPECT_TRUE(w()->txtIncaricato->text().isEmpty());
}

TEST_F(IngressiTest, TheEmailConfirmsTheMomentAsTheOperatorSeesIt) {
    compila();
    w()->cmdEmail->click();
    // The e-mail needs a card number, which compila leaves empty.
    EXPECT_EQ(boxTexts(), QStringList{u"Attenzione: per inviare l'e-mail è necessario indicare il numero di "
                                      u"tessera."_s});
    typeText(w()->txtNumTessera, u"125"_s);
    w()->cmdEmail->click();
    ASSERT_EQ(shell::openedUrls().size(), 1);
    const QUrlQuery q(shell::openedUrls()[0]);
    // The body is read fully decoded, so the check sees spaces and accented letters as written.
    const QString corpo = q.queryItemValue(u"body"_s, QUrl::FullyDecoded);
    EXPECT_EQ(q.queryItemValue(u"subject"_s, QUrl::FullyDecoded), u"Conferma registrazione ingresso in quorvale"_s);
    // The moment appears as day, month name and the archive's year, with the clock's time, as
    // shown on screen.
    EXPECT_TRUE(corpo.contains(u"avvenuto in data 05 Marzo 2024 alle ore 09:07 esibendo la sua tessera n. 125"_s))
        << corpo.toStdString();
}

TEST_F(IngressiTest, TheEntrySheetPrintsWhatIsOnScreenInTwoEqualCopies) {
    compila();   // never saved: the sheet prints the screen
    TfrmAnteprimaIngresso dlg(w());
    dlg.btnStampa->click();
    // One printout, on one page that holds both copies.
    ASSERT_EQ(ui::printouts().size(), 1);
    EXPECT_EQ(dlg.repDocumento.name, u"Scheda Ingresso"_s);
    const auto& pages = dlg.repDocumento.pages();
    ASSERT_EQ(pages.size(), 1u);
    const report::PreparedPage& page = pages[0];
    EXPECT_EQ(page.text(u"txtDataRit_A"_s)->text, u"05 Marzo 2024"_s);
    EXPECT_EQ(page.text(u"txtOraRit_A"_s)->text, u"09:07"_s);
    EXPECT_EQ(page.text(u"txtTesserato_A"_s)->text, u"Rossi Mario"_s);
    EXPECT_EQ(page.text(u"titCopia_A"_s)->text, u"COPIA PER L'ISCRITTO"_s);
    EXPECT_EQ(page.text(u"titFirma_B"_s)->text, u"FIRMA DELL'ABBONATO:"_s);
    EXPECT_EQ(page.text(u"titArcataSup_B"_s)->text, u"SCHEDA INGRESSO IN QUORVALE"_s);
    // The footer carries the printing moment from the clock, whose year differs from the
    // archive's.
    EXPECT_TRUE(page.text(u"txtCalce"_s)->text.startsWith(u"Stampa eseguita in data 05/03/2025 alle ore 09:07"_s));
    // Every object of copy A has its twin in copy B, 108 mm lower, with the same text.
    int twins = 0;
    for (const auto& o : page.objects) {
        if (!o->name.endsWith(u"_A"_s)) continue;
        const QString twin = o->name.chopped(2) + u"_B"_s;
        const auto it = std::find_if(page.objects.begin(), page.objects.end(),
                                     [&](const auto& b) { return b->name == twin; });
        ASSERT_NE(it, page.objects.end()) << twin.toStdString();
        EXPECT_NEAR((*it)->rect.top() - o->rect.top(), 108 * 96 / 25.4, 0.01) << twin.toStdString();
        EXPECT_EQ((*it)->rect.left(), o->rect.left());
        auto* a = dynamic_cast<const report::Memo*>(o.get());
        // Only field values and field captions must match in text; other objects, such as the copy
        // captions, may differ between copies.
        if (a && (o->name.startsWith(u"txt"_s) || o->name.startsWith(u"titCampo"_s)))
            EXPECT_EQ(a->text, static_cast<const report::Memo&>(**it).text) << twin.toStdString();
        ++twins;
    }
    // 43 objects of copy A in all, each matched by its twin.
    EXPECT_EQ(twins, 12 * 3 + 2 + 1 + 2 + 2);   // rows, title, rule, signature, caption
}

TEST_F(IngressiTest, ThePrintDialogPrintsTheSameSheet) {
    script.onModal = [](QDialog& d) { d.accept(); };   // the print dialog
    ui::installScript(script);
    compila();
    TfrmStampaIngressi dlg(w());
    dlg.btnStampa->click();
    ASSERT_EQ(ui::printouts().size(), 1);
    // Copy B carries the tax code upper-cased, as on the screen.
    EXPECT_EQ(dlg.repDocumento.pages()[0].text(u"txtCodFisc_B"_s)->text, u"RSSMRA80E02D704X"_s);
}

}  // namespace

// The first row holds the date and the time of the entry, each in its titled group, the year with
// its caption and the calendar beside it, the four lists side by side on one line.
TEST_F(IngressiTest, TheDateAndTimeOfTheEntryStandInTheirOwnGroups) {
    struct Gruppo {
        const char* pannello;
        const char* titolo;
        QString testo;
        std::vector<QWidget*> contiene;
    };
    // Each group lists the panel, its title label and the controls that must lie in it.
    const std::vector<Gruppo> gruppi = {
        {"panDataRit", "titDataRit", u" Data ingresso: "_s,
         {w()->txtGiornoRit, w()->txtMeseRit, w()->lblAnnoRit, w()->impRitiro}},
        {"panOraRit", "titOraRit", u" Ora ingresso: "_s, {w()->txtOreRit, w()->txtMinutiRit, w()->impOraRit}},
    };
    for (size_t i = 0; i < gruppi.size(); ++i) {
        const Gruppo& g = gruppi[i];
        auto* pannello = w()->findChild<QWidget*>(QLatin1String(g.pannello));
        ASSERT_NE(pannello, nullptr) << g.pannello;
        auto* titolo = pannello->findChild<QLabel*>(QLatin1String(g.titolo));
        ASSERT_NE(titolo, nullptr) << g.titolo;
        EXPECT_EQ(titolo->text(), g.testo);
        // A control must be inside its own group's panel and outside the other's; comparing the
        // groups' addresses tells which group it belongs to.
        for (const Gruppo& altro : gruppi)
            for (QWidget* c : altro.contiene)
                EXPECT_EQ(pannello->isAncestorOf(c), &altro == &g) << g.pannello << " " << c->objectName().toStdString();
    }
    // The year keeps its caption.
    auto* annoBox = w()->lblAnnoRit->parentWidget();
    // Any label in the year's parent widget counts as its caption.
    const QStringList didascalie = [&] {
        QStringList t;
        for (auto* l : annoBox->findChildren<QLabel*>()) t << l->text();
        return t;
    }();
    EXPECT_TRUE(didascalie.contains(u"Anno:"_s));
    // Day, month, hours and minutes on one line; the calendar beside the year.
    const int riga = w()->txtGiornoRit->mapTo(w(), QPoint(0, 0)).y();
    for (QWidget* c : {w()->txtMeseRit, w()->txtOreRit, w()->txtMinutiRit})
        EXPECT_EQ(c->mapTo(w(), QPoint(0, 0)).y(), riga) << c->objectName().toStdString();
    EXPECT_EQ(w()->impRitiro->parentWidget(), annoBox);
    // The calendar icon shares the year's parent and lies to its right.
    EXPECT_GT(w()->impRitiro->mapTo(w(), QPoint(0, 0)).x(), w()->lblAnnoRit->mapTo(w(), QPoint(0, 0)).x());
}

// One ":" stands between the hour and the minute, on their line, and nowhere else.
TEST_F(IngressiTest, AColonStandsBetweenHourAndMinute) {
    // A fixed window size and processed events let the layout settle before geometry is read.
    w()->resize(1024, 749);
    QCoreApplication::processEvents();
    std::vector<QLabel*> colons;
    // Every label in the window is searched, so a second colon anywhere fails the count.
    for (auto* l : w()->findChildren<QLabel*>())
        if (Trim(l->text()) == u":"_s) colons.push_back(l);
    ASSERT_EQ(colons.size(), 1u);
    QLabel* colon = colons.front();
    ASSERT_TRUE(colon->isVisibleTo(w()));
    const auto inWindow = [this](const QWidget* c) { return QRect(c->mapTo(w(), QPoint(0, 0)), c->size()); };
    const QRect ore = inWindow(w()->txtOreRit), minuti = inWindow(w()->txtMinutiRit), punti = inWindow(colon);
    EXPECT_GE(punti.left(), ore.right()) << "the colon overlaps the hour";
    EXPECT_LE(punti.right(), minuti.left()) << "the colon overlaps the minute";
    // The colon's vertical centre must lie within 3 pixels of the hour list's.
    EXPECT_NEAR(punti.center().y(), ore.center().y(), 3) << "the colon stands off the lists' line";
    // At least as wide as the colon glyph, so it is not clipped.
    EXPECT_GE(punti.width(), colon->fontMetrics().horizontalAdvance(u':'));
}
