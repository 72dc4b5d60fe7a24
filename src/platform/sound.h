#pragma once
// A sound file played once through Qt Multimedia, in the audio module loaded at the first sound. A
// file that is missing or cannot be read, a machine without an audio device or a missing audio
// module is silence, never an error. While a test script is installed
// nothing is played: the sounds started and stopped are logged instead, as TMisc::Open does.
#include <QString>
#include <QStringList>
#include <memory>

class AudioBackend;

class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Loads the file and plays it once; false (and silence) when the file cannot be read.
    bool play(const QString& file);
    // Stops the sound, when one was loaded.
    void stop();
    bool loaded() const { return !file_.isEmpty(); }

private:
    bool ensurePlayer();

    QString file_;
    std::unique_ptr<AudioBackend> player_;
};

namespace sound {
const QStringList& played();    // every file played while a script is installed
const QStringList& stopped();   // every loaded file stopped while a script is installed
void clearLog();                // a new script starts with empty logs
}  // namespace sound
