/*
 * Covers SoundPlayer under the test script, where play and stop are logged to sound::played() and
 * sound::stopped() instead of making sound. It also checks that the audio module built beside the
 * test program loads and makes a player.
 */
#include "platform/audio/audiobackend.h"
#include "platform/sound.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <memory>

class SoundTest : public ProgramTest {};

TEST_F(SoundTest, AScriptedPlayerLogsWhatItWouldPlayAndStop) {
    SoundPlayer player;
    player.stop();   // nothing loaded: nothing to stop
    // A missing file makes play() return false and logs nothing.
    EXPECT_FALSE(player.play(path("Avviso.mp3")));
    EXPECT_FALSE(player.loaded());
    EXPECT_TRUE(sound::played().isEmpty());
    EXPECT_TRUE(sound::stopped().isEmpty());

    // Any existing file will do; three bytes are enough to be played.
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
    // A directory with the sound's name is refused like a missing file.
    EXPECT_FALSE(player.play(path("Avviso.mp3")));
    EXPECT_TRUE(sound::played().isEmpty()) << sound::played().join(",").toStdString();
}

// The program finds the audio module beside itself, and the module makes a working player.
TEST_F(SoundTest, TheAudioModuleBesideTheProgramMakesAPlayer) {
    QLibrary module(QCoreApplication::applicationDirPath() + "/quorvale_audio");
    // The module name carries no suffix; QLibrary adds the platform's own. The entry named by
    // QUORVALE_AUDIO_ENTRY is cast to the backend factory type.
    const auto create = reinterpret_cast<CreateAudioBackend>(module.resolve(QUORVALE_AUDIO_ENTRY));
    ASSERT_NE(create, nullptr) << module.errorString().toStdString();
    // The unique_ptr owns the player, which is deleted at the end of the test.
    std::unique_ptr<AudioBackend> player(create());
    ASSERT_NE(player, nullptr);
    player->stop();
}
