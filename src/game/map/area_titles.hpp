#pragma once

#include "engine/registry.hpp"

namespace game {

// The 27 area titles, shown fading over the map view after an arrival, and
// o_area1, which shows the first room's title at the hero's first touch.
void register_area_titles(eng::Registry& reg);

}  // namespace game
