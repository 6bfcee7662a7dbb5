// The cards that open over the slot grid and the loot and trade rooms: the
// four item windows (a piece in the inventory, a consumable or quest item in
// the inventory, a worn piece, a belt item), the loot card and the trade
// card, with their buttons and the recycle questions.
//
// Every window freezes the room one frame after it opens and then makes its
// buttons. The buttons that move items (Equip, Unequip, USE, Take, Buy and
// the question's Recycle) wake the room on the tap and make their change one
// frame later; where their search for a free place fails they change nothing.
#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// Opens `window` (o_inv_item_draw, o_inv_cons_draw, o_eq_item_draw,
// o_eq_cons_draw, o_loot_item_draw or o_trade_item_draw) at (x, y) for the
// code, from place `a` of its array, at the price `value` (trade card).
void open_item_window(eng::Runtime& rt, const char* window, double x, double y, double item, double a,
                      double value = 0);

void register_item_windows(eng::Registry& reg);

}  // namespace game
