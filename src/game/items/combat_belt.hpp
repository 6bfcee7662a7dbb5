// How the battle shows the belt: each of its four places draws what
// belt_slot holds there with the catalogue's icon (103, 154 and 155 look as
// 102, 151 and 152), greyed while the belt cannot be used.
#pragma once

#include "engine/runtime.hpp"

namespace game {

// scr_inv_comb_slots for belt place `a` (0-3) standing at (x, y): the icon 8
// pixels right of and below the place (nothing for an empty place), then,
// while not `active`, the grey shade spr_48_trans over the place.
void scr_inv_comb_slots(eng::Runtime& rt, int a, double x, double y, bool active);

}  // namespace game
