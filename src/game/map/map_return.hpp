// Going back from a full-screen room (or a journey) to a map room: the switch
// happens at the end of the frame, and the hero is shown again only once the
// map room is current.
#pragma once

#include <string>

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

enum class MapReturn { Show, ShowAndSave };

void return_to_map(eng::Runtime& rt, const std::string& room, MapReturn what);

void register_map_return(eng::Registry& reg);

}  // namespace game
