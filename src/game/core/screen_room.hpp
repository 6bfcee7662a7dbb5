// A full-screen room entered from the map: a heading and the way back.
#pragma once

#include <string>

#include "engine/registry.hpp"

namespace game {

// Registers `room` with a heading drawer and the back button
// o_butt_eq_back (centred on back_x, back_y); returns the room for more to be
// placed in it.
eng::RoomDef& register_screen_room(eng::Registry& reg, const std::string& room, const std::string& heading,
                                   double back_x = 180, double back_y = 560);

}  // namespace game
