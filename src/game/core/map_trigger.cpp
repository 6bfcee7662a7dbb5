/*
 * Each step turns the hero's reach into the trigger's look and the pulse into a window; drawing
 * then reads look for the icon.
 */
#include "game/core/map_trigger.hpp"

#include "game/core/map_windows.hpp"

namespace game {

void MapTrigger::on_step(eng::Runtime& rt) {
  const TriggerRow& r = trigger_row();
  if (take_pulse(rt, look, hero_in_reach(rt, *this, r.kind.look))) {
    if (r.kind.sound) rt.play_sound(r.kind.sound);
    rt.create(r.window, x, y);
  }
  // Runs on steps without a pulse too, and after any window is made.
  if (r.check) r.check(rt, *this);
}

void MapTrigger::on_draw(eng::Runtime& rt, const eng::ViewInfo& view) {
  if (view.index == 1) {
    if (sprite >= 0)
      rt.draw_sprite_ext(sprite, 0, x, y, trigger_row().mirrored ? -1 : 1, 1, 0, eng::kWhite, 1);
    return;
  }
  if (look == 1) draw_centre_icon(rt, view, trigger_row().kind.icon);
}

// The type keeps pointing into the row, so the row must outlive it.
eng::TypeBuilder trigger_type(eng::TypeBuilder b, const TriggerRow& row) {
  // In front of the pad, so that the icon shows over the centre button.
  b.mask("spr_tile_mask").depth(-150).row(&row);
  b.trait(&row.kind.look);
  if (row.sprite) b.sprite(row.sprite);
  if (row.blocks) b.parent("o_b_parent");
  return b;
}

}  // namespace game
