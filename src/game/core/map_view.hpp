// The views of every map room: view 0 the screen frame, view 1 the camera on
// the map, above the pad (which lies below screen y 355).
#pragma once

#include "engine/room.hpp"

namespace game {

inline constexpr double kMapViewW = 322, kMapViewH = 336;
inline constexpr double kMapPortX = 19, kMapPortY = 16;

inline void set_map_views(eng::RoomDef& room) {
  room.views[1] = eng::ViewDef{true, kMapViewW, kMapViewH, kMapPortX, kMapPortY, "o_Player"};
}

}  // namespace game
