/*
 * Tests the membership card print dialog and its preview, both opened from the card window,
 * together with the print margins kept in Tesserini.ini. The print helper installs a modal script
 * that records the margins the dialog shows on opening, runs a test's actions on it, then presses
 * Stampa through an accepted print dialog and copies the single prepared page. Positions are
 * checked in millimetres from the paper's corner, adding the page margins to each object's
 * position. The cases trace how the plus, minus and Apply buttons and the stored values move the
 * card, and what the report takes from the window.
 */
#include "core/recordfile.h"
#include "members/frmanteprimatessera.h"
#include "members/frmstampatessera.h"
#include "members/frmtessera.h"
#include "members/iscrittorec.h"
#include "platform/controls.h"
#include "platform/report.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// What a print dialog showed and what its card report held once prepared.
struct Printed {
    // The margin texts as the dialog showed them on opening, before any action.
    QString top, left;
    report::PreparedPage page;
    // Set when the system print dialog came up and was accepted.
    bool printed = false;
};

// The first object on the page with that name, or null.
const report::Object* object(const report::PreparedPage& page, const QString& name) {
    for (const auto& o : page.objects)
        if (o->name == name) return o.get();
    return nullptr;
}

// Where an object lies from the paper's corner, in millimetres.
QPointF fromCorner(const report::PreparedPage& page, const QString& name) {
    const report::Object* o = object(page, name);
    // A missing object gives (-1, -1), far from any expected position, so the check that uses it
    // fails.
    if (!o) return {-1, -1};
    // Page margin plus the object's offset, both in report units, divided by units per millimetre.
    return {(page.margins.left() + o->rect.left()) / report::unitsPerMm,
            (page.margins.top() + o->rect.top()) / report::unitsPerMm};
}

class StampaTesseraTest : public ProgramTest {
protected:
    // Runs the print dialog: the actions on it, then "Stampa" through an accepted print dialog.
    Printed print(const std::function<void(TfrmStampaTessera&)>& act, bool stampa = true) {
        Printed out;
        // A copy of the fixture's script, so its other settings stay while onModal is replaced.
        ui::Script s = script;
        s.onModal = [&](QDialog& d) {
            // The system print dialog is accepted and the script returns at once; any other modal
            // must be the card print dialog.
            if (d.objectName() == "printDialog") {
                out.printed = true;
                d.accept();
                return;
            }
            auto* dlg = qobject_cast<TfrmStampaTessera*>(&d);
            ASSERT_NE(dlg, nullptr);
            out.top = dlg->txtTop->text();
            out.left = dlg->txtLeft->text();
            act(*dlg);
            // Without stampa nothing more is pressed and out.page stays empty.
            if (!stampa) return;
            dlg->btnStampa->click();
            EXPECT_FALSE(dlg->isVisible());
            EXPECT_FALSE(dlg->lblAttendere->isVisible());
            // Stampa hides the dialog and its waiting label and leaves exactly one prepared page.
            ASSERT_EQ(dlg->repTesserino.pages().size(), 1u);
            out.page = dlg->repTesserino.pages().front();
        };
        ui::installScript(s);
        // The dialog opens modally from the card window's command, so out is filled by the time
        // click returns.
        frmTessera->cmdStampa->click();
        return out;
    }
    void open() {
        // Tests write their files before calling open, so the windows find them.
        startWindows();
        frmTessera->Show();
    }
    static void click(QPushButton* b, int times) {
        for (int i = 0; i < times; ++i) b->click();
    }
};
}  // namespace

