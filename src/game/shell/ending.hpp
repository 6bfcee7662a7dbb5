#pragma once

#include "engine/registry.hpp"

namespace game {

// ending_room: five pages told by how the quests ended, then a restart.
void register_ending(eng::Registry& reg);
// L_cred: the credits picture, the game's web page and Back.
void register_credits(eng::Registry& reg);

}  // namespace game
