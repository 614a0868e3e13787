// Sounds and music on SDL_mixer come from a module of their own beside the
// program (libqf_audio.so), loaded the first time the game plays something:
// the audio libraries would otherwise be loaded with the program and slow its
// start.
#pragma once

#include <memory>
#include <string_view>

#include <QString>

#include "platform/core/music_player.h"

namespace qf {

// Short sound effects from one folder.
class EffectPlayer {
 public:
  virtual ~EffectPlayer() = default;
  // Plays the effect file of the folder and returns at once.
  virtual void Play(std::string_view file) = 0;
};

// What the module makes.
struct AudioModule {
  std::unique_ptr<MusicPlayer> (*makeMusic)();
  std::unique_ptr<EffectPlayer> (*makeEffects)(const QString& folder);
};

inline constexpr char kAudioModuleFile[] = "libqf_audio.so";
// The module's one exported function, of type AudioModuleEntry.
inline constexpr char kAudioModuleEntry[] = "qf_audio_module";
using AudioModuleEntry = const AudioModule* (*)();

}  // namespace qf
