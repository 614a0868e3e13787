// Short WAV effects from one folder on one channel: a new effect cuts the one
// still playing. The effects played last are kept decoded for the next time,
// at most kKeptEffects of them in at most kKeptBytes; a battle uses about a
// dozen, a session all of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include <QString>

#include "platform/qt/audio_module.h"
#include "platform/qt/mixer_output.h"

struct Mix_Chunk;

namespace qf {

// An effect kept decoded.
class KeptEffect {
 public:
  KeptEffect(QString path, Mix_Chunk* chunk);
  ~KeptEffect();
  KeptEffect(const KeptEffect&) = delete;
  KeptEffect& operator=(const KeptEffect&) = delete;

  const QString& Path() const { return path_; }
  // The decoded sound's size.
  std::size_t Bytes() const;
  // Whether it is on the effects' channel now.
  bool IsPlaying() const;
  void Play() const;

 private:
  QString path_;
  Mix_Chunk* chunk_;
};

class SoundEffects final : public EffectPlayer {
 public:
  // By default the Sounds folder beside the program, on the shared output.
  explicit SoundEffects(QString folder = {}, std::shared_ptr<MixerOutput> output = MixerOutput::Shared());
  ~SoundEffects() override;
  SoundEffects(const SoundEffects&) = delete;
  SoundEffects& operator=(const SoundEffects&) = delete;

  // Plays the effect file of the folder and returns at once. A missing file, or a
  // machine without a sound device, plays nothing. A file that is no regular
  // file, is too large, or is no WAV of a format the effects play is refused:
  // reported once to the event log and never played.
  void Play(std::string_view file) override;
  // The effect played last, if it is kept.
  const KeptEffect* Current() const { return current_; }
  // How many effects are kept decoded, and their bytes.
  std::size_t Kept() const { return kept_.size(); }
  std::size_t KeptBytes() const;

  static constexpr std::size_t kKeptEffects = 16;
  static constexpr std::size_t kKeptBytes = 8 << 20;
  // The game's effects are under 1 MB.
  static constexpr std::uint64_t kMaxFileBytes = 16 << 20;

 private:
  // Decodes the effect at `path`, or refuses it; null when it is not played.
  std::unique_ptr<KeptEffect> Decode(const QString& path);
  void Refuse(const QString& path, const std::string& problem);

  QString folder_;
  std::shared_ptr<MixerOutput> output_;
  // The effects last played, the oldest first (guards against a session's
  // memory growing with every effect it has ever played).
  std::vector<std::unique_ptr<KeptEffect>> kept_;
  std::set<QString> refused_;
  const KeptEffect* current_ = nullptr;
};

}  // namespace qf
