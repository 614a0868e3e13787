#include "battle_window/picture_boxes.h"

#include <string>

#include "battle_window/display_list.h"
#include "rules/asset_names.h"
#include "rules/skill_ids.h"
#include "rules/status.h"

namespace qf {

namespace {

constexpr QSize kSlot(48, 48);       // the skill bar's slots
constexpr QSize kSmallIcon(32, 32);  // the passive and status icons
constexpr QSize kHealthTrough(427, 10), kMagicTrough(200, 10);

}  // namespace

QSize PictureBox(std::string_view picture) {
  if (picture == kHealthBarPicture) return kHealthTrough;
  if (picture == kMagicBarPicture) return kMagicTrough;
  if (picture == kSelectFrame || picture == kCooldownOverlay || picture == kSilenceOverlay) return kSlot;
  // A skill's icon is also the icon of its status, stretched from the slot's size.
  for (int id = 0; id < kSkillIds; ++id) {
    if (picture == SkillIconPath(id)) return kSlot;
  }
  for (int id = 0; id < kPassiveIds; ++id) {
    if (picture == PassiveIconPath(id)) return kSmallIcon;
  }
  for (const StatusRow& row : kStatusRows) {
    if (!row.iconKey.empty() && picture == StatusIconPath(row.iconKey)) return kSmallIcon;
  }
  return kDisplayRect.size();
}

}  // namespace qf
