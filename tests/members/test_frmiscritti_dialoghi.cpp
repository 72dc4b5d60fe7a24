/*
 * Drives the members window's dialogs through the scripted UI and checks what each one receives
 * and what it writes back. Each test opens a dialog from a key or button inside opened(), which
 * records the object name of every modal window shown and lets a callback fill that window in and
 * click its buttons while it is open. The assertions then read the members window. The tests cover
 * the date picker, the tax-code and VAT-number checks, attachments, photo zoom, help, and closing
 * back to the main menu.
 */
#include "iscrittitest.h"
#include "shell/frmallegacartella.h"
#include "shell/frmavvio.h"
#include "shell/frmcalendario.h"
#include "shell/frmcodfisc.h"
#include "shell/frmguida.h"
#include "shell/frmpartitaiva.h"
#include "shell/frmzoom.h"

#include <QCalendarWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The members window's dialogs, each seen through the modal window it opens.
class DialoghiTest : public IscrittiTest {
protected:
    // Runs `open` and returns the object names of the modal windows it opened; `act` works on each.
    QStringList opened(const std::function<void()>& open, std::function<void(QDialog&)> act = {}) {
        QStringList names;
        // Names are appended in the order the windows open, and act gets the open window, so a
        // test can set values and press the window's own confirm button from inside.
        script.onModal = [&](QDialog& d) {
            names << d.objectName();
            if (act) act(d);
        };
        // The hook is assigned before the script is installed, so the window that open() shows
        // already goes through it.
        ui::installScript(script);
        open();
        return names;
    }
};

TEST_F(DialoghiTest, DatePickerWritesIntoTheDateOfItsKey) {
    // pick builds an act that selects a day in the calendar and presses the import button, as a
    // user would.
    auto pick = [](QDate day) {
        return [day](QDialog& d) {
            auto& cal = static_cast<TfrmCalendario&>(d);
            cal.calAppuntamenti->setSelectedDate(day);
            cal.btnImportaData->click();
        };
    };
    // Space in the expiry field opens exactly one calendar, and the chosen day comes back day
    // first, with a two-digit day and month.
    EXPECT_EQ(opened([this] { QTest::keyClick(w()->txtDataScade, Qt::Key_Space); }, pick(QDate(2025, 3, 5))),
              QStringList{u"frmCalendario"_s});
    EXPECT_EQ(w()->txtDataScade->text(), u"05/03/2025"_s);
    // The issue date keeps its fixture value, so the picker writes only the field whose key opened
    // it.
    EXPECT_EQ(w()->txtDataRil->text(), u"15/03/2024"_s);
    // The button next to the end date opens the same picker, and the start date beside it stays
    // empty.
    opened([this] { w()->impDataFineSca->click(); }, pick(QDate(2024, 6, 30)));
    EXPECT_EQ(w()->txtDataFineSca->text(), u"30/06/2024"_s);
    EXPECT_EQ(w()->txtDataInizioSca->text(), QString());
    // Shift alone on the field is enough to open the picker.
    opened([this] { QTest::keyClick(w()->txtDataInizioAll, Qt::Key_Shift); }, pick(QDate(2024, 1, 2)));
    EXPECT_EQ(w()->txtDataInizioAll->text(), u"02/01/2024"_s);
    // Backspace empties the date without a picker.
    EXPECT_TRUE(opened([this] { QTest::keyClick(w()->txtDataRil, Qt::Key_Backspace); }).isEmpty());
    EXPECT_EQ(w()->txtDataRil->text(), QString());
}

TEST_F(DialoghiTest, CodeChecksOpenTheRightDialogPrefilled) {
    QString prefill;
    // qobject_cast tells which of the two dialogs opened and takes the text it was prefilled with.
    auto read = [&prefill](QDialog& d) {
        if (auto* cf = qobject_cast<TfrmCodFisc*>(&d)) prefill = cf->txtCodFisc->text();
        if (auto* pi = qobject_cast<TfrmPartitaIva*>(&d)) prefill = pi->txtPartitaIva->text();
    };
    struct Caso {
        const char* codice;
        const char* dialogo;
    };
    // Only the eleven-digit value opens the VAT-number dialog; an empty code, a sixteen-character
    // code and a short malformed one all open the tax-code dialog.
    for (const Caso& c : {Caso{"", "frmCodFisc"}, Caso{"01234567897", "frmPartitaIva"},
                          Caso{"RSSMRA80E02D704X", "frmCodFisc"}, Caso{"123A", "frmCodFisc"}}) {
        SCOPED_TRACE(c.codice);
        w()->txtCodFisc->setText(QLatin1String(c.codice));
        EXPECT_EQ(opened([this] { w()->cmdCodFisc->click(); }, read), QStringList{QLatin1String(c.dialogo)});
        EXPECT_EQ(prefill, QLatin1String(c.codice));
        // The second button opens the same dialog with the same prefill.
        EXPECT_EQ(opened([this] { w()->impCodFiscIng->click(); }, read), QStringList{QLatin1String(c.dialogo)});
        EXPECT_EQ(prefill, QLatin1String(c.codice));
    }
    EXPECT_EQ(w()->txtCodFisc->text(), u"123A"_s);   // nothing is written back
    // The VAT field has its own button, which prefills from its own text.
    type(w()->txtPartitaIva, u"01234567897"_s);
    EXPECT_EQ(opened([this] { w()->cmdPartitaIva->click(); }, read), QStringList{u"frmPartitaIva"_s});
    EXPECT_EQ(prefill, u"01234567897"_s);
}

