#pragma once

#include <string>

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// The 46 doors, stairs and cave mouths between the map rooms.
void register_passages(eng::Registry& reg);

// Puts the hero on an arrival point, asks for the switch to the room and
// makes its area title (if any): how every journey between map rooms ends.
void arrive(eng::Runtime& rt, const std::string& room, double x, double y, const char* title);

}  // namespace game
