// The states that the head-up display draws in a duel, as a player meets them:
// a headless duel whose player casts its skills and spends its points, recorded
// at every redraw, to be drawn again on a battle window.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "battle_window/form/battle_form.h"
#include "battle_window/form/clicks.h"
#include "rules/battle.h"
#include "tests/support/headless_duel.h"
#include "tests/support/seeded_random.h"

namespace qf::test {

// What a redraw reads of the battle.
struct DrawnState {
  std::array<Combatant, 2> sides;
  TurnState turn;
  SkillLookup lookup;
  BattleWindowState window;
  std::string log;
};

inline DrawnState StateOf(Battle& b) { return {b.sides, b.turn, b.lookup, b.window, b.Main().Text1}; }

inline void Restore(Battle& b, const DrawnState& s) {
  b.sides = s.sides;
  b.turn = s.turn;
  b.lookup = s.lookup;
  b.window = s.window;
  b.Main().Text1 = s.log;
}

// A player that tries a random slot, and now and then spends a skill point on a
// random skill.
inline HeadlessDuel::Player SkilfulPlayer(std::mt19937& gen) {
  return [&gen](Battle& b) {
    std::uniform_int_distribution<int> slot(0, 3), coin(0, 2);
    if (b[Side::Player].fighter.SkillPoints > 0 && coin(gen) != 0) {
      Label18_Click(b);
      Form_MouseDown(b, MouseButton::Left, 93 + 53 * (slot(gen) % 3), 524);
      if (b.window.AllocationMode) Label18_Click(b);
    }
    return slot(gen);
  };
}

// The state at every redraw of a whole duel, in the Kai face that the game's
// machine has.
inline std::vector<DrawnState> RecordDrawnDuel(std::uint64_t seed, const std::string& player = "张三丰",
                                               const std::string& computer = "李寻欢") {
  SeededRandom rng(seed);
  std::mt19937 gen(static_cast<std::mt19937::result_type>(seed));
  HeadlessDuel duel(player, computer, rng, SkilfulPlayer(gen));
  Battle& b = duel.battle();
  std::vector<DrawnState> states;
  b.MainForWiring().Timer3.SetHandler([&] {
    states.push_back(StateOf(b));
    states.back().window.HasKaiTiFont = true;
    Timer3_Timer(b);
  });
  duel.Run();
  return states;
}

}  // namespace qf::test
