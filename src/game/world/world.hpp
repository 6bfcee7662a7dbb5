// world: the content of the map rooms. The people and signs with their
// windows and talks, the quest givers, shops, inns, the alchemist, the cellar,
// the caravans, the fairy circles, the border camp and its captain, the scroll
// quests and Ealeth's lair. It uses the folders below the shell (core, items,
// skills, journal, combat and map), and not the shell.
#pragma once

#include "engine/registry.hpp"

namespace game {

void register_world(eng::Registry& reg);

}  // namespace game
