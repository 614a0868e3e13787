#include "battle_window/number_layout.h"

#include <QGlyphRun>
#include <QTextLayout>

namespace qf {

namespace {

// Every sequence of three of the characters exactly once (a de Bruijn
// sequence), so that any neighbour that changes how a glyph is placed shows.
QString EverySequenceOfThree(std::string_view characters) {
  const int k = static_cast<int>(characters.size()), n = 3;
  std::vector<int> a(static_cast<std::size_t>(k * n), 0);
  QString sequence;
  const auto step = [&](const auto& self, int t, int p) -> void {
    if (t > n) {
      if (n % p == 0) {
        for (int j = 1; j <= p; ++j) sequence += QLatin1Char(characters[static_cast<std::size_t>(a[j])]);
      }
      return;
    }
    a[static_cast<std::size_t>(t)] = a[static_cast<std::size_t>(t - p)];
    self(self, t + 1, p);
    for (int j = a[static_cast<std::size_t>(t - p)] + 1; j < k; ++j) {
      a[static_cast<std::size_t>(t)] = j;
      self(self, t + 1, t);
    }
  };
  step(step, 1, 1);
  return sequence + sequence.left(n - 1);  // the cycle's end runs into its start
}

}  // namespace

NumberLayout::NumberLayout(const QFont& font) {
  const QString probe = EverySequenceOfThree(kCharacters);
  QTextLayout layout(probe, font);
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1e6);
  line.setPosition(QPointF(0, 0));
  const bool oneLine = !layout.createLine().isValid();
  layout.endLayout();
  const QList<QGlyphRun> runs = line.glyphRuns();
  if (!oneLine || runs.size() != 1 || runs[0].glyphIndexes().size() != probe.size()) return;

  // Each character always the same glyph, each glyph always its own advance
  // after the one before, all on one baseline.
  const QList<quint32> indexes = runs[0].glyphIndexes();
  const QList<QPointF> positions = runs[0].positions();
  std::array<bool, kCharacters.size()> seen{};
  for (qsizetype i = 0; i < probe.size(); ++i) {
    const std::size_t c = kCharacters.find(static_cast<char>(probe[i].unicode()));
    const double next = i + 1 < probe.size() ? positions[i + 1].x() : line.horizontalAdvance();
    const double advance = next - positions[i].x();
    if (i == 0 && positions[i].x() != 0) return;
    if (positions[i].y() != positions[0].y()) return;
    if (seen[c] && (indexes_[c] != indexes[i] || advances_[c] != advance)) return;
    seen[c] = true;
    indexes_[c] = indexes[i];
    advances_[c] = advance;
  }
  font_ = runs[0].rawFont();
  baseline_ = positions[0].y();
  height_ = line.ascent() + line.descent();
  plain_ = true;
}

bool NumberLayout::Lay(std::string_view text, int width, std::vector<Glyph>& glyphs, double& advance) const {
  if (!plain_ || text.empty()) return false;
  glyphs.clear();
  advance = 0;
  for (const char c : text) {
    const std::size_t at = kCharacters.find(c);
    if (at == std::string_view::npos) return false;
    glyphs.push_back({indexes_[at], advance});
    advance += advances_[at];
  }
  // Intended: only a number well inside its line; the text layout decides
  // where one that fills it breaks.
  return advance < width;
}

}  // namespace qf
