// A journey starts at the tap and sets out 3 frames later (the caravans, the
// way down into the Mermaid's cellar).
#include "game/world/journeys.hpp"

#include "game/map/passages.hpp"
#include "game/shell/game_state.hpp"

namespace game {

void journey_tapped(eng::Runtime& rt, const Journey& j) {
  rt.activate_all();
  if (j.trav_loc >= 0) G(rt).trav_loc = j.trav_loc;
}

void set_out(eng::Runtime& rt, const Journey& j) {
  GameState& g = G(rt);
  rt.play_sound("snd_click_2");
  if (j.q_trav >= 0) g.q_trav = j.q_trav;
  arrive(rt, j.room, j.x, j.y, j.title);
  g.cyrcle_checking = 0;
}

}  // namespace game
