/*
 * Waits unseen on alarm 0, then shows the card and freezes the room; buttons come after the
 * freeze, which would otherwise stop them.
 */
#include "game/room_card.hpp"

namespace game {

void RoomCard::on_create(eng::Runtime&) {
  draw = 0;
  set_alarm(0, show_after());
}

void RoomCard::on_alarm(eng::Runtime& rt, int index) {
  if (index != 0) return;
  draw = 1;
  rt.deactivate_all({this});
  for (const char* object : keep_awake()) rt.activate_object(object);
  make_buttons(rt);
}

void RoomCard::on_draw(eng::Runtime& rt, const eng::ViewInfo&) {
  if (draw == 1) paint(rt);
}

}  // namespace game
