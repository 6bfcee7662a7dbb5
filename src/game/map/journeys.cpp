/*
 * The tap writes trav_loc and starts the countdown; the alarm then sets q_trav, moves the hero and
 * destroys the button, which closing the dialogue had only hidden.
 */
#include "game/map/journeys.hpp"

#include "game/core/game_state.hpp"
#include "game/map/map_return.hpp"
#include "game/map/pad.hpp"
#include "game/map/passages.hpp"

namespace game {

void set_out(eng::Runtime& rt, const Journey& j) {
  GameState& g = G(rt);
  rt.activate_all();
  rt.play_sound("snd_click_2");
  if (j.q_trav >= 0) g.q_trav = j.q_trav;
  arrive(rt, j.room, j.x, j.y, j.title);
  // Ends a centre pulse still within its 10 frames, so nothing answers it.
  g.cyrcle_checking = 0;
}

void JourneyButton::on_release(eng::Runtime& rt) {
  if (!count_down(3)) return;
  close_dialogue(rt);
  visible = false;
  const Journey& j = journey();
  if (j.trav_loc >= 0) G(rt).trav_loc = j.trav_loc;
  await_next_room(rt);  // what the tap tells the map is shown at the arrival
  tapped(rt);
  hold_pad(rt);
}

void JourneyButton::on_alarm(eng::Runtime& rt, int) {
  set_out(rt, journey());
  rt.destroy(*this);
}

}  // namespace game
