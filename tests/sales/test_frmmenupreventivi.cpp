/*
 * Tests the quotes menu window, reached from the start window's quotes tile. They cover the year
 * field's default, opening a year's archive in the quotes window, and opening the price list.
 * Closing the price list returns to the start window. The last test covers the menu's help topic.
 * Every test starts with the menu already shown by the fixture.
 */
#include "sales/frmmenupreventivi.h"
#include "sales/frmpreventivi.h"
#include "sales/frmservizi.h"
#include "shell/frmavvio.h"
#include "shell/frmguida.h"
#include "testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The fixture creates the program's windows and opens the quotes menu from the start window before
// each test.
class MenuPreventiviTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startWindows();
        frmAvvio->Show();
        // Clicking the tile hides the start window and shows the menu that `m()` returns.
        frmAvvio->imgPreventivi->click();   // the quotes tile
    }
    TfrmMenuPreventivi* m() const { return frmMenuPreventivi; }
};

TEST_F(MenuPreventiviTest, TheQuotesTileOpensTheMenuOnTheCurrentYear) {
    EXPECT_TRUE(m()->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
    EXPECT_EQ(m()->windowTitle(), u" Gestione Quorvale Pro 3.0 - Preventivi e Tariffario"_s);
    // The year field starts as the current year in four digits.
    EXPECT_EQ(m()->txtAnnoFatture->text(), today().toString(u"yyyy"_s));
}

// The typed year picks the archive file name and the window title. Opening the window creates no
// archive file.
TEST_F(MenuPreventiviTest, AYearOpensItsQuoteArchive) {
    m()->txtAnnoFatture->setText(u"2024"_s);
    m()->btnApriFatture->click();
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_EQ(frmPreventivi->lblFile->text(), path(u"2024.pre"_s));
    EXPECT_EQ(frmPreventivi->windowTitle(), u"  Gestione Quorvale Pro 3.0 - Archivio preventivi anno 2024"_s);
    EXPECT_TRUE(frmPreventivi->isVisible());
    EXPECT_FALSE(m()->isVisible());
    EXPECT_FALSE(QFile::exists(path(u"2024.pre"_s)));   // the menu opens no file
}

// The price list replaces the menu. Closing it goes back to the start window, not to the menu.
TEST_F(MenuPreventiviTest, ThePriceListOpensAndClosingItShowsTheMainMenu) {
    ASSERT_TRUE(m()->btnApriRiepStats->isEnabled());
    m()->btnApriRiepStats->click();
    EXPECT_TRUE(frmServizi->isVisible());
    EXPECT_FALSE(m()->isVisible());
    // `lblFile` still holds its design-time text, so opening the price list never loads the quotes
    // window.
    EXPECT_EQ(frmPreventivi->lblFile->text(), u"lblFile"_s);   // the quote archive is left alone
    frmServizi->cmdEsci->click();
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(frmServizi->isVisible());
}

TEST_F(MenuPreventiviTest, TheHelpTopic) {
    QString titolo, testo;
    // The help window is modal, so its title and text are captured from inside the callback while
    // it is open.
    onModalWindow(script, u"frmGuida"_s, [&](QDialog& d) {
        auto& g = static_cast<TfrmGuida&>(d);
        titolo = g.lblTitolo->text();
        testo = g.txtGuida->toPlainText();
    });
    m()->imgGuida->click();
    EXPECT_EQ(titolo, u"Emissione Preventivi e Tariffario."_s);
    EXPECT_FALSE(testo.isEmpty());
    // The help text is three paragraphs, each separated by an empty CRLF line.
    const QStringList paragrafi = m()->values().helpText.split(u"\r\n\r\n"_s);
    ASSERT_EQ(paragrafi.size(), 3);
    EXPECT_TRUE(paragrafi[1].contains(u"o acquistare articoli sportivi."_s));
    EXPECT_TRUE(paragrafi[2].endsWith(u"le modalità di ordine della merce."_s));
}

}  // namespace
