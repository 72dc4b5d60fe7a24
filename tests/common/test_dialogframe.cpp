// Every dialog wears one frame: the band across the top with the window's title (and the document's
// name under it where the dialog works on one), and one row of buttons at the foot whose last button
// closes the dialog.
#include "courses/frmcarta.h"
#include "courses/frmiban.h"
#include "courses/frmstampaistruttore.h"
#include "members/frmanteprimaiscritto.h"
#include "members/frmanteprimatessera.h"
#include "members/frmdatiente.h"
#include "members/frmimc.h"
#include "members/frmstampaiscritto.h"
#include "members/frmstampatessera.h"
#include "receipts/frmricevute.h"
#include "receipts/frmstamparicevuta.h"
#include "sales/frmgiacenza.h"
#include "sales/frmpreventivi.h"
#include "sales/frmstampapreventivo.h"
#include "sales/frmstampaservizi.h"
#include "shell/frmallegacartella.h"
#include "shell/frmcalendario.h"
#include "shell/frmcambiapassword.h"
#include "shell/frmcodfisc.h"
#include "shell/frminfo.h"
#include "shell/frmlogo.h"
#include "shell/frmnumerazione.h"
#include "shell/frmpartitaiva.h"
#include "shell/frmpassword.h"
#include "shell/frmsplash.h"
#include "subscriptions/frmanteprimaabbonamento.h"
#include "subscriptions/frmanteprimaingresso.h"
#include "subscriptions/frminseriscisca.h"
#include "subscriptions/frmstampaingressi.h"
#include "subscriptions/frmstampavisita.h"
#include "shell/frmavvio.h"
#include "testsupport.h"
#include "training/frmcreartf.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Finds the band's label by its "banda" property ("titolo" or "sottotitolo") instead of by its
// object name; it returns nullptr when no label has that role, which expectFrame asserts against.
QLabel* bandLabel(QWidget* band, const char* role) {
    for (auto* l : band->findChildren<QLabel*>())
        if (l->property("banda").toString() == QLatin1String(role)) return l;
    return nullptr;
}

// What the frame must show in one dialog; an empty subtitle must be hidden.
void expectFrame(QDialog& d, const QString& title, const QString& subtitle, const QString& closeName) {
    // One test walks many dialogs, so every failure message is labelled with the dialog's object
    // name.
    SCOPED_TRACE(d.objectName().toStdString());
    // findChild searches all descendants, so the band is found by name wherever it sits in the
    // dialog.
    auto* band = d.findChild<QWidget*>(u"band"_s);
    ASSERT_NE(band, nullptr);
    // Maps the band's origin into dialog coordinates; a top of 0 and the dialog's full width mean
    // the band spans the whole top edge.
    const QRect bandRect(band->mapTo(&d, QPoint(0, 0)), band->size());
    EXPECT_EQ(bandRect.top(), 0);
    EXPECT_EQ(bandRect.width(), d.width());
    QLabel* t = bandLabel(band, "titolo");
    QLabel* s = bandLabel(band, "sottotitolo");
    ASSERT_TRUE(t && s);
    EXPECT_EQ(t->text(), title);
    // isVisibleTo judges the subtitle against the dialog itself. The subtitle must be hidden
    // exactly when none is expected, and its text is compared only when one is.
    EXPECT_EQ(s->isVisibleTo(&d), !subtitle.isEmpty());
    if (!subtitle.isEmpty()) EXPECT_EQ(s->text(), subtitle);

    auto* row = d.findChild<QWidget*>(u"rigaPulsanti"_s);
    ASSERT_NE(row, nullptr);
    // The button row's bottom edge lies on the dialog's bottom edge.
    EXPECT_EQ(row->geometry().bottom(), d.rect().bottom());   // at the foot
    QList<QPushButton*> buttons;
    // Only buttons visible within the dialog count, so hidden buttons cannot pass as the closing
    // one.
    for (auto* b : row->findChildren<QPushButton*>())
        if (b->isVisibleTo(&d)) buttons << b;
    ASSERT_FALSE(buttons.isEmpty());
    // Sorts by x in dialog coordinates, so the last entry is the rightmost button whatever the
    // order of the widget tree.
    std::sort(buttons.begin(), buttons.end(), [&](QPushButton* a, QPushButton* b) {
        return a->mapTo(&d, QPoint(0, 0)).x() < b->mapTo(&d, QPoint(0, 0)).x();
    });
    // The rightmost button must be the one that closes this dialog.
    EXPECT_EQ(buttons.last()->objectName(), closeName);
    // Every visible button shares the closing button's y, which makes them a single row.
    for (QPushButton* b : buttons) EXPECT_EQ(b->mapTo(&d, QPoint(0, 0)).y(), buttons.last()->mapTo(&d, QPoint(0, 0)).y());
}

