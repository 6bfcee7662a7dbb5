// The main menu's three music volume boxes, Normal, Low and Off, and the
// checker that applies a newly chosen volume to the combat music.
#pragma once

#include "engine/registry.hpp"

namespace game {

void register_volume_boxes(eng::Registry& reg);

}  // namespace game
