/*
 * Drives the membership-card window frmTessera through its buttons, labels and dialogs, and checks
 * what it shows and what it writes to files in the test folder. The TesseraTest fixture writes
 * member records to Iscritti.pro through RecordFile and writes photos and logos as one-colour
 * images. It then opens the window, starting the program's windows first if they are not yet
 * started. Modal dialogs and file choices are answered by the script callbacks, which each test
 * sets before the click that opens them. Colour checks look only at the middle pixel, within a
 * tolerance, because JPEG storage shifts colours; exact checks convert both images to RGB32 first.
 */
#include "core/recordfile.h"
#include "members/frmanteprimatessera.h"
#include "members/frmdatiente.h"
#include "members/frmstampatessera.h"
#include "members/frmtessera.h"
#include "members/frmtrovaanagrafica.h"
#include "members/iscrittorec.h"
#include "platform/controls.h"
#include "shell/frmavvio.h"
#include "shell/frmpassword.h"
#include "shell/helptext.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// One member record as the tests write it. The five texts fill the record fields in this order,
// and cancelled defaults to "No", so a row may give only five values.
struct Member {
    const char* name;
    const char* activity;
    const char* card;
    const char* issued;
    const char* expires;
    const char* cancelled = "No";
};

// The colour in the middle of a picture, as a JPEG keeps it (near enough).
bool near(const QImage& img, QColor expected) {
    // A null image never matches, so a picture that was not loaded cannot pass.
    if (img.isNull()) return false;
    const QColor c = img.pixelColor(img.width() / 2, img.height() / 2);
    // Each channel must be within 23 of the expected one: pure red (255,0,0) read back as
    // (240,12,8) passes, while (200,0,0) fails on red.
    return std::abs(c.red() - expected.red()) < 24 && std::abs(c.green() - expected.green()) < 24 &&
           std::abs(c.blue() - expected.blue()) < 24;
}

bool samePicture(const QImage& a, const QImage& b) {
    // Both images are converted to RGB32, so the same content stored in different formats still
    // matches. A null first image is rejected, so two null images never count as the same.
    return !a.isNull() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// The five member texts in the order of Member and of placeholders, so a whole card is checked
// with one comparison.
QStringList cardTexts() {
    return {frmTessera->txtTesserato->text(), frmTessera->txtAttivita->text(), frmTessera->txtNumTessera->text(),
            frmTessera->txtDataRil->text(), frmTessera->txtDataScade->text()};
}

// The four organisation titles, in the same order as the four fields of the organisation dialog
// that the tests read.
QStringList organisation() {
    return {frmTessera->titAssociazione->text(), frmTessera->titSottotitolo01->text(),
            frmTessera->titSottotitolo02->text(), frmTessera->titAnnotazioni->text()};
}

// Expected text of the box shown when the archive cannot be opened; the \n\r\n\r separators are
// compared exactly.
const QString accessError = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

class TesseraTest : public ProgramTest {
protected:
    // Appends the members in the order given, so the first one is shown at position 1 in
    // lblPosizione. Values are stored untrimmed, which lets tests check that the window trims
    // them.
    void addMembers(std::initializer_list<Member> members) {
        RecordFile<TIscrittoRec> f(path("Iscritti.pro"));
        for (const Member& m : members) {
            TIscrittoRec r;
            r.Tesserato.setText(QString::fromUtf8(m.name));
            r.Attivita.setText(QString::fromUtf8(m.activity));
            r.NumTessera.setText(QString::fromUtf8(m.card));
            r.DataRil.setText(QString::fromUtf8(m.issued));
            r.DataScade.setText(QString::fromUtf8(m.expires));
            r.Annullata.setText(QString::fromUtf8(m.cancelled));
            f.append(r);
        }
        // Closes the archive before any test opens the window that reads it.
        f.close();
    }
    // Writes a 60x80 picture of one colour. The format is passed apart from the name, so the
    // content can differ from the extension, as with 3.jpg saved as BMP.
    void writePicture(const QString& name, QColor colour, const char* format = "JPG") {
        QImage img(60, 80, QImage::Format_RGB32);
        img.fill(colour);
        // On a failed save, ASSERT_TRUE returns from this helper only; the calling test goes on.
        ASSERT_TRUE(img.save(path(name), format));
    }
    // Opening again after Close shows the window anew; the organisation tests rely on this to see
    // the titles reloaded from what was stored.
    void open() {
        if (!windowsStarted) startWindows();
        frmTessera->Show();
    }
    QImage foto() const { return picture(frmTessera->imgFoto); }
    QImage logo() const { return picture(frmTessera->imgLogo); }
    const QString ente = QStringLiteral("[Dati Ente]\r\n");
};

// What the five card fields show with no member loaded; both date fields use the same pattern.
const QStringList placeholders = {"Cognome e nome Iscritto", QString::fromUtf8("Attività o disciplina"), "Tessera n.",
                                  "GG/MM/AAAA", "GG/MM/AAAA"};
}  // namespace

