#include "platform/sound.h"

#include "platform/audio/audiobackend.h"
#include "platform/dialogs.h"
#include "platform/modules.h"

#include <QFileInfo>

namespace sound {
namespace {
QStringList& playedLog() {
    static QStringList l;
    return l;
}
QStringList& stoppedLog() {
    static QStringList l;
    return l;
}
}  // namespace
const QStringList& played() { return playedLog(); }
const QStringList& stopped() { return stoppedLog(); }
void clearLog() {
    playedLog().clear();
    stoppedLog().clear();
}
}  // namespace sound

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

namespace {
// The audio module beside the program, loaded once and kept; null when it cannot be loaded.
CreateAudioBackend audioModule() {
    static const auto create =
        reinterpret_cast<CreateAudioBackend>(moduleEntry(QStringLiteral("quorvale_audio"), QUORVALE_AUDIO_ENTRY));
    return create;
}
}  // namespace

// The player is made at the first sound, so a window that never sounds never touches the audio system.
bool SoundPlayer::ensurePlayer() {
    if (!player_)
        if (const CreateAudioBackend create = audioModule()) player_.reset(create());
    return player_ != nullptr;
}

bool SoundPlayer::play(const QString& file) {
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable()) return false;
    file_ = info.absoluteFilePath();
    if (ui::scripted()) {
        sound::playedLog() << file_;
        return true;
    }
    if (ensurePlayer()) player_->play(file_);
    return true;
}

void SoundPlayer::stop() {
    if (!loaded()) return;
    if (ui::scripted()) {
        sound::stoppedLog() << file_;
        return;
    }
    if (player_) player_->stop();
}
