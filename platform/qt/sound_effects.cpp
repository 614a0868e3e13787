/*
 * Plays WAV effects on the mixer's effects channel from a small cache of decoded sounds. Play
 * looks a path up in kept_ and, when it is not there, has Decode read, check and convert the file.
 * The vector runs from the oldest play to the latest, so eviction takes from the front. Files that
 * Decode refuses are remembered and skipped from then on.
 */
#include "platform/qt/sound_effects.h"

#include <algorithm>
#include <numeric>
#include <string>

#include <SDL2/SDL_mixer.h>
#include <QDir>

#include "platform/core/event_log.h"
#include "platform/core/regular_file.h"
#include "platform/qt/program_folder.h"
#include "platform/qt/wav_header.h"

namespace qf {

KeptEffect::KeptEffect(QString path, Mix_Chunk* chunk) : path_(std::move(path)), chunk_(chunk) {}

// Frees at once: the mixer holds its lock only for one buffer's mixing.
KeptEffect::~KeptEffect() { Mix_FreeChunk(chunk_); }

std::size_t KeptEffect::Bytes() const { return chunk_->alen; }

bool KeptEffect::IsPlaying() const {
  return Mix_Playing(MixerOutput::kEffectChannel) && Mix_GetChunk(MixerOutput::kEffectChannel) == chunk_;
}

void KeptEffect::Play() const { Mix_PlayChannel(MixerOutput::kEffectChannel, chunk_, 0); }

SoundEffects::SoundEffects(QString folder, std::shared_ptr<MixerOutput> output)
    : folder_(folder.isEmpty() ? ProgramPath(QStringLiteral("Sounds")) : std::move(folder)),
      output_(std::move(output)) {}

// Silences the channel before the members go. They are destroyed in reverse order, so kept_ frees
// its chunks before output_ is let go.
SoundEffects::~SoundEffects() {
  if (output_) Mix_HaltChannel(MixerOutput::kEffectChannel);
}

std::size_t SoundEffects::KeptBytes() const {
  return std::accumulate(kept_.begin(), kept_.end(), std::size_t{0},
                         [](std::size_t sum, const auto& effect) { return sum + effect->Bytes(); });
}

void SoundEffects::Refuse(const QString& path, const std::string& problem) {
  refused_.insert(path);
  LogSystemEvent("Sound not played, " + problem + ": " + path.toStdString());
}

std::unique_ptr<KeptEffect> SoundEffects::Decode(const QString& path) {
  RegularFile file(path.toStdString(), kMaxFileBytes);
  // A missing file is not put in refused_, so the next Play looks for it again.
  if (file.Missing()) return nullptr;
  const std::string bytes = file.Problem().empty() ? file.ReadAll() : std::string();
  if (!file.Problem().empty()) {  // not read, or not read whole
    Refuse(path, file.Problem());
    return nullptr;
  }
  const WavCheck wav = CheckEffectWav(bytes);
  if (wav.problem) {
    Refuse(path, *wav.problem);
    return nullptr;
  }
  const WavFormat& f = wav.format;
  // Checked before decoding, so an oversized sound never takes the memory. CheckEffectWav has made
  // sure that blockAlign is at least 1. With a 44100 Hz output of 4-byte frames, 22050 frames at
  // 22050 Hz give 44100 × 4 = 176400 bytes.
  const std::uint64_t decoded = output_->ConvertedBytes(f.dataBytes / f.blockAlign, f.rate);
  if (decoded > kKeptBytes) {
    Refuse(path, "decoded it would take " + std::to_string(decoded) + " bytes, over the " +
                     std::to_string(kKeptBytes >> 20) + " MB kept for effects");
    return nullptr;
  }
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!chunk) {
    Refuse(path, std::string("it cannot be decoded (") + Mix_GetError() + ")");
    return nullptr;
  }
  return std::make_unique<KeptEffect>(path, chunk);
}

void SoundEffects::Play(std::string_view file) {
  if (!output_) return;
  Mix_HaltChannel(MixerOutput::kEffectChannel);
  // Cleared before the eviction below, which may free the effect it points to.
  current_ = nullptr;
  const QString path = QDir(folder_).filePath(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())));
  if (refused_.contains(path)) return;
  auto it = std::find_if(kept_.begin(), kept_.end(), [&](const auto& effect) { return effect->Path() == path; });
  if (it == kept_.end()) {
    std::unique_ptr<KeptEffect> effect = Decode(path);
    if (!effect) return;
    std::size_t bytes = KeptBytes() + effect->Bytes();
    // The new effect counts in both limits. With 3 MB and 4 MB kept, a new one of 2 MB makes 9 MB;
    // dropping the oldest leaves 6 MB, which fits.
    while (!kept_.empty() && (kept_.size() == kKeptEffects || bytes > kKeptBytes)) {
      bytes -= kept_.front()->Bytes();
      kept_.erase(kept_.begin());
    }
    kept_.push_back(std::move(effect));
  } else {
    // Moves the effect to the end and keeps the others in order: a, b, c becomes b, c, a when a is
    // played.
    std::rotate(it, it + 1, kept_.end());  // now the last played
  }
  current_ = kept_.back().get();
  current_->Play();
}

}  // namespace qf
