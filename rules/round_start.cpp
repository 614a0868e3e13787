#include "rules/round_start.h"

#include <charconv>
#include <string>

#include "rules/battle.h"
#include "rules/round_start_steps.h"
#include "rules/skill_point_hint.h"

namespace qf {

namespace {

// A caption read as a number: its leading digits, 0 when it has none.
long long CaptionNumber(const std::string& caption) {
  long long n = 0;
  std::from_chars(caption.data(), caption.data() + caption.size(), n);
  return n;
}

// The faster fighter acts first; ties go to the computer.
void GiveFirstTurn(Battle& b) {
  MainControls& m = b.Main();
  if (b[Side::Player].fighter.Agility > b[Side::Computer].fighter.Agility) {
    b.turn.PlayerTurn = true;
    ShowSkillPointHint(b);
  } else {
    m.Timer2.SetInterval(1);
    m.Timer2.Enable();
  }
  m.Timer2.SetInterval(1);
}

}  // namespace

void Label14_Change(Battle& b) {
  const long long label = CaptionNumber(b.Main().Label14.Caption);
  if (label == 0 || b.turn.BattleOver) return;
  const long long round = b.turn.RoundNumber;

  CountRoundStacks(b, round);
  b.turn.PlayerTurn = false;
  b.turn.PlayerActed = false;
  b.turn.ComputerActed = false;
  // Every effect below sees the counters after their countdown.
  TickCooldowns(b);
  TickStatuses(b);
  b.ReplaceLog({kLineBreak, "【第", Decimal(round), "回合】", kLineBreak});
  if (label != 1) Regenerate(b);
  ApplyAurasAndStatuses(b);
  b.RequestRedraw();
  GiveFirstTurn(b);
}

}  // namespace qf
