/*
 * Tests of the member photo, stored as "<position>.jpg" in the program folder. `FotoTest` writes
 * PNG data under any name, scripts the file chooser, and checks whether the screen shows the blank
 * picture. The window keeps the photo in memory and writes it only at save, and only when it
 * changed. A clear writes the blank picture, a load that fails leaves the file as it is, and a
 * failed write is reported while the record stays saved.
 */
#include "iscrittitest.h"
#include "members/foto.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QPushButton>
#include <QToolButton>

namespace {

class FotoTest : public IscrittiTest {
protected:
    // A picture file whose name need not say its format: PNG data in a ".jpg".
    QString picture(const QString& name, QSize size, Qt::GlobalColor color) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(color);
        EXPECT_TRUE(img.save(path(name), "PNG"));
        return path(name);
    }
    void choose(const QString& file) {
        // The script also checks the chooser's title before returning the file.
        script.chooseFile = [file](const QString& title) {
            EXPECT_EQ(title, u"Selezionare un file di immagine in formato Jpeg o Bitmap."_s);
            return file;
        };
        ui::installScript(script);
    }
    // Blank means no photo is held and the displayed pixmap equals the blank picture.
    bool showsBlank() const {
        return w()->foto().isNull() &&
               w()->imgFoto->pixmap().toImage() == w()->imgBianco->pixmap().toImage();
    }
};

TEST_F(FotoTest, APhotoIsWrittenOnlyWhenChanged) {
    fillValid();
    w()->cmdSalva->click();
    EXPECT_FALSE(QFile::exists(path(u"1.jpg"_s)));   // no photo chosen: nothing to write

    choose(picture(u"scelta.jpg"_s, QSize(40, 60), Qt::red));
    w()->btnSfoglia->click();
    EXPECT_EQ(w()->foto().size(), QSize(40, 60));
    EXPECT_FALSE(QFile::exists(path(u"1.jpg"_s)));   // only the save writes it
    w()->cmdSalva->click();
    QImageReader written(path(u"1.jpg"_s));
    // Written as JPEG even though the chosen file held PNG data.
    EXPECT_EQ(written.format(), "jpeg");
    EXPECT_EQ(written.size(), QSize(40, 60));

    // Shown again, then saved unchanged: the file on disk is left alone.
    picture(u"1.jpg"_s, QSize(10, 10), Qt::blue);
    const QByteArray before = bytes(u"1.jpg"_s);
    w()->cmdNuovo->click();
    EXPECT_TRUE(showsBlank());
    w()->cmdPrimo->click();
    EXPECT_EQ(w()->foto().size(), QSize(10, 10));
    w()->cmdSalva->click();
    // Byte-equal after the save, so an unchanged photo is not rewritten.
    EXPECT_EQ(bytes(u"1.jpg"_s), before);
}

TEST_F(FotoTest, APhotoThatFailsToLoadIsNeverReplacedByTheBlank) {
    archive({membro("Uno", "AAA")});
    // Not an image, so loading the first record fails.
    writeBytes(u"1.jpg"_s, "not a picture");
    w()->cmdPrimo->click();
    EXPECT_TRUE(showsBlank());
    w()->cmdSalva->click();
    // A failed load leaves the file untouched at save, and the only message is the save
    // confirmation.
    EXPECT_EQ(bytes(u"1.jpg"_s), QByteArray("not a picture"));
    EXPECT_EQ(boxTexts(), QStringList{u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s});
}

TEST_F(FotoTest, AClearedPhotoBecomesTheBlankPictureAtTheNextSave) {
    archive({membro("Uno", "AAA")});
    picture(u"1.jpg"_s, QSize(30, 30), Qt::green);
    w()->cmdPrimo->click();
    w()->btnCancFoto->click();
    EXPECT_TRUE(showsBlank());
    EXPECT_EQ(QImageReader(path(u"1.jpg"_s)).size(), QSize(30, 30));   // no file is touched before the save
    w()->cmdSalva->click();
    QImageReader written(path(u"1.jpg"_s));
    EXPECT_EQ(written.format(), "jpeg");
    // 157 by 174 is the size of the blank picture, which is written in place of a cleared photo.
    EXPECT_EQ(written.size(), QSize(157, 174));
}

