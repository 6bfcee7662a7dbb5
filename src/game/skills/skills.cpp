/*
 * Gathers the registration of the skill room, its windows and the action bar into one call.
 */
#include "game/skills/skills.hpp"

#include "game/skills/action_bar.hpp"
#include "game/skills/skill_room.hpp"
#include "game/skills/skill_windows.hpp"

namespace game {

void register_skills(eng::Registry& reg) {
  register_skill_room(reg);
  register_skill_windows(reg);
  register_action_bar(reg);
}

}  // namespace game
