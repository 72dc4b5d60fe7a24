/*
 * Exercises the logo dialog by scripting its modal run: apply performs an action, presses Applica
 * e chiudi and reports whether the dialog stayed open, which the tests read as a failed save. The
 * stored logo is read back from Logo.bmp and compared with the default or blank picture after
 * conversion to RGB32, so a difference in bitmap format alone does not fail a test. choose makes
 * the file picker return a file of the test folder and checks the picker's title.
 */
#include "shell/frmlogo.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {
const QString saveFailed =
    QStringLiteral("Attenzione: impossibile salvare il logo nella cartella di installazione del programma.");

// Checks the BM signature so a file in another format is noticed, then decodes it as BMP and
// converts it for comparison.
QImage bmp(const QByteArray& bytes) {
    EXPECT_TRUE(bytes.startsWith("BM"));
    return QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
}

// Encodes image in memory in the given format; a failed encoding fails the test and returns
// whatever was written.
QByteArray encoded(const QImage& image, const char* format) {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buf, format));
    return b;
}
}  // namespace

class LogoTest : public ProgramTest {
protected:
    // Opens the dialog, lets `act` work on it and presses "Applica e chiudi"; true when it stayed open.
    bool apply(std::function<void(TfrmLogo&)> act = {}) {
        bool open = false;
        // The hook runs inside ShowModal, while open and act, captured by reference, are still in
        // scope.
        script.onModal = [&](QDialog& d) {
            auto& dlg = static_cast<TfrmLogo&>(d);
            if (act) act(dlg);
            dlg.btnApplica->click();
            open = dlg.isVisible();
        };
        ui::installScript(script);
        TfrmLogo dlg;
        EXPECT_EQ(dlg.objectName(), "frmLogo");
        dlg.ShowModal();
        return open;
    }
    void choose(const QString& name) {
        script.chooseFile = [this, name](const QString& title) {
            EXPECT_EQ(title, "Selezionare il logo della Ditta in formato Jpeg o Bitmap.");
            return path(name);
        };
    }
};

// With no Logo.bmp the dialog shows the default picture, and applying writes that default as a 297
// by 184 bitmap.
TEST_F(LogoTest, FirstUseStoresTheDefaultLogoAsBitmap) {
    EXPECT_FALSE(apply([](TfrmLogo& dlg) { EXPECT_EQ(dlg.logo(), TfrmLogo::defaultLogo()); }));
    EXPECT_EQ(bmp(bytes("Logo.bmp")), TfrmLogo::defaultLogo());
    EXPECT_EQ(TfrmLogo::defaultLogo().size(), QSize(297, 184));
}

// JPEG is lossy, so the centre pixel (60, 30) of the red 120 by 60 fill may drift by up to 6 per
// channel.
TEST_F(LogoTest, AChosenJpegIsStoredAsBitmapWithTheSamePicture) {
    QImage picture(120, 60, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 40));
    writeBytes("marchio.jpg", encoded(picture, "JPG"));
    choose("marchio.jpg");
    apply([](TfrmLogo& dlg) { dlg.btnSfoglia->click(); });
    QImage stored = bmp(bytes("Logo.bmp"));
    ASSERT_EQ(stored.size(), QSize(120, 60));
    QColor c = stored.pixelColor(60, 30);
    EXPECT_NEAR(c.red(), 200, 6);
    EXPECT_NEAR(c.green(), 30, 6);
    EXPECT_NEAR(c.blue(), 40, 6);
}

// After the blank choice, picking a file that is not a JPEG makes the shown logo fall back to the
// default rather than keep the blank, and the default is what gets written.
TEST_F(LogoTest, BlankDefaultAndUnreadableChoices) {
    apply([](TfrmLogo& dlg) { dlg.btnCancLogo->click(); });
    EXPECT_EQ(bmp(bytes("Logo.bmp")), TfrmLogo::blankLogo());

    apply([](TfrmLogo& dlg) { dlg.imgEuro->click(); });
    EXPECT_EQ(bmp(bytes("Logo.bmp")), TfrmLogo::defaultLogo());

    writeBytes("nota.jpg", "questo non è un jpeg");
    choose("nota.jpg");
    apply([](TfrmLogo& dlg) {
        dlg.btnCancLogo->click();
        dlg.btnSfoglia->click();
        EXPECT_EQ(dlg.logo(), TfrmLogo::defaultLogo());
    });
    EXPECT_EQ(bmp(bytes("Logo.bmp")), TfrmLogo::defaultLogo());
}

// Annulla discards even the blank choice made just before it, so the file bytes stay identical.
TEST_F(LogoTest, TheStoredLogoIsShownAndAnnullaLeavesItAlone) {
    QImage mine(80, 40, QImage::Format_RGB32);
    mine.fill(Qt::blue);
    writeBytes("Logo.bmp", encoded(mine, "BMP"));
    const QByteArray before = bytes("Logo.bmp");
    script.onModal = [&](QDialog& d) {
        auto& dlg = static_cast<TfrmLogo&>(d);
        EXPECT_EQ(dlg.logo().convertToFormat(QImage::Format_RGB32), mine);
        dlg.btnCancLogo->click();
        dlg.btnAnnulla->click();
        EXPECT_FALSE(dlg.isVisible());
    };
    ui::installScript(script);
    TfrmLogo dlg;
    dlg.ShowModal();
    EXPECT_EQ(bytes("Logo.bmp"), before);
}

// Showing the default for a damaged file does not count as a change: applying leaves the damaged
// bytes, and only an explicit choice rewrites the file.
TEST_F(LogoTest, AnUnreadableLogoIsNotReplacedUnlessTheOperatorChangesIt) {
    writeBytes("Logo.bmp", "rovinato");
    EXPECT_FALSE(apply([](TfrmLogo& dlg) { EXPECT_EQ(dlg.logo(), TfrmLogo::defaultLogo()); }));
    EXPECT_EQ(bytes("Logo.bmp"), "rovinato");
    apply([](TfrmLogo& dlg) { dlg.imgEuro->click(); });
    EXPECT_EQ(bmp(bytes("Logo.bmp")), TfrmLogo::defaultLogo());
}

// A directory in place of Logo.bmp makes the save fail; the box is of the Error kind and apply
// returns true because the dialog stayed open.
TEST_F(LogoTest, AFailedSaveShowsAnErrorAndKeepsTheDialogOpen) {
    ASSERT_TRUE(QDir().mkpath(path("Logo.bmp")));
    EXPECT_TRUE(apply([](TfrmLogo& dlg) { dlg.btnCancLogo->click(); }));
    EXPECT_EQ(boxTexts(), QStringList{saveFailed});
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
}

// A logo cut short in the last bytes (a full disk) is a failure, not a new logo: the old file stays.
TEST_F(LogoTest, ALogoCutShortKeepsTheOldFile) {
    const QByteArray old = encoded(TfrmLogo::defaultLogo(), "BMP");
    writeBytes("Logo.bmp", old);
    // The limit is 10 bytes under the size of the blank bitmap, so the write of the blank logo is
    // cut just before its end.
    const qsizetype blankSize = encoded(TfrmLogo::blankLogo(), "BMP").size();
    {
        FileSizeLimit limit(blankSize - 10);
        EXPECT_TRUE(apply([](TfrmLogo& dlg) { dlg.btnCancLogo->click(); }));
    }
    EXPECT_EQ(boxTexts(), QStringList{saveFailed});
    EXPECT_EQ(bytes("Logo.bmp"), old);
}
