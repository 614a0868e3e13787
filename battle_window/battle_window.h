// Main: the battle window. Borderless, a client area of 1007 × 560 centred on
// the screen, showing a back image of its own (the surface that the redraw
// draws on) under its labels.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QImage>
#include <QRegion>
#include <QWidget>

#include "battle_window/caption_label.h"
#include "battle_window/display_list.h"
#include "battle_window/hud_redraw.h"
#include "graphics/window_painting.h"
#include "platform/qt/program_folder.h"
#include "rules/battle.h"

namespace qf {

class BattleWindow final : public QWidget {
 public:
  static constexpr int kWidth = kDisplayWidth;
  static constexpr int kHeight = kDisplayHeight;

  // The labels are empty and hidden until the game's state is shown in them. The
  // display's pictures are read from the Pic folder in the program folder.
  explicit BattleWindow(const QString& programFolder = ProgramFolder(), QWidget* parent = nullptr);

  // Shows a label's caption and visibility as the game wrote them.
  void ShowLabel(LabelId id, const LabelState& state);
  CaptionLabel& Label(LabelId id);

  // The window's picture (Main.Picture), under all that the redraw draws,
  // stretched to the window when it is larger. A file that cannot be read keeps
  // the picture there was (black at first). The picture is not kept once the
  // frame is drawn over it.
  void SetBackground(const QString& path);
  // The surface that the redraw draws on and the window shows. Whoever paints
  // on it makes the next redraw draw everything anew.
  QImage& BackImage();
  const QImage& BackImage() const { return back_; }
  // Main.Timer3's drawing: the head-up display of the battle's state over the
  // picture and its frame in the back image, then shown. The back image keeps
  // it while the window is covered; a redraw paints again only where the
  // display changed since the last one, with the same pixels as a redraw from
  // scratch.
  void Redraw(Battle& b);
  // Where the latest redraw painted.
  QRegion Repainted() const;
  // The battle is left: what the display kept for its redraws goes, and the
  // next redraw draws everything anew. The picture and its frame stay.
  void ForgetDisplay();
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
  // What the display is drawn over: Cls (black where the picture does not
  // reach), then the frame over the picture.
  void MakeBase(const QImage& picture);
  // The frame over the base, if it can be read.
  void FrameBase();

  QImage base_;              // the latest picture with the frame over it
  bool baseFramed_ = false;  // the frame is in base_
  QImage back_;
  bool drawAll_ = true;       // the next redraw draws everything
  DisplayList shown_, next_;  // what the back image shows, and what the next redraw shows
  std::vector<QRect> repainted_;
  QImage overlay_;  // shown in place of back_ when not null
  HudRedraw hud_;
  std::array<CaptionLabel*, 6> labels_{};
  WindowPainting painting_;
};

}  // namespace qf
