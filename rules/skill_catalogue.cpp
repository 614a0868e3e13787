/*
 * Supplies the title and description text for one skill, with the value that applies at the
 * player's level set in marks. A constant table holds one row per skill id, and a compile-time
 * check keeps each row at the index equal to its id. MarkLevel finds the lists of four values in a
 * description by parsing its text, and MarkedDescription runs it over the whole table once and
 * keeps the results. GetSkillDetails ties these together: it finds the row, works out the level
 * from the skill's slot and writes both texts to b.lookup.
 */
#include "rules/skill_catalogue.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "rules/battle.h"
#include "rules/skill_choice.h"

namespace qf {

namespace {

using namespace ActiveSkill;

// The views point at string literals, so a row owns no text and the whole table can be a
// compile-time constant.
struct SkillRow {
  SkillId Id;
  std::string_view Title;
  std::string_view Description;  // as shown at level 0
};

// clang-format off
constexpr std::array<SkillRow, kSkillIds> kSkills = {{
    {NormalAttack, "普通攻击(MP:0)",
     "拿起受伤……噢不对，是手上的武器狠狠地向对方砸去，不耗魔威力却也颇大。"},
    {Baptism, "洗礼(MP:300)",
     "召唤圣光洗礼自身，恢复5%/6%/7%/8%生命上限的血量，并永久提高防御力3点。【3回合冷却】"},
    {LightningStrike, "雷击(MP:250)",
     "召唤雷电打击敌人，造成5%/6%/7%/8%敌人当前生命值的伤害。【3回合冷却】"},
    {Moonlight, "月光(MP:250)",
     "召唤月光打击敌人，造成3/4/5/6倍攻击力的伤害并使敌人眩晕1回合。【3回合冷却】"},
    {DomainSilence, "全领域静默(MP:300)",
     "沉默敌人3回合，被沉默者将无法施放技能，且受到的所有类型的伤害提升20%。【7/6/5/4回合冷却】"},
    {DeepenDamage, "伤害加深(MP:200)",
     "腐蚀掉敌人的盔甲，使其受到的伤害提高20%/25%/30%/35%，持续2回合。【4回合冷却】"},
    {ChemicalRage, "化学狂暴(MP:300)",
     "自身服下化学药剂以进入狂暴状态，每回合将回血600/700/800/900点并提高攻击力30点，持续3回合。【6回合冷却】"},
    {GhostShip, "幽灵船(MP:250)",
     "召唤幽灵船撞击敌人，造成(攻击力×4 + 200~300)点伤害并在2回合内降低自身所受伤害20%/30%/40%/50%。【4回合冷却】"},
    {Hex, "巫术(MP:250)",
     "将敌人变成人畜无害的小动物，无法行动且受到的所有类型的伤害提升20%。持续2回合。【6/6/5/4回合冷却】"},
    {ManaVoid, "法力虚空(MP:350)",
     "根据敌方损失的魔法值，对敌方造成1.1/1.2/1.3/1.4倍损失的魔法值的伤害。【5回合冷却】"},
    {Laser, "激光(MP:250)",
     "射出激光攻击敌人，造成4.0/4.5/5.0/5.5倍攻击力的伤害并使敌人致盲，使敌人所有攻击将有25%的几率落空，持续3回合。【5回合冷却】"},
    {FrostEmbrace, "极寒之拥(MP:200)",
     "用寒冰将自身包裹起来，期间免疫物理攻击但无法行动，且每回合恢复600/700/800/900点气血，持续2回合。【5回合冷却】"},
    {FalsePromise, "虚妄之诺(MP:300)",
     "吟唱出虚妄之诺后，受到的所有致命伤害将不致命（气血最低保持在1点），且恢复类技能将获得双倍恢复，持续3回合。【7/6/5/4回合冷却】"},
    {DeathScythe, "死神镰刀(MP:400)",
     "根据敌方损失的血量，对敌方造成0.15/0.20/0.25/0.30倍损失的血量的伤害，并击碎其盔甲，永久降低敌方防御力20点。【5回合冷却】"},
    {NatureAid, "自然之助(MP:250)",
     "召唤森林的精灵，使自身每回合恢复2%/3%/4%/5%生命值上限的生命，持续3回合，但是一次性受到1300点以上的伤害时会直接取消恢复效果。【5回合冷却】"},
    {GuardianAngel, "守护天使(MP:300)",
     "召唤守护天使保护自身，3回合内免疫所有物理攻击并减少受到的技能伤害20%/30%/40%/50%。【7回合冷却】"},
    {GodStrength, "神之力量(MP:300)",
     "天神附体，自身攻击力提升50/60/70/80点，持续3回合。【6回合冷却】"},
    {PoisonNova, "剧毒新星(MP:300)",
     "施放出剧毒之环，使敌方每回合损失3%/4%/5%/6%当前生命值的生命，持续3回合。【7回合冷却】"},
    {GodSlayingSlash, "神灭斩(MP:300)",
     "使身边的空气变得极度炙热，产生白热的闪电以灼烧身边的敌人，造成9/10/11/12倍攻击力的伤害并击晕敌人1回合。【7回合冷却】"},
    {LastRally, "回光返照(MP:300)",
     "开启回光返照后，受到的所有伤害将无效且自身恢复等值的血量，持续2回合。【7/6/6/5回合冷却】"},
    {UltrasonicShockwave, "超声冲击波(MP:250)",
     "向敌人吼出一声强大的声波，对敌方造成8/9/10/11倍攻击力的伤害。【6回合冷却】"},
    {IceCrystalBlast, "冰晶爆轰(MP:350)",
     "产生毁灭性的冰爆，使敌人陷入寒霜诅咒状态（无法净化该状态），每回合对受到300~400点伤害，且期间生命值无法得到恢复，持续3/4/5/6回合。【8回合冷却】"},
    {FingerOfDeath, "死亡一指(MP:250)",
     "撕裂一个敌方单位，将其折磨得死去活来，造成6/7/8/9倍攻击力的伤害，并永久降低敌人防御力10点。【7回合冷却】"},
    {SunflameImpact, "阳炎冲击(MP:250)",
     "对敌人释放毁灭性的阳炎之光能量以灼烧敌人，造成(攻击力*2+智力值*20/30/40/50)的伤害，并永久降低敌人敏捷值1点。【5回合冷却】"},
    {Ignite, "引燃(MP:250)",
     "使敌人浸透在挥发性化学物质中，导致其瞬间被火焰吞噬。暂时降低敌方敏捷值15/20/25/30点且每回合造成(15×敏捷值差额)的伤害，持续3回合。【6回合冷却】"},
    {DarkShield, "无光之盾(MP:250)",
     "为自身创建一个持续3回合的可以吸收1000/1150/1300/1450点伤害的能量护盾，持续时间结束或破碎将对敌方造成500点无视防御的伤害。【5回合冷却】"},
    {DarkPact, "黑暗契约(MP:250)",
     "祭出自己的鲜血以达成黑暗契约，敌方受到700~800点伤害（无视折射和反击），己方受到350~400点伤害，并清除部分自身负面状态。【6/5/4/3回合冷却】"},
    {WalrusPunch, "海象神拳！(MP:300)",
     "自身拳头做好准备，下一次普攻必定2.5倍暴击（无视敌方所有被动）且击晕敌方1回合，敌方从眩晕恢复后其攻击力将降低80/100/120/140点，持续2回合。【7回合冷却】"},
    {Assault, "强攻(MP:200)",
     "使用后解除部分负面状态，提高攻击力和防御力各50点并且回合回血200/300/400/500点，持续2回合。【5回合冷却】"},
    {SavageRoar, "野蛮咆哮(MP:250)",
     "发出野性的咆哮恐吓敌人，使敌人只能使用普通攻击自残（自残伤害无视防御力减免），持续2回合。【6/5/5/4回合冷却】"},
    {InvincibleSlash, "无敌斩(MP:300)（物理伤害）",
     "挥剑跃向敌人并用快速的剑法斩杀敌人，每次斩击造成0.9/1.15/1.35/1.55倍攻击力的伤害，可触发暴击。【7回合冷却】"},
    {FortunesEnd, "气运之末(MP:200)",
     "对敌人发射出一股蕴含荡涤之力的能量，造成10/20/30/40倍力量值的伤害并净化其所有增益效果。【2回合冷却】"},
    {ChakraMagic, "查克拉魔法(MP:50)",
     "恢复自身5/10/15/20倍智力值的魔法，并减少下个施放的技能冷却时间2回合（减CD效果最多存在3回合）。【5回合冷却】"},
    {Enrage, "激怒(MP:300)",
     "进入狂怒状态，普攻造成的伤害提高1.5/1.8/2.1/2.4倍（无视防御），同时减少受到的伤害50%并清除所有负面状态，可于被控制状态中使用，持续2回合。【7回合冷却】"},
    {LiquidFire, "液态火(MP:50)",
     "用火焰灼烧敌人，每回合造成自身9/12/15/18倍智力值的伤害，持续4回合。【6回合冷却】"},
    {ArcaneSerpent, "秘术异蛇(MP:200)",
     "放出一条秘术异蛇，对敌造成3/4/5/6倍攻击力的伤害并偷取15倍敌方敏捷值的魔法值。【5回合冷却】"},
    {TimeReversal, "时光倒流(MP:300)",
     "钻入时空漩涡以获得1回合前的生命值，清除部分负面状态并额外恢复20倍敏捷值的生命。【7/6/5/4回合冷却】"},
    {ArcaneFalcon, "秘法鹰隼(MP:150)",
     "施放出奥术鹰群，对敌方造成300附加5/10/15/20倍智力值的伤害。【1回合冷却】"},
    {VoodooRestoration, "巫毒恢复术(开关技能，不占用回合)",
     "开启时每回合恢复6/12/18/24倍智力值的气血且减少受到的伤害10%(只有魔法值高于100减伤才有效)，同时消耗40/60/80/100点魔法值。"},
    {StaticStorm, "静态风暴(MP:350)",
     "创造一场静态风暴伤害并沉默敌方，每回合造成2/3/4/5倍攻击力的伤害且加深受到的所有类型的伤害10%，持续3回合(持续伤害无法被净化)。【8回合冷却】"},
}};
// clang-format on
static_assert(
    [] {
      for (int k = 0; k < kSkillIds; ++k) {
        // Rows left out at the end of the table would be filled with id 0 and an empty title, so a
        // table that is too short fails here just as a misordered one does.
        if (kSkills[k].Id != k || kSkills[k].Title.empty()) return false;
      }
      return true;
    }(),
    "row k of kSkills must be the row of the skill with id k, for every id");

constexpr std::string_view kMarkOpen = "【";
constexpr std::string_view kMarkClose = "】";
// A description must give exactly this many values for a list to be marked properly: a shorter run
// such as 1/2/3 is not taken as a list and stays plain at every level.
constexpr int kValuesPerList = 4;
constexpr int kTopLevel = 4;

// A plain comparison suits UTF-8 text: the bytes of a Chinese character lie outside '0' to '9'
// even where char is signed, whereas std::isdigit is undefined for negative values.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The end of the value that starts at pos (digits, maybe a decimal point and
// digits, maybe "%"), or npos when no value starts there.
std::size_t ValueEnd(std::string_view text, std::size_t pos) {
  std::size_t i = pos;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i == pos) return std::string_view::npos;
  // The point counts only when a digit follows it, so 1.15 is read as one value while a number
  // before a closing full stop ends at its last digit.
  if (i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1])) {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
  }
  if (i < text.size() && text[i] == '%') ++i;
  return i;
}

