/*
 * Deactivates every live instance but `o_msg`, then stores the room to return to before requesting
 * the battle room.
 */
#include "game/combat/enter_fight.hpp"

#include "game/core/game_state.hpp"

namespace game {

void enter_fight(eng::Runtime& rt, double enemy) {
  for (const auto& in : rt.instances())
    if (!in->destroyed() && !in->is("o_msg")) rt.deactivate(*in);
  GameState& g = G(rt);
  g.enemy = enemy;
  g.position = rt.room();
  rt.goto_room("Combat_Room");
}

}  // namespace game
