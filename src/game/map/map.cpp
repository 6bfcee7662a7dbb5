/*
 * Registers the map's object types by calling one function per module; it places nothing and reads
 * no map. The journal's room is passed on to quick travel alone.
 */
#include "game/map/map.hpp"

#include "game/map/area_titles.hpp"
#include "game/map/encounter.hpp"
#include "game/map/gates.hpp"
#include "game/map/hazards.hpp"
#include "game/map/locks.hpp"
#include "game/map/map_enemies.hpp"
#include "game/map/map_return.hpp"
#include "game/map/pad.hpp"
#include "game/map/passages.hpp"
#include "game/map/player.hpp"
#include "game/map/quick_travel.hpp"
#include "game/map/travel_points.hpp"

namespace game {

void register_map(eng::Registry& reg, eng::RoomDef& journal_room) {
  register_player(reg);
  // Declares o_b_parent too, the group that stops the hero's steps, and its o_block.
  register_pad(reg);
  register_map_return(reg);
  register_passages(reg);
  register_area_titles(reg);
  register_map_enemies(reg);
  register_encounter(reg);
  register_hazards(reg);
  register_gates(reg);
  register_locks(reg);
  register_travel_points(reg);
  register_quick_travel(reg, journal_room);
}

}  // namespace game
