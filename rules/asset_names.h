// Where the game finds its pictures and sounds (forward slashes, UTF-8 names).
// Pictures and music are paths relative to the program's folder; sound effects
// are names within the Sounds folder, as Battle::PlaySound takes them. The
// generator writes exactly these.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "rules/skill_ids.h"

namespace qf {

struct BackgroundChoice {
  std::string_view choice;  // the start window's list item
  std::string_view file;    // the battle window's background picture for it
};

// The start window's background list, in its order; the first is the default.
inline constexpr std::array<BackgroundChoice, 4> kBackgroundChoices = {{
    {"默认背景", "Pic/Background/Background_1.jpg"},
    {"中路鏖战", "Pic/Background/Background_2.jpg"},
    {"赛跑开始", "Pic/Background/Background_3.jpg"},
    {"夜魇邪城", "Pic/Background/Background_4.jpg"},
}};

inline constexpr std::string_view kHelpPicture = "Pic/Background/Black.jpg";
inline constexpr std::string_view kHudFrame = "Pic/State.png";
inline constexpr std::string_view kHealthBarPicture = "Pic/Health.png";
inline constexpr std::string_view kMagicBarPicture = "Pic/Mana.png";
inline constexpr std::string_view kSelectFrame = "Pic/Select.png";
inline constexpr std::string_view kCooldownOverlay = "Pic/Skills/ZD/CD.png";
inline constexpr std::string_view kSilenceOverlay = "Pic/Skills/ZD/Silence.png";

// Active skill icons (0 = the normal attack) and status icons share one folder.
inline std::string SkillIconPath(int skillId) { return "Pic/Skills/ZD/" + std::to_string(skillId) + ".png"; }
inline std::string StatusIconPath(std::string_view key) { return "Pic/Skills/ZD/" + std::string(key) + ".png"; }
inline std::string PassiveIconPath(int passiveId) { return "Pic/Skills/BD/" + std::to_string(passiveId) + ".png"; }

inline constexpr std::string_view kSoundFolder = "Sounds";
// One sound per active skill, 1 to the last; the normal attack has none of its own.
inline std::string SkillSound(int skillId) { return std::to_string(skillId) + ".wav"; }
inline constexpr std::string_view kClickSound = "Click.wav";
inline constexpr std::string_view kSilenceSound = "Silence.wav";
// The plain normal attack's three variants, picked at random.
inline constexpr std::array<std::string_view, 3> kNormalAttackSounds = {"普通攻击_1.wav", "普通攻击_2.wav",
                                                                        "普通攻击_3.wav"};

struct PassiveSound {
  PassiveId passiveId;
  std::string_view file;  // within the Sounds folder
};
// Normal attacks shaped by a passive sound like that passive.
inline constexpr std::array<PassiveSound, 6> kPassiveAttackSounds = {{
    {PassiveSkill::TimeLock, "时间锁定.wav"},
    {PassiveSkill::MightyBlow, "巨力重击.wav"},
    {PassiveSkill::WisdomBlade, "智慧之刃.wav"},
    {PassiveSkill::FlashingBlades, "刀光剑影.wav"},
    {PassiveSkill::MightySwing, "巨力挥舞.wav"},
    {PassiveSkill::EmpowerTotem, "强化图腾.wav"},
}};

// The sound of a normal attack shaped by this passive.
constexpr std::string_view PassiveAttackSound(PassiveId passiveId) {
  for (const PassiveSound& s : kPassiveAttackSounds) {
    if (s.passiveId == passiveId) return s.file;
  }
  return {};
}

inline constexpr std::string_view kBattleMusic = "Sounds/Battle.mp3";
inline constexpr std::string_view kBattleEndMusic = "Sounds/Battle_End.mp3";

// The start window's own pictures, built into the program as Qt resources
// (target qf_start_picture) rather than read from Pic: its 800 × 500 picture,
// and the plaques that it draws only behind visible texts: under "进入战场"
// and under the hint below the open name box.
inline constexpr std::string_view kStartPictureResource = ":/start_window/background.jpg";
inline constexpr std::string_view kStartLabelPlaqueResource = ":/start_window/start_plaque.png";
inline constexpr std::string_view kNameHintPlaqueResource = ":/start_window/hint_plaque.png";

}  // namespace qf