TEST_F(DialoghiTest, AttachmentsArePrefilledAndComeBackIntoTheCard) {
    // The blanks around the file name check that the dialog receives it trimmed.
    w()->lblFile02->setText(u" referto.pdf "_s);
    w()->lblDesc02->setText(u"Referto"_s);
    QString shown;
    opened([this] { w()->cmdFile->click(); },
           [&shown](QDialog& d) {
               auto& a = static_cast<TfrmAllegaCartella&>(d);
               // The parts are joined with bars, so an empty last part shows that the first
               // attachment slot opens empty.
               shown = a.txtFile02->text() + u'|' + a.txtDesc02->text() + u'|' + a.txtFile01->text();
               a.txtDesc01->setText(u"Certificato medico"_s);
               a.btnApplica->click();
           });
    // After Apply, the new description reaches the card and the second file comes back without its
    // blanks.
    EXPECT_EQ(shown, u"referto.pdf|Referto|"_s);
    EXPECT_EQ(w()->lblDesc01->text(), u"Certificato medico"_s);
    EXPECT_EQ(w()->lblFile02->text(), u"referto.pdf"_s);
}

TEST_F(DialoghiTest, ZoomShowsThePhotoAndHelpShowsTheTopic) {
    QImage photo(40, 60, QImage::Format_RGB32);
    photo.fill(Qt::red);
    // A red photo, 40 by 60, is handed to the browse button through the chooseFile hook and
    // becomes the card's photo.
    ASSERT_TRUE(photo.save(path(u"foto.png"_s)));
    script.chooseFile = [this](const QString&) { return path(u"foto.png"_s); };
    ui::installScript(script);
    w()->btnSfoglia->click();
    QImage zoomed;
    EXPECT_EQ(opened([this] { w()->btnZoom->click(); },
                     [&zoomed](QDialog& d) { zoomed = static_cast<TfrmZoom&>(d).imgFoto->pixmap().toImage(); }),
              QStringList{u"frmZoom"_s});
    ASSERT_FALSE(zoomed.isNull());
    EXPECT_GT(zoomed.width(), 40);   // the photo itself, enlarged with its proportions
    // 40/60 is about 0.667, and the zoomed width over height must be within 0.01 of it.
    EXPECT_NEAR(double(zoomed.width()) / zoomed.height(), 40.0 / 60.0, 0.01);
    EXPECT_EQ(zoomed.pixelColor(zoomed.width() / 2, zoomed.height() / 2), QColor(Qt::red));

    QString title, text;
    EXPECT_EQ(opened([this] { w()->cmdGuida->click(); },
                     [&](QDialog& d) {
                         auto& g = static_cast<TfrmGuida&>(d);
                         title = g.lblTitolo->text();
                         text = g.txtGuida->toPlainText();
                     }),
              QStringList{u"frmGuida"_s});
    EXPECT_EQ(title, u"Applicazione Archivio Iscritti."_s);
    // The help text splits on blank lines (CRLF twice) into 11 paragraphs.
    EXPECT_EQ(TfrmIscritti::testoGuida().split(u"\r\n\r\n"_s).size(), 11);
    EXPECT_TRUE(text.contains(u"Tessera annullata"_s));
}

TEST_F(DialoghiTest, ClosingShowsTheMainMenuAndReopeningStartsANewCard) {
    archive({membro("Uno", "AAA")});
    w()->cmdPrimo->click();
    // The main menu is hidden first, so its visibility after Exit can only come from closing the
    // window.
    frmAvvio->Hide();
    w()->cmdEsci->click();
    EXPECT_FALSE(w()->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
    // Reopening from the menu's members image must give an empty card, not the member loaded
    // before: no position and no name.
    frmAvvio->imgIscritti->click();
    EXPECT_TRUE(w()->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
    EXPECT_EQ(pos(), QString());
    EXPECT_EQ(w()->txtTesserato->text(), QString());
}

}  // namespace
