// One cast of a skill on the duel fixture, checked whole: what the hit did, the
// counter laid, the cooldown with and without chakra, the caster's magic, the
// log, the computer's cast sound and that every scripted draw was made; and a
// cast by a caster with 多重施法 at both edges of its draw.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "actions/skill_blocks.h"
#include "rules/asset_names.h"
#include "rules/skill_choice.h"
#include "rules/skill_ids.h"
#include "tests/support/duel_fixture.h"

namespace qf::test {

// 甲 (the player) and 乙 (the computer) of the duel fixture: Attack 100, every
// other attribute 0, so the pipeline leaves a hit whole and, with equal
// agility, the computer moves first: the player's casts take the
// opponent-first bonus, the computer's do not.
struct Draw {
  int result, a, b;
};
inline constexpr Draw kNoCrit{100, 1, 100};
inline Draw Text(int k, int n) { return {k, 1, n}; }

struct Laid {
  Side holder;
  StatusId counter;
  int turns;
};

struct CastCase {
  const char* name;
  SkillId id;
  int level;  // of the skill's slot
  Side caster;
  std::vector<Draw> draws;  // in the order the cast makes them
  std::function<void(DuelFixture&)> setup;
  long long damage;  // b.hit.Damage afterwards, and what the target lost
  std::optional<Laid> laid;
  int cooldown;  // 2 less under chakra
  int magic;     // the caster's afterwards
  std::string log;
  std::optional<long long> loss = {};  // what the target lost, where it is not the damage
};

// What a test checks beyond the case after each of its casts; the name tells
// the two casts apart.
using AlsoCheck = std::function<void(DuelFixture& t, const std::string& name)>;

// Casts the case's skill once without and once under chakra.
inline void RunCast(const CastCase& k, const AlsoCheck& alsoCheck = {}) {
  for (const bool chakra : {false, true}) {
    const std::string name = std::string(k.name) + (chakra ? " under chakra" : "");
    DuelFixture t;
    Combatant& caster = t.b[k.caster];
    Combatant& target = t.b[Foe(k.caster)];
    const int slot = SlotOfSkill(k.id);
    caster.fighter.Skills[slot - 1] = k.id;
    caster.fighter.Level(slot) = k.level;
    if (chakra) caster.status[ChakraTurns] = 2;
    if (k.setup) k.setup(t);
    for (const Draw& d : k.draws) t.rng.PushDraw(d.result, d.a, d.b);
    const long long targetHealth = target.fighter.Health;
    FindSkillBlock(k.id)->Cast(t.b, k.caster);
    EXPECT_EQ(t.b.hit.Damage, k.damage) << name;
    EXPECT_EQ(targetHealth - target.fighter.Health, k.loss.value_or(k.damage)) << name;
    if (k.laid) {
      EXPECT_EQ(t.b[k.laid->holder].status[k.laid->counter], k.laid->turns) << name;
    }
    EXPECT_EQ(caster.cooldowns.Of(k.id), k.cooldown - (chakra ? 2 : 0)) << name;
    EXPECT_EQ(caster.status[ChakraTurns], 0) << name;
    EXPECT_EQ(caster.fighter.Magic, k.magic) << name;
    EXPECT_EQ(t.Log(), k.log) << name;
    const std::vector<std::string> sound =
        k.caster == Side::Computer ? std::vector<std::string>{SkillSound(k.id)} : std::vector<std::string>{};
    EXPECT_EQ(t.port.sounds, sound) << name;
    EXPECT_EQ(t.rng.Left(), 0) << name;
    if (alsoCheck) alsoCheck(t, name);
  }
}

struct MulticastCase {
  SkillId id;
  Side caster;
  std::vector<Draw> before;  // the cast's draws before the multicast's
  Side holder;
  StatusId counter;
  int laid, extra;
  std::function<void(DuelFixture&)> setup = {};
};

// A multicast draw of 25 adds the skill's extra and its line follows the
// cast's; 26 adds nothing and writes no such line. The skill's slot is at level 1.
inline void RunMulticast(const MulticastCase& k) {
  for (const int draw : {25, 26}) {
    DuelFixture t;
    Fighter& f = t.b[k.caster].fighter;
    f.Passive2 = PassiveSkill::Multicast;
    f.Level(SlotOfSkill(k.id)) = 1;
    if (k.setup) k.setup(t);
    for (const Draw& d : k.before) t.rng.PushDraw(d.result, d.a, d.b);
    t.rng.PushDraw(draw, 1, 100);
    FindSkillBlock(k.id)->Cast(t.b, k.caster);
    EXPECT_EQ(t.b[k.holder].status[k.counter], k.laid + (draw <= 25 ? k.extra : 0)) << k.id;
    const std::string line = "\n多重施法使得持续的回合数翻倍了！";
    if (draw <= 25) {
      EXPECT_TRUE(t.Log().ends_with(line)) << k.id;
    } else {
      EXPECT_EQ(t.Log().find(line), std::string::npos) << k.id;
    }
    EXPECT_EQ(t.rng.Left(), 0) << k.id;
  }
}

}  // namespace qf::test
