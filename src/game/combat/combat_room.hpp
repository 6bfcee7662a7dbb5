#pragma once

#include "engine/registry.hpp"

namespace game {

// Combat_Room, the screen of one fight, and everything that fights in it:
// the controller, the Start button and the ten controls, the enemies'
// behaviours and actions, their effects, the damage calculators, the hit
// marks and texts, and the victory message.
void register_combat_room(eng::Registry& reg);

}  // namespace game
