// The music player and the sound effects, made from the audio module the
// first time they are needed. Without the module the game is silent and says
// so once in the event log.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <QString>

#include "platform/core/music_player.h"
#include "platform/qt/audio_module.h"

namespace qf {

// The module, loaded by the first call; null when it cannot be loaded.
const AudioModule* LoadAudioModule();

// Main.WMP: the player is made by the first URL. Settings given before it are
// kept for it; before a URL there is nothing to play or stop.
class OnDemandMusic final : public MusicPlayer {
 public:
  // Makes the player, or gives null when it cannot; by default the module's.
  using Maker = std::function<std::unique_ptr<MusicPlayer>()>;
  explicit OnDemandMusic(Maker make = {});
  ~OnDemandMusic() override;

  void SetUrl(const std::string& path) override;
  void SetVolume(int percent) override;
  void SetPlayCount(int count) override;
  void Play() override;
  void Stop() override;
  // The player has been made.
  bool Made() const { return player_ != nullptr; }

 private:
  Maker make_;
  std::optional<int> volume_, playCount_;
  std::unique_ptr<MusicPlayer> player_;
};

// Sound effects of one folder, made by the first one played.
class OnDemandEffects {
 public:
  // Makes the effects of a folder, or gives null; by default the module's.
  using Maker = std::function<std::unique_ptr<EffectPlayer>(const QString& folder)>;
  explicit OnDemandEffects(QString folder, Maker make = {});
  ~OnDemandEffects();

  void Play(std::string_view file);

 private:
  QString folder_;
  Maker make_;
  bool tried_ = false;
  std::unique_ptr<EffectPlayer> effects_;
};

}  // namespace qf
