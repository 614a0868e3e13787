#include "actions/skill_blocks.h"

namespace qf {

const SkillBlock* FindSkillBlock(SkillId) {
  // The skills' blocks join this table as each skill is built.
  return nullptr;
}

}  // namespace qf