// The ends of the four values of the value list that starts at pos, if one does.
bool ReadValueList(std::string_view text, std::size_t pos, std::array<std::size_t, kValuesPerList>& ends) {
  // For "5%/6%/7%/8%" at position 0 the ends become 2, 5, 8 and 11, each one past its value. When
  // the result is false, ends may be partly filled and must not be used.
  for (int k = 0; k < kValuesPerList; ++k) {
    if (k > 0) {
      // The slash is required between values, so a range such as 200~300 or a lone 30 fails at the
      // second value.
      if (pos >= text.size() || text[pos] != '/') return false;
      ++pos;
    }
    pos = ValueEnd(text, pos);
    if (pos == std::string_view::npos) return false;
    ends[k] = pos;
  }
  return true;
}

// The description with the level-th value (from 1) of every value list enclosed
// in the marks; level 0 marks nothing. Any other number stays as it is.
std::string MarkLevel(std::string_view text, int level) {
  // With level 2, "5%/6%/7%/8%" becomes "5%/【6%】/7%/8%", and the text around it is copied
  // unchanged.
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    // A list starts with a number, never inside one.
    const bool startsNumber = IsDigit(text[i]) && (i == 0 || !(IsDigit(text[i - 1]) || text[i - 1] == '.'));
    std::array<std::size_t, kValuesPerList> ends{};
    if (!startsNumber || !ReadValueList(text, i, ends)) {
      // Copying goes byte by byte, and characters of several bytes still arrive whole because none
      // of their bytes can start a number.
      out += text[i++];
      continue;
    }
    for (int k = 0; k < kValuesPerList; ++k) {
      if (k > 0) out += '/';
      // Each later value begins one past the end of the one before, which skips the slash; the
      // loop writes that slash itself so that it stays outside the marks.
      const std::size_t begin = k == 0 ? i : ends[k - 1] + 1;
      const std::string_view value = text.substr(begin, ends[k] - begin);
      // k counts from 0 and levels from 1, so level 0 matches no value.
      if (k + 1 == level) {
        out.append(kMarkOpen).append(value).append(kMarkClose);
      } else {
        out.append(value);
      }
    }
    // Scanning resumes after the whole list, so its later values are not tried as the start of
    // another list.
    i = ends.back();
  }
  return out;
}