TEST_F(TesseraTest, ShowsThePlaceholdersAndNewClearsTheMemberButNotTheOrganisation) {
    // Spaces around the stored texts must not reach the screen.
    addMembers({{"  Rossi Mario ", " Nuoto", "T-001 ", "01/01/2024", "31/12/2024"}});
    writePicture("1.jpg", Qt::red);
    writeBytes("Tesserini.ini", "[Dati Ente]\r\nDenominazione=Centro Sportivo Alfa\r\n");
    open();
    // Opening loads no member: placeholders, an empty position and the blank photo, even though
    // member 1 has a photo.
    EXPECT_EQ(cardTexts(), placeholders);
    EXPECT_EQ(frmTessera->lblPosizione->text(), "");
    EXPECT_TRUE(samePicture(foto(), picture(frmTessera->imgBianco)));

    // Member 1's photo comes from 1.jpg, the record's position followed by .jpg, as the other
    // tests also use.
    frmTessera->cmdPrimo->click();
    EXPECT_EQ(cardTexts(), QStringList({"Rossi Mario", "Nuoto", "T-001", "01/01/2024", "31/12/2024"}));
    EXPECT_TRUE(near(foto(), Qt::red));

    // New clears only the member. The title read from Tesserini.ini stays, and no message box
    // appears.
    frmTessera->cmdNuovo->click();
    EXPECT_EQ(cardTexts(), placeholders);
    EXPECT_EQ(frmTessera->lblPosizione->text(), "");
    EXPECT_TRUE(samePicture(foto(), picture(frmTessera->imgBianco)));
    EXPECT_EQ(organisation(), QStringList({"Centro Sportivo Alfa", "", "", ""}));
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(TesseraTest, NavigationReadsTheMembersAndTheirPhotos) {
    // The second member is cancelled, yet navigation still reaches it.
    addMembers({{"Rossi Mario", "Nuoto", "T-001", "01/01/2024", "31/12/2024"},
                {"Bianchi Anna", "Yoga", "T-002", "02/02/2024", "01/02/2025", "Sì"},
                {"Verdi Luca", "Pesi", "T-003", "03/03/2024", "02/03/2025"}});
    writePicture("1.jpg", Qt::red);
    writePicture("3.jpg", Qt::blue, "BMP");   // a photo is read by its content, whatever its name says
    // 2.jpg exists but cannot be decoded, so member 2 must show the blank photo.
    writeBytes("2.jpg", "not a picture");
    // Snapshot compared at the end, to prove that navigation never rewrites the archive.
    const QByteArray before = bytes("Iscritti.pro");
    open();

    frmTessera->cmdIndietro->click();   // from a new card: the first member
    EXPECT_EQ(frmTessera->lblPosizione->text(), "1");
    EXPECT_EQ(frmTessera->txtTesserato->text(), "Rossi Mario");
    EXPECT_TRUE(near(foto(), Qt::red));

    frmTessera->cmdAvanti->click();     // cancelled cards are shown too; an unreadable photo is blank
    EXPECT_EQ(frmTessera->lblPosizione->text(), "2");
    EXPECT_EQ(frmTessera->txtTesserato->text(), "Bianchi Anna");
    EXPECT_TRUE(samePicture(foto(), picture(frmTessera->imgBianco)));

    frmTessera->cmdUltimo->click();
    EXPECT_EQ(frmTessera->lblPosizione->text(), "3");
    EXPECT_EQ(cardTexts(), QStringList({"Verdi Luca", "Pesi", "T-003", "03/03/2024", "02/03/2025"}));
    EXPECT_TRUE(near(foto(), Qt::blue));

    frmTessera->cmdAvanti->click();     // past the last: nothing
    EXPECT_EQ(frmTessera->lblPosizione->text(), "3");
    frmTessera->cmdIndietro->click();
    EXPECT_EQ(frmTessera->txtTesserato->text(), "Bianchi Anna");
    frmTessera->cmdPrimo->click();
    frmTessera->cmdIndietro->click();   // before the first: nothing
    EXPECT_EQ(frmTessera->lblPosizione->text(), "1");

    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_EQ(bytes("Iscritti.pro"), before);   // the card window never writes the members
}

TEST_F(TesseraTest, AnEmptyOrUnreadableArchiveIsReported) {
    open();
    // With no archive, the first navigation creates an empty Iscritti.pro. Each of the two
    // navigations then reports the empty archive, which gives two identical boxes.
    frmTessera->cmdPrimo->click();
    EXPECT_TRUE(QFile::exists(path("Iscritti.pro")));
    frmTessera->cmdAvanti->click();
    EXPECT_EQ(boxTexts(), QStringList({"L'archivio non contiene nessuna scheda.",
                                       "L'archivio non contiene nessuna scheda."}));
    EXPECT_EQ(cardTexts(), placeholders);
    // A folder with the archive's name cannot be opened as a file, so the next navigation must
    // show the access error as an Error box.
    QFile::remove(path("Iscritti.pro"));
    QDir(folder.path()).mkdir("Iscritti.pro");
    frmTessera->cmdUltimo->click();
    EXPECT_EQ(boxTexts().last(), accessError);
    EXPECT_EQ(ui::shownBoxes().back().kind, ui::Box::Error);
}

TEST_F(TesseraTest, OrganisationDataAreTrimmedStoredAtCloseAndShownAgain) {
    // The file already holds another section, which must be kept ahead of the [Dati Ente] section
    // written at close.
    writeBytes("Tesserini.ini", "[Margini Stampa]\r\nSuperiore=4\r\n");
    QStringList prefilled;
    // Answers the dialog opened by clicking a title: records what it was prefilled with, types
    // padded texts and applies them.
    script.onModal = [&](QDialog& d) {
        auto* dlg = qobject_cast<TfrmDatiEnte*>(&d);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->objectName(), "frmDatiEnte");
        // lblMemory holds the key that the dialog checks before applying; the card window passes
        // tessera.
        EXPECT_EQ(dlg->lblMemory->text(), "tessera");
        prefilled = {dlg->txtAssociazione->text(), dlg->txtSottotitolo01->text(), dlg->txtSottotitolo02->text(),
                     dlg->txtAnnotazioni->text()};
        dlg->txtAssociazione->setText(QString::fromUtf8("  Società Sportiva Alfa "));
        dlg->txtSottotitolo01->setText(" Via Roma 1, Torino");
        dlg->txtSottotitolo02->setText("Tel. 011 123456  ");
        dlg->txtAnnotazioni->setText("\tStagione 2024");
        dlg->btnApplica->click();
        EXPECT_FALSE(dlg->isVisible());
    };
    open();
    EXPECT_EQ(organisation(), QStringList({"", "", "", ""}));   // no data yet: no design placeholders
    // Any of the four titles opens the dialog; here it is the second subtitle.
    QTest::mouseClick(frmTessera->titSottotitolo02, Qt::LeftButton);
    EXPECT_EQ(prefilled, QStringList({"", "", "", ""}));
    const QStringList typed = {QString::fromUtf8("Società Sportiva Alfa"), "Via Roma 1, Torino", "Tel. 011 123456",
                               "Stagione 2024"};
    // Applying trims each text and shows it at once, before anything is stored.
    EXPECT_EQ(organisation(), typed);
    EXPECT_FALSE(QFile::exists(path("Logo.jpg")));

    // Exit hides the window and writes the texts. No logo file is created, because the logo was
    // never changed.
    frmTessera->imgEsci->click();
    EXPECT_FALSE(frmTessera->isVisible());
    EXPECT_EQ(bytes("Tesserini.ini"),
              QByteArray("[Margini Stampa]\r\nSuperiore=4\r\n[Dati Ente]\r\nDenominazione=Societ\xE0 Sportiva Alfa\r\n"
                         "Sottotitolo 1=Via Roma 1, Torino\r\nSottotitolo 2=Tel. 011 123456\r\n"
                         "Annotazioni=Stagione 2024\r\n"));
    EXPECT_FALSE(QFile::exists(path("Logo.jpg")));   // the logo was not touched

    // An edit to a title that was never applied is dropped: reopening shows the titles stored in
    // Tesserini.ini.
    frmTessera->titAssociazione->setText("cambiato e non salvato");
    open();
    EXPECT_EQ(organisation(), typed);
    QTest::mouseClick(frmTessera->titAssociazione, Qt::LeftButton);
    EXPECT_EQ(prefilled, typed);
}

