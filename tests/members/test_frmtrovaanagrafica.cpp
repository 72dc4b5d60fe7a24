/*
 * Tests the member search dialog and the fixed-width line it lists each member with, whose first
 * 30 characters are the name. The Picker fixture opens the dialog with a key in lblMemory, fills
 * the filters and clicks the search button, which swaps the filter panel for the list. A
 * double-click hands the chosen record and its file index to the copy registered for that key; for
 * the members window, that copy loads the card. The tests also cover case folding of every letter,
 * cancelled cards, file errors, printing, find-next and the Enter focus chain.
 */
#include "members/frmtrovaanagrafica.h"
#include "members/memberpick.h"
#include "memberfixture.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

namespace {
// Builds on MembersTest, whose members window is the parent of every picker opened here.
class Picker : public MembersTest {
protected:
    // Opens the picker with a key, as a caller does, and leaves it open for the test.
    std::unique_ptr<TfrmTrovaAnagrafica> open(const QString& key = QStringLiteral("iscritti")) {
        // The key in lblMemory is what a pick is matched against, so tests pass other keys to
        // reach unknown or custom copies.
        auto dlg = std::make_unique<TfrmTrovaAnagrafica>(frmIscritti);
        dlg->lblMemory->setText(key);
        activate(dlg.get());
        return dlg;
    }
    // Sets each given filter and then searches; an empty list searches with whatever the filters
    // already hold.
    static QStringList search(TfrmTrovaAnagrafica& dlg, std::initializer_list<std::pair<QLineEdit*, QString>> filters) {
        for (auto& [edit, text] : filters) edit->setText(text);
        dlg.btnCerca->click();
        return dlg.lines();
    }
    // Keeps the name column, which is the first 30 characters as LineaIscritto pads and cuts it.
    static QStringList names(const QStringList& lines) {
        QStringList n;
        for (const QString& l : lines) n << l.left(30).trimmed();
        return n;
    }
};
}  // namespace

TEST(MemberLine, PiecesFollowOneAnotherAtTheirWidths) {
    TIscrittoRec r{};
    // Leading blanks are trimmed before the cut: the first three words with their blanks take 8 +
    // 9 + 9 characters, leaving 4, so the name ends in Mari.
    r.Tesserato.setText(QStringLiteral("  Bianchi Giovanni Battista Maria Luisa "));   // longer than 30
    r.NumTessera.setText(QStringLiteral("A-17"));
    r.DataScade.setText(QStringLiteral("31/12/2024"));
    r.Recapito.setText(QStringLiteral("+39 333 1234567"));   // longer than 12
    r.TelCel.setText(QStringLiteral("999"));                  // not the phone shown
    r.Note.setText(QStringLiteral("  paga a rate  "));
    // The card number is padded to 20, so A-17 gets 16 blanks. The address is cut to 12
    // characters, dropping 567. TelCel does not appear, and the note is trimmed.
    EXPECT_EQ(LineaIscritto(r), "Bianchi Giovanni Battista Mari" + QStringLiteral("  Tessera n. ") + "A-17" +
                                    QString(16, u' ') + "  Scad. 31/12/2024  Tel. +39 333 1234  paga a rate");
    TIscrittoRec empty{};
    // An empty record keeps every width and label and ends with the two blanks before the note.
    EXPECT_EQ(LineaIscritto(empty), QString(30, u' ') + "  Tessera n. " + QString(20, u' ') + "  Scad. " +
                                        QString(10, u' ') + "  Tel. " + QString(12, u' ') + "  ");
}

