/*
 * Runs a talk window from its row: it opens, makes its buttons, draws the pages and is closed by
 * Back. Buttons are chosen once, from the state at that moment, but pages are tested again at each
 * draw, so a tap that changes a quest changes the text in the open window. Back closes the window
 * first and settles the quest afterwards.
 */
#include "game/world/talk_window.hpp"

namespace game {

const BackRow kPlainBack{};

void TalkWindow::on_create(eng::Runtime& rt) {
  open(rt);
  if (talk().buttons_later) set_alarm(0, 1);
  else make_buttons(rt);
}

void TalkWindow::on_alarm(eng::Runtime& rt, int index) {
  if (index == 0 && talk().buttons_later) make_buttons(rt);
}

void TalkWindow::make_buttons(eng::Runtime& rt) {
  const GameState& g = G(rt);
  for (const TalkButton& b : talk().buttons)
    if (holds(b.when, g)) add_button(rt, b.object, b.y);
  // Comes after the buttons are chosen, so a state changed here affects the pages but not which
  // buttons were made.
  if (talk().opening) talk().opening(rt);
}

void TalkWindow::on_draw(eng::Runtime& rt, const eng::ViewInfo& view) {
  if (view.index == 0) {
    draw_screen_frame(rt, view);
    return;
  }
  const TalkRow& r = talk();
  const GameState& g = G(rt);
  if (r.frame_always) draw_large_frame(rt, xx, yy, r.title, r.layout);
  for (const TalkPage& p : r.pages) {
    if (!holds(p.when, g)) continue;
    const LargeLayout& layout = p.layout ? *p.layout : r.layout;
    if (!r.frame_always) draw_large_frame(rt, xx, yy, p.title ? p.title : r.title, layout);
    draw_large_text(rt, xx, yy, p.text, layout);
  }
}

void BackButton::on_release(eng::Runtime& rt) {
  const BackRow& r = row();
  rt.play_sound(r.sound);
  // Read before the window closes, because the row's step needs the place afterwards.
  double wx, wy;
  owner_place(rt, wx, wy);
  close_window(rt);
  if (r.after) r.after(rt, wx, wy);
  rt.destroy(*this);
}

eng::TypeBuilder register_talk_window(eng::Registry& reg, const char* object, const TalkRow& row) {
  return reg.object<TalkWindow>(object).depth(-1000).row(&row);
}

eng::TypeBuilder register_back(eng::Registry& reg, const char* object, const BackRow& row) {
  return reg.object<BackButton>(object).sprite("spr_empty_button").depth(-1100).row(&row);
}

}  // namespace game