// Texts made only of spaces trim to empty and are written as keys with empty values, not left out.
TEST_F(TesseraTest, EmptiedOrganisationTextsAreStoredEmpty) {
    writeBytes("Tesserini.ini", "[Dati Ente]\r\nDenominazione=Alfa\r\nSottotitolo 1=B\r\nSottotitolo 2=C\r\nAnnotazioni=D\r\n");
    script.onModal = [](QDialog& d) {
        auto* dlg = qobject_cast<TfrmDatiEnte*>(&d);
        for (QLineEdit* e : {dlg->txtAssociazione, dlg->txtSottotitolo01, dlg->txtSottotitolo02, dlg->txtAnnotazioni})
            e->setText("   ");
        dlg->btnApplica->click();
    };
    open();
    QTest::mouseClick(frmTessera->titAnnotazioni, Qt::LeftButton);
    frmTessera->Close();
    EXPECT_EQ(bytes("Tesserini.ini"),
              QByteArray("[Dati Ente]\r\nDenominazione=\r\nSottotitolo 1=\r\nSottotitolo 2=\r\nAnnotazioni=\r\n"));
    open();
    EXPECT_EQ(organisation(), QStringList({"", "", "", ""}));
}

TEST_F(TesseraTest, TheOrganisationDialogWritesOnlyForItsKeyAndOnApply) {
    writeBytes("Tesserini.ini", "[Dati Ente]\r\nDenominazione=Alfa\r\n");
    open();
    struct Case {
        const char* key;
        bool apply;
        const char* expected;
    };
    // Only the key tessera together with Apply changes the title, and spaces around the key are
    // accepted. A different case, an empty key or Cancel each leave Alfa.
    for (const Case& c : {Case{"tessera", false, "Alfa"}, Case{"Tessera", true, "Alfa"}, Case{"", true, "Alfa"},
                          Case{" tessera ", true, "Beta"}}) {
        TfrmDatiEnte dlg(frmTessera);
        dlg.lblMemory->setText(c.key);
        dlg.show();
        dlg.txtAssociazione->setText("Beta");
        (c.apply ? dlg.btnApplica : dlg.btnAnnulla)->click();
        EXPECT_FALSE(dlg.isVisible()) << c.key;
        EXPECT_EQ(frmTessera->titAssociazione->text(), c.expected) << c.key;
    }
}

