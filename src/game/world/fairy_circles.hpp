#pragma once

#include "engine/registry.hpp"

namespace game {

// The two fairy circles, their windows, the fairies' talks and choices.
void register_fairy_circles(eng::Registry& reg);

}  // namespace game
