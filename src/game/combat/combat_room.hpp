#pragma once

#include "engine/registry.hpp"

namespace game {

// Combat_Room, the screen of one fight: its music and Start button, and the
// room, which stands the controller and the ten controls in it.
void register_combat_room(eng::Registry& reg);

}  // namespace game
