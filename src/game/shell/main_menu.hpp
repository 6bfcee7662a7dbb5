#pragma once

#include "engine/registry.hpp"

namespace game {

// Main_Menu and its buttons, the defaults object and the quick-load control.
void register_main_menu(eng::Registry& reg);

}  // namespace game
