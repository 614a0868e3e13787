// The display's numbers (digits, minus signs and slashes) laid out without the
// text layout, in a font that lays them out plainly: each glyph its advance
// after the one before, on one line, whatever its neighbours. Whether a font
// does is found once, by laying out every sequence of three such characters.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <QFont>
#include <QRawFont>

namespace qf {

class NumberLayout {
 public:
  // Asks the text layout how `font` lays numbers out.
  explicit NumberLayout(const QFont& font);

  struct Glyph {
    quint32 index;
    double x;  // of its origin, from the line's left
  };
  // The glyphs of `text` on one line, as the text layout places them in a line
  // of `width` pixels; false when the font does not lay numbers out plainly,
  // `text` is not one, or it would not fit in one line.
  bool Lay(std::string_view text, int width, std::vector<Glyph>& glyphs, double& advance) const;

  const QRawFont& Font() const { return font_; }
  double Baseline() const { return baseline_; }  // the glyphs' origins, from the line's top
  double Height() const { return height_; }      // of the line: ascent and descent

 private:
  static constexpr std::string_view kCharacters = "0123456789-/";

  bool plain_ = false;
  QRawFont font_;
  std::array<quint32, kCharacters.size()> indexes_{};
  std::array<double, kCharacters.size()> advances_{};
  double baseline_ = 0, height_ = 0;
};

}  // namespace qf
