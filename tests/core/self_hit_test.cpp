#include <gtest/gtest.h>

#include "actions/lost_turns.h"
#include "tests/support/duel_fixture.h"

namespace qf {
namespace {

// The self-hit's base is Int(r × 101) for r taken at single precision: values
// just below 1 round to 1.0f there, and must still give 100 at the most.
TEST(SelfHit, ValuesJustBelowOneGiveTheMostAndNoMore) {
  for (const double r : {0.99999999, 1 - 0x1p-53}) {
    ScriptedRandom single({r});
    EXPECT_LT(single.NextSingle(), 1.0f) << r;
    for (const Side side : kSides) {
      test::DuelFixture t;
      t.b[side].status[FearTurns] = 1;
      t.rng.Push(r);
      t.NoCrit();
      HitSelf(t.b, side);
      // 100 + 2.2 × 100 + 100; a feared attacker skips the defence.
      EXPECT_EQ(t.b.hit.Damage, 420) << r << " side " << Index(side);
      EXPECT_EQ(t.b[side].fighter.Health, 20000 - 420) << r << " side " << Index(side);
    }
  }
}

}  // namespace
}  // namespace qf
