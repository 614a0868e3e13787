// Two plain fighters without passives, skills or statuses, ready for an action:
// the pipeline leaves their hits whole but for the draws the test scripts.
#pragma once

#include "tests/support/plain_fighters.h"
#include "tests/support/test_battle.h"

namespace qf::test {

struct DuelFixture : TestBattle {
  DuelFixture() {
    b.SetCaption(LabelId::Label1, "甲");
    b.SetCaption(LabelId::Label2, "乙");
    MakePlainFighters(b);
    b.turn.RoundNumber = 1;
    b.Main().Text1.clear();
  }
  // A critical-hit draw that never crits (agility 0 crits at no draw).
  void NoCrit() { rng.PushDraw(100, 1, 100); }
  std::string Log() const { return const_cast<Battle&>(b).Main().Text1; }
};

}  // namespace qf::test
