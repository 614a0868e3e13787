// A battle on a virtual clock with scripted random values and a fake port.
#pragma once

#include "battle_window/form/battle_form.h"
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
  // The battle window's handlers, as the game connects them.
  TestBattle() { ConnectBattleWindow(b); }

  Combatant& player() { return b[Side::Player]; }
  Combatant& computer() { return b[Side::Computer]; }
};

}  // namespace qf::test
