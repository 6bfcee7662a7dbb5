#pragma once

#include "engine/registry.hpp"

namespace game {

// Combat_Room, for now a stand-in for the battle: it names the enemy and lets
// the fight be won ("Win": back to the map room in `position`, where the
// beaten enemy is removed) or lost ("Lose": the game-over room).
void register_combat_room(eng::Registry& reg);

}  // namespace game
