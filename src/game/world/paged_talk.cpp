/*
 * Runs a dialogue of one or more pages in a single window: taps turn the pages, and the last page
 * either ends the talk on a tap or waits on choice buttons. The page index a decides what is drawn
 * and when the buttons appear. A choice then closes the dialogue or opens the next window in the
 * same place.
 */
#include "game/world/paged_talk.hpp"

#include <algorithm>

namespace game {

void PagedTalk::fields(eng::FieldVisitor& v) {
  MapWindow::fields(v);
  v.field("a", a);
}

void PagedTalk::on_create(eng::Runtime& rt) {
  const PagedRow& r = paged();
  open(rt, !r.follow_up);
  a = 0;
  arming.start(*this, 1);
  if (r.loop_sound) rt.play_sound(r.loop_sound, true);
  offer_choices(rt);
}

void PagedTalk::on_alarm(eng::Runtime&, int index) { arming.ends(index); }

void PagedTalk::offer_choices(eng::Runtime& rt) {
  const PagedRow& r = paged();
  // Buttons come with the last page only, and once: with three pages a must reach 2, and existing
  // buttons block a second set.
  if (r.choices.empty() || !buttons.empty() || a + 1 < static_cast<double>(r.pages.size())) return;
  const GameState& g = G(rt);
  for (const TalkButton& b : r.choices)
    if (holds(b.when, g)) add_button(rt, b.object, b.y);
}

void PagedTalk::on_release_anywhere(eng::Runtime& rt) {
  if (!arming.armed()) return;
  const PagedRow& r = paged();
  const double count = static_cast<double>(r.pages.size());
  // On its last page a talk with a choice waits for it.
  if (!r.choices.empty() && a + 1 >= count) return;
  // Without choices, three pages take a through 0, 1 and 2; the next tap makes it 3, which ends
  // the talk.
  a = std::min(a + 1, count);
  if (a < count) {
    offer_choices(rt);
    return;
  }
  if (r.effect) r.effect(rt, x, y);
  if (r.loop_sound) rt.stop_sound(r.loop_sound);
  rt.activate_all();
  for (const char* o : r.closes) rt.destroy_all(o);
  close_dialogue(rt);
}

void PagedTalk::on_draw(eng::Runtime& rt, const eng::ViewInfo& view) {
  if (view.index == 0) {
    draw_screen_frame(rt, view);
    return;
  }
  const PagedRow& r = paged();
  if (r.pages.empty()) return;
  // After the closing tap a equals the page count, so the index is held to the last page.
  const size_t page = std::min(static_cast<size_t>(std::max(0.0, a)), r.pages.size() - 1);
  const char* title = page < r.titles.size() && r.titles[page] ? r.titles[page] : r.title;
  draw_large_message(rt, xx, yy, title, r.pages[page], r.layout);
}

void ChoiceButton::on_release(eng::Runtime& rt) {
  const ChoiceRow& r = row();
  MapWindow* w = owner(rt);
  double wx, wy;
  owner_place(rt, wx, wy);
  // Read before the window is dismissed, so the next one can inherit it.
  const eng::InstId before = w ? w->behind : eng::kNoInstance;
  if (r.next) {
    // The dialogue goes on: the world stays stopped for the next page.
    if (w) w->dismiss(rt, this);
    // Runs before the next window is made, so a paged talk tests its choices against the changed
    // state.
    if (r.effect) r.effect(rt, wx, wy);
    auto& next = rt.create_as<MapWindow>(r.next, wx, wy);
    next.behind = before;
  } else {
    close_dialogue(rt);
    if (r.effect) r.effect(rt, wx, wy);
  }
  rt.destroy(*this);
}

eng::TypeBuilder register_paged_talk(eng::Registry& reg, const char* object, const PagedRow& row) {
  return reg.object<PagedTalk>(object).depth(-1000).row(&row);
}

eng::TypeBuilder register_choice(eng::Registry& reg, const char* object, const ChoiceRow& row) {
  return reg.object<ChoiceButton>(object).sprite("spr_empty_button").depth(-1100).row(&row);
}

}  // namespace game