// One expected frame: a factory for the dialog, the band's title, the subtitle (empty for dialogs
// that work on no document) and the name of the closing button.
struct Caso {
    std::function<std::unique_ptr<QDialog>(QWidget*)> crea;
    QString titolo, sottotitolo, chiude;
};

// Returns a factory that builds a D owned by the given widget, so that dialogs of different types
// fit in one table.
template <class D>
std::function<std::unique_ptr<QDialog>(QWidget*)> di() {
    return [](QWidget* owner) { return std::make_unique<D>(owner); };
}

class DialogFrameTest : public ProgramTest {
protected:
    // startWindows must run first: the tests below use frmAvvio as owner and the resident
    // frmPassword, frmCambiaPassword and frmRicevute.
    void SetUp() override {
        ProgramTest::SetUp();
        startWindows();
    }
};

TEST_F(DialogFrameTest, EveryDialogHasTheBandWithItsTitleAndOneRowOfButtonsClosedAtTheRight) {
    const QString stampa = u"Stampa scheda"_s, anteprima = u"Anteprima di stampa"_s, pdf = u"Esporta in PDF"_s;
    const std::vector<Caso> casi = {
        {di<TfrmStampaIngressi>(), stampa, u"Scheda Ingresso"_s, u"btnAnnulla"_s},
        {di<TfrmAnteprimaIngresso>(), anteprima, u"Scheda Ingresso"_s, u"btnAnnulla"_s},
        {di<TfrmStampaVisita>(), stampa, u"Scheda Abbonamento"_s, u"btnAnnulla"_s},
        {di<TfrmAnteprimaAbbonamento>(), anteprima, u"Scheda Abbonamento"_s, u"btnAnnulla"_s},
        {di<TfrmStampaPreventivo>(), stampa, u"Preventivo"_s, u"btnAnnulla"_s},
        {di<TfrmAnteprimaPreventivo>(), anteprima, u"Preventivo"_s, u"btnAnnulla"_s},
        {di<TfrmPDF_Preventivo>(), pdf, u"Preventivo"_s, u"btnAnnulla"_s},
        {di<TfrmStampaRicevuta>(), stampa, u"Ricevuta"_s, u"btnAnnulla"_s},
        {di<TfrmAnteprimaRicevuta>(), anteprima, u"Ricevuta"_s, u"btnAnnulla"_s},
        {di<TfrmPDF_Ricevuta>(), pdf, u"Ricevuta"_s, u"btnAnnulla"_s},
        {di<TfrmStampaIscritto>(), stampa, u"Scheda Iscritto"_s, u"btnAnnulla"_s},
        {di<TfrmAnteprimaIscritto>(), anteprima, u"Scheda Iscritto"_s, u"btnAnnulla"_s},
        {di<TfrmStampaIstruttore>(), stampa, u"Scheda Istruttore"_s, u"btnAnnulla"_s},
        {di<TfrmAnteprimaIstruttore>(), anteprima, u"Scheda Istruttore"_s, u"btnAnnulla"_s},
        {di<TfrmStampaServizi>(), stampa, u"Scheda Prodotto o Servizio"_s, u"btnAnnulla"_s},
        {di<TfrmStampaTessera>(), u"Stampa tessera"_s, u"Tessera Iscritto"_s, u"btnAnnulla"_s},
        {di<TfrmAnteprimaTessera>(), anteprima, u"Tessera Iscritto"_s, u"btnAnnulla"_s},
        {di<TfrmInserisciSca>(), u"Inserimento abbonamento in Scadenzario"_s, u"Scadenzario annuale"_s,
         u"btnAnnulla"_s},
        {di<TfrmCodFisc>(), u"Controllo codice fiscale"_s, {}, u"btnChiudi"_s},
        {di<TfrmPartitaIva>(), u"Controllo partita IVA"_s, {}, u"btnChiudi"_s},
        {di<TfrmCarta>(), u"Controllo carta di credito"_s, {}, u"btnChiudi"_s},
        {di<TfrmIban>(), u"Controllo IBAN"_s, {}, u"btnChiudi"_s},
        {di<TfrmCalendario>(), u"Importazione data"_s, {}, u"btnAnnulla"_s},
        {di<TfrmNumerazione>(), u"Impostazione inizio numerazione"_s, {}, u"btnAnnulla"_s},
        {di<TfrmAllegaCartella>(), u"Allega file"_s, {}, u"btnAnnulla"_s},
        {di<TfrmLogo>(), u"Impostazione logo"_s, {}, u"btnAnnulla"_s},
        {di<TfrmDatiEnte>(), u"Dati Quorvale o Associazione sportiva"_s, {}, u"btnAnnulla"_s},
        {di<TfrmImc>(), u"Calcolo Indice di Massa Corporea"_s, {}, u"btnAnnulla"_s},
        {di<TfrmGiacenza>(), u"Aggiornamento giacenza"_s, {}, u"btnChiudi"_s},
        {di<TfrmCreaRTF>(), u"Esporta scheda in RTF"_s, {}, u"btnAnnulla"_s},
        {di<TfrmInfo>(), u"Informazioni su Gestione Quorvale Pro 3.0"_s, {}, u"btnChiudi"_s},
        {di<TfrmSplash>(), u"Gestione Quorvale Pro 3.0 - Quorvale Software"_s, {}, u"btnChiudi"_s},
    };
    // Each dialog is shown before the checks so that its layout sets the geometry and visibility
    // they read. The unique_ptr destroys it at the end of its round.
    for (const Caso& c : casi) {
        std::unique_ptr<QDialog> d = c.crea(frmAvvio);
        d->show();
        expectFrame(*d, c.titolo, c.sottotitolo, c.chiude);
        d->hide();
    }
    // These dialogs live for the whole program, so they are only shown and hidden, never built
    // here; both close with cmdEsci.
    for (QDialog* resident : std::initializer_list<QDialog*>{frmPassword, frmCambiaPassword}) {
        resident->show();
        expectFrame(*resident, resident == frmPassword ? u"Gestione Quorvale Pro 3.0 - Autenticazione"_s
                                                       : u"Cambia password"_s,
                    {}, u"cmdEsci"_s);
        resident->hide();
    }
}

