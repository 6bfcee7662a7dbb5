/*
 * Carries a tap through its row: test, click, effect, then the button's end. Without a follow-up
 * the button goes at once; otherwise `done` blocks further taps while alarm 0 waits one frame,
 * runs the follow-up and destroys the button.
 */
#include "game/world/action_button.hpp"

namespace game {

void ActionButton::fields(eng::FieldVisitor& v) {
  WindowButton::fields(v);
  v.field("done", done);
}

void ActionButton::on_release(eng::Runtime& rt) {
  const ActionRow& r = row();
  if (done == 1 || !holds(r.acts, G(rt))) return;
  rt.play_sound("snd_click_2");
  if (r.effect) r.effect(rt, *this);
  if (!r.follow_up) {
    rt.destroy(*this);
    return;
  }
  done = 1;
  set_alarm(0, 1);
}

void ActionButton::on_alarm(eng::Runtime& rt, int index) {
  if (index != 0) return;
  row().follow_up(rt, *this);
  rt.destroy(*this);
}

// Does nothing when the button has no owning window.
void ActionButton::add_beside(eng::Runtime& rt, const char* object, double y) {
  if (MapWindow* w = owner(rt)) w->add_button(rt, object, y);
}

eng::TypeBuilder register_action(eng::Registry& reg, const char* object, const ActionRow& row) {
  return reg.object<ActionButton>(object).sprite("spr_empty_button").depth(-1100).row(&row);
}

}  // namespace game
