#include "platform/sound.h"

#include "platform/dialogs.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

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

// The player is made at the first sound, so a window that never sounds never touches the audio system.
void SoundPlayer::ensurePlayer() {
    if (player_) return;
    player_ = std::make_unique<QMediaPlayer>();
    output_ = std::make_unique<QAudioOutput>();
    player_->setAudioOutput(output_.get());
}

bool SoundPlayer::play(const QString& file) {
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable()) return false;
    file_ = info.absoluteFilePath();
    if (ui::scripted()) {
        sound::playedLog() << file_;
        return true;
    }
    ensurePlayer();
    player_->setSource(QUrl::fromLocalFile(file_));
    player_->setLoops(1);
    player_->play();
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
