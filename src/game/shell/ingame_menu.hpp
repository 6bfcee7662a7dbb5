#pragma once

#include "engine/registry.hpp"

namespace game {

// call_menu_room: save, load (through a restart), exit to the menu, quit.
void register_ingame_menu(eng::Registry& reg);

}  // namespace game
