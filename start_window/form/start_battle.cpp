/*
 * Turns the two typed names and the chosen background into a running battle. StartBattle reads
 * both names through the window port and has RefusalOfNames judge them before it changes any
 * battle state, so a refused start only shows a message box. After that come the fighters, the
 * timers, the log and the turn flags, and last the window, its picture and the music.
 */
#include "start_window/form/start_battle.h"

#include <variant>

#include "battle_window/form/battle_form.h"
#include "platform/core/cp936.h"
#include "rules/asset_names.h"
#include "rules/battle.h"
#include "rules/fighters_from_names.h"
#include "rules/names.h"

namespace qf {

namespace {

// Text that SplitUtf8 cannot split counts as 0, so it passes the single-character test and is left
// to NameCodes.
std::size_t CharacterCount(std::string_view name) {
  const auto characters = SplitUtf8(name);
  return characters ? characters->size() : 0;
}

std::string Notice(std::string_view line) { return "提示：" + std::string(kLineBreak) + std::string(line); }

}  // namespace

std::optional<std::string> RefusalOfNames(std::string_view player, std::string_view computer) {
  // Two empty names are equal as well, so they get this notice and not the one about length.
  if (player == computer) return Notice("不能输入相同的姓名。");
  if (CharacterCount(player) == 1 || CharacterCount(computer) == 1) return "不能输入单字姓名。";
  // The rules need names of 2 to 5 double-byte characters whose last two codes
  // have four digits: refuse the others here rather than fail later.
  for (const std::string_view name : {player, computer}) {
    const auto codes = NameCodes(name);
    // A null problem means the name has usable codes; the player's name is checked first, so its
    // notice wins.
    if (const auto* problem = std::get_if<NameProblem>(&codes)) {
      switch (*problem) {
        case NameProblem::Length: return Notice("姓名须为2至5个字。");
        case NameProblem::NotDoubleByte: return Notice("姓名中含有无法识别的字符。");
        case NameProblem::NoFourthDigit: return Notice("姓名的最后两个字过于生僻，请换一个姓名。");
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> BackgroundPicture(std::string_view choice) {
  for (const BackgroundChoice& c : kBackgroundChoices) {
    if (choice == c.choice) return std::string(c.file);
  }
  return std::nullopt;
}

bool StartBattle(Battle& b) {
  if (const auto refusal = RefusalOfNames(b.port.NameBox(Side::Player), b.port.NameBox(Side::Computer))) {
    b.port.ShowMessage({*refusal, "提示", MessageIcon::Information, MessageButtons::Ok});
    return false;
  }
  CreateFighters(b);
  b.Main().Timer3.Enable();
  b.Main().Timer1.Enable();
  b.ReplaceLog(OpeningLogText(3));
  b.turn.PlayerTurn = false;
  b.turn.PlayerActed = false;
  b.turn.ComputerActed = false;
  b.turn.BattleOver = false;
  b.port.ShowBattleWindow();
  // A choice that matches no row leaves the background unset, and the battle starts all the same.
  if (const auto picture = BackgroundPicture(b.port.BackgroundChoice())) b.port.SetBattleBackground(*picture);
  if (b.port.SoundOn()) {
    MusicPlayer& music = b.port.Music();
    music.SetUrl(std::string(kBattleMusic));
    music.SetVolume(100);
    music.Play();
    music.SetPlayCount(999);
  }
  return true;
}

}  // namespace qf
