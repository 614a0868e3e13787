// The Windows font names that the windows ask for, mapped onto the Kai, Song
// and Hei faces that the set-up installs: fontconfig alone resolves none of them
// to a face with Chinese glyphs.
#pragma once

#include <QString>

namespace qf {

inline constexpr char kKaiFace[] = "AR PL UKai CN";
inline constexpr char kSongFace[] = "AR PL UMing CN";
inline constexpr char kHeiFace[] = "WenQuanYi Zen Hei";

// "楷体" → Kai, "宋体" → Song, "黑体", "微软雅黑" and "幼圆" → Hei. A font
// installed under the Windows name itself still comes first. Call once after
// the application is made.
void InstallFontSubstitutes();

// The family to ask for in place of a Windows font name: the name when a font of
// that name is installed, else the face it is mapped onto. Asked for by that
// face, the font is the same, and Qt is spared a search through fontconfig's
// fallbacks for a family that it does not have.
QString FontFamily(const char* windowsName);

// A font for "楷体" is installed: the Kai face, or a font of that very name.
bool HasKaiTiFont();

// The Debian packages of the three faces, which the set-up installs.
inline constexpr char kFontPackages[] = "fonts-arphic-ukai fonts-arphic-uming fonts-wqy-zenhei";

// Every face that the windows ask for (each Windows name above, as mapped)
// draws every character of `text` but the spaces, itself or through a font that
// Qt falls back on. False without a font that has the text's Chinese
// characters: Qt then draws them as boxes.
bool FacesDrawText(const QString& text);

// At the start: unless the faces draw `text`, one line to the system event log
// and one notice titled "提示" that name kFontPackages, in Chinese and in
// English (which a font without Chinese characters still draws); the game then
// goes on.
void ReportMissingChineseFont(const QString& text);

}  // namespace qf
