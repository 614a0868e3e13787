/*
 * Runs AdjustDamage on scripted battles and compares what it leaves behind: the amount, the label,
 * the draws used and the statuses changed. RunStep turns a table row into one run: it builds a
 * battle, lets the row set up both fighters, queues the row's draws, puts the base into
 * b.hit.Damage and calls the pipeline, which rewrites that field in place. Two tables feed it, one
 * for the rules and one for rounding in doubles. The dark shield test stands apart because it
 * reads the log and runs the pipeline twice on one battle.
 */
#include "rules/damage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "rules/passive_catalogue.h"
#include "tests/support/test_battle.h"

namespace qf {
namespace {

// One run of the pipeline in a fresh battle: the attacker (by default the
// player, every attribute 0, a skill hit) hits its foe for `base`.
struct Draw {
  // The range defaults to 1 to 100, so {20} is a percentage roll of 20, while {350, 300, 400} is a
  // draw of 350 between 300 and 400.
  int result, a = 1, b = 100;
};
// Rows are filled by position, so the field order is part of both tables. A row that needs a check
// must first spell out the label and the side, even when both keep their defaults.
struct Step {
  const char* what;
  std::function<void(Combatant& attacker, Combatant& target, Battle& b)> setUp;
  long long base;
  std::vector<Draw> draws;  // every draw the run must make, in order
  // The expected amount after rounding. It can reach the 32-bit ceiling: a base of 2,000,000,000
  // with Intelligence 200 doubles to 4,000,000,000 and is held at 2,147,483,647.
  long long damage;
  // The label tells apart hits that all end at 0: a dodge, a blind miss and a drunken fist miss
  // have their own, while a fully blocked or absorbed hit stays NormalHit.
  std::string_view label = HitKind::NormalHit;
  Side attacker = Side::Player;
  // Runs after the common checks, for what a run changes besides the hit, such as charges, layers
  // and shields. Null where a row has nothing more to look at.
  std::function<void(const Combatant& attacker, const Combatant& target)> check = nullptr;
};

void RunStep(const Step& s) {
  test::TestBattle t;
  Battle& b = t.b;
  b.Main();  // created before the run: its creation reseeds too
  Combatant& attacker = b[s.attacker];
  Combatant& target = b[Foe(s.attacker)];
  // Full health is the neutral start, set before the row's own set-up so that a row can lower it:
  // with Bloodlust, 6999 of 10000 leaves 3001 missing, three full tenths, which add 3 × 0.03.
  target.fighter.Health = target.fighter.HealthMax = 10000;
  if (s.setUp) s.setUp(attacker, target, b);
  for (const Draw& d : s.draws) t.rng.PushDraw(d.result, d.a, d.b);
  // Read after the set-up, so that the difference counts the pipeline's own reseeding alone, which
  // must be exactly one per hit.
  const int reseeds = t.rng.Reseeds();
  // b.hit is both input and output: the base goes in here, and the adjusted amount and the label
  // are read back from the same object.
  b.hit.Damage = s.base;
  AdjustDamage(b, s.attacker);
  // EXPECT rather than ASSERT lets the remaining checks and rows run after a mismatch; s.what
  // names the row.
  EXPECT_EQ(b.hit.Damage, s.damage) << s.what;
  EXPECT_EQ(b.hit.HitLabel, s.label) << s.what;
  // An equal count shows that no draw was skipped or added even where the damage would come out
  // the same, as with rugged exterior, where the critical draw is made but has no effect.
  EXPECT_EQ(t.rng.Used(), static_cast<int>(s.draws.size())) << s.what;
  EXPECT_EQ(t.rng.Reseeds(), reseeds + 1) << s.what;
  if (s.check) s.check(attacker, target);
}

// The highest roll. A critical hit needs a roll no higher than Agility, so 100 misses at the
// default Agility of 0; the draw is made even then and must be queued.
const Draw kNoCrit{100};

// Pins limits from both sides and the order of effects. Chaos strikes up to 20, a blind attacker
// misses up to 25, a critical hit lands up to Agility. Chaos and critical multiply: 1000 × 1.5 ×
// 1.7 = 2550. Four barrier layers take 4 × 5 % and defence 100 takes 100/500: 1000 × 0.8 × 0.8 =
// 640. The row with every draw goes overload, chaos, critical, dodge, blindness: 1000 + 300 =
// 1300, no chaos at 21, × 1.7 at 30 = 2210, then not dodged at 21 and not missed at 26.
TEST(DamagePipeline, Steps) {
  using A = Combatant&;
  // clang-format off
  const Step steps[] = {
      {"a normal attack scales with Strength",
       [](A a, A, Battle&) { a.fighter.Strength = 40; a.fighter.Intelligence = 30; a.effects.IsNormalAttack = true; },
       1000, {kNoCrit}, 1200},
      {"a skill hit with Intelligence",
       [](A a, A, Battle&) { a.fighter.Strength = 40; a.fighter.Intelligence = 30; },
       1000, {kNoCrit}, 1150},
      {"a combo slash with Strength",
       [](A a, A, Battle& b) { a.fighter.Strength = 40; a.fighter.Intelligence = 30; b.Main().Timer7.Enable(); },
       1000, {kNoCrit}, 1200},
      {"the computer's slash runs on its own timer",
       [](A a, A, Battle& b) { a.fighter.Strength = 40; a.fighter.Intelligence = 30; b.Main().Timer8.Enable(); },
       1000, {kNoCrit}, 1200, HitKind::NormalHit, Side::Computer},
      {"the foe's combo is not the attacker's",
       [](A a, A, Battle& b) { a.fighter.Strength = 40; a.fighter.Intelligence = 30; b.Main().Timer8.Enable(); },
       1000, {kNoCrit}, 1150},
      {"overload adds 300..400 and is used up",
       [](A a, A, Battle&) { a.fighter.Passive1 = PassiveSkill::Overload; a.effects.OverloadCharged = true; a.status[OverloadTurns] = 3; },
       1000, {{350, 300, 400}, kNoCrit}, 1350, HitKind::NormalHit, Side::Player,
       [](const Combatant& a, const Combatant&) { EXPECT_FALSE(a.effects.OverloadCharged); EXPECT_EQ(a.status[OverloadTurns], 0); }},
      {"an uncharged overload draws nothing",
       [](A a, A, Battle&) { a.fighter.Passive1 = PassiveSkill::Overload; },
       1000, {kNoCrit}, 1000},
      {"silence, hex and static storm",
       [](A, A t, Battle&) { t.status[SilenceTurns] = 1; t.status[HexTurns] = 1; t.status[StaticStormTurns] = 1; },
       1000, {kNoCrit}, 1584},
      {"armour corrosion at level 0 does nothing",
       [](A, A t, Battle&) { t.status[ArmorCorrodeTurns] = 1; },
       350, {kNoCrit}, 350},
      {"a feared attacker skips the target's weaknesses and defence",
       [](A a, A t, Battle&) { a.status[FearTurns] = 1; a.fighter.Level(1) = 4; t.status[SilenceTurns] = 1; t.status[ArmorCorrodeTurns] = 1; t.fighter.Defence = 250; t.status[EnrageTurns] = 1; t.status[FireShieldAmount] = 300; },
       1000, {kNoCrit}, 1000},
      {"a chaos strike",
       [](A a, A, Battle&) { a.fighter.Passive2 = PassiveSkill::ChaosStrike; },
       1000, {{20}, kNoCrit}, 1500, HitKind::ChaosHit},
      {"no chaos strike above 20",
       [](A a, A, Battle&) { a.fighter.Passive2 = PassiveSkill::ChaosStrike; },
       1000, {{21}, kNoCrit}, 1000},
      {"a chaos strike that crits is a critical hit",
       [](A a, A, Battle&) { a.fighter.Passive2 = PassiveSkill::ChaosStrike; a.fighter.Agility = 50; },
       1000, {{20}, {50}}, 2550, HitKind::CriticalHit},
      {"rugged exterior: no chaos draw, the critical draw still made",
       [](A a, A t, Battle&) { a.fighter.Passive2 = PassiveSkill::ChaosStrike; a.fighter.Agility = 100; t.fighter.Passive2 = PassiveSkill::RuggedExterior; },
       1000, {{1}}, 1000},
      {"a critical hit that is dodged",
       [](A a, A t, Battle&) { a.fighter.Agility = 50; t.fighter.Passive1 = PassiveSkill::Blur; },
       1000, {{50}, {20}}, 0, HitKind::DodgedHit},
      {"defence 500 blocks all",
       [](A, A t, Battle&) { t.fighter.Defence = 500; },
       1000, {kNoCrit}, 0},
      {"defence 501 blocks nothing",
       [](A, A t, Battle&) { t.fighter.Defence = 501; },
       1000, {kNoCrit}, 1000},
      {"defence 250 halves",
       [](A, A t, Battle&) { t.fighter.Defence = 250; },
       1000, {kNoCrit}, 500},
      {"defence -250 raises",
       [](A, A t, Battle&) { t.fighter.Defence = -250; },
       1000, {kNoCrit}, 1500},
      {"barrier at 4 layers",
       [](A, A t, Battle&) { t.fighter.Passive1 = PassiveSkill::TombGuardCloak; t.status[BarrierLayers] = 4; t.fighter.Defence = 100; },
       1000, {kNoCrit}, 640, HitKind::NormalHit, Side::Player,
       [](const Combatant&, const Combatant& t) { EXPECT_EQ(t.status[BarrierLayers], 3); EXPECT_EQ(t.fighter.Defence, 80); }},
      {"barrier at 1 layer",
       [](A, A t, Battle&) { t.fighter.Passive1 = PassiveSkill::TombGuardCloak; t.status[BarrierLayers] = 1; },
       1000, {kNoCrit}, 950},
      {"enrage, voodoo and null field",
       [](A, A t, Battle&) { t.status[EnrageTurns] = 1; t.status[VoodooActive] = 1; t.fighter.Magic = 100; t.fighter.Passive2 = PassiveSkill::NullField; },
       1000, {kNoCrit}, 360},
      {"voodoo needs 100 magic",
       [](A, A t, Battle&) { t.status[VoodooActive] = 1; t.fighter.Magic = 99; },
       1000, {kNoCrit}, 1000},
      {"ghost ship and guardian angel by the target's levels",
       [](A, A t, Battle&) { t.status[GhostShipTurns] = 1; t.fighter.Level(1) = 1; t.status[GuardianAngelTurns] = 1; t.fighter.Level(3) = 4; },
       1000, {kNoCrit}, 400},
      {"precision ignores reductions, dodges, its blindness and drunken fist",
       [](A a, A t, Battle&) { a.fighter.Passive2 = PassiveSkill::Precision; a.status[BlindTurns] = 1; t.status[EnrageTurns] = 1; t.status[VoodooActive] = 1; t.fighter.Magic = 500; t.status[GhostShipTurns] = 1; t.fighter.Level(1) = 4; t.status[GuardianAngelTurns] = 1; t.fighter.Level(3) = 4; t.fighter.Passive2 = PassiveSkill::NullField; t.fighter.Passive1 = PassiveSkill::Blur; t.status[DrunkenFistCharge] = 2; },
       1000, {kNoCrit}, 1000, HitKind::NormalHit, Side::Player,
       [](const Combatant&, const Combatant& t) { EXPECT_EQ(t.status[DrunkenFistCharge], 2); }},
      {"a blind attacker misses at 25",
       [](A a, A, Battle&) { a.status[BlindTurns] = 1; },
       1000, {kNoCrit, {25}}, 0, HitKind::BlindMiss},
      {"a blind attacker hits at 26",
       [](A a, A, Battle&) { a.status[BlindTurns] = 1; },
       1000, {kNoCrit, {26}}, 1000},
      {"a feared blind attacker still misses",
       [](A a, A, Battle&) { a.status[BlindTurns] = 1; a.status[FearTurns] = 1; },
       1000, {kNoCrit, {1}}, 0, HitKind::BlindMiss},
      {"drunken fist uses a charge even on a miss",
       [](A a, A t, Battle&) { a.status[BlindTurns] = 1; t.status[DrunkenFistCharge] = 2; },
       1000, {kNoCrit, {1}}, 0, HitKind::DrunkenFistMiss, Side::Player,
       [](const Combatant&, const Combatant& t) { EXPECT_EQ(t.status[DrunkenFistCharge], 1); }},
      {"the fire shield absorbs part of a hit",
       [](A, A t, Battle&) { t.status[FireShieldAmount] = 600; },
       1000, {kNoCrit}, 400, HitKind::NormalHit, Side::Player,
       [](const Combatant&, const Combatant& t) { EXPECT_EQ(t.status[FireShieldAmount], 0); }},
      {"the fire shield absorbs a whole hit",
       [](A, A t, Battle&) { t.status[FireShieldAmount] = 1300; },
       1000, {kNoCrit}, 0, HitKind::NormalHit, Side::Player,
       [](const Combatant&, const Combatant& t) { EXPECT_EQ(t.status[FireShieldAmount], 300); }},
      {"a dark shield used up exactly stays up",
       [](A, A t, Battle&) { t.effects.DarkShieldActive = true; t.effects.DarkShieldAbsorb = 1000; t.status[DarkShieldTurns] = 2; },
       1000, {kNoCrit}, 0, HitKind::NormalHit, Side::Player,
       [](const Combatant&, const Combatant& t) { EXPECT_EQ(t.effects.DarkShieldAbsorb, 0); EXPECT_TRUE(t.effects.DarkShieldActive); EXPECT_EQ(t.status[DarkShieldTurns], 2); }},
      {"an absorb amount without a shield up absorbs nothing",
       [](A a, A t, Battle&) { a.fighter.Health = 3000; t.effects.DarkShieldAbsorb = 1000; },
       1000, {kNoCrit}, 1000, HitKind::NormalHit, Side::Player,
       [](const Combatant& a, const Combatant& t) { EXPECT_EQ(t.effects.DarkShieldAbsorb, 1000); EXPECT_EQ(a.fighter.Health, 3000); }},
      {"a hit of 1300 ends nature aid",
       [](A, A t, Battle&) { t.status[NatureAidTurns] = 3; },
       1300, {kNoCrit}, 1300, HitKind::NormalHit, Side::Player,
       [](const Combatant&, const Combatant& t) { EXPECT_EQ(t.status[NatureAidTurns], 0); }},
      {"a hit of 1299 does not",
       [](A, A t, Battle&) { t.status[NatureAidTurns] = 3; },
       1299, {kNoCrit}, 1299, HitKind::NormalHit, Side::Player,
       [](const Combatant&, const Combatant& t) { EXPECT_EQ(t.status[NatureAidTurns], 3); }},
      {"nor does one absorbed to 0",
       [](A, A t, Battle&) { t.status[NatureAidTurns] = 3; t.status[FireShieldAmount] = 2000; },
       1500, {kNoCrit}, 0, HitKind::NormalHit, Side::Player,
       [](const Combatant&, const Combatant& t) { EXPECT_EQ(t.status[NatureAidTurns], 3); }},
      {"every draw in its order",
       [](A a, A t, Battle&) { a.fighter.Passive1 = PassiveSkill::Overload; a.effects.OverloadCharged = true; a.fighter.Passive2 = PassiveSkill::ChaosStrike; a.fighter.Agility = 30; a.status[BlindTurns] = 1; t.fighter.Passive1 = PassiveSkill::Blur; },
       1000, {{300, 300, 400}, {21}, {30}, {21}, {26}}, 2210, HitKind::CriticalHit},
      {"a saturated hit stays at the 32-bit limit",
       [](A a, A, Battle&) { a.fighter.Intelligence = 200; },
       2'000'000'000, {kNoCrit}, 2'147'483'647},
  };
  // clang-format on
  for (const Step& s : steps) RunStep(s);
}

// Products formed in doubles, as the game computes them: each differs from the
// exact decimal result.
TEST(DamagePipeline, DoublePrecisionResults) {
  using A = Combatant&;
  // clang-format off
  const Step steps[] = {
      {"(1/200 + 1) x 300 = 301.4999..., not 301.5 to 302",
       [](A a, A, Battle&) { a.fighter.Intelligence = 1; },
       300, {kNoCrit}, 301},
      {"(3 x 0.03 + 1) x 50 = 54.5000...1, not 54.5 to 54",
       [](A a, A t, Battle&) { a.fighter.Passive1 = PassiveSkill::Bloodlust; t.fighter.Health = 6999; },
       50, {kNoCrit}, 55},
      {"350 x 1.35 = 472.5000...1, not 472.5 to 472",
       [](A a, A t, Battle&) { a.fighter.Level(1) = 4; t.status[ArmorCorrodeTurns] = 1; },
       350, {kNoCrit}, 473},
      {"(1 - 169/500) x 1000 = 661.999..., floored to 661, not 662",
       [](A, A t, Battle&) { t.fighter.Defence = 169; },
       1000, {kNoCrit}, 661},
      {"45 x 0.7 = 31.4999..., not 31.5 to 32",
       [](A, A t, Battle&) { t.status[GhostShipTurns] = 1; t.fighter.Level(1) = 2; },
       45, {kNoCrit}, 31},
      {"5 x 1.7 = 8.5 exactly: a half goes to the even 8",
       [](A a, A, Battle&) { a.fighter.Agility = 100; },
       5, {{1}}, 8, HitKind::CriticalHit},
  };
  // clang-format on
  for (const Step& s : steps) RunStep(s);
}

// A hit larger than the shield's remainder breaks it: 1000 − 400 leaves 600 for the target, and
// the burst takes 500 from the attacker, 3000 to 2500. Breaking clears the flag, the amount and
// the turns together, whereas a hit that uses up the amount exactly leaves the shield up.
TEST(DamagePipeline, ABreakingDarkShieldBurstsOnTheAttacker) {
  test::TestBattle t;
  Battle& b = t.b;
  b.Main().Label1.Caption = "张三";
  b.Main().Label2.Caption = "李四";
  // Emptied so that Text1 holds nothing but the burst's line and can be compared whole.
  b.ReplaceLog("");
  Combatant& computer = t.computer();
  computer.effects.DarkShieldActive = true;
  computer.effects.DarkShieldAbsorb = 400;
  computer.status[DarkShieldTurns] = 2;
  t.player().fighter.Health = 3000;
  // The one queued draw is the attacker's critical roll; nothing is queued for the burst.
  t.rng.PushDraw(100, 1, 100);
  b.hit.Damage = 1000;
  AdjustDamage(b, Side::Player);
  EXPECT_EQ(b.hit.Damage, 600);
  EXPECT_EQ(b.Main().Text1, "\n李四的无光之盾破碎，对张三造成500点伤害。");
  EXPECT_EQ(t.player().fighter.Health, 2500);
  EXPECT_FALSE(computer.effects.DarkShieldActive);
  EXPECT_EQ(computer.effects.DarkShieldAbsorb, 0);
  EXPECT_EQ(computer.status[DarkShieldTurns], 0);

  // The burst goes through DealDamage on its own amount: the hit's is untouched
  // even when the attacker's last rally turns the burst into a heal.
  computer.effects.DarkShieldActive = true;
  // DarkShieldTurns is still 0 from the first break: the flag and the amount are enough for the
  // shield to absorb and burst again.
  computer.effects.DarkShieldAbsorb = 400;
  t.player().status[LastRallyTurns] = 1;
  // Leaves room for the heal: 2500 + 500 = 3000 stays below the maximum of 5000.
  t.player().fighter.HealthMax = 5000;
  t.rng.PushDraw(100, 1, 100);
  b.hit.Damage = 1000;
  AdjustDamage(b, Side::Player);
  EXPECT_EQ(b.hit.Damage, 600);
  EXPECT_EQ(t.player().fighter.Health, 3000);
}

}  // namespace
}  // namespace qf
