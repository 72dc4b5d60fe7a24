#pragma once
// What the program asks of the loadable audio module: a media player that plays a file once and
// stops. The module alone links Qt Multimedia and the sound libraries beneath it, so the program
// loads them at its first sound instead of at start-up.
#include <QString>

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(const QString& absoluteFile) = 0;
    virtual void stop() = 0;
};

// The module's one entry point, looked up by name when the module is loaded.
#define QUORVALE_AUDIO_ENTRY "quorvaleCreateAudioBackend"
using CreateAudioBackend = AudioBackend* (*)();
