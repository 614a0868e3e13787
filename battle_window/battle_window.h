// Main: the battle window. Borderless, a client area of 1007 × 560 centred on
// the screen, showing a back image of its own (the surface that the redraw
// draws on) under its labels.
#pragma once

#include <array>
#include <functional>

#include <QImage>
#include <QWidget>

#include "battle_window/caption_label.h"
#include "rules/battle.h"

namespace qf {

class BattleWindow final : public QWidget {
 public:
  static constexpr int kWidth = 1007;
  static constexpr int kHeight = 560;

  // The labels are empty and hidden until the game's state is shown in them.
  explicit BattleWindow(QWidget* parent = nullptr);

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
  // Main.Timer3's redraw of the head-up display: for now the picture alone.
  void Redraw();

  // Form_MouseDown: a press on the window where no visible label lies.
  std::function<void(QMouseEvent&)> onMouseDown;
  // Form_Unload: the system closes the window.
  std::function<void()> onUnload;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QImage background_;
  QImage back_;
  std::array<CaptionLabel*, 6> labels_{};
};

}  // namespace qf
