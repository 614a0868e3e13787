// The whole state of the game: both fighters with their statuses and cooldowns,
// the turn, the hit being resolved, the lookups, the battle window's own fields
// and controls, the random source and the windows behind their port.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/arith.h"
#include "platform/core/decimal.h"
#include "platform/core/random.h"
#include "platform/core/timer.h"
#include "rules/cooldowns.h"
#include "rules/fighter.h"
#include "rules/side.h"
#include "rules/status.h"
#include "rules/window_port.h"

namespace qf {

// The line break of the battle log and of multi-line texts.
inline constexpr std::string_view kLineBreak = "\n";

// Everything the game keeps for one side.
struct Combatant {
  Fighter fighter;
  FighterStatus status;
  FighterEffects effects;
  CooldownTable cooldowns;
};

struct TurnState {
  Int16 RoundNumber;        // 0 before the first round
  bool PlayerTurn = false;  // the player may act in this round
  bool PlayerActed = false;
  bool ComputerActed = false;
  bool BattleOver = false;
};

// The hit labels that the damage pipeline leaves at the head of a hit's log line.
namespace HitKind {
inline constexpr std::string_view NormalHit = "【普通伤害】";
inline constexpr std::string_view ChaosHit = "【混沌一击】";
inline constexpr std::string_view CriticalHit = "【暴击伤害】";
inline constexpr std::string_view DodgedHit = "【伤害闪避】";
inline constexpr std::string_view BlindMiss = "【致盲无效攻击】";
inline constexpr std::string_view DrunkenFistMiss = "【醉拳！】";
}  // namespace HitKind

// The hand-off of one hit between an action, the damage pipeline and DealDamage.
struct HitContext {
  Int32 Damage;
  std::string_view HitLabel;          // one of HitKind, or empty before any hit
  bool RefractionApplied = false;     // the refraction path has dealt the hit
  bool TimeLockSoundPending = false;  // the time-lock sound replaces the action's
  bool PlayerActionSoundOn = true;    // the player's after-action sound may play
};

struct SkillLookup {
  // Views into the skill catalogue's static texts; empty when nothing is selected.
  std::string_view SkillDetailTitle, SkillDetailText;
  std::string PassiveDetailName, PassiveDetailText;
  bool SkillOnCooldown = false;
  Int16 SkillCooldownLeft;
};

// ActionSlot: the selected slot of the skill bar.
inline constexpr int kSlotNormalAttack = 0;
inline constexpr int kSlotNone = 5;

// The battle window's own fields.
struct BattleWindowState {
  Int16 FadeAlpha;                  // constant alpha of the help overlay's fades
  Int16 StartCountdown{3};          // seconds left of the opening countdown
  Int16 NextRoundCountdown{3};      // seconds left of the round-end countdown
  Int16 SelectedAction{kSlotNone};  // the selected slot of the skill bar
  bool AllocationMode = false;      // skill-point allocation mode
  bool OverlayShown = false;        // the help overlay is fully shown
  bool HasKaiTiFont = false;        // the display writes in "楷体", else "宋体"
};

struct LabelState {
  std::string Caption;
  bool Visible = true;
};

// The battle window's controls as the game writes them; the window shows them.
struct MainControls {
  explicit MainControls(TimerEngine& engine);

  LabelState Label1{"玩家"};                                         // the player's name
  LabelState Label2{"电脑"};                                         // the computer's name
  LabelState Label13{"点击查看技能详情，再次点击施放技能。"};        // hint and round-end countdown
  LabelState Label14{"0", false};                                    // the round number
  LabelState Label18{"【1】点技能点数，点击这里进行加点。", false};  // skill-point hint
  LabelState CloseX{"×", false};                                     // closes the help overlay
  std::string Text1;                                                 // the battle log

  Timer Timer1;   // opening countdown, 3 ticks
  Timer Timer2;   // the computer's turn, one-shot
  Timer Timer3;   // redraw of the head-up display, one-shot
  Timer Timer4;   // round-end countdown, 3 ticks
  Timer Timer5;   // death check, one-shot
  Timer Timer6;   // hand-over to the player, one-shot
  Timer Timer7;   // the player's nine-hit combo
  Timer Timer8;   // the computer's nine-hit combo
  Timer Timer9;   // fade-in of the help overlay
  Timer Timer10;  // fade-out of the help overlay

  LabelState& Label(LabelId id);
};

struct Battle {
  Battle(WindowPort& port, Random& rng, TimerEngine& engine);
  Battle(const Battle&) = delete;
  Battle& operator=(const Battle&) = delete;

  WindowPort& port;
  Random& rng;

  std::array<Combatant, 2> sides;
  TurnState turn;
  HitContext hit;
  SkillLookup lookup;
  BattleWindowState window;

  Combatant& operator[](Side s) { return sides[Index(s)]; }
  const Combatant& operator[](Side s) const { return sides[Index(s)]; }

  // The battle window: its first use creates it and runs its load step.
  MainControls& Main() {
    if (!mainLoaded_) Load();
    return main_;
  }
  bool MainLoaded() const { return mainLoaded_; }
  // The controls without creating the window: for connecting their handlers.
  MainControls& MainForWiring() { return main_; }
  // Set by the battle window: what its creation does (Form_Load).
  std::function<void()> onMainLoad;

  // A fighter's name is the caption of its name label.
  const std::string& Name(Side s) { return s == Side::Player ? Main().Label1.Caption : Main().Label2.Caption; }
  // A caption made of parts, e.g. {"【", Decimal(n), "】"}.
  void SetCaption(LabelId id, std::initializer_list<std::string_view> parts);
  void SetCaption(LabelId id, std::string_view caption) { SetCaption(id, {caption}); }
  void SetVisible(LabelId id, bool visible);

  // The battle log: an event appends a line break and its text, here made of parts.
  void Log(std::initializer_list<std::string_view> parts);
  void Log(std::string_view text) { Log({text}); }
  void ReplaceLog(std::initializer_list<std::string_view> parts);
  void ReplaceLog(std::string_view text) { ReplaceLog({text}); }
  // Called with every text written to the log, appended or replacing it.
  std::function<void(std::string_view)> onLogWritten;

  // A redraw request: enables the one-shot Main.Timer3.
  void RequestRedraw() { Main().Timer3.Enable(); }
  // Plays a sound effect of the Sounds folder while the sound switch allows it.
  void PlaySound(std::string_view file);

 private:
  void Load();

  MainControls main_;
  bool mainLoaded_ = false;
  std::string captionScratch_;
};

}  // namespace qf
