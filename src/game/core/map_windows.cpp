/*
 * A window freezes the world as it opens, draws from the camera origin noted then, and on closing
 * releases the world and takes its buttons with it. Windows and buttons hold each other by id, not
 * by pointer, so each side tests what a lookup gives before using it. A message goes from open to
 * arming to a tap that counts once armed. The windows of a dialogue form a chain through behind,
 * closed from the front one backwards.
 */
#include "game/core/map_windows.hpp"

#include <algorithm>

#include "game/core/reach.hpp"

namespace game {

void map_view_origin(eng::Runtime& rt, double& x, double& y) {
  const eng::ViewInfo v = rt.view(rt.view_enabled(1) ? 1 : 0);
  x = v.x;
  y = v.y;
}

void draw_screen_frame(eng::Runtime& rt, const eng::ViewInfo& view) {
  if (view.index == 0) rt.draw_sprite("spr_mainframe_adv", 0, view.x, view.y);
}

void draw_small_message(eng::Runtime& rt, double ox, double oy, std::string_view text, double text_y) {
  rt.draw_sprite("spr_msg_frame", 0, ox + 3, oy + 50);
  draw_centred(rt, "font_msg_2", ox + 161, oy + text_y, text, kRed, 300, 18);
}

void draw_large_frame(eng::Runtime& rt, double ox, double oy, std::string_view title, const LargeLayout& layout) {
  rt.draw_sprite("spr_msg_fr_lrg", 0, ox + 3, oy + 30);
  if (!title.empty()) draw_centred(rt, "font_msg_2", ox + layout.title_x, oy + 48, title, kGreen);
}

// An empty text draws nothing, but the closing line depends on the layout alone.
void draw_large_text(eng::Runtime& rt, double ox, double oy, std::string_view text, const LargeLayout& layout) {
  if (!text.empty())
    draw_centred(rt, "font_msg_2", ox + layout.text_x, oy + layout.text_y, text, kSilver, layout.wrap, 18);
  if (layout.close_line) draw_centred(rt, "font_msg_3", ox + 161, oy + 290, layout.line, kRed);
}

void draw_large_message(eng::Runtime& rt, double ox, double oy, std::string_view title, std::string_view text,
                        const LargeLayout& layout) {
  draw_large_frame(rt, ox, oy, title, layout);
  draw_large_text(rt, ox, oy, text, layout);
}

void draw_centre_icon(eng::Runtime& rt, const eng::ViewInfo& view, std::string_view sprite) {
  double ix, iy;
  if (view.index == 0 && centre_icon_place(rt, ix, iy)) rt.draw_sprite(sprite, 0, ix, iy);
}

// --- MapWindow -----------------------------------------------------------------

void MapWindow::fields(eng::FieldVisitor& v) {
  v.field("xx", xx);
  v.field("yy", yy);
  arming.field(v);
  v.field("buttons", buttons);
  v.field("behind", behind);
}

// An id that now leads to something other than a window also gives nullptr.
MapWindow* window_of(eng::Runtime& rt, eng::InstId id) {
  eng::Instance* in = id == eng::kNoInstance ? nullptr : rt.get(id);
  return in && !in->destroyed() ? dynamic_cast<MapWindow*>(in) : nullptr;
}

void MapWindow::open(eng::Runtime& rt, bool freeze) {
  // Only this window is spared, so buttons have to be made after this call; earlier ones would be
  // frozen with the world.
  if (freeze) rt.deactivate_all({this});
  map_view_origin(rt, xx, yy);
}

void MapWindow::adopt(eng::Runtime& rt, eng::Instance& button) {
  // Gone buttons are forgotten as new ones come.
  std::erase_if(buttons, [&](double id) {
    const eng::Instance* b = rt.get(static_cast<eng::InstId>(id));
    return !b || b->destroyed();
  });
  // Other kinds of button get no link back, but are still listed and so removed with the window.
  if (auto* b = dynamic_cast<WindowButton*>(&button)) b->window = id();
  buttons.push_back(static_cast<double>(button.id()));
}

eng::Instance& MapWindow::add_button_at(eng::Runtime& rt, std::string_view object, double x, double y) {
  eng::Instance& b = rt.create(object, x, y);
  adopt(rt, b);
  return b;
}

// Measured from view 0, not from xx and yy: with view 0 at (0, 0), y = 300 puts the button at
// (180, 300).
eng::Instance& MapWindow::add_button(eng::Runtime& rt, std::string_view object, double y) {
  const eng::ViewInfo v0 = rt.view(0);
  return add_button_at(rt, object, v0.x + 180, v0.y + y);
}

// The id stays in the list: dismiss skips a destroyed button, and the next adopt drops it.
void MapWindow::remove_button(eng::Runtime& rt, std::string_view object) {
  for (double id : buttons)
    if (eng::Instance* b = rt.get(static_cast<eng::InstId>(id)); b && !b->destroyed() && b->is(object)) rt.destroy(*b);
}

// The spared button outlives its window. Its owner is then nullptr, so closing again from it only
// releases the world.
void MapWindow::dismiss(eng::Runtime& rt, const eng::Instance* spare) {
  for (double id : buttons) {
    eng::Instance* b = rt.get(static_cast<eng::InstId>(id));
    if (b && b != spare && !b->destroyed()) rt.destroy(*b);
  }
  buttons.clear();
  rt.destroy(*this);
}

void MapWindow::close(eng::Runtime& rt, const eng::Instance* spare) {
  // Released first: a frozen instance cannot be reached afterwards.
  rt.activate_all();
  dismiss(rt, spare);
}

void MapWindow::close_dialogue(eng::Runtime& rt, const eng::Instance* spare) {
  // Comes before the walk, since the windows behind may be frozen and could not be reached.
  rt.activate_all();
  MapWindow* w = this;
  // At most eight windows are closed, so links that form a loop still come to an end.
  for (int guard = 0; w && guard < 8; ++guard) {
    // Read before dismiss, which destroys the window holding the link.
    MapWindow* next = window_of(rt, w->behind);
    w->dismiss(rt, spare);
    w = next;
  }
}

// --- MapMessage ----------------------------------------------------------------

void MapMessage::on_create(eng::Runtime& rt) {
  open(rt);
  if (closes_on_itself()) {
    // The frame's corner, so that a tap on the frame is a tap on the window.
    x = xx + 3;
    // The offsets match draw_large_frame: a camera at (100, 200) puts both frame and window at
    // (103, 230).
    y = yy + 30;
  }
  // Taps are ignored until this alarm ends, so a release just as the message opens does not close
  // it.
  arming.start(*this, arm_frames());
}

void MapMessage::on_alarm(eng::Runtime&, int index) { arming.ends(index); }

void MapMessage::on_draw(eng::Runtime& rt, const eng::ViewInfo& view) {
  if (view.index == 0) {
    draw_screen_frame(rt, view);
    return;
  }
  draw_page(rt, view);
}

void MapMessage::draw_page(eng::Runtime& rt, const eng::ViewInfo&) {
  draw_large_message(rt, xx, yy, title(rt), text(rt), layout());
}

// This and on_release test opposite answers of closes_on_itself, so one tap on the frame never
// counts twice.
void MapMessage::on_release_anywhere(eng::Runtime& rt) {
  if (!closes_on_itself() && armed()) tapped(rt);
}

void MapMessage::on_release(eng::Runtime& rt) {
  if (closes_on_itself() && armed()) tapped(rt);
}

// --- WindowButton --------------------------------------------------------------

void WindowButton::fields(eng::FieldVisitor& v) { v.field("window", window); }

void WindowButton::on_draw(eng::Runtime& rt, const eng::ViewInfo& view) {
  // Over the map view in map rooms; a room without one draws all in view 0.
  const int want = over_map() && rt.view_enabled(1) ? 1 : 0;
  if (view.index == want) Button::on_draw(rt, view);
}

void WindowButton::owner_place(eng::Runtime& rt, double& wx, double& wy) const {
  const MapWindow* w = owner(rt);
  wx = w ? w->x : x;
  wy = w ? w->y : y;
}

// With the window gone the world is still released, or the game would stay frozen.
void WindowButton::close_window(eng::Runtime& rt) {
  if (MapWindow* w = owner(rt)) w->close(rt, this);
  else rt.activate_all();
}

void WindowButton::close_dialogue(eng::Runtime& rt) {
  if (MapWindow* w = owner(rt)) w->close_dialogue(rt, this);
  else rt.activate_all();
}

}  // namespace game
