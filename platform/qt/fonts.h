// The Windows font names that the windows ask for, mapped onto the Kai, Song
// and Hei faces that the set-up installs: fontconfig alone resolves none of them
// to a face with Chinese glyphs.
#pragma once

namespace qf {

inline constexpr char kKaiFace[] = "AR PL UKai CN";
inline constexpr char kSongFace[] = "AR PL UMing CN";
inline constexpr char kHeiFace[] = "WenQuanYi Zen Hei";

// "楷体" → Kai, "宋体" → Song, "黑体", "微软雅黑" and "幼圆" → Hei. A font
// installed under the Windows name itself still comes first. Call once after
// the application is made.
void InstallFontSubstitutes();

// A font for "楷体" is installed: the Kai face, or a font of that very name.
bool HasKaiTiFont();

}  // namespace qf
