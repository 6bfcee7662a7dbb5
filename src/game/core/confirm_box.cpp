/*
 * Builds a question box, places its two buttons and draws it, and supplies a plain no button. The
 * box's row names the button objects and the question; subclasses can replace the placing or the
 * drawing alone, since on_create and on_draw delegate to virtual methods.
 */
#include "game/core/confirm_box.hpp"

namespace game {

void ConfirmBox::on_create(eng::Runtime& rt) {
  open(rt);
  place_buttons(rt);
}

void ConfirmBox::place_buttons(eng::Runtime& rt) {
  add_button_at(rt, row().yes, xx + 45, yy + 175);
  add_button_at(rt, row().no, xx + 218, yy + 175);
}

void ConfirmBox::on_draw(eng::Runtime& rt, const eng::ViewInfo& view) { draw_box(rt, view); }

void ConfirmBox::draw_box(eng::Runtime& rt, const eng::ViewInfo& view) {
  // View 0 gets only the screen frame; every other view gets the question.
  if (view.index == 0) draw_screen_frame(rt, view);
  else draw_small_message(rt, xx, yy, row().question, row().text_y);
}

ConfirmBox& open_confirm(eng::Runtime& rt, std::string_view object, const WindowButton& from) {
  auto& box = rt.create_as<ConfirmBox>(object, from.x, from.y);
  box.behind = from.window;
  return box;
}

namespace {

class PlainNo : public ConfirmButton {
 public:
  void on_release(eng::Runtime& rt) override {
    rt.play_sound(type().row_as<NoRow>().sound);
    close_dialogue(rt);
    rt.destroy(*this);
  }
};

}  // namespace

eng::TypeBuilder register_no(eng::Registry& reg, const char* object, const NoRow& row) {
  return reg.object<PlainNo>(object).sprite("spr_butt_no").depth(-1100).row(&row);
}

}  // namespace game
