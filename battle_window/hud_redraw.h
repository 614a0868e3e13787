// The drawing of Main.Timer3_Timer: the head-up display (bars, numbers, battle
// log, skill details, skill bar, passive and status icons) made from the
// battle's state, back to front, as pictures placed over the window's picture
// and its frame. Each picture is kept at most at the size of its box
// (PictureBox).
#pragma once

#include <array>

#include <QImage>
#include <QString>

#include "battle_window/cached_text.h"
#include "battle_window/display_list.h"
#include "battle_window/stretched_pictures.h"
#include "rules/skill_ids.h"
#include "rules/status.h"

namespace qf {

struct Battle;

class HudRedraw {
 public:
  // Loads the bar pictures (HealthBarImage and MagicBarImage) from the Pic
  // folder beside the program, as the window's creation does.
  explicit HudRedraw(const QString& programFolder);

  // The frame of the display, "Pic/State.png", drawn over the window's picture
  // before everything else; null while it cannot be read. Read anew, not kept:
  // it is needed only when the window's picture changes.
  QImage Frame() const;
  // Everything over the frame, appended to `list` in painting order: the bars,
  // the attack icon, the texts, the skill slots with their overlays, the
  // selection frame, the passive and the status icons. Leaves the cooldown
  // answer of the last slot in b.lookup.
  void Compose(Battle& b, DisplayList& list);
  // Forgets the texts and stretched pictures kept for the redraws.
  void Forget();

 private:
  // A picture of the display: its file and box, and what it holds once it
  // could be read (until then it is asked for at each use).
  struct Picture {
    QString path;
    QSize box;
    QImage image;
    const QImage& Get();
  };

  QString PicturePath(std::string_view relative) const;
  Picture PictureOf(std::string_view relative) const;
  void ComposeBars(Battle& b, DisplayList& list);
  void ComposeTexts(Battle& b, DisplayList& list);
  void ComposeSkillSlots(Battle& b, DisplayList& list);
  void ComposePassives(Battle& b, DisplayList& list);
  void ComposeStatusIcons(Battle& b, DisplayList& list);

  QString programFolder_;
  QImage healthBar_;  // HealthBarImage
  QImage magicBar_;   // MagicBarImage
  // The icons by id, and the overlays and selection frame.
  std::array<Picture, kSkillIds> skillIcons_;
  std::array<Picture, kPassiveIds> passiveIcons_;
  std::array<Picture, kStatusCount> statusIcons_;
  Picture select_, cooldown_, silence_;
  StretchedPictures stretched_;
  CachedTexts texts_;
};

}  // namespace qf
