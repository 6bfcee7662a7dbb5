// map: play on the 27 map rooms. The hero and the pad, the passages, travel
// points, journeys and quick travel between rooms, gates and locks, hazards,
// the map enemies with the window that offers their fight, the area titles,
// and the reading of the maps themselves (map_rooms.hpp). It uses core,
// items, skills, journal and combat, as it needs them.
#pragma once

#include "engine/registry.hpp"
#include "game/map/map_rooms.hpp"

namespace game {

// The map's objects, and the quick-travel icon in the journal's room. The
// maps themselves are read later, once every folder's objects are known
// (register_map_rooms).
void register_map(eng::Registry& reg, eng::RoomDef& journal_room);

}  // namespace game
