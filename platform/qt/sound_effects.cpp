/*
 * Plays one effect at a time from a small cache ordered by last use. Play silences the channel,
 * then finds the file in the cache or checks and loads it; either way the effect ends up last in
 * kept_, where current_ is taken from.
 */
#include "platform/qt/sound_effects.h"

#include <algorithm>
#include <optional>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "platform/core/event_log.h"
#include "platform/qt/program_folder.h"
#include "platform/qt/wav_header.h"

namespace qf {

namespace {

// What keeps the file from being played, if anything.
std::optional<std::string> Unplayable(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "the file cannot be read";
  const QByteArray bytes = file.readAll();
  return WavHeaderProblem(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

SoundEffects::SoundEffects(QString folder)
    : folder_(folder.isEmpty() ? ProgramPath(QStringLiteral("Sounds")) : std::move(folder)) {}

SoundEffects::~SoundEffects() = default;

void SoundEffects::Play(std::string_view file) {
  if (current_) current_->stop();
  // Cleared before the early returns, which leave the channel empty, and before the eviction
  // below, which may delete this very effect.
  current_ = nullptr;
  const QString path = QDir(folder_).filePath(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())));
  if (refused_.contains(path)) return;
  auto it = std::find_if(kept_.begin(), kept_.end(), [&](const auto& effect) { return effect.first == path; });
  if (it == kept_.end()) {
    // A missing file is not remembered as refused, so it can play once it exists.
    if (!QFileInfo(path).isFile()) return;
    if (const std::optional<std::string> problem = Unplayable(path)) {
      refused_.insert(path);
      LogSystemEvent("Sound not played, " + *problem + ": " + path.toStdString());
      return;
    }
    if (kept_.size() == kKeptEffects) kept_.erase(kept_.begin());
    kept_.emplace_back(path, std::make_unique<QSoundEffect>());
    kept_.back().second->setSource(QUrl::fromLocalFile(path));
  } else {
    // With A, B, C kept and A played again, the order becomes B, C, A.
    std::rotate(it, it + 1, kept_.end());  // now the last played
  }
  current_ = kept_.back().second.get();
  current_->play();  // a sound still loading plays once it is loaded
}

}  // namespace qf
