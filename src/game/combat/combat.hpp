// combat: the battle. Combat_Room and everything that fights in it (the
// controller, the controls, the enemies' behaviours and actions, the hero's
// actions and blows, the effects, damage, hit marks and the victory), the
// table of the 45 enemies, and the one way into a fight from the map. It uses
// core, items (the belt and the catalogue) and skills (the skill table and
// the drawing of a bar place).
#pragma once

#include "engine/registry.hpp"

namespace game {

void register_combat(eng::Registry& reg);

}  // namespace game
