/*
 * Builds the list of display pictures, tests the program folder against it and turns what is amiss
 * into a result that is then reported. During the check two lists grow side by side, event lines
 * with full paths and notice lines for the player, and the notice lines are joined only at the
 * end. The reporting step logs the first and shows the second.
 */
#include "battle_window/folder_check.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "battle_window/form/status_icons.h"
#include "battle_window/picture_boxes.h"
#include "graphics/paint_png.h"
#include "platform/core/event_log.h"
#include "platform/qt/message_box.h"
#include "rules/asset_names.h"
#include "rules/skill_ids.h"

namespace qf {

namespace {

// The pictures that cannot be read are named in the notice up to this many.
constexpr std::size_t kNamedPictures = 6;

std::string Text(std::string_view text) { return std::string(text); }

}  // namespace

std::vector<std::string> HudPictures() {
  std::vector<std::string> pictures;
  for (const std::string_view p :
       {kHudFrame, kHealthBarPicture, kMagicBarPicture, kSelectFrame, kCooldownOverlay, kSilenceOverlay}) {
    pictures.push_back(Text(p));
  }
  for (int id = 0; id < kSkillIds; ++id) pictures.push_back(SkillIconPath(id));
  for (int id = 0; id < kPassiveIds; ++id) pictures.push_back(PassiveIconPath(id));
  // If two statuses give the same path, only the first is added, so that picture is read and
  // counted once.
  for (const StatusId id : kStatusIconChecks) {
    std::string path = StatusIconPath(StatusIconKey(id));
    if (std::find(pictures.begin(), pictures.end(), path) == pictures.end()) pictures.push_back(std::move(path));
  }
  return pictures;
}

FolderCheck CheckGameFolders(const QString& programFolder) {
  const QDir folder(programFolder);
  FolderCheck check;
  std::vector<std::string> lines;  // of the notice
  // True when the folder is missing; a plain file of that name counts as missing too.
  const auto missingFolder = [&](std::string_view name, std::string_view consequence) {
    const QString path = folder.filePath(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (QFileInfo(path).isDir()) return false;
    check.eventLines.push_back("Missing folder " + path.toStdString());
    lines.push_back("找不到文件夹【" + Text(name) + "】，" + Text(consequence));
    return true;
  };

  // Without the folder its pictures are not looked at, so one line stands for them all.
  if (!missingFolder("Pic", "战斗画面将没有图片。")) {
    std::vector<std::string> unreadable;
    // The backgrounds, the help picture and the frame are read again where they
    // are drawn; the display's other pictures are kept for it.
    const auto look = [&](const std::string& picture, QImage (*read)(const QString&, QSize)) {
      const QString path = folder.filePath(QString::fromStdString(picture));
      if (!QFileInfo::exists(path)) {
        check.eventLines.push_back("Missing picture " + path.toStdString());
      } else if (!read(path, PictureBox(picture)).isNull()) {
        return;
      }
      // Missing and unreadable pictures both end up here, but only the missing ones have added an
      // event line.
      unreadable.push_back(picture);
    };
    for (const BackgroundChoice& c : kBackgroundChoices) look(Text(c.file), ReadPicture);
    look(Text(kHelpPicture), ReadPicture);
    for (const std::string& picture : HudPictures()) look(picture, picture == kHudFrame ? ReadPicture : DecodedPicture);
    if (!unreadable.empty()) {
      lines.push_back("以下图片无法读取，战斗画面将缺少它们：");
      for (std::size_t i = 0; i < unreadable.size() && i < kNamedPictures; ++i)
        lines.push_back("【" + unreadable[i] + "】");
      // The total includes the names already listed: 8 failures give six names and then a line
      // with 8, while exactly 6 give no such line.
      if (unreadable.size() > kNamedPictures) lines.push_back("等共" + std::to_string(unreadable.size()) + "个文件。");
    }
  }
  missingFolder(kSoundFolder, "游戏将没有音效和音乐。");

  for (const std::string& line : lines) check.notice += (check.notice.empty() ? "" : "\n") + line;
  return check;
}

void ReportGameFolders(const QString& programFolder) {
  const FolderCheck check = CheckGameFolders(programFolder);
  for (const std::string& line : check.eventLines) LogSystemEvent(line);
  // A picture that exists but fails to read adds to the notice alone, so the box can appear with
  // no event line logged above.
  if (!check.notice.empty()) ShowMessageBox({check.notice, "提示", MessageIcon::Information, MessageButtons::Ok});
}

}  // namespace qf
