/*
 * Applies damage, healing and magic changes to one side's numbers under its current statuses.
 * DealDamage hands over to RestoreHealth when damage is to heal, and both write the adjusted
 * amount back through the reference for the caller. The text overloads resolve the side and
 * forward.
 */
#include "rules/health.h"

#include "rules/asset_names.h"
#include "rules/battle.h"

namespace qf {

void PlayEndMusic(Battle& b) {
  MusicPlayer& music = b.port.Music();
  music.SetUrl(std::string(kBattleEndMusic));
  music.SetVolume(100);
  music.Play();
  music.SetPlayCount(1);
}

void DealDamage(Battle& b, Side side, Int32& amount) {
  // Guards against a negative amount (from negative attributes) raising health.
  if (amount < 0) amount = 0;
  Combatant& c = b[side];
  Fighter& f = c.fighter;
  // Tested before the lethal check, so such a hit cannot kill or use a rebirth charge. The heal
  // rules apply too: 300 damage under GodStrengthTurns heals 330.
  if (c.status[LastRallyTurns] > 0) {
    RestoreHealth(b, side, amount);
    b.RequestRedraw();
    return;
  }
  const long long rest = f.Health - amount;
  // FalsePromiseTurns is tested first so that it spares the rebirth charge. With 200 health, a 500
  // hit leaves 1, and the amount stays 500, not the health actually lost.
  if (rest <= 0 && c.status[FalsePromiseTurns] > 0) {
    f.Health = 1;
  } else if (rest <= 0 && c.status[RebirthCharges] > 0) {
    f.Health = 1;
    c.status[RebirthCharges] -= 1;
  } else if (rest > 0) {
    f.Health = rest;
  } else {
    if (b.port.SoundOn()) PlayEndMusic(b);
    f.Health = 0;
  }
  b.RequestRedraw();
}

void SetHealthDirectly(Battle& b, Side side, long long health) {
  // A positive value is stored without a redraw request, so a caller that needs one must ask
  // itself.
  if (health > 0) {
    b[side].fighter.Health = health;
    return;
  }
  b[side].fighter.Health = 0;
  if (b.port.SoundOn()) PlayEndMusic(b);
  b.RequestRedraw();
}

void SpendMana(Battle& b, Side side, Int32 cost) {
  // Guards against a negative cost raising magic.
  if (cost < 0) cost = 0;
  Fighter& f = b[side].fighter;
  const long long rest = f.Magic - cost;
  // A cost above the magic left is not refused: 80 less 100 leaves 0, so affordability must be
  // checked beforehand.
  f.Magic = rest > 0 ? rest : 0;
  b.RequestRedraw();
}

void RestoreHealth(Battle& b, Side side, Int32& amount) {
  Combatant& c = b[side];
  Fighter& f = c.fighter;
  // Guards against a negative heal lowering health: it heals nothing.
  if (amount < 0) {
    amount = 0;
    b.RequestRedraw();
    return;
  }
  // The order matters for rounding: 155 becomes 170, then 340, while doubling first would give
  // 341. A cursed heal stays 0 through both factors.
  if (c.status[FrostCurseTurns] > 0) amount = 0;
  if (c.status[GodStrengthTurns] > 0) amount = Int(amount * 1.1);
  if (c.status[FalsePromiseTurns] > 0) amount = amount * 2;
  // Intended: a health above HealthMax (after skill 36) is brought down to it.
  if (f.Health + amount > f.HealthMax) {
    // The cap limits the health only; the amount keeps the full heal.
    f.Health = f.HealthMax;
  } else {
    f.Health = f.Health + amount;
  }
  b.RequestRedraw();
}

void RestoreMana(Battle& b, Side side, Int16 amount) {
  Fighter& f = b[side].fighter;
  // Guards against a negative amount lowering magic.
  if (amount < 0) {
    b.RequestRedraw();
    return;
  }
  if (f.Magic + amount > f.MagicMax) {
    f.Magic = f.MagicMax;
  } else {
    f.Magic = f.Magic + amount;
  }
  b.RequestRedraw();
}

void DealDamage(Battle& b, std::string_view side, Int32& amount) {
  if (const auto s = SideFromText(side)) {
    DealDamage(b, *s, amount);
  } else {
    b.RequestRedraw();
  }
}

void SpendMana(Battle& b, std::string_view side, Int32 cost) {
  if (const auto s = SideFromText(side)) SpendMana(b, *s, cost);
}

void RestoreHealth(Battle& b, std::string_view side, Int32& amount) {
  if (const auto s = SideFromText(side)) RestoreHealth(b, *s, amount);
}

void RestoreMana(Battle& b, std::string_view side, Int16 amount) {
  if (const auto s = SideFromText(side)) RestoreMana(b, *s, amount);
}

}  // namespace qf
