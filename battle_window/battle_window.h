// Main: the battle window. Borderless, a client area of 1007 × 560 centred on
// the screen, showing a back image of its own (the surface that the redraw
// draws on) under its labels.
#pragma once

#include <array>
#include <functional>

#include <QImage>
#include <QWidget>

#include "battle_window/caption_label.h"
#include "battle_window/hud_redraw.h"
#include "platform/qt/program_folder.h"
#include "rules/battle.h"

namespace qf {

class BattleWindow final : public QWidget {
 public:
  static constexpr int kWidth = 1007;
  static constexpr int kHeight = 560;

  // The labels are empty and hidden until the game's state is shown in them. The
  // display's pictures are read from the Pic folder in the program folder.
  explicit BattleWindow(const QString& programFolder = ProgramFolder(), QWidget* parent = nullptr);

  // Shows a label's caption and visibility as the game wrote them.
  void ShowLabel(LabelId id, const LabelState& state);
  CaptionLabel& Label(LabelId id);

  // The window's picture (Main.Picture); the back image is cleared to it. A file
  // that cannot be read keeps the picture there was (black at first).
  void SetBackground(const QString& path);
  // The surface that the redraw draws on and the window shows.
  QImage& BackImage() { return back_; }
  // Cls: the back image back to the window's picture.
  void ClearToBackground();
  // Main.Timer3's drawing: the head-up display of the battle's state drawn
  // afresh over the picture into the back image, then shown. The back image
  // keeps it while the window is covered.
  void Redraw(Battle& b);
  // Shows a picture in place of the back image (the help overlay's fades),
  // until EndOverlay.
  void ShowOverlay(const QImage& picture);
  void EndOverlay();

  // Form_MouseDown: a press on the window where no visible label lies.
  std::function<void(QMouseEvent&)> onMouseDown;
  // Form_Unload: the system closes the window.
  std::function<void()> onUnload;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Cls with the display's frame drawn over the picture.
  void ClearToFramedBackground();

  QImage background_;
  QImage framed_;  // the picture with the frame over it, made once while both stay
  QImage back_;
  QImage overlay_;  // shown in place of back_ when not null
  HudRedraw hud_;
  std::array<CaptionLabel*, 6> labels_{};
};

}  // namespace qf
