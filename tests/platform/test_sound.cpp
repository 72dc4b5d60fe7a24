#include "platform/sound.h"
#include "testsupport.h"

#include <QDir>

class SoundTest : public ProgramTest {};

TEST_F(SoundTest, AScriptedPlayerLogsWhatItWouldPlayAndStop) {
    SoundPlayer player;
    player.stop();   // nothing loaded: nothing to stop
    EXPECT_FALSE(player.play(path("Avviso.mp3")));
    EXPECT_FALSE(player.loaded());
    EXPECT_TRUE(sound::played().isEmpty());
    EXPECT_TRUE(sound::stopped().isEmpty());

    writeBytes("Avviso.mp3", "ID3");
    EXPECT_TRUE(player.play(path("Avviso.mp3")));
    EXPECT_TRUE(player.loaded());
    player.stop();
    EXPECT_EQ(sound::played(), QStringList{path("Avviso.mp3")});
    EXPECT_EQ(sound::stopped(), QStringList{path("Avviso.mp3")});

    ui::installScript(script);   // a new script starts with empty logs
    EXPECT_TRUE(sound::played().isEmpty());
    EXPECT_TRUE(sound::stopped().isEmpty());
}

TEST_F(SoundTest, AFolderNamedLikeTheSoundIsSilence) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("Avviso.mp3"));
    SoundPlayer player;
    EXPECT_FALSE(player.play(path("Avviso.mp3")));
    EXPECT_TRUE(sound::played().isEmpty()) << sound::played().join(",").toStdString();
}