TEST_F(Picker, SearchListsTheMembersMatchingEveryGivenFilter) {
    // A card marked Sì and one marked ? are both left out of every result below.
    TIscrittoRec annullato = socio("Rossi Anna", "31/12/2024");
    annullato.Annullata.setText(QStringLiteral("Sì"));
    TIscrittoRec strano = socio("Rossini Carlo", "31/12/2024");
    strano.Annullata.setText(QStringLiteral("?"));
    archivio({socio("Verdi Mario", "31/12/2024", "paga a rate"), socio("rossi mario", "10/05/2023"),
              socio("Rossi Maria", "01/02/2024"), annullato, strano, socio("Bianchi Rossella", "30/06/2024"),
              socio("Mario Rossi", "31/12/2025", "nessuna")});
    struct Case {
        const char* what;
        std::function<void(TfrmTrovaAnagrafica&)> filters;
        QStringList expected;
        const char* count;
    };
    // Each case gives the expected names in case-insensitive name order, and the lblConta value,
    // which counts only filters that are not all blanks. ROSS matches anywhere in a name, so
    // Bianchi Rossella is found, and 2024 in the expiry drops the 2023 and 2025 cards. rossi with
    // its trailing blank kept does not match Mario Rossi, whose Rossi ends the name.
    const std::vector<Case> cases = {
        {"all blank", [](auto&) {}, {"Bianchi Rossella", "Mario Rossi", "Rossi Maria", "rossi mario", "Verdi Mario"}, "0"},
        {"name and expiry", [](auto& d) { d.txtTesserato->setText("ROSS"); d.txtDataScade->setText("2024"); },
         {"Bianchi Rossella", "Rossi Maria"}, "2"},
        {"a trailing blank must be found", [](auto& d) { d.txtTesserato->setText("rossi "); },
         {"Rossi Maria", "rossi mario"}, "1"},
        {"blank filters are ignored", [](auto& d) { d.txtTesserato->setText("zzz"); d.txtNote->setText(" "); },
         {}, "1"},
        {"only blanks", [](auto& d) { d.txtNote->setText("   "); d.txtCodFisc->setText("\t"); },
         {"Bianchi Rossella", "Mario Rossi", "Rossi Maria", "rossi mario", "Verdi Mario"}, "0"},
        {"note", [](auto& d) { d.txtNote->setText("A RATE"); }, {"Verdi Mario"}, "1"},
    };
    // Each case opens a fresh dialog, so filters from the previous case do not carry over.
    for (const Case& c : cases) {
        auto dlg = open();
        c.filters(*dlg);
        dlg->btnCerca->click();
        EXPECT_EQ(names(dlg->lines()), c.expected) << c.what;
        EXPECT_EQ(dlg->lblConta->text(), c.count) << c.what;
        EXPECT_EQ(dlg->lblTrovate->text(),
                  QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.expected.size()))
            << c.what;
        // After a search, the list panel replaces the filters and focus goes to the find box.
        EXPECT_TRUE(dlg->panContainer->isVisible());
        EXPECT_FALSE(dlg->panAvvio->isVisible());
        EXPECT_TRUE(dlg->txtTrova->hasFocus());
    }
    EXPECT_TRUE(boxTexts().isEmpty());
}

