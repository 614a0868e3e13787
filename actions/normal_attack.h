// The normal attack (普通攻击) and the charged punch of 海象神拳！, once for an
// attacking side.
#pragma once

#include "rules/side.h"

namespace qf {

struct Battle;

// Which charges a plain attack used: the player's action sound follows them.
struct AttackCharges {
  bool mightyBlow = false;  // 巨力重击
  bool totem = false;       // 强化图腾
};

// The plain attack: base damage, the pipeline, the passive extras, enrage, the
// target check (angel, frozen, refraction or the plain hit) and the counter.
// For the computer, the start of the attack (its time lock and sound) has run.
AttackCharges PlainAttack(Battle& b, Side attacker);

// The charged punch: no pipeline, a stun and an attack cut on the target.
void ChargedPunch(Battle& b, Side attacker);

}  // namespace qf