// Every row's description at every level, marked once.
const std::string& MarkedDescription(std::size_t row, int level) {
  // The table is filled on the first call and lives until the program ends, so the returned
  // reference stays valid. Neither index is checked here: the caller must pass an existing row and
  // a level from 0 to kTopLevel.
  static const auto kMarked = [] {
    std::array<std::array<std::string, kTopLevel + 1>, std::tuple_size_v<decltype(kSkills)>> marked;
    for (std::size_t r = 0; r < kSkills.size(); ++r) {
      for (int l = 0; l <= kTopLevel; ++l) marked[r][l] = MarkLevel(kSkills[r].Description, l);
    }
    return marked;
  }();
  return kMarked[row][level];
}

}  // namespace

void GetSkillDetails(Battle& b, SkillId id) {
  const auto row = std::find_if(kSkills.begin(), kSkills.end(), [id](const SkillRow& r) { return r.Id == id; });
  if (row != kSkills.end()) {
    b.lookup.SkillDetailTitle = row->Title;
    const int slot = SlotOfSkill(id);
    // The level belongs to the slot whose pool holds the skill, whether or not the player drew
    // this very skill. The normal attack has slot 0, so it takes level 0 without asking the
    // fighter for a slot.
    const int level = slot == 0 ? 0 : static_cast<int>(b[Side::Player].fighter.Level(slot));
    // Intended: a level outside 0 to 4 sets the title and keeps the last description.
    if (level >= 0 && level <= kTopLevel) {
      b.lookup.SkillDetailText = MarkedDescription(row - kSkills.begin(), level);
    }
  }
  // The redraw is requested even when no row matched and both texts are unchanged.
  b.RequestRedraw();
}

}  // namespace qf