// A cancelled card is never listed nor counted, the first card of the file too: in a list made
// from the file, and in one kept open while the members window saves, the first card cancelled
// when it is appended and restored later.
TEST_F(Picker, ACancelledFirstCardIsNeverListed) {
    // The cancelled card is record 0, the first in the file.
    TIscrittoRec primo = socio("Rossi Anna");
    primo.Annullata.setText(QStringLiteral("Sì"));
    archivio({primo, socio("Verdi Mario"), socio("Bianchi Rossella")});
    {
        auto dlg = open();
        EXPECT_EQ(names(search(*dlg, {})), (QStringList{"Bianchi Rossella", "Verdi Mario"}));
        EXPECT_EQ(dlg->lblTrovate->text(), "Il presente riepilogo contiene 2 schede.");
    }

    // With the file removed and the picker kept open, the cards are saved again one at a time
    // through the members window, and each search must show what has been saved so far.
    ASSERT_TRUE(QFile::remove(path("Iscritti.pro")));
    frmIscritti->Show();
    auto dlg = open();
    EXPECT_EQ(search(*dlg, {}), QStringList());
    // A click on the box itself: the check box is wider than its box and caption.
    const auto spunta = [](QCheckBox* box) {
        QStyleOptionButton opt;
        opt.initFrom(box);
        const QRect where = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, where.center());
    };
    const auto salva = [&](const QString& nome, bool annullata) {
        QTest::mouseClick(frmIscritti->cmdNuovo, Qt::LeftButton);
        typeText(frmIscritti->txtTesserato, nome);
        frmIscritti->txtDataScade->setText("31/12/2026");   // as the date picker writes it
        typeText(frmIscritti->txtCodFisc, "RSSMRA80E02D704X");
        if (annullata) spunta(frmIscritti->chkAnnullata);
        // The assert stops the save if the click missed the box.
        ASSERT_EQ(frmIscritti->chkAnnullata->isChecked(), annullata);
        QTest::mouseClick(frmIscritti->cmdSalva, Qt::LeftButton);
    };
    salva("Rossi Anna", true);
    // The first card, appended cancelled, is not listed and the count says 0.
    EXPECT_EQ(search(*dlg, {}), QStringList());
    EXPECT_EQ(dlg->lblTrovate->text(), "Il presente riepilogo contiene 0 schede.");
    salva("Verdi Mario", false);
    EXPECT_EQ(names(search(*dlg, {})), QStringList{"Verdi Mario"});
    salva("Bianchi Rossella", false);
    EXPECT_EQ(names(search(*dlg, {})), (QStringList{"Bianchi Rossella", "Verdi Mario"}));
    EXPECT_EQ(dlg->lblTrovate->text(), "Il presente riepilogo contiene 2 schede.");

    // Unchecking the first card and saving it again lists it among the others.
    QTest::mouseClick(frmIscritti->cmdPrimo, Qt::LeftButton);
    ASSERT_EQ(frmIscritti->txtTesserato->text(), "Rossi Anna");
    spunta(frmIscritti->chkAnnullata);
    ASSERT_FALSE(frmIscritti->chkAnnullata->isChecked());
    QTest::mouseClick(frmIscritti->cmdSalva, Qt::LeftButton);
    EXPECT_EQ(names(search(*dlg, {})), (QStringList{"Bianchi Rossella", "Rossi Anna", "Verdi Mario"}));
    // Rossi Anna is second by name, yet row 1 points at record 0.
    EXPECT_EQ(dlg->recordOf(1), 0);
    // The file holds three records of the fixed size, so restoring the card rewrote it in place
    // instead of appending a fourth.
    EXPECT_EQ(bytes("Iscritti.pro").size(), 3 * qsizetype(sizeof(TIscrittoRec)));
    // Three insert messages for the new cards and one save message for the change.
    EXPECT_EQ(boxTexts(), (QStringList{"La scheda corrente è stata inserita in archivio.",
                                       "La scheda corrente è stata inserita in archivio.",
                                       "La scheda corrente è stata inserita in archivio.",
                                       "Le modifiche apportate alla scheda corrente sono state salvate in archivio."}));
}

TEST_F(Picker, EveryLetterOfTheCodePageIsFoundByItsCapitalAndItsSmallForm) {
    // Each capital with its small letter, then the letters that have no other form.
    const QString capitals = QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZŠŒŽŸÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ");
    const QString smalls = QString::fromUtf8("abcdefghijklmnopqrstuvwxyzšœžÿàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ");
    const QString alone = QString::fromUtf8("ßµƒªº");
    ASSERT_EQ(capitals.size(), smalls.size());
    std::vector<TIscrittoRec> members;
    // Each capital is put in parentheses and its small form in angle brackets, so a one-letter
    // search can find a name only by that letter.
    for (qsizetype i = 0; i < capitals.size(); ++i) {
        members.push_back(socio(u'(' + capitals[i] + u')'));
        members.push_back(socio(u'<' + smalls[i] + u'>'));
    }
    for (QChar c : alone) members.push_back(socio(u'[' + c + u']'));
    archivio(members);
    auto dlg = open();
    // The letter is typed through the keyboard, then the search lists the matches.
    const auto found = [&](QChar letter) {
        dlg->txtTesserato->clear();
        typeText(dlg->txtTesserato, letter);
        dlg->btnCerca->click();
        return names(dlg->lines());
    };
    for (qsizetype i = 0; i < capitals.size(); ++i) {
        // Both forms must find both names, the parenthesized one first because ( sorts before <.
        const QStringList both = {u'(' + capitals[i] + u')', u'<' + smalls[i] + u'>'};
        EXPECT_EQ(found(capitals[i]), both) << int(capitals[i].unicode());
        EXPECT_EQ(found(smalls[i]), both) << int(smalls[i].unicode());
    }
    // Letters with no other form find only their own name.
    for (QChar c : alone) EXPECT_EQ(found(c), QStringList{u'[' + c + u']'}) << int(c.unicode());
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(Picker, AnEmptyArchiveGivesAnEmptyListAndAFileFailureStaysOnTheFilters) {
    auto dlg = open();
    // With no records, the search still shows the list panel, with zero lines.
    dlg->btnCerca->click();
    EXPECT_EQ(dlg->lineCount(), 0);
    EXPECT_EQ(dlg->lblTrovate->text(), "Il presente riepilogo contiene 0 schede.");
    EXPECT_TRUE(dlg->panContainer->isVisible());

    QFile::remove(path("Iscritti.pro"));
    // A folder where the file should be makes the search fail: one plain box with the archive
    // error, and the filters stay shown.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Iscritti.pro"));
    auto again = open();
    again->btnCerca->click();
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Plain);
    EXPECT_EQ(ui::shownBoxes()[0].text, ArchiveAccessError());
    EXPECT_TRUE(again->panAvvio->isVisible());
    EXPECT_FALSE(again->panContainer->isVisible());
}

