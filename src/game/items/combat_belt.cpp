/*
 * Draws a belt place in two independent layers, icon then shade, so an empty place is still shaded
 * while inactive.
 */
#include "game/items/combat_belt.hpp"

#include "game/core/game_state.hpp"
#include "game/items/item_catalogue.hpp"

namespace game {

void scr_inv_comb_slots(eng::Runtime& rt, int a, double x, double y, bool active) {
  const auto& belt = G(rt).belt_slot;
  // The range test guards the indexing, so it must stay ahead of it.
  if (a >= 0 && a < static_cast<int>(belt.size()) && belt[a] != item::kNone) {
    const ItemRow* r = find_item(belt[a]);
    if (r && r->kind != ItemKind::Equipment && r->kind != ItemKind::Quest) rt.draw_sprite(r->icon, 0, x + 8, y + 8);
  }
  if (!active) rt.draw_sprite("spr_48_trans", 0, x, y);
}

}  // namespace game
