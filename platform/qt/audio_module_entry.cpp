// The audio module's entry: the effects and the music player on SDL_mixer.
#include "platform/qt/audio_module.h"
#include "platform/qt/mixer_music.h"
#include "platform/qt/sound_effects.h"

namespace {

constexpr qf::AudioModule kModule{
    [] { return std::unique_ptr<qf::MusicPlayer>(std::make_unique<qf::MixerMusic>()); },
    [](const QString& folder) { return std::unique_ptr<qf::EffectPlayer>(std::make_unique<qf::SoundEffects>(folder)); },
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const qf::AudioModule* qf_audio_module() { return &kModule; }
