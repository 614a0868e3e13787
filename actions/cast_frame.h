// The elements that every cast is built from, and that the normal attack
// shares: the magic check and payment, the cooldown store, the duration rule,
// multicast, refraction, the counter-hit and the cast sound.
#pragma once

#include "platform/core/arith.h"
#include "rules/fighter.h"
#include "rules/side.h"
#include "rules/status.h"

namespace qf {

struct Battle;

// The opponent-first bonus: 1 when the caster's opponent moves first in a
// round (the player moves first only when strictly faster), read now.
int OpponentFirstBonus(const Battle& b, Side caster);

// MP check (the player's): true when the caster's magic covers the cost;
// otherwise the failure line, and nothing of the skill happens.
bool MpCheck(Battle& b, Side caster, long long cost);
// MP payment in place: no floor and no redraw of its own.
void PayInPlace(Battle& b, Side caster, long long cost);

// Cooldown store: the stored value, or 2 less while the caster's ChakraTurns
// runs, which the cast then ends.
void StoreCooldown(Battle& b, Side caster, SkillId id, long long stored);
// The value a skill stores for the cooldown that its text shows: one round
// more ("【6回合冷却】" stores 7), because the next round start counts the cell
// down before the caster can act again, and from then on the skill bar shows
// the text's rounds.
constexpr long long StoredCooldown(long long shownRounds) { return shownRounds + 1; }

// Multicast: for a caster with 多重施法, a draw 1..100 of at most 25 adds the
// extra to the counter just laid, with its line.
void Multicast(Battle& b, Side caster, Side holder, StatusId counter, long long extra);

// Refraction: deals the hit of b.hit.Damage to the target, a tenth of it back
// on the caster when the target has 折射.
void Refraction(Battle& b, Side caster);
// Counter: the target with 反击 hits back with the full hit, 15 in 100.
void Counter(Battle& b, Side caster);
// The deal step of a damaging skill: refraction, then the counter.
void DealSkillHit(Battle& b, Side caster);

// A timed attribute change: the attribute moves by the change, and what it
// really moved is added to the amount its expiry gives back.
void ApplyTimedChange(Int16& attribute, Int16& applied, long long change);

// The computer's cast sound; the player's comes after the action.
void CastSound(Battle& b, Side caster, SkillId id);

}  // namespace qf
