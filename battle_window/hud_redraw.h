// The drawing of Main.Timer3_Timer: the head-up display (bars, numbers, battle
// log, skill details, skill bar, passive and status icons) painted from the
// battle's state, back to front, over the window's picture and its frame.
#pragma once

#include <QImage>
#include <QString>

#include "battle_window/cached_text.h"
#include "battle_window/stretched_pictures.h"

class QPainter;

namespace qf {

struct Battle;

class HudRedraw {
 public:
  // Loads the bar pictures (HealthBarImage and MagicBarImage) from the Pic
  // folder beside the program, as the window's creation does.
  explicit HudRedraw(const QString& programFolder);

  // The frame of the display, "Pic/State.png", drawn over the window's picture
  // before everything else; null while it cannot be read.
  QImage Frame() const;
  // Everything over the frame: the bars, the attack icon, the texts, the skill
  // slots with their overlays, the selection frame, the passive and the status
  // icons. Leaves the cooldown answer of the last slot in b.lookup.
  void Paint(QPainter& graphics, Battle& b);

 private:
  QString PicturePath(const QString& relative) const;
  void PaintBars(QPainter& graphics, Battle& b);
  void PaintTexts(QPainter& graphics, Battle& b);
  void PaintSkillSlots(QPainter& graphics, Battle& b);
  void PaintPassives(QPainter& graphics, Battle& b);

  QString picFolder_;
  QImage healthBar_;  // HealthBarImage
  QImage magicBar_;   // MagicBarImage
  StretchedPictures stretched_;
  CachedTextPainter text_;
};

}  // namespace qf
