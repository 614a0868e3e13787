// Login: the start window. Borderless, 799 × 500, over its own picture: the two
// names are typed here, the background and the sound switch chosen, a battle
// started and the program ended. Dragged by its free surface.
#pragma once

#include <functional>

#include <QImage>
#include <QWidget>

#include "battle_window/caption_label.h"
#include "battle_window/qt_window_port.h"
#include "graphics/window_painting.h"
#include "platform/core/timer.h"
#include "platform/qt/window_drag.h"
#include "rules/side.h"
#include "start_window/name_edit.h"

class QCheckBox;
class QComboBox;

namespace qf {

struct LoginControls {
  CaptionLabel* Label1 = nullptr;  // the player's name, or "请输入"; a click opens Text1
  CaptionLabel* Label2 = nullptr;  // the computer's name, or "请输入"; a click opens Text2
  NameEdit* Text1 = nullptr;       // the player's name box
  NameEdit* Text2 = nullptr;       // the computer's name box
  CaptionLabel* Label3 = nullptr;  // the hint under the open name box
  CaptionLabel* Label6 = nullptr;  // "进入战场": starts a battle
  CaptionLabel* Label4 = nullptr;  // "×": ends the program
  CaptionLabel* Label5 = nullptr;  // the caption of Combo1
  QComboBox* Combo1 = nullptr;     // the battle background
  QCheckBox* Check1 = nullptr;     // the sound switch: ticked = no music and no sounds
  CaptionLabel* Label8 = nullptr;  // the caption of Check1; a click toggles it

  CaptionLabel* NameLabel(Side s) const { return s == Side::Player ? Label1 : Label2; }
  NameEdit* NameBox(Side s) const { return s == Side::Player ? Text1 : Text2; }
};

class LoginWindow final : public QWidget, public StartWindowLink {
 public:
  static constexpr int kWidth = 799;
  static constexpr int kHeight = 500;
  // The caption of a name label that holds no name.
  static constexpr char kNoName[] = "请输入";

  // Shown first centred on the screen. The timers run on the engine.
  explicit LoginWindow(TimerEngine& engine, QWidget* parent = nullptr);

  const LoginControls& Controls() const { return c_; }

  std::string NameBox(Side side) const override;
  bool SoundOn() const override;
  std::string BackgroundChoice() const override;
  void HideStartWindow() override { hide(); }
  void ShowStartWindow() override;

  // Label6_Click: the start of a battle.
  std::function<void()> onStart;
  // The end of the program once the window is rolled up; by default the
  // process ends at once, without unloading anything.
  std::function<void()> onEnd;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Repaints the plaque of a text that shows, hides or moves.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Form_Load();
  void OpenNameBox(Side side);   // Label1_Click, Label2_Click
  void ConfirmName(Side side);   // Text1_KeyDown, Text2_KeyDown with Enter
  void GuardNameBox(Side side);  // Text1_MouseDown, Text2_MouseDown with the right button
  void Timer2_Timer();
  void Label4_Click();
  void Timer1_Timer();
  void Label8_Click();
  void Form_MouseDown(QPointF globalPress);
  // What the window shows under its controls.
  void PaintPicture(QPainter& painter) const;

  LoginControls c_;
  QImage picture_;  // the window's own 800 × 500 picture, built into the program
  // Drawn centred behind Label6 and Label3 while they show, and only then.
  QImage startPlaque_;
  QImage hintPlaque_;
  Timer Timer1;  // the roll-up at the end, every 10 ms
  Timer Timer2;  // gives the name boxes back 500 ms after a right press
  WindowDrag drag_{*this};
  WindowPainting painting_{*this, [this](QPainter& painter) { PaintPicture(painter); }};
};

}  // namespace qf
