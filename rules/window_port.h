// What the rules and actions need of the windows: the start window's name boxes
// and sound switch, sounds and music, message boxes, and the battle window's
// labels and drawing. The Qt windows implement it; tests use a fake.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/message.h"
#include "platform/core/music_player.h"
#include "rules/side.h"

namespace qf {

// The battle window's labels that the game writes.
enum class LabelId {
  Label1,   // Main.Label1: the player's name; a press spends skill points on attributes
  Label2,   // Main.Label2: the computer's name
  Label13,  // Main.Label13: the hint under the skill bar and the round-end countdown
  Label14,  // Main.Label14: the round number; writing it starts the round
  Label18,  // Main.Label18: the skill-point hint; a click switches the allocation mode
  CloseX,   // Main.CloseX: closes the help overlay
};

class WindowPort {
 public:
  virtual ~WindowPort() = default;

  // Login.Text1 (the player's) and Login.Text2 (the computer's): the typed names.
  virtual std::string NameBox(Side side) const = 0;
  // Login.Check1 unticked: sounds and music may play.
  virtual bool SoundOn() const = 0;
  // Login.Combo1: the chosen background's text.
  virtual std::string BackgroundChoice() const { return "默认背景"; }
  // An asynchronous WAV effect from the sound folder; a new one cuts the last.
  virtual void PlaySound(std::string_view file) = 0;
  virtual MusicPlayer& Music() = 0;
  // A modal message box; the other timers go on ticking while it is open.
  virtual MessageResult ShowMessage(const Message& message) = 0;

  // The first use of the battle window creates it (hidden), before its Form_Load.
  virtual void CreateBattleWindow() {}
  // A font named "楷体" is installed.
  virtual bool HasKaiTiFont() const { return false; }
  // Hides the start window and shows the battle window.
  virtual void ShowBattleWindow() {}
  // Loads a picture (relative to the program folder) as the battle window's background.
  virtual void SetBattleBackground(const std::string& /*path*/) {}
  // Hides the battle window and shows the start window again.
  virtual void ShowStartWindow() {}
  // Lets the window system move the battle window with the mouse until the
  // button is released.
  virtual void DragBattleWindow() {}
  // The help overlay's pictures: a snapshot of the battle window and the help
  // picture (Main.Pic1, Main.Pic2, Main.BlackBack); a fade-in step blends the help
  // picture once more over the working picture, a fade-out step once over the
  // clean snapshot; each step shows the result on the window.
  virtual void TakeHelpSnapshot() {}
  virtual void FadeInHelpStep(int /*alpha*/) {}
  virtual void FadeOutHelpStep(int /*alpha*/) {}
  // A label's caption or visibility changed.
  virtual void LabelChanged(LabelId) {}
  // Main.Timer3's work: draw the head-up display from the battle's state.
  virtual void Redraw() {}
};

}  // namespace qf
