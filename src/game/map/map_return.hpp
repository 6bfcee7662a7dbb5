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

// The hero, still on the map, is about to be carried into another map room
// (a caravan waits to set out): the "Quest" notice asked for meanwhile waits
// until that room is current, like every notice of a room switch.
void await_next_room(eng::Runtime& rt);
// Whether the hero is on his way so, or back from a full-screen room.
bool between_rooms(eng::Runtime& rt);

void register_map_return(eng::Registry& reg);

}  // namespace game
