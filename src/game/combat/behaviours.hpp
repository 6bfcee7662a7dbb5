// The enemies' behaviours: made by the Start press, each schedules its
// enemy's actions in a fixed cycle on fixed timers for the rest of the fight.
// They draw nothing and belong to no group, so an interrupt leaves them be.
#pragma once

#include "engine/registry.hpp"

namespace game {

void register_behaviours(eng::Registry& reg);

}  // namespace game
