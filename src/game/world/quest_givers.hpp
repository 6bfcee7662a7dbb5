#pragma once

#include "engine/registry.hpp"

namespace game {

// The Guard Captain at Shimal's closed gates with the gates themselves, Erik
// the hunter, the captain of Shimal's guardhouse and the captain of Miaron's
// harbour guardhouse: their triggers, talk windows and buttons.
void register_quest_givers(eng::Registry& reg);

}  // namespace game