// Return moves focus to the next field, wraps from the notes back to the association, and never
// closes the dialog. effAssociazione is visible while its field has focus, and effAnnotazioni is
// not once focus has left its field.
TEST_F(TesseraTest, TheOrganisationDialogCyclesWithEnter) {
    open();
    TfrmDatiEnte dlg(frmTessera);
    activate(&dlg);
    ASSERT_TRUE(dlg.txtAssociazione->hasFocus());
    EXPECT_TRUE(dlg.effAssociazione->isVisible());
    const std::vector<QLineEdit*> cycle = {dlg.txtSottotitolo01, dlg.txtSottotitolo02, dlg.txtAnnotazioni,
                                           dlg.txtAssociazione};
    for (QLineEdit* next : cycle) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(next->hasFocus()) << next->objectName().toStdString();
    }
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dlg.effAssociazione->isVisible());
    EXPECT_FALSE(dlg.effAnnotazioni->isVisible());
}

TEST_F(TesseraTest, ALogoIsWrittenOnlyWhenTheOperatorChangedIt) {
    writePicture("Logo.jpg", Qt::red);
    writePicture("nuovo.bmp", Qt::darkGreen, "BMP");
    writeBytes("testo.txt", "not a picture");
    const QByteArray red = bytes("Logo.jpg");
    QString chosen;
    // The chooser returns whatever chosen holds at the moment of the click, so each step sets
    // chosen before clicking.
    script.chooseFile = [&](const QString& title) {
        EXPECT_EQ(title, "Selezionare un file di immagine in formato Jpeg o Bitmap.");
        return chosen;
    };
    open();
    EXPECT_TRUE(near(logo(), Qt::red));
    // Closing without a change must not rewrite the logo.
    frmTessera->Close();
    EXPECT_EQ(bytes("Logo.jpg"), red);   // unchanged: not rewritten

    open();
    chosen = "";                          // cancelled
    QTest::mouseClick(frmTessera->imgLogo, Qt::LeftButton);
    EXPECT_TRUE(near(logo(), Qt::red));
    chosen = path("testo.txt");           // not a picture: blank on screen, the file stays
    QTest::mouseClick(frmTessera->imgLogo, Qt::LeftButton);
    EXPECT_TRUE(samePicture(logo(), picture(frmTessera->imgBlank)));
    frmTessera->Close();
    EXPECT_EQ(bytes("Logo.jpg"), red);

    open();
    // A BMP chosen as the logo is stored at close as Logo.jpg, in JPEG form.
    chosen = path("nuovo.bmp");
    QTest::mouseClick(frmTessera->imgLogo, Qt::LeftButton);
    EXPECT_TRUE(near(logo(), Qt::darkGreen));
    frmTessera->Close();
    EXPECT_TRUE(bytes("Logo.jpg").startsWith("\xFF\xD8\xFF"));   // written as JPEG
    open();
    EXPECT_TRUE(near(logo(), Qt::darkGreen));
    EXPECT_TRUE(boxTexts().isEmpty());
}