// A caller that names the dialog after building it (the numbering of quotes and receipts) sees that
// name in the band too.
TEST_F(DialogFrameTest, TheBandFollowsTheTitleTheCallerGives) {
    QString shown;
    // onModalWindow catches the numbering dialog when it opens modally; it is shown so that the
    // band is laid out before its title is read.
    onModalWindow(script, u"frmNumerazione"_s, [&](QDialog& d) {
        d.show();
        if (auto* band = d.findChild<QWidget*>(u"band"_s)) shown = bandLabel(band, "titolo")->text();
    });
    frmRicevute->Show();
    // The numbering button of frmRicevute opens frmNumerazione and renames it, and the band's
    // title follows with the word "ricevute".
    frmRicevute->cmdNumerazione->click();
    EXPECT_EQ(shown, u"Impostazione inizio numerazione ricevute"_s);
}

// The band's logo is the program's logo: its pictures drawn ahead at one and two times the band's
// 40 points are what the logo's vector picture draws at those sizes, and the band shows it whole.
TEST_F(DialogFrameTest, TheBandShowsTheProgramsLogoAsItsVectorPictureDrawsIt) {
    struct Size { int pixels; QString picture; };
    // Checks the 1x picture at 40 pixels and the 2x picture at 80 pixels.
    for (const Size& size : {Size{40, u":/icons/logo.png"_s}, Size{80, u":/icons/logo@2x.png"_s}}) {
        SCOPED_TRACE(size.picture.toStdString());
        // The buffer starts transparent, so that pixels the vector picture leaves empty compare as
        // transparent on both sides.
        QImage drawn(size.pixels, size.pixels, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        // With no target rectangle the vector picture is drawn over the whole image, at this size.
        QSvgRenderer(u":/icons/logo.svg"_s).render(&painter);
        painter.end();
        // Both images are converted to the same premultiplied format so that their channel values
        // can be compared directly.
        const QImage ahead = QImage(size.picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(ahead.size(), drawn.size());
        // Keeps the largest difference of any channel across every pixel; up to 8 out of 255 is
        // allowed for the smoothing between the two ways of drawing.
        int worst = 0;
        for (int y = 0; y < ahead.height(); ++y)
            for (int x = 0; x < ahead.width(); ++x) {
                const QRgb a = ahead.pixel(x, y), b = drawn.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        EXPECT_LE(worst, 8);
    }
    frmPassword->show();
    auto* logo = frmPassword->findChild<QLabel*>(u"icoBand"_s);
    ASSERT_NE(logo, nullptr);
    const QPixmap shown = logo->pixmap();
    // The logo measures 40 by 40 in device-independent points, and its pixels must be exactly
    // those of the 1x picture.
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), QSize(40, 40));
    EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              QImage(u":/icons/logo.png"_s).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    frmPassword->hide();
}

}  // namespace
