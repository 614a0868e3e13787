#include "platform/qt/sound_effects.h"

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
  current_ = nullptr;
  const QString path = QDir(folder_).filePath(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())));
  if (refused_.contains(path)) return;
  auto it = loaded_.find(path);
  if (it == loaded_.end()) {
    if (!QFileInfo(path).isFile()) return;
    if (const std::optional<std::string> problem = Unplayable(path)) {
      refused_.insert(path);
      LogSystemEvent("Sound not played, " + *problem + ": " + path.toStdString());
      return;
    }
    it = loaded_.emplace(path, std::make_unique<QSoundEffect>()).first;
    it->second->setSource(QUrl::fromLocalFile(path));
  }
  current_ = it->second.get();
  current_->play();  // a sound still loading plays once it is loaded
}

}  // namespace qf