TEST_F(Picker, PickingLoadsExactlyTheListedMemberWithItsPhotoIntoTheMembersWindow) {
    TIscrittoRec primo = socio("Rossi Mario");
    primo.ComuneNasc.setText(QStringLiteral("Forlì"));
    // secondo differs from primo only in birthplace and activity, so both give the same line and
    // only recordOf tells them apart.
    TIscrittoRec secondo = primo;   // the same list line
    secondo.ComuneNasc.setText(QStringLiteral("Cesena"));
    secondo.Attivita.setText(QStringLiteral("Nuoto"));
    archivio({socio("Bianchi Anna"), primo, secondo});
    QImage photo(30, 40, QImage::Format_RGB32);
    photo.fill(Qt::red);
    // The photo is named after the 1-based position, so 2.jpg belongs to record 1.
    ASSERT_TRUE(photo.save(path("2.jpg")));
    frmIscritti->Show();

    for (int row : {1, 2}) {
        auto dlg = open();
        dlg->btnCerca->click();
        ASSERT_EQ(dlg->lineCount(), 3);
        // recordOf gives the file index behind the row, so the checks do not depend on how the two
        // equal lines are ordered.
        const qint64 record = dlg->recordOf(row);
        doubleClick(dlg->lstRecords, row);
        EXPECT_FALSE(dlg->isVisible());
        // The position label is 1-based, the birthplace tells which of the two cards was loaded,
        // and only record 1 has a photo.
        EXPECT_EQ(frmIscritti->lblPosizione->text(), QString::number(record + 1));
        EXPECT_EQ(frmIscritti->txtComuneNasc->text(), record == 1 ? "Forlì" : "Cesena");
        EXPECT_EQ(frmIscritti->txtTesserato->text(), "Rossi Mario");
        EXPECT_EQ(frmIscritti->txtCodFisc->text(), "RSSMRA80A01H501U");
        EXPECT_FALSE(frmIscritti->chkAnnullata->isChecked());
        EXPECT_EQ(frmIscritti->foto().isNull(), record != 1) << "photo of record " << record + 1;
    }
}

