// The game's window port on Qt: the battle window Main, message boxes, sounds
// and music. The start window plugs in through StartWindowLink.
#pragma once

#include <memory>

#include "battle_window/battle_window.h"
#include "battle_window/help_pictures.h"
#include "graphics/core/shadow.h"
#include "graphics/qt_shadow_system.h"
#include "platform/qt/audio_on_demand.h"
#include "platform/qt/program_folder.h"
#include "platform/qt/window_drag.h"
#include "rules/window_port.h"

namespace qf {

// What the port needs of the start window Login.
class StartWindowLink {
 public:
  virtual ~StartWindowLink() = default;
  // Login.Text1 (the player's) and Login.Text2 (the computer's).
  virtual std::string NameBox(Side side) const = 0;
  // Login.Check1 unticked.
  virtual bool SoundOn() const = 0;
  // Login.Combo1's text.
  virtual std::string BackgroundChoice() const = 0;
  virtual void HideStartWindow() = 0;
  // Shows the start window again as it was left.
  virtual void ShowStartWindow() = 0;
};

// Made after the application object, and before the Battle that uses it.
class QtWindowPort final : public WindowPort {
 public:
  // Pictures are read from Pic/ in the program folder (tests give another one).
  explicit QtWindowPort(StartWindowLink& start, QString programFolder = ProgramFolder());
  ~QtWindowPort() override;

  // The battle whose controls the battle window shows; before its first use.
  void Attach(Battle& battle) { battle_ = &battle; }
  // Main, once the battle's first use has created it.
  BattleWindow* Window() { return window_.get(); }
  // Main.WindowShadow, made with Main.
  aShadow* WindowShadow() { return windowShadow_.get(); }

  std::string NameBox(Side side) const override { return start_.NameBox(side); }
  bool SoundOn() const override { return start_.SoundOn(); }
  std::string BackgroundChoice() const override { return start_.BackgroundChoice(); }
  void PlaySound(std::string_view file) override { sounds_.Play(file); }
  MusicPlayer& Music() override { return music_; }
  MessageResult ShowMessage(const Message& message) override;

  // Creates Main hidden, with the controls' captions, and starts drawing.
  void CreateBattleWindow() override;
  bool HasKaiTiFont() const override;
  void ShowBattleWindow() override;
  void SetBattleBackground(const std::string& path) override;
  void ShowStartWindow() override;
  void DragBattleWindow() override;
  void TakeHelpSnapshot() override;
  void FadeInHelpStep(int alpha) override;
  void FadeOutHelpStep(int alpha) override;
  void LabelChanged(LabelId id) override;
  void Redraw() override;

 private:
  // The window's and its labels' presses and clicks to the battle's handlers.
  void ConnectMouse();
  // The window's drop shadow, where the system can show it.
  void AttachShadow();

  StartWindowLink& start_;
  QString programFolder_;
  Battle* battle_ = nullptr;
  std::unique_ptr<BattleWindow> window_;
  std::unique_ptr<WindowDrag> drag_;
  // Made after the window and gone before it.
  std::unique_ptr<QtShadowSystem> shadowSystem_;
  std::unique_ptr<aShadow> windowShadow_;
  QPointF pressAt_;  // the screen place of the press being handled
  HelpPictures help_;
  // Made on first use: the audio libraries are not loaded at the program's start.
  OnDemandEffects sounds_{ProgramPath(QStringLiteral("Sounds"))};
  OnDemandMusic music_;
};

}  // namespace qf