// A press released outside the label is not a click, so neither the file chooser nor the
// organisation dialog may open; counting both callbacks proves this.
TEST_F(TesseraTest, APressReleasedOffTheLogoOrATitleOpensNothing) {
    int asked = 0;
    script.chooseFile = [&](const QString&) {
        ++asked;
        return QString();
    };
    open();
    int dialogs = 0;
    script.onModal = [&](QDialog&) { ++dialogs; };
    ui::installScript(script);
    for (QLabel* target : {frmTessera->imgLogo, frmTessera->titAssociazione}) {
        QTest::mousePress(target, Qt::LeftButton);
        // The release happens 20 points beyond the label's bottom-right corner, outside it.
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(target->width() + 20, target->height() + 20));
    }
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(dialogs, 0);
    QTest::mouseClick(frmTessera->imgLogo, Qt::LeftButton);
    QTest::mouseClick(frmTessera->titAssociazione, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialogs, 1);
}

// Clearing shows the dot picture. That dot, not the old logo, is what Close writes and what the
// next open loads.
TEST_F(TesseraTest, AClearedLogoIsWrittenAndLoadedNextTime) {
    writePicture("Logo.jpg", Qt::red);
    open();
    frmTessera->btnCancLogo->click();
    EXPECT_TRUE(samePicture(logo(), picture(frmTessera->imgPuntino)));
    frmTessera->Close();
    QImage stored(path("Logo.jpg"));
    EXPECT_EQ(stored.size(), picture(frmTessera->imgPuntino).size());
    open();
    // Only the size and the white middle are checked, since JPEG storage changes exact pixels.
    EXPECT_EQ(logo().size(), stored.size());
    EXPECT_TRUE(near(logo(), Qt::white));
}

// After clearing, an unreadable choice shows the blank picture, and the blank, not the red
// original, is written at close.
TEST_F(TesseraTest, AnUnreadableChoiceAfterAClearedLogoDoesNotBringTheOldLogoBack) {
    writePicture("Logo.jpg", Qt::red);
    writeBytes("testo.txt", "not a picture");
    script.chooseFile = [&](const QString&) { return path("testo.txt"); };
    open();
    frmTessera->btnCancLogo->click();
    QTest::mouseClick(frmTessera->imgLogo, Qt::LeftButton);
    EXPECT_TRUE(samePicture(logo(), picture(frmTessera->imgBlank)));
    frmTessera->Close();
    EXPECT_EQ(QImage(path("Logo.jpg")).size(), picture(frmTessera->imgBlank).size());
    open();
    EXPECT_TRUE(near(logo(), Qt::white));
}

