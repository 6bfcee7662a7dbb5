// Skill_Room, the skill screen: the twelve skill tiles with their ranks, the
// action bar (action_bar.hpp), the attributes and the learning points, and
// the windows that buy ranks and fill the bar (skill_windows.hpp).
#pragma once

#include "engine/registry.hpp"

namespace game {

void register_skill_room(eng::Registry& reg);

}  // namespace game
