/*
 * Waits unseen on alarm 0, then shows the card, stills the room and makes the buttons in one step;
 * the derived card paints itself with the free functions below, which share one middle, x 180.
 */
#include "game/core/room_card.hpp"

#include "game/core/ui.hpp"

namespace game {
namespace {

constexpr double kMiddle = 180;
constexpr double kTextWrap = 300, kTextLineSep = 17;

}  // namespace

void RoomCard::on_create(eng::Runtime&) {
  draw = 0;
  set_alarm(0, show_after());
}

void RoomCard::on_alarm(eng::Runtime& rt, int index) {
  if (index != 0) return;
  draw = 1;
  // The order matters: waking follows the general stop, which would undo it, and the buttons are
  // made last so that the stop does not catch them.
  rt.deactivate_all({this});
  for (const char* object : keep_awake()) rt.activate_object(object);
  make_buttons(rt);
}

void RoomCard::on_draw(eng::Runtime& rt, const eng::ViewInfo&) {
  if (draw == 1) paint(rt);
}

void draw_card_frame(eng::Runtime& rt) { rt.draw_sprite("spr_msg_frame", 0, 20, 20); }

void draw_card_title(eng::Runtime& rt, std::string_view title, eng::Colour colour, double y) {
  draw_centred(rt, "font_msg_2", kMiddle, y, title, colour);
}

void draw_card_text(eng::Runtime& rt, double y, std::string_view text) {
  draw_centred(rt, "font_msg_2", kMiddle, y, text, kGrey, kTextWrap, kTextLineSep);
}

}  // namespace game