// A logo that failed to load was never changed by the operator, so Close leaves its bytes as they
// are.
TEST_F(TesseraTest, AnUnreadableLogoIsNeverOverwrittenWithTheBlankOne) {
    writeBytes("Logo.jpg", "damaged");
    open();
    EXPECT_TRUE(samePicture(logo(), picture(frmTessera->imgBlank)));
    frmTessera->Close();
    EXPECT_EQ(bytes("Logo.jpg"), QByteArray("damaged"));
}

// A folder named Logo.jpg makes the save of the cleared logo fail. The error is the only box
// shown, the window still closes, and the texts are still written.
TEST_F(TesseraTest, AFailedLogoSaveIsReportedAndTheWindowStillCloses) {
    QDir(folder.path()).mkdir("Logo.jpg");
    open();
    frmTessera->btnCancLogo->click();
    frmTessera->Close();
    EXPECT_FALSE(frmTessera->isVisible());
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    EXPECT_EQ(boxTexts()[0],
              "Attenzione: il sistema non permette di salvare il logo della Quorvale o Associazione sportiva.\n\r\n\r"
              "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
    EXPECT_TRUE(QFileInfo(path("Logo.jpg")).isDir());
    EXPECT_FALSE(bytes("Tesserini.ini").isEmpty());   // the texts were stored all the same
}

// A folder named Tesserini.ini makes the save of the texts fail even though nothing changed,
// because Close writes the texts anyway.
TEST_F(TesseraTest, AFailedSaveOfTheOrganisationTextsIsReported) {
    QDir(folder.path()).mkdir("Tesserini.ini");
    open();
    frmTessera->Close();
    EXPECT_FALSE(frmTessera->isVisible());
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
}

TEST_F(TesseraTest, TheClearPhotoIconShowsTheDot) {
    addMembers({{"Rossi Mario", "Nuoto", "T-001", "01/01/2024", "31/12/2024"}});
    writePicture("1.jpg", Qt::red);
    const QByteArray photo = bytes("1.jpg");
    open();
    frmTessera->cmdPrimo->click();
    // The dot replaces the loaded red photo on screen only.
    frmTessera->btnCancFoto->click();
    EXPECT_TRUE(samePicture(foto(), picture(frmTessera->imgPuntino)));
    frmTessera->Close();
    EXPECT_EQ(bytes("1.jpg"), photo);   // the member's photo is never written here
}

TEST_F(TesseraTest, HintsGoToTheStatusText) {
    open();
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    // Enter and Leave events are sent directly, so a widget's hint appears in panInfo without
    // moving the mouse.
    QApplication::sendEvent(frmTessera->cmdStampa, &enter);
    EXPECT_EQ(frmTessera->panInfo->text(), "Stampa il tesserino corrente.");
    QApplication::sendEvent(frmTessera->cmdStampa, &leave);
    QApplication::sendEvent(frmTessera->titSottotitolo01, &enter);
    EXPECT_EQ(frmTessera->panInfo->text(),
              "Fare clic per inserire i dati della propria Quorvale o Associazione sportiva.");
    // The photo is background: the mouse moving over it empties the status text.
    activate(frmTessera);
    QTest::mouseMove(frmTessera->imgFoto);
    EXPECT_EQ(frmTessera->panInfo->text(), "");
}

TEST_F(TesseraTest, TheCardTileOpensTheWindowAndClosingReturnsToTheMenu) {
    startWindows();
    EXPECT_EQ(frmTessera->objectName(), "frmTessera");
    EXPECT_EQ(frmTessera->windowTitle(), " Gestione Quorvale Pro 3.0 - Stampa Tessera");
    EXPECT_EQ(frmTessera->placement(), Form::Placement::Maximised);
    EXPECT_FALSE(frmTessera->isVisible());
    // Both the picture tile and the button tile of frmAvvio must open the card window showing
    // placeholders. Exiting returns to the menu and leaves Tesserini.ini on disk.
    for (const char* tile : {"imgTessere", "btnTessere"}) {
        frmPassword->Hide();
        frmAvvio->Show();
        QToolButton* t = child<QToolButton>(frmAvvio, tile);
        ASSERT_TRUE(t->isEnabled()) << tile;
        t->click();
        EXPECT_TRUE(frmTessera->isVisible()) << tile;
        EXPECT_FALSE(frmAvvio->isVisible()) << tile;
        EXPECT_EQ(cardTexts(), placeholders);
        frmTessera->imgEsci->click();
        EXPECT_FALSE(frmTessera->isVisible()) << tile;
        EXPECT_TRUE(frmAvvio->isVisible()) << tile;
        EXPECT_TRUE(QFile::exists(path("Tesserini.ini")));
    }
}

// The help dialog must carry the card title and contain each of the four help paragraphs somewhere
// in its text.
TEST_F(TesseraTest, TheHelpIconShowsTheCardTopic) {
    QString title, text;
    script.onModal = [&](QDialog& d) {
        EXPECT_EQ(d.objectName(), "frmGuida");
        title = child<QLabel>(&d, "lblTitolo")->text();
        text = child<QPlainTextEdit>(&d, "txtGuida")->toPlainText();
    };
    open();
    frmTessera->imgGuida->click();
    EXPECT_EQ(title, "Applicazione Stampa Tessera.");
    ASSERT_EQ(cardHelpParagraphs().size(), 4);
    for (const QString& paragraph : cardHelpParagraphs()) EXPECT_TRUE(text.contains(paragraph)) << paragraph.toStdString();
}

// The picker finds record 2 by a lowercase part of the name. The window loads that record trimmed
// and with its photo, and Next continues from position 2 to 3, whose photo is missing and shows
// blank.
TEST_F(TesseraTest, ThePickerLoadsTheMemberAndPhotoAndNavigationGoesOnFromThere) {
    addMembers({{"Rossi Mario", "Nuoto", "T-001", "01/01/2024", "31/12/2024"},
                {" Bianchi Anna ", " Yoga", "T-002 ", "02/02/2024", "01/02/2025"},
                {"Verdi Luca", "Pesi", "T-003", "03/03/2024", "02/03/2025"}});
    writePicture("2.jpg", Qt::blue);
    QString key;
    script.onModal = [&](QDialog& d) {
        auto* dlg = qobject_cast<TfrmTrovaAnagrafica*>(&d);
        ASSERT_NE(dlg, nullptr);
        key = dlg->lblMemory->text();
        dlg->txtTesserato->setText("bianchi");
        dlg->btnCerca->click();
        // Exactly one row must match bianchi before it is chosen.
        ASSERT_EQ(dlg->lineCount(), 1);
        dlg->setCurrentRow(0);
        dlg->lstRecordsDblClick();
        EXPECT_FALSE(dlg->isVisible());
    };
    open();
    frmTessera->cmdTrova->click();
    EXPECT_EQ(key, "tessera");
    EXPECT_EQ(cardTexts(), QStringList({"Bianchi Anna", "Yoga", "T-002", "02/02/2024", "01/02/2025"}));
    EXPECT_EQ(frmTessera->lblPosizione->text(), "2");
    EXPECT_TRUE(near(foto(), Qt::blue));
    frmTessera->cmdAvanti->click();
    EXPECT_EQ(frmTessera->txtTesserato->text(), "Verdi Luca");
    EXPECT_EQ(frmTessera->lblPosizione->text(), "3");
    EXPECT_TRUE(samePicture(foto(), picture(frmTessera->imgBianco)));
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(TesseraTest, TextsThatLookLikeMarkupAreShownAsTyped) {
    addMembers({{"<b>Rossi</b> & <i>Mario</i>", "Nuoto", "T-001", "01/01/2024", "31/12/2024"}});
    open();
    frmTessera->cmdPrimo->click();
    EXPECT_EQ(frmTessera->txtTesserato->text(), "<b>Rossi</b> & <i>Mario</i>");
    // Both labels must use plain text, so tags and ampersands are shown literally rather than
    // rendered.
    for (auto* l : {frmTessera->txtTesserato, frmTessera->titAssociazione})
        EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
}
