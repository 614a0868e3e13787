/*
 * Derives a fighter's starting numbers from its name's character codes. Health and magic come
 * first because attack and defence are built from them; the other attributes follow by name
 * length. Passive adjustments then work on the finished values and a preset name replaces the
 * result, so moving a step changes the outcome.
 */
#include "rules/attributes.h"

#include <array>
#include <string>

#include "rules/battle.h"
#include "rules/names.h"
#include "rules/skill_ids.h"

namespace qf {

namespace {

// The constants by name length (index 0 for two characters).
struct LengthRule {
  double secondHealthFactor;  // on c2; none for two characters
  int magicBase, attackBase, defenceBase;
};
// Each further character trades 5 attack for 5 defence, so the two bases add up to 50, and brings
// 200 more magic.
constexpr std::array<LengthRule, 4> kLengthRules = {{
    {0.0, 1300, 35, 15},
    {0.1, 1500, 30, 20},
    {0.15, 1700, 25, 25},
    {0.2, 1900, 20, 30},
}};

// The one difference between the twins: the four-character intelligence constant.
constexpr int FourCharacterIntelligenceBonus(Side side) { return side == Side::Player ? 5 : 2; }

constexpr const char* kPresetNames[] = {"柳青禾", "石竹岚"};

void ApplyPreset(Fighter& f) {
  f.Health = f.HealthMax = 46452;
  f.Magic = f.MagicMax = 8403;
  f.Attack = 2016;
  f.Defence = 477;
  f.Strength = 96;
  f.Agility = 97;
  f.Intelligence = 90;
  f.HealthPerPixel = 46452 / 427.0;
  f.MagicPerPixel = 8403 / 200.0;
}

}  // namespace

void GenerateAttributes(Battle& b, Side side) {
  const std::string name = b.port.NameBox(side);
  const std::vector<int> c = CheckedNameCodes(name);
  const int n = static_cast<int>(c.size());
  // CheckedNameCodes throws unless there are 2 to 5 codes, which keeps this index within 0..3.
  const LengthRule& rule = kLengthRules[n - 2];
  Fighter& f = b[side].fighter;
  const Fighter& foe = b[Foe(side)].fighter;

  // Three characters with first codes 50000 and 48000 give 40000 + 4800 + 15000 = 59800.
  f.Health = Int(c[0] * 0.8) + (n > 2 ? Int(c[1] * rule.secondHealthFactor) : 0) + 15000;
  f.HealthMax = f.Health;
  // Done before Attack is computed, so the aura feeds it too: 59800 becomes 65780, worth 131
  // attack in place of 119.
  if (f.Passive1 == PassiveSkill::BedrockAura) {
    f.HealthMax = Round(f.HealthMax * 1.1);
    f.Health = f.HealthMax;
  }
  f.Magic = Int(c.back() * 0.08) + rule.magicBase;
  f.MagicMax = f.Magic;
  f.Attack = Int(f.Magic * 0.05) + Int(f.Health * 0.002) + rule.attackBase;
  f.Defence = Int(f.Magic * 0.05) + rule.defenceBase;
  switch (n) {
    case 2:
      f.Strength = Int(c[0] * 0.001) + 10;
      f.Agility = Int(c[1] * 0.001) + 15;
      // There is no third code, so the mean plus 5 serves: strength 60 and agility 64 give 67.
      f.Intelligence = Round((f.Strength + f.Agility) / 2.0 + 5);
      break;
    case 3:
      f.Strength = Int(c[0] * 0.001) + 15;
      f.Agility = Int(c[1] * 0.001) + 10;
      f.Intelligence = Int(c[2] * 0.001) + 10;
      break;
    case 4:
      f.Strength = Int(c[0] * 0.001) + 20;
      f.Agility = Int(c[1] * 0.001) + 5;
      f.Intelligence = Int(c[3] * 0.001) + FourCharacterIntelligenceBonus(side);
      break;
    default:  // five characters: agility from the third, the fourth takes no part
      f.Strength = Int(c[0] * 0.001) + 25;
      f.Agility = Int(c[2] * 0.001);
      f.Intelligence = Int(c[4] * 0.001);
      break;
  }
  f.HealthPerPixel = f.Health / 427.0;
  f.MagicPerPixel = f.Magic / 200.0;

  // The passive adjustments, in their fixed order.
  if (f.Passive2 == PassiveSkill::RuggedExterior) f.Defence = Round(f.Defence * 1.3);
  // The 1.3 factor precedes these flat cuts: a Defence of 300 becomes 390, then 382; cutting first
  // would give 380.
  if (foe.Passive1 == PassiveSkill::DegenerationAura) {
    f.Attack -= 8;
    f.Defence -= 8;
    f.Strength -= 8;
    f.Agility -= 8;
    f.Intelligence -= 8;
  }
  if (foe.Passive1 == PassiveSkill::NaturalOrder) f.Defence -= 60;
  // Reads Agility after the foe's aura but before the FlashingBlades and Grow changes below.
  if (f.Passive1 == PassiveSkill::ArcherTalent) f.Attack += 2 * f.Agility;
  if (f.Passive1 == PassiveSkill::DragonBlood) f.Strength += 10;
  if (f.Passive1 == PassiveSkill::TombGuardCloak) f.Defence += 80;
  if (f.Passive1 == PassiveSkill::FeralDrive) {
    f.Strength += 6;
    f.Agility += 6;
  }
  if (f.Passive1 == PassiveSkill::WisdomBlade) f.Intelligence += 5;
  if (f.Passive2 == PassiveSkill::FlashingBlades) f.Agility += 5;
  if (f.Passive2 == PassiveSkill::MightySwing) f.Strength += 5;
  if (f.Passive2 == PassiveSkill::Grow) f.Agility -= 10;

  for (const char* preset : kPresetNames) {
    // Assigns rather than adds, so the adjustments made above are lost for these names.
    if (name == preset) ApplyPreset(f);
  }
  b.SetCaption(side == Side::Player ? LabelId::Label1 : LabelId::Label2, name);
}

}  // namespace qf
