/*
 * Checks, row by row, which sound ComputerAttackStart picks for the computer's normal attack and
 * what becomes of the pending 时间锁定 flag. Each row sets passives, charges and flag on a fresh
 * fixture, scripts the random draws it expects and makes one call. The fixture's port records the
 * sounds and its generator holds the script, so a rule applied out of turn shows as a wrong sound,
 * a wrong flag or a draw left over.
 */
#include "actions/after_action.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/duel_fixture.h"

namespace qf {
namespace {

// The computer picks its normal attack's sound before the attack, from what it
// holds: a charge of 巨力重击 alone, a 强化图腾 charge only with the passive.
TEST(ComputerAttackStart, TheFirstSoundRuleThatAppliesPicksTheSound) {
  // An empty optional means that no such draw is scripted. With ownTimeLockDraw 20 the lock sounds
  // and no variant is drawn; with 21 it misses, and the scripted variant 2 gives 普通攻击_2.wav.
  struct Case {
    const char* name;
    PassiveId passive1, passive2;
    int mightyBlowCharge, totemCharge;
    bool timeLockPending;
    std::optional<int> ownTimeLockDraw;  // its 时间锁定 test, 1..100
    std::optional<int> variant;          // 普通攻击_k
    bool soundOn;
    const char* sound;  // "" for none
    bool pendingAfter;
  };
  using PassiveSkill::EmpowerTotem, PassiveSkill::FlashingBlades, PassiveSkill::MightySwing, PassiveSkill::TimeLock,
      PassiveSkill::WisdomBlade;
  // clang-format off
  const Case cases[] = {
      {"a mighty blow charge first",   WisdomBlade, kNoPassive,     1, 0, true,  {},   {}, true,  "巨力重击.wav", true},
      {"wisdom blade before the lock", WisdomBlade, kNoPassive,     0, 0, true,  {},   {}, true,  "智慧之刃.wav", true},
      {"a pending time lock",          kNoPassive,  FlashingBlades, 0, 0, true,  {},   {}, true,  "时间锁定.wav", false},
      {"its own lock sounds at once",  kNoPassive,  TimeLock,       0, 0, false, 20,   {}, true,  "时间锁定.wav", false},
      {"its own lock missed",          kNoPassive,  TimeLock,       0, 0, false, 21,   2,  true,  "普通攻击_2.wav", false},
      {"flashing blades",              kNoPassive,  FlashingBlades, 0, 0, false, {},   {}, true,  "刀光剑影.wav", false},
      {"mighty swing",                 kNoPassive,  MightySwing,    0, 0, false, {},   {}, true,  "巨力挥舞.wav", false},
      {"a totem charge",               kNoPassive,  EmpowerTotem,   0, 1, false, {},   {}, true,  "强化图腾.wav", false},
      {"the totem without a charge",   kNoPassive,  EmpowerTotem,   0, 0, false, {},   3,  true,  "普通攻击_3.wav", false},
      {"sound off: no draw, it waits", kNoPassive,  kNoPassive,     0, 0, true,  {},   {}, false, "", true},
  };
  // clang-format on
  for (const Case& k : cases) {
    test::DuelFixture t;
    Combatant& c = t.computer();
    c.fighter.Passive1 = k.passive1;
    c.fighter.Passive2 = k.passive2;
    c.status[MightyBlowCharge] = k.mightyBlowCharge;
    c.status[TotemCharge] = k.totemCharge;
    t.b.hit.TimeLockSoundPending = k.timeLockPending;
    t.port.soundOn = k.soundOn;
    if (k.ownTimeLockDraw) t.rng.PushDraw(*k.ownTimeLockDraw, 1, 100);
    if (k.variant) t.rng.PushDraw(*k.variant, 1, 3);
    ComputerAttackStart(t.b);
    EXPECT_EQ(t.port.sounds, k.sound[0] ? std::vector<std::string>{k.sound} : std::vector<std::string>{}) << k.name;
    // Sounding the lock uses the flag up. When a charge of 巨力重击 or 智慧之刃 takes precedence, or the
    // sound is off, the flag stays set.
    EXPECT_EQ(t.b.hit.TimeLockSoundPending, k.pendingAfter) << k.name;
    EXPECT_EQ(t.rng.Left(), 0) << k.name;
  }
}

}  // namespace
}  // namespace qf
