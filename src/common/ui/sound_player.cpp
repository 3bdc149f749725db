#include "common/ui/sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "common/paths.h"
#include "common/regular_file.h"
#include "common/wav_file.h"

namespace huddle {

QtSoundPlayer::QtSoundPlayer(std::filesystem::path soundFolder, QObject* parent)
    : QObject(parent), folder_(std::move(soundFolder)) {}

double QtSoundPlayer::Play(const std::string& name) {
  Stop();
  // The name may come from a team record: only a plain name inside the sound folder is played.
  if (!IsPlainFileName(name)) return 0;
  const std::filesystem::path file = ResolveFile(folder_, name);
  const std::optional<double> seconds = WavFileSeconds(file);
  if (!seconds || *seconds <= 0) return 0;
  if (QMediaDevices::audioOutputs().isEmpty()) return 0;
  if (effect_ == nullptr) effect_ = new QSoundEffect(this);
  effect_->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  effect_->play();
  return *seconds;
}

void QtSoundPlayer::Stop() {
  if (effect_ != nullptr) effect_->stop();
}

bool QtSoundPlayer::IsPlaying() const {
  if (effect_ == nullptr) return false;
  // A source still loading counts as playing: play() was asked for and will start.
  return effect_->isPlaying() || effect_->status() == QSoundEffect::Loading;
}

}  // namespace huddle