TEST_F(StampaTesseraTest, MarginsAreStoredOnlyByApplyAndUsedForThePrint) {
    open();
    Printed first = print([](TfrmStampaTessera& d) {
        EXPECT_EQ(d.objectName(), "frmStampaTessera");
        // Three presses of plus and then Apply store 3 mm as the top margin, and the dialog stays
        // open.
        click(d.btnTopPlus, 3);
        d.btnApplicaTop->click();
        EXPECT_TRUE(d.isVisible());
        click(d.btnLeftMinus, 2);   // shown and printed, never applied
    });
    EXPECT_EQ(first.top, "0");
    EXPECT_EQ(first.left, "0");
    EXPECT_TRUE(first.printed);
    // Only the applied top margin is stored; the left -2 is not.
    EXPECT_EQ(bytes("Tesserini.ini"), QByteArray("[Margini Stampa]\r\nSuperiore=3\r\n"));
    ASSERT_EQ(ui::printouts().size(), 1);
    EXPECT_TRUE(QFile(ui::printouts()[0]).size() > 0);
    // The card lies 10 mm plus the margins from the paper's corner.
    const QPointF card = fromCorner(first.page, "shpSfondo");
    // x is 10 - 2 = 8 mm, using the left margin that was never applied; y is 10 + 3 = 13 mm.
    EXPECT_NEAR(card.x(), 10 - 2, 1e-6);
    EXPECT_NEAR(card.y(), 10 + 3, 1e-6);
    // An A4 page, 210 by 297 mm.
    EXPECT_NEAR(first.page.size.width() / report::unitsPerMm, 210, 1e-6);
    EXPECT_NEAR(first.page.size.height() / report::unitsPerMm, 297, 1e-6);

    Printed second = print([](TfrmStampaTessera& d) { d.btnLeftPlus->click(); d.btnApplicaLeft->click(); });
    // The second opening shows the stored 3 and has dropped the unapplied -2.
    EXPECT_EQ(second.top, "3");
    EXPECT_EQ(second.left, "0");
    EXPECT_EQ(bytes("Tesserini.ini"), QByteArray("[Margini Stampa]\r\nSuperiore=3\r\nSinistro=1\r\n"));
    const QPointF moved = fromCorner(second.page, "imgLogo");
    // The logo moves with the card, by the applied 1 mm left and 3 mm top: 73.2 and 37.4 mm.
    EXPECT_NEAR(moved.x(), 72.2 + 1, 1e-6);
    EXPECT_NEAR(moved.y(), 34.4 + 3, 1e-6);
}

TEST_F(StampaTesseraTest, CancellingTheDialogPrintsNothingAndStoresNothing) {
    open();
    Printed p = print([](TfrmStampaTessera& d) {
        d.btnTopPlus->click();
        // The top margin, changed but never applied, goes with the closed dialog.
        d.btnAnnulla->click();
        EXPECT_FALSE(d.isVisible());
    }, false);
    EXPECT_FALSE(p.printed);
    EXPECT_TRUE(ui::printouts().isEmpty());
    // Not even an empty Tesserini.ini is created.
    EXPECT_FALSE(QFile::exists(path("Tesserini.ini")));
}

