// skills: the skill table, Skill_Room with its twelve tiles, its windows and
// the action bar, and the drawing of a skill that the battle's slots also
// use. It uses core only.
#pragma once

#include "engine/registry.hpp"

namespace game {

void register_skills(eng::Registry& reg);

}  // namespace game
