#pragma once

#include "engine/registry.hpp"

namespace game {

// The yes buttons of the two caravans and the inn's way down into its
// cellar, as far as the journey itself goes: where the hero lands, the
// quick-travel destination and the kind of place.
void register_journeys(eng::Registry& reg);

}  // namespace game
