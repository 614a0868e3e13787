// A battle on a virtual clock with scripted random values and a fake port.
#pragma once

#include "platform/core/random.h"
#include "platform/core/virtual_clock.h"
#include "rules/battle.h"
#include "tests/support/fake_port.h"

namespace qf::test {

struct TestBattle {
  VirtualClock clock;
  ScriptedRandom rng;
  FakePort port;
  Battle b{port, rng, clock};

  Combatant& player() { return b[Side::Player]; }
  Combatant& computer() { return b[Side::Computer]; }
};

}  // namespace qf::test
