/*
 * Looks up a passive by its id and leaves its name and display text in the battle's lookup state.
 * The texts sit in a constant table, one row per passive, and a helper joins a row's description,
 * tips heading and tips into one multi-line string at the moment of the request. The result stays
 * in the lookup until another successful request replaces it. Nothing here touches a fighter or
 * applies a passive's effect.
 */
#include "rules/passive_catalogue.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "rules/battle.h"

namespace qf {

namespace {

using namespace PassiveSkill;

// The views point at string literals, so a row owns no text and stays valid for the whole run.
// Numbers inside the descriptions are plain text, tied to no rule: Blur's 20% here and the draw of
// 20 in the damage pipeline's Reductions have to be changed together.
struct PassiveRow {
  PassiveId Id;
  std::string_view Name, Description;
  std::string_view TipsHeading{};          // empty when the passive has no tips
  // A row with a single tip leaves the second view empty, which DetailText relies on to tell one
  // tip from two.
  std::array<std::string_view, 2> Tips{};  // one or two lines under the heading
};

// clang-format off
constexpr std::array<PassiveRow, kPassiveIds> kPassives = {{
    {Overload, "超负荷", "每次使用技能后获得充能，下次普通攻击附加300~400点伤害，该状态最多保留3回合。"},
    {DegenerationAura, "退化光环", "永久降低对方全属性8点。"},
    {NaturalOrder, "自然秩序", "降低敌方防御力60点。"},
    {Refraction, "折射", "降低受到的伤害10%，并将其反弹给敌方。"},
    {EssenceAura, "精气光环", "每次攻击有20%的几率恢复150点魔法。"},
    {EnergyTransfer, "能量转移", "当攻击成功时将随机偷取敌方一点属性转移到自身。"},
    {Blur, "模糊", "20%的几率闪避所有伤害。"},
    {Bloodlust, "嗜血渴望", "敌方每损失1000血，造成的伤害提高3%，可叠加。"},
    {HeartDrainAura, "竭心光环", "敌方每回合损失1%当前的血量，将降低1点防御力。"},
    {ArcaneAura, "奥术光环", "每回合额外恢复2%魔法值上限的魔法值。"},
    {Counterattack, "反击", "受到伤害时有15%几率反弹等额伤害。"},
    {Feast, "盛宴", "对敌造成伤害时，吸取20%的伤害量作为自身血量。"},
    {TimeLock, "时间锁定", "普通攻击有20%几率锁定敌方的时间，使其眩晕一回合且过回合时技能冷却时间不减。"},
    {NullField, "失效力场", "减少受到的伤害20%。"},
    {RuggedExterior, "崎岖外表", "增加自身30%的防御力，且免疫暴击伤害。"},
    {Multicast, "多重施法", "使用技能时有25%的几率使得技能持续回合数翻倍。"},
    {ManaDestruction, "法力损毁", "每回合削除敌方3%的最大魔法值。"},
    {ChaosStrike, "混沌一击", "20%额外几率产生1.5倍的暴击。"},
    {LivingArmor, "活体护甲", "每回合恢复0.5%最大生命值的生命，并提高防御力1点。"},
    {Precision, "精准", "对敌造成的所有伤害为绝对命中的纯粹伤害，即无视普通伤害减免和闪避（部分技能例外）。"},
    {SeaMonsterShell, "海妖外壳", "加厚自身的外皮，可以被动格挡3倍力量值的物理伤害，当受到的伤害一次性达到1200点时还将移除绝大多数负面效果。"},
    {MistCurse, "魔霭诅咒", "将普通攻击附加寒心诅咒，每次攻击附加一层诅咒，叠满7层时将降低敌人全属性2点并击晕2回合。"},
    {ArcherTalent, "射手天赋", "提升角色2倍基础敏捷值的攻击力。"},
    {DragonBlood, "龙族血统", "被动增加10点力量值，同时每回合的回血量由5倍力量值提升至8倍力量值。"},
    {Rebirth, "重生", "虽然不能让你满血复活，但是当你血量濒临失败时，你有6次机会可以以最低一点血量争取翻盘。",
     "Tips:", {"虚妄之诺的优先级比该被动高。"}},
    {MightyBlow, "巨力重击", "每5回合获得一次充能，充能后的普通攻击将附加15倍力量值的伤害并击晕敌方一回合。",
     "Tips:", {"(1)强化状态不会失效且可以被净化；", "(2)附加的伤害无视减免。"}},
    {BedrockAura, "磐石光环", "增加基础生命值上限10%。"},
    {TombGuardCloak, "陵卫斗篷", "产生4层屏障保护自身，每层屏障提供20点防御力和5%的伤害减免，但是每次受到攻击会减少一层屏障。",
     "Tips:", {"(1)屏障失效5回合后将完全恢复；", "(2)该增益无法被净化。"}},
    {FeralDrive, "野性驱使", "提升角色基础敏捷值和力量值各6点。"},
    {WisdomBlade, "智慧之刃", "提升角色基础智力值5点，同时普通攻击附加3倍智力值的伤害。",
     "Tip:", {"附加的伤害无视减免。"}},
    {ReactiveArmor, "活性护甲", "每3回合强化自身护甲，每层护甲将为自身提供5点防御力和15点的回血效果。",
     "Tips:", {"(1)最多只能叠加9层，不会失效；", "(2)该效果无法被净化。"}},
    {BattleSpirit, "战意", "每次使用技能都会提供2回合的战意状态，敏捷值增加10点，攻击力提高30点。",
     "Tips:", {"(1)多次使用技能不会叠加回合数；", "(2)该效果可以被净化。"}},
    {FlashingBlades, "刀光剑影", "提升角色基础敏捷值5点，同时普通攻击附加3倍敏捷值的伤害。",
     "Tip:", {"附加的伤害无视减免。"}},
    {MightySwing, "巨力挥舞", "提升角色基础力量值5点，同时普通攻击附加3倍力量值的伤害。",
     "Tip:", {"附加的伤害无视减免。"}},
    {Grow, "长大", "你的身体不断长大，每6回合将获得20点攻击力和10点力量值的加成。",
     "Tips:", {"(1)最多只能叠加3层，不会失效亦无法被净化；", "(2)长大需要付出基础敏捷值减少10点的代价。"}},
    {EmpowerTotem, "强化图腾", "每4回合可以获得一个强化状态，强化下的普通攻击将造成双倍伤害。",
     "Tips:", {"(1)强化状态不会失效；", "(2)强化状态可以被净化。"}},
    {DrunkenFist, "醉拳", "每4回合可以获得一个醉拳状态，在该状态下敌人的攻击必将落空。",
     "Tips:", {"(1)醉拳状态不会失效且可被净化；", "(2)如若敌方存在“精准”被动，则不会触发醉拳效果。"}},
    {BerserkerBlood, "狂战士之血", "血量每损失10%则叠加一层该被动，每层被动提供10点攻击力和5点力量值。",
     "Tips:", {"(1)最多只能叠加9层，不可被净化；", "(2)攻击力和力量值的增减在回合数变化时才变化。"}},
    {FireShield, "烈火罩", "用火焰包裹自身以吸收伤害，每5回合烈火罩将获得600点的伤害减免。",
     "Tips:", {"(1)伤害减免数没有叠加上限，可被净化；", "(2)烈火罩的伤害减免优先级比其他所有护盾或减免免疫类技能都高。"}},
    {Reload, "再装填", "每回合有15%的几率重置所有主动技能的冷却时间。"},
}};
// clang-format on

std::string DetailText(const PassiveRow& row) {
  // Starts from an owned copy, since the appends below cannot write into the table's constant
  // text.
  std::string text(row.Description);
  // The heading alone decides: tips given in a row with an empty heading would not be shown.
  if (row.TipsHeading.empty()) return text;
  text.append(kLineBreak).append(row.TipsHeading);
  for (const std::string_view tip : row.Tips) {
    // Each break goes before its line, so the text never ends in one. WisdomBlade gives three
    // lines (description, heading, one tip), TombGuardCloak four.
    if (!tip.empty()) text.append(kLineBreak).append(tip);
  }
  return text;
}

}  // namespace

void GetPassiveDetails(Battle& b, PassiveId id) {
  // Matches on the Id field rather than using the id as an index, so rows may be reordered freely.
  const auto row = std::find_if(kPassives.begin(), kPassives.end(), [id](const PassiveRow& r) { return r.Id == id; });
  // An unknown id returns before either field is written, so the details of the previous passive
  // remain in the lookup.
  if (row == kPassives.end()) return;
  b.lookup.PassiveDetailName = row->Name;
  b.lookup.PassiveDetailText = DetailText(*row);
}

}  // namespace qf
