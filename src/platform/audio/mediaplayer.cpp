// The audio module: the media player on Qt Multimedia behind the AudioBackend interface.
#include "audiobackend.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace {
class MediaPlayerBackend final : public AudioBackend {
public:
    MediaPlayerBackend() { player_.setAudioOutput(&output_); }
    void play(const QString& absoluteFile) override {
        player_.setSource(QUrl::fromLocalFile(absoluteFile));
        player_.setLoops(1);
        player_.play();
    }
    void stop() override { player_.stop(); }

private:
    QAudioOutput output_;
    QMediaPlayer player_;
};
}  // namespace

extern "C" Q_DECL_EXPORT AudioBackend* quorvaleCreateAudioBackend() { return new MediaPlayerBackend; }