TEST_F(Picker, AKeyWithoutACopyOrANoSelectionCopiesNothingAndCloses) {
    archivio({socio("Rossi Mario")});
    frmIscritti->Show();
    // Neither key finds a copy to run, since Iscritti differs from the default key by its capital,
    // so the double-click closes without filling the card.
    for (const QString& key : {QStringLiteral("sconosciuta"), QStringLiteral("Iscritti")}) {
        auto dlg = open(key);
        dlg->btnCerca->click();
        doubleClick(dlg->lstRecords, 0);
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(frmIscritti->txtTesserato->text(), "");
    }
    auto dlg = open();
    dlg->btnCerca->click();
    // With nothing selected, the double-click handler called directly closes the dialog and loads
    // nothing, leaving the position empty.
    dlg->lstRecords->clearSelection();
    dlg->lstRecordsDblClick();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(frmIscritti->lblPosizione->text(), "");
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(Picker, LaterWindowsRegisterTheirOwnCopy) {
    archivio({socio("Rossi Mario")});
    QStringList copied;
    // The copy gets the record and its 0-based index, so index 0 is written as #1.
    registerMemberPick("prova", [&](const TIscrittoRec& r, qint64 index) {
        copied << campo(r.Tesserato) + "#" + QString::number(index + 1);
    });
    auto dlg = open("  prova ");   // the key is trimmed
    dlg->btnCerca->click();
    doubleClick(dlg->lstRecords, 0);
    EXPECT_EQ(copied, QStringList({"Rossi Mario#1"}));
}

TEST_F(Picker, TheMembersWindowFindCommandOpensThePickerWithItsKey) {
    archivio({socio("Rossi Mario"), socio("Bianchi Anna")});
    frmIscritti->Show();
    QString key;
    // The hook is set before the click, since the picker opens modally from the members window.
    onWindow("frmTrovaAnagrafica", [&](QDialog& d) {
        auto& dlg = static_cast<TfrmTrovaAnagrafica&>(d);
        key = dlg.lblMemory->text();
        EXPECT_TRUE(dlg.panAvvio->isVisible());
        dlg.txtTesserato->setText("bianchi");
        dlg.btnCerca->click();
        doubleClick(dlg.lstRecords, 0);
    });
    frmIscritti->cmdTrova->click();
    // bianchi finds one member, at row 0, who is record 1 of the file and so position 2.
    EXPECT_EQ(key, "iscritti");
    EXPECT_EQ(frmIscritti->txtTesserato->text(), "Bianchi Anna");
    EXPECT_EQ(frmIscritti->lblPosizione->text(), "2");
}

TEST_F(Picker, PrintsTheListUnderItsTitleAndShowingEmptiesTheRememberedText) {
    archivio({socio("Rossi Mario"), socio("Bianchi Anna"), socio("Rossi Anna")});
    // Any print dialog is accepted, so the print goes through without a user.
    script.onModal = [](QDialog& d) {
        if (qobject_cast<QPrintDialog*>(&d)) d.accept();
    };
    ui::installScript(script);
    auto dlg = open();
    dlg->btnCerca->click();
    dlg->txtTrova->setText("rossi");
    // Sorted by name, Bianchi Anna is row 0, so the first rossi match is Rossi Anna at row 1.
    dlg->btnTrova->click();
    EXPECT_EQ(dlg->currentRow(), 1);
    dlg->btnStampa->click();
    ASSERT_EQ(ui::printouts().size(), 1);
    // The report's first page carries the title and the same lines as the list.
    const auto& page = dlg->frxReport.pages().at(0);
    EXPECT_EQ(page.text("txtTitolo")->text, "Riepilogo anagrafica Iscritti");
    EXPECT_EQ(page.text("txtRiepilogo")->lines(), dlg->lines());
    dlg->Close();

    // A new opening forgets "rossi": with the selection on its first match it starts from the top
    // again instead of going on to the next match.
    auto again = open();
    again->btnCerca->click();
    again->setCurrentRow(1);
    again->txtTrova->setText("rossi");
    // Rossi Anna is row 1 and Rossi Mario row 2.
    again->btnTrova->click();
    EXPECT_EQ(again->currentRow(), 1);
    again->btnTrova->click();
    EXPECT_EQ(again->currentRow(), 2);
}

TEST_F(Picker, EnterWalksTheFiltersInTheirOrderAndEachShowsItsHighlight) {
    auto dlg = open();
    // There are eleven entries because Enter on the last filter wraps focus back to the first.
    const char* chain[] = {"txtTesserato", "txtAttivita", "txtNumTessera", "txtDataRil", "txtDataScade",
                           "txtComuneNasc", "txtComuneRes", "txtCodFisc", "txtPagamenti", "txtNote", "txtTesserato"};
    // Highlight numbers do not follow the field order; each highlight is paired with the field at
    // the same index.
    const char* highlight[] = {"effCampo01", "effCampo02", "effCampo09", "effCampo10", "effCampo05",
                               "effCampo06", "effCampo07", "effCampo08", "effCampo03", "effCampo04"};
    for (int i = 0; i < 10; ++i) {
        auto* edit = child<QLineEdit>(dlg.get(), chain[i]);
        ASSERT_TRUE(edit->hasFocus()) << chain[i];
        EXPECT_TRUE(child<QWidget>(dlg.get(), highlight[i])->isVisible()) << highlight[i];
        // Enter moves focus on and hides the current field's highlight.
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_FALSE(child<QWidget>(dlg.get(), highlight[i])->isVisible()) << highlight[i];
    }
    EXPECT_TRUE(child<QLineEdit>(dlg.get(), chain[10])->hasFocus());
    EXPECT_FALSE(dlg->lblAttendere->isVisible());
    // The wait label appears when the search button is pressed and is hidden again on Close.
    QTest::mousePress(dlg->btnCerca, Qt::LeftButton);
    EXPECT_TRUE(dlg->lblAttendere->isVisible());
    QTest::mouseRelease(dlg->btnCerca, Qt::LeftButton);
    dlg->Close();
    EXPECT_FALSE(dlg->lblAttendere->isVisible());
}
