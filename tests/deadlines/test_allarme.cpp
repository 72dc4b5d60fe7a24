/*
 * Checks the deadline alarm that runs each time the window is shown. It reads only the current
 * calendar year's file and shows one of two pictures. When some deadline is imminent it enables OK
 * and plays the warning sound, if the sound file exists. The fixture's fixed clock sets today and
 * its folder holds the files. activate shows the window, and cmdEsciClick hides it and stops any
 * sound that was played.
 */
#include "deadlinefixture.h"
#include "platform/sound.h"

#include <QDir>
#include <QFile>

namespace {
class Alarm : public DeadlinesTest {
protected:
    // True only when the warning picture alone is visible. presenti and assenti are both false if
    // both pictures, or neither, show.
    bool presenti() const { return w->imgPresenti->isVisibleTo(w) && !w->imgAssenti->isVisibleTo(w); }
    bool assenti() const { return !w->imgPresenti->isVisibleTo(w) && w->imgAssenti->isVisibleTo(w); }
};
}  // namespace

TEST_F(Alarm, ImminentDeadlinesShowThePictureEnableOkAndSoundOnceAtEveryShow) {
    // The second deadline's ten days of notice begin on the fixed day, so it counts as imminent.
    // The first deadline is already past.
    archivio("2024", {scadenza("09/06/2024", "5"), scadenza("20/06/2024", "10")});
    writeBytes("Avviso.mp3", "ID3");
    activate(w);
    EXPECT_TRUE(presenti());
    EXPECT_TRUE(w->btnOK->isEnabled());
    EXPECT_EQ(sound::played(), QStringList{path("Avviso.mp3")});
    EXPECT_TRUE(sound::stopped().isEmpty());
    w->txtAnno->setText("2024");
    w->btnApri->click();   // opening a year does not stop the sound
    EXPECT_TRUE(sound::stopped().isEmpty());
    w->cmdEsciClick();
    EXPECT_EQ(sound::stopped(), QStringList{path("Avviso.mp3")});
    activate(w);
    EXPECT_EQ(sound::played().size(), 2);
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(Alarm, WithoutTheSoundFileThePicturesStillWarn) {
    archivio("2024", {scadenza("10/06/2024", "0")});
    activate(w);
    EXPECT_TRUE(presenti());
    EXPECT_TRUE(w->btnOK->isEnabled());
    EXPECT_TRUE(sound::played().isEmpty());
    w->cmdEsciClick();
    EXPECT_TRUE(sound::stopped().isEmpty());
}

TEST_F(Alarm, NoImminentDeadlineOrNoFileShowsTheCalmPictureAndDisablesOk) {
    writeBytes("Avviso.mp3", "ID3");
    // A missing year file is created, and with no records nothing is imminent.
    activate(w);   // no file yet: created empty
    EXPECT_TRUE(assenti());
    EXPECT_FALSE(w->btnOK->isEnabled());
    EXPECT_TRUE(QFile::exists(path("2024.sca")));
    w->cmdEsciClick();
    // Both records stay calm. The first is past despite thirty days of notice, and the second's
    // ten days of notice start the day after the fixed day.
    archivio("2024", {scadenza("09/06/2024", "30"), scadenza("21/06/2024", "10")});
    activate(w);
    EXPECT_TRUE(assenti());
    EXPECT_TRUE(sound::played().isEmpty());
}

TEST_F(Alarm, OnlyTheCurrentYearsFileIsRead) {
    // Two days before the new year, a deadline in the next year's file with five days of notice
    // would be imminent. It is left out because only the current year's file is read.
    ui::fixClock(QDateTime(QDate(2024, 12, 30), QTime(18, 0)));
    archivio("2025", {scadenza("02/01/2025", "5")});
    activate(w);
    EXPECT_TRUE(assenti());
}

TEST_F(Alarm, AnUnreadableRecordIsSkippedAndAnUnreadableFileIsReported) {
    TScadenzaRec senzaAvviso = scadenza("15/06/2024", "");
    TScadenzaRec senzaData = scadenza("15/06/2024", "9");
    // A date text that does not parse makes this record unreadable, like the one with no notice
    // days.
    senzaData.Data.setText("15-06-2024");
    archivio("2024", {senzaAvviso, senzaData, scadenza("11/06/2024", "1")});
    activate(w);
    EXPECT_TRUE(presenti());
    EXPECT_TRUE(boxTexts().isEmpty());
    w->cmdEsciClick();

    QFile::remove(path("2024.sca"));
    // A folder with the file's name makes the archive unreadable.
    ASSERT_TRUE(QDir(folder.path()).mkdir("2024.sca"));
    activate(w);
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    EXPECT_EQ(ui::shownBoxes()[0].text, ArchiveAccessError());
    EXPECT_TRUE(presenti());   // the state of the last check stays
    EXPECT_TRUE(w->btnOK->isEnabled());
}
