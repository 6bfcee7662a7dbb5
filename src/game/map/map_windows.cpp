/*
 * Draws the map's windows and runs the one-page message. On creation the message stops the world
 * and stores the camera's origin; its alarm sets help, and a release after that closes it and
 * wakes the world. The frame follows view 0, while the message is laid out from the stored origin.
 */
#include "game/map/map_windows.hpp"

#include "game/map/reach.hpp"
#include "game/ui.hpp"

namespace game {

void map_view_origin(eng::Runtime& rt, double& x, double& y) {
  const eng::ViewInfo v = rt.view(rt.view_enabled(1) ? 1 : 0);
  x = v.x;
  y = v.y;
}

void draw_screen_frame(eng::Runtime& rt, const eng::ViewInfo& view) {
  if (view.index == 0) rt.draw_sprite("spr_mainframe_adv", 0, view.x, view.y);
}

void draw_small_message(eng::Runtime& rt, double ox, double oy, std::string_view text) {
  rt.draw_sprite("spr_msg_frame", 0, ox + 3, oy + 50);
  draw_centred(rt, "font_msg_2", ox + 161, oy + 96, text, kRed, 300, 18);
}

void draw_large_message(eng::Runtime& rt, double ox, double oy, std::string_view title, std::string_view text,
                        const LargeLayout& layout) {
  rt.draw_sprite("spr_msg_fr_lrg", 0, ox + 3, oy + 30);
  if (!title.empty()) draw_centred(rt, "font_msg_2", ox + 161, oy + 48, title, kGreen);
  if (!text.empty()) draw_centred(rt, "font_msg_2", ox + layout.text_x, oy + layout.text_y, text, kSilver, 300, 18);
  if (layout.close_line) draw_centred(rt, "font_msg_3", ox + 161, oy + 290, "TAP TO CLOSE", kRed);
}

void draw_centre_icon(eng::Runtime& rt, const eng::ViewInfo& view, std::string_view sprite) {
  double ix, iy;
  if (view.index == 0 && centre_icon_place(rt, ix, iy)) rt.draw_sprite(sprite, 0, ix, iy);
}

void MapMessage::fields(eng::FieldVisitor& v) {
  v.field("xx", xx);
  v.field("yy", yy);
  v.field("help", help);
}

void MapMessage::on_create(eng::Runtime& rt) {
  // The message spares itself, as it still needs its alarm and the closing tap.
  rt.deactivate_all({this});
  map_view_origin(rt, xx, yy);
  help = 0;
  // Until this alarm help stays 0, so a release in the opening frame cannot close the window.
  set_alarm(0, arm_frames());
}

void MapMessage::on_alarm(eng::Runtime&, int index) {
  if (index == 0) help = 1;
}

void MapMessage::on_draw(eng::Runtime& rt, const eng::ViewInfo& view) {
  if (view.index == 0) {
    draw_screen_frame(rt, view);
    return;
  }
  draw_large_message(rt, xx, yy, title(rt), text(rt), layout());
}

void MapMessage::on_release_anywhere(eng::Runtime& rt) {
  if (help == 1) close(rt);
}

// An override must still wake the world, or everything stopped in on_create stays stopped.
void MapMessage::close(eng::Runtime& rt) {
  rt.activate_all();
  rt.destroy(*this);
}

}  // namespace game
