// The game's look at the folders beside the program when it starts: Pic, with
// the pictures that the battle window draws, and Sounds.
#pragma once

#include <string>
#include <vector>

#include <QString>

namespace qf {

struct FolderCheck {
  std::vector<std::string> eventLines;  // one per missing folder or picture, naming it
  std::string notice;                   // what the "提示" notice says; empty when nothing is amiss
};

// The pictures of the head-up display, relative to the program folder: the
// frame, the bars, the overlays and every skill, passive and status icon.
std::vector<std::string> HudPictures();

// Looks for both folders and reads once each picture of the display, each
// battle background and the help picture, each at the size of its box. A
// picture that is there but cannot be read (not a regular file, neither PNG nor
// JPEG, too large or broken) is named in the notice, and its event-log line is
// the picture reader's own (see SetPictureReport).
FolderCheck CheckGameFolders(const QString& programFolder);

// The check at start-up: its lines to the system event log and its notice in a
// message box titled "提示"; the game then carries on with what can be drawn.
void ReportGameFolders(const QString& programFolder);

}  // namespace qf
