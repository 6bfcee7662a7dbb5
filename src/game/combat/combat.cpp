/*
 * Gathers the battle's registrations into one call, passing the same registry to each part of the
 * fight in turn.
 */
#include "game/combat/combat.hpp"

#include "game/combat/behaviours.hpp"
#include "game/combat/belt_effects.hpp"
#include "game/combat/combat_controls.hpp"
#include "game/combat/combat_room.hpp"
#include "game/combat/combat_starter.hpp"
#include "game/combat/damage_calculators.hpp"
#include "game/combat/enemy_actions.hpp"
#include "game/combat/enemy_effects.hpp"
#include "game/combat/hit_marks.hpp"
#include "game/combat/player_actions.hpp"
#include "game/combat/player_blows.hpp"
#include "game/combat/skill_effects.hpp"
#include "game/combat/victory_msg.hpp"

namespace game {

// A new part of the battle needs its header above and its call here; without the call its objects
// are not registered through this function. The parts share nothing here but reg.
void register_combat(eng::Registry& reg) {
  register_combat_starter(reg);
  register_combat_room(reg);
  register_combat_controls(reg);
  register_behaviours(reg);
  register_enemy_actions(reg);
  register_enemy_effects(reg);
  register_damage_calculators(reg);
  register_player_actions(reg);
  register_player_blows(reg);
  register_skill_effects(reg);
  register_belt_effects(reg);
  register_hit_marks(reg);
  register_victory_msg(reg);
}

}  // namespace game