TEST_F(StampaTesseraTest, StoredMarginsThatAreNotWholeNumbersAreReadSafely) {
    writeBytes("Tesserini.ini", "[Margini Stampa]\r\nSuperiore=2,5\r\nSinistro=abc\r\n");
    open();
    Printed p = print([](TfrmStampaTessera&) {});
    // A comma decimal is shown as stored and an unreadable value as 0, with no message box.
    EXPECT_EQ(p.top, "2,5");
    EXPECT_EQ(p.left, "0");
    EXPECT_NEAR(fromCorner(p.page, "shpSfondo").y(), 12.5, 1e-6);   // printed as stored
    EXPECT_NEAR(fromCorner(p.page, "shpSfondo").x(), 10, 1e-6);

    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(StampaTesseraTest, PlusAndMinusCountFromTheWholeMillimetres) {
    struct Case {
        const char* stored;
        int plus, minus;
        const char* shown;
    };
    open();
    // Plus and minus count from the stored value rounded to the nearest whole: 2,5 counts from 3,
    // so one plus shows 4; 2,4 counts from 2, so one minus shows 1. An unreadable value counts
    // from 0 and can go below it, blanks around 7 are ignored, and an empty value shows 0.
    for (const Case& c : {Case{"2,5", 1, 0, "4"}, Case{"2,4", 0, 1, "1"}, Case{"x", 0, 2, "-2"},
                          Case{" 7 ", 1, 0, "8"}, Case{"", 0, 0, "0"}}) {
        // The file is rewritten before each opening, and every opening reads it again.
        writeBytes("Tesserini.ini", QByteArray("[Margini Stampa]\r\nSinistro=") + c.stored + "\r\n");
        QString shown;
        print([&](TfrmStampaTessera& d) {
            click(d.btnLeftPlus, c.plus);
            click(d.btnLeftMinus, c.minus);
            shown = d.txtLeft->text();
        }, false);
        EXPECT_EQ(shown, c.shown) << c.stored;
    }
}

TEST_F(StampaTesseraTest, TheReportCarriesTheCardOfTheWindow) {
    {
        // The block ends the RecordFile before the card window opens Iscritti.pro.
        RecordFile<TIscrittoRec> f(path("Iscritti.pro"));
        TIscrittoRec r;
        r.Tesserato.setText("Rossi Mario Giuseppe Alessandro Maria Della Valle");
        r.Attivita.setText("Nuoto libero");
        r.NumTessera.setText("T-0042");
        r.DataRil.setText("01/01/2024");
        r.DataScade.setText("31/12/2024");
        f.append(r);
    }
    QImage photo(60, 80, QImage::Format_RGB32);
    photo.fill(Qt::red);
    // A 60 by 80 red image saved as 1.jpg; the report's photo is compared only with what the
    // window shows.
    ASSERT_TRUE(photo.save(path("1.jpg")));
    writeBytes("Tesserini.ini", "[Dati Ente]\r\nDenominazione=Centro Sportivo Alfa\r\nSottotitolo 1=Via Roma 1\r\n"
                                "Sottotitolo 2=Tel. 011\r\nAnnotazioni=Stagione 2024\r\n");
    open();
    // Moves to the first record.
    frmTessera->cmdPrimo->click();
    // Its surrounding blanks are trimmed in the print.
    frmTessera->titAnnotazioni->setText("  Valida con documento ");   // unsaved edits are printed
    Printed p = print([](TfrmStampaTessera&) {});
    // The long name is carried whole in its text.
    const std::vector<std::pair<QString, QString>> texts = {
        {"txtAssociazione", "Centro Sportivo Alfa"},
        {"txtSottotitolo01", "Via Roma 1"},
        {"txtSottotitolo02", "Tel. 011"},
        {"txtAnnotazioni", "Valida con documento"},
        {"txtTesserato", "Rossi Mario Giuseppe Alessandro Maria Della Valle"},
        {"txtCarica", "Nuoto libero"},
        {"txtNumTessera", "T-0042"},
        {"txtDataRil", "01/01/2024"},
        {"txtDataScade", "31/12/2024"},
        {"titDataRil", "Data rilascio:"},
        {"titDataScade", "Data scadenza:"},
    };
    for (const auto& [name, text] : texts) {
        const report::Memo* m = p.page.text(name);
        ASSERT_NE(m, nullptr) << name.toStdString();
        EXPECT_EQ(m->text, text) << name.toStdString();
        EXPECT_FALSE(m->wordWrap);
        EXPECT_FALSE(m->expressions);
        EXPECT_EQ(m->font.family, "Arial");
    }
    // The static_cast relies on the objects of these names being pictures.
    auto* foto = static_cast<const report::Picture*>(object(p.page, "imgFoto"));
    auto* logo = static_cast<const report::Picture*>(object(p.page, "imgLogo"));
    ASSERT_TRUE(foto && logo);
    EXPECT_EQ(foto->image, picture(frmTessera->imgFoto));
    EXPECT_EQ(logo->image, picture(frmTessera->imgLogo));
    // With no margins stored, the name starts 40 mm from the paper's left edge and the photo 25.8
    // mm from its top.
    EXPECT_NEAR(fromCorner(p.page, "txtTesserato").x(), 40, 1e-6);
    EXPECT_NEAR(fromCorner(p.page, "imgFoto").y(), 25.8, 1e-6);
    // The card is printed as a plain white card: no outline that a pre-cut card would show off its edge.
    auto* card = static_cast<const report::Shape*>(object(p.page, "shpSfondo"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->fill, QColor(Qt::white));
    EXPECT_FALSE(card->frame.isValid());
}

TEST_F(StampaTesseraTest, ThePreviewShowsThePlaceholdersWithoutMargins) {
    // Stored margins of 20 and 15 mm, which the preview ignores.
    writeBytes("Tesserini.ini", "[Margini Stampa]\r\nSuperiore=20\r\nSinistro=15\r\n");
    open();
    // A new empty card, so its texts are the placeholders.
    frmTessera->cmdNuovo->click();
    report::PreparedPage page;
    QStringList modals;
    QString previewTitle;
    script.onModal = [&](QDialog& d) {
        modals << d.objectName();
        if (auto* dlg = qobject_cast<TfrmAnteprimaTessera*>(&d)) {
            EXPECT_EQ(dlg->windowTitle(), " Anteprima di stampa");
            // One click: pressed and released where the pointer stays, at the button's centre.
            QPushButton* b = dlg->btnStampa;
            // The button's centre in dialog coordinates, mapped back into the button for the
            // release.
            const QPoint at = b->mapTo(dlg, b->rect().center());
            QTest::mousePress(b, Qt::LeftButton, {}, b->rect().center());
            // While the button is held down, the waiting label is shown.
            EXPECT_TRUE(dlg->lblAttendere->isVisible());
            // Released where it was pressed, so the press and the release make one click.
            QTest::mouseRelease(b, Qt::LeftButton, {}, b->mapFrom(dlg, at));
            EXPECT_FALSE(dlg->isVisible());
            // The page is copied only when one was prepared.
            if (!dlg->repTesserino.pages().empty()) page = dlg->repTesserino.pages().front();
        } else {
            previewTitle = d.windowTitle();
        }
    };
    ui::installScript(script);
    frmTessera->cmdAnteprima->click();
    // Two modals: the preview dialog, then the preview window itself.
    ASSERT_EQ(modals.size(), 2);
    EXPECT_EQ(modals[0], "frmAnteprimaTessera");
    EXPECT_EQ(previewTitle, "Tessera Iscritto");
    // Without a photo the card keeps the photo's place empty: the silhouette is for the screen.
    auto* foto = static_cast<const report::Picture*>(object(page, "imgFoto"));
    ASSERT_NE(foto, nullptr);
    EXPECT_TRUE(foto->image.isNull());
    // The preview counts as one printout.
    ASSERT_EQ(ui::printouts().size(), 1);
    EXPECT_EQ(page.text("txtTesserato")->text, "Cognome e nome Iscritto");
    EXPECT_EQ(page.text("txtCarica")->text, QString::fromUtf8("Attività o disciplina"));
    EXPECT_EQ(page.text("txtDataScade")->text, "GG/MM/AAAA");
    EXPECT_NEAR(fromCorner(page, "shpSfondo").x(), 10, 1e-6);
    EXPECT_NEAR(fromCorner(page, "shpSfondo").y(), 10, 1e-6);
}

TEST_F(StampaTesseraTest, AMarginThatCannotBeStoredIsReported) {
    open();
    // A directory with the file's name prevents the margin from being saved.
    QDir(folder.path()).mkdir("Tesserini.ini");
    print([](TfrmStampaTessera& d) {
        d.btnTopPlus->click();
        d.btnApplicaTop->click();
        EXPECT_TRUE(d.isVisible());
        // The shown value keeps the increment although it could not be stored.
        EXPECT_EQ(d.txtTop->text(), "1");
    }, false);
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    EXPECT_TRUE(boxTexts()[0].startsWith("Attenzione: il sistema non permette di salvare i margini di stampa."));
}
