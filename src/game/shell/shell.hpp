// shell: what stands around a game in progress. The main menu (where the
// game starts) with its music volume boxes, the profiles and the loading of a
// saved game with the set-up of a new one, the in-game menu, game over, the
// ending and the credits. It uses the folders below it: core, items, skills,
// journal, combat and map (the in-game menu returns to the map).
#pragma once

#include "engine/registry.hpp"

namespace game {

void register_shell(eng::Registry& reg);

}  // namespace game
