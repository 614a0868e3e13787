// Short WAV effects from one folder on one channel: a new effect cuts the one
// still playing. The effects played last are kept decoded for the next time;
// a battle uses about a dozen, a session all of them.
#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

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
  // How many effects are kept decoded: at most kKeptEffects.
  std::size_t Kept() const { return kept_.size(); }

  static constexpr std::size_t kKeptEffects = 16;

 private:
  QString folder_;
  // The effects last played, the oldest first (guards against a session's
  // memory growing with every effect it has ever played).
  std::vector<std::pair<QString, std::unique_ptr<QSoundEffect>>> kept_;
  std::set<QString> refused_;
  QSoundEffect* current_ = nullptr;
};

}  // namespace qf