TEST_F(FotoTest, ChoosingSomethingElseThanAPicture) {
    archive({membro("Uno", "AAA")});
    picture(u"1.jpg"_s, QSize(30, 30), Qt::green);
    w()->cmdPrimo->click();
    w()->btnSfoglia->click();   // cancelled: the photo stays
    EXPECT_EQ(w()->foto().size(), QSize(30, 30));
    writeBytes(u"testo.bmp"_s, "hello");
    choose(path(u"testo.bmp"_s));
    w()->btnSfoglia->click();
    // An unreadable choice shows the blank picture.
    EXPECT_TRUE(showsBlank());
    w()->cmdSalva->click();
    // The save keeps the old 30 by 30 file, so an unreadable choice alone is not a clear.
    EXPECT_EQ(QImageReader(path(u"1.jpg"_s)).size(), QSize(30, 30));
}

TEST_F(FotoTest, AnUnreadableChoiceAfterAClearOrANewPhotoKeepsWhatTheScreenShows) {
    archive({membro("Uno", "AAA")});
    writeBytes(u"testo.bmp"_s, "hello");
    // Each pass rewrites the 30 by 30 file and reloads the record, so the passes start alike.
    for (bool cleared : {true, false}) {
        picture(u"1.jpg"_s, QSize(30, 30), Qt::green);
        w()->cmdPrimo->click();
        if (cleared) {
            w()->btnCancFoto->click();
        } else {
            choose(picture(u"scelta.jpg"_s, QSize(40, 60), Qt::red));
            w()->btnSfoglia->click();
        }
        choose(path(u"testo.bmp"_s));
        w()->btnSfoglia->click();
        EXPECT_TRUE(showsBlank());
        w()->cmdSalva->click();
        // Here the earlier clear or new photo already marked a change, so the save writes the
        // blank picture shown on screen.
        EXPECT_EQ(QImageReader(path(u"1.jpg"_s)).size(), QSize(157, 174)) << (cleared ? "cleared" : "new photo");
    }
}

TEST_F(FotoTest, AFailedPhotoSaveIsReportedAndTheRecordStaysSaved) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"1.jpg"_s));   // the photo's name is taken by a folder
    fillValid();
    choose(picture(u"scelta.jpg"_s, QSize(40, 60), Qt::red));
    w()->btnSfoglia->click();
    w()->cmdSalva->click();
    // The photo error comes before the record confirmation.
    EXPECT_EQ(boxTexts(),
              (QStringList{u"Attenzione: non è stato possibile salvare la foto dell'iscritto.\n\r\n\rAccertarsi di "
                           u"possedere i privilegi di scrittura nella cartella di installazione del programma."_s,
                           u"La scheda corrente è stata inserita in archivio."_s}));
    ASSERT_FALSE(ui::shownBoxes().empty());
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    // One full record of 4670 bytes was written despite the photo failure.
    EXPECT_EQ(bytes(u"Iscritti.pro"_s).size(), 4670);
    EXPECT_EQ(w()->foto().size(), QSize(40, 60));   // kept on screen, to be saved again
    EXPECT_TRUE(w()->fotoCambiata());
}

}  // namespace

// A photo cut short by a full disk is a failure, and the photo already there stays whole.
using SalvaImmagineTest = ProgramTest;

// A full disk is simulated by capping file size below the JPEG's length, so `SalvaImmagine` must
// fail while the old file keeps its bytes.
TEST_F(SalvaImmagineTest, APhotoCutShortKeepsTheOldFile) {
    QImage img(120, 160, QImage::Format_RGB32);
    // A varied gradient gives a JPEG of a realistic size instead of a tiny one.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(x * 2, y, (x * y) % 256));
    QByteArray jpg;
    QBuffer buffer(&jpg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(90);
    ASSERT_TRUE(writer.write(img));
    writeBytes(u"1.jpg"_s, "vecchia");
    {
        // Ten bytes under the size of this encoding, so a file of that size cannot be written in
        // full; the limit ends with the block.
        FileSizeLimit limit(jpg.size() - 10);
        EXPECT_FALSE(SalvaImmagine(img, path(u"1.jpg"_s)));
    }
    EXPECT_EQ(bytes(u"1.jpg"_s), "vecchia");
}
