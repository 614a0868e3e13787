// Short WAV effects from one folder on one channel: a new effect cuts the one
// still playing. Decoded effects are kept for the next time.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string_view>

#include <QString>

#include "platform/qt/audio_module.h"

class QSoundEffect;

namespace qf {

class SoundEffects final : public EffectPlayer {
 public:
  // By default the Sounds folder beside the program.
  explicit SoundEffects(QString folder = {});
  ~SoundEffects() override;
  SoundEffects(const SoundEffects&) = delete;
  SoundEffects& operator=(const SoundEffects&) = delete;

  // Plays the effect file of the folder and returns at once. A missing file, or a
  // machine without an audio device, plays nothing. A file whose WAV header does
  // not fit it is refused: reported once to the event log and never played.
  void Play(std::string_view file) override;
  // The effect now on the channel (played last), if any.
  const QSoundEffect* Current() const { return current_; }

 private:
  QString folder_;
  std::map<QString, std::unique_ptr<QSoundEffect>> loaded_;
  std::set<QString> refused_;
  QSoundEffect* current_ = nullptr;
};

}  // namespace qf
