#include "platform/qt/sound_effects.h"

#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "platform/qt/program_folder.h"

namespace qf {

SoundEffects::SoundEffects(QString folder)
    : folder_(folder.isEmpty() ? ProgramPath(QStringLiteral("Sounds")) : std::move(folder)) {}

SoundEffects::~SoundEffects() = default;

void SoundEffects::Play(std::string_view file) {
  if (current_) current_->stop();
  current_ = nullptr;
  const QString path = QDir(folder_).filePath(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())));
  std::unique_ptr<QSoundEffect>& effect = loaded_[path];
  if (!effect) {
    if (!QFileInfo(path).isFile()) {
      loaded_.erase(path);
      return;
    }
    effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(path));
  }
  current_ = effect.get();
  current_->play();  // a sound still loading plays once it is loaded
}

}  // namespace qf
