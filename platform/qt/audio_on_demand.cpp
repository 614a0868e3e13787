/*
 * Puts off loading the audio module until a track or an effect is asked for. Both wrappers hold a
 * maker, by default one that goes through LoadAudioModule, and forward their calls to whatever it
 * made. The music wrapper also keeps the volume and play count that arrive before its player
 * exists.
 */
#include "platform/qt/audio_on_demand.h"

#include <QLibrary>

#include "platform/core/event_log.h"
#include "platform/qt/program_folder.h"

namespace qf {

const AudioModule* LoadAudioModule() {
  // The static is initialised once, so a failure is kept too: later calls give null without
  // another attempt or log line.
  static const AudioModule* const module = [] {
    // Never unloaded: what it made may live until the program ends.
    QLibrary library(ProgramPath(QString::fromLatin1(kAudioModuleFile)));
    // resolve loads the library itself and gives null both when that fails and when the function
    // is not in it.
    const auto entry = reinterpret_cast<AudioModuleEntry>(library.resolve(kAudioModuleEntry));
    if (!entry) {
      LogSystemEvent("No sounds and no music, the audio module cannot be loaded: " +
                     library.errorString().toStdString());
      return static_cast<const AudioModule*>(nullptr);
    }
    return entry();
  }();
  return module;
}

OnDemandMusic::OnDemandMusic(Maker make) : make_(std::move(make)) {
  if (!make_) {
    make_ = [] {
      const AudioModule* module = LoadAudioModule();
      return module ? module->makeMusic() : nullptr;
    };
  }
}

OnDemandMusic::~OnDemandMusic() = default;

void OnDemandMusic::SetUrl(const std::string& path) {
  if (!player_) {
    player_ = make_();
    // This URL is dropped and the player stays unmade, so the next SetUrl asks the maker again.
    if (!player_) return;
    if (volume_) player_->SetVolume(*volume_);
    if (playCount_) player_->SetPlayCount(*playCount_);
  }
  player_->SetUrl(path);
}

void OnDemandMusic::SetVolume(int percent) {
  if (player_) {
    player_->SetVolume(percent);
  } else {
    volume_ = percent;
  }
}

void OnDemandMusic::SetPlayCount(int count) {
  if (player_) {
    player_->SetPlayCount(count);
  } else {
    playCount_ = count;
  }
}

void OnDemandMusic::Play() {
  if (player_) player_->Play();
}

void OnDemandMusic::Stop() {
  if (player_) player_->Stop();
}

OnDemandEffects::OnDemandEffects(QString folder, Maker make) : folder_(std::move(folder)), make_(std::move(make)) {
  if (!make_) {
    make_ = [](const QString& f) {
      const AudioModule* module = LoadAudioModule();
      return module ? module->makeEffects(f) : nullptr;
    };
  }
}

OnDemandEffects::~OnDemandEffects() = default;

void OnDemandEffects::Play(std::string_view file) {
  if (!tried_) {
    // Set before the maker runs, so effects that could not be made are not asked for again at each
    // sound.
    tried_ = true;
    effects_ = make_(folder_);
  }
  if (effects_) effects_->Play(file);
}

}  // namespace qf
