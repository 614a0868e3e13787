#include "platform/qt/mixer_music.h"

#include <algorithm>
#include <cstdio>

#include <SDL2/SDL_mixer.h>

#include "platform/core/event_log.h"
#include "platform/core/regular_file.h"
#include "platform/qt/mp3_header.h"
#include "platform/qt/program_folder.h"

namespace qf {

MixerMusic::MixerMusic(std::shared_ptr<MixerOutput> output) : output_(std::move(output)) { SetVolume(volume_); }

MixerMusic::~MixerMusic() { Unload(); }

void MixerMusic::Report(const QString& file, const std::string& problem) {
  if (!reported_.insert(file).second) return;
  LogSystemEvent("Music not played, " + problem + ": " + file.toStdString());
}

void MixerMusic::Unload() {
  if (!music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
  source_.clear();
}

void MixerMusic::SetUrl(const std::string& path) {
  Unload();
  if (path.empty() || !output_) return;
  const QString file = ProgramPath(QString::fromStdString(path));
  RegularFile sound(file.toStdString(), kMaxFileBytes);
  if (!sound.Problem().empty()) return Report(file, sound.Problem());
  if (const auto problem = Mp3StartProblem([&](std::uint64_t at, std::size_t n) { return sound.ReadAt(at, n); })) {
    return Report(file, *problem);
  }
  // The decoder streams the very file that was checked.
  FILE* stream = fdopen(sound.Release(), "rb");
  SDL_RWops* source = stream ? SDL_RWFromFP(stream, SDL_TRUE) : nullptr;
  if (!source) {
    if (stream) std::fclose(stream);
    return Report(file, "the file cannot be read");
  }
  music_ = Mix_LoadMUSType_RW(source, MUS_MP3, 1);
  if (!music_) return Report(file, std::string("it cannot be decoded (") + Mix_GetError() + ")");
  source_ = file;
  Play();
}

void MixerMusic::SetVolume(int percent) {
  volume_ = std::clamp(percent, 0, 100);
  if (output_) Mix_VolumeMusic((volume_ * MIX_MAX_VOLUME + 50) / 100);
}

void MixerMusic::SetPlayCount(int count) {
  playCount_ = std::max(count, 1);
  if (!Playing()) return;
  // The library takes the count only when the music starts: it starts again
  // where it is, with the play under way as the first.
  const double at = std::max(Mix_GetMusicPosition(music_), 0.0);
  Mix_FadeInMusicPos(music_, playCount_, 0, at);
}

void MixerMusic::Play() {
  if (!music_ || Playing()) return;
  // The library plays music as many times in all as its count says.
  Mix_PlayMusic(music_, playCount_);
}

void MixerMusic::Stop() {
  if (music_) Mix_HaltMusic();
}

bool MixerMusic::Playing() const { return music_ && Mix_PlayingMusic(); }

}  // namespace qf
