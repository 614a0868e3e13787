// The texts of the head-up display between its bars and its skill bar: the help
// and quit boxes, both fighters' numbers, the skill levels, the battle log and
// the selected skill's details.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qf {

struct Battle;

// One DrawGdipText call: the text in its font family, colour name, pixel size
// and style, in the layout rectangle (X, Y, Width, Height).
struct HudText {
  int Number;   // its place in the design's order, 1 to 22, also while some are not drawn
  bool ByLine;  // a text of many lines, the battle log
  std::string Text;
  std::string_view Font, Colour;
  int Size;
  bool Bold, Centred;
  int X, Y, Width, Height;
};

// The texts to draw, in their order. They are written in "楷体" while that font
// is installed, else in "宋体".
std::vector<HudText> HudTexts(Battle& b);

}  // namespace qf
