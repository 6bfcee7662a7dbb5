/*
 * Names the game state's fields for a visitor, sets a new game's values, caps hit points and finds
 * the chosen profile's name. The functions work on the GameState passed in and keep no state of
 * their own. Quest states start through quest::new_game.
 */
#include "game/core/game_state.hpp"

#include "game/core/quest_table.hpp"
#include "game/core/whole_numbers.hpp"

namespace game {

void GameState::fields(eng::FieldVisitor& v) {
// The member's own spelling becomes its field name, so renaming a member also changes the name the
// visitor sees.
#define F(name) v.field(#name, name)
  F(main_att); F(main_def); F(main_mag); F(max_hp); F(cur_hp); F(att); F(def); F(mag);
  F(lp); F(luxury); F(level);
  F(inv_slot); F(eq_slot); F(belt_slot); F(skill_rank); F(skill_slot);
  F(main_q); F(side_q); F(main_q_help); F(side_q_help);
  F(help_spider); F(help_wolf); F(side5_helper); F(sq6_calc);
  F(enemy); F(edmg_1); F(e_heal); F(PBlock); F(EBlock); F(PAttack);
  F(cyrcle_checking); F(combat_helper); F(loot_lux_helper); F(loot_item_helper); F(quest_helper);
  F(loot_lux); F(loot_item_1); F(loot_type); F(chest_special); F(loot_source_id);
  F(roomid); F(position);
  F(q_trav); F(trav_loc); F(mus_chapter); F(trader);
  F(profile_1); F(profile_2); F(profile_3); F(profile_chosen);
#undef F
}

// Assigns nothing itself to the profile names, profile_chosen, roomid or position.
void scr_global_varbs(GameState& g) {
  g.main_att = 5;
  g.main_def = 0;
  g.main_mag = 1;
  g.max_hp = 50;
  g.cur_hp = 50;
  g.att = 5;
  g.def = 0;
  g.mag = 1;
  g.lp = 0;
  g.luxury = 0;
  g.level = 0;
  g.inv_slot.fill(0);
  g.eq_slot.fill(0);
  g.belt_slot.fill(0);
  g.skill_rank.fill(0);
  g.skill_slot.fill(0);
  quest::new_game(g);
  g.help_spider = 0;
  g.help_wolf = 0;
  g.side5_helper = 0;
  g.e_heal = 0;
  g.cyrcle_checking = 0;
  g.combat_helper = 0;
  g.loot_lux_helper = 0;
  g.loot_item_helper = 0;
  g.quest_helper = 0;
  g.chest_special = 0;
  g.q_trav = 0;
  g.trav_loc = 0;
  g.mus_chapter = 1;
  g.trader = 0;
}

// Caps the top only: 45 healed by 10 with a maximum of 50 ends at 50.
void scr_hp_controller(GameState& g) {
  if (g.cur_hp > g.max_hp) g.cur_hp = g.max_hp;
}

void heal(GameState& g, double h) {
  g.cur_hp += h;
  scr_hp_controller(g);
}

// Any n other than 1 or 2 gives profile_3, so check the number first, as chosen_profile_name does.
const std::string& profile_global(const GameState& g, int n) {
  return n == 1 ? g.profile_1 : n == 2 ? g.profile_2 : g.profile_3;
}

int chosen_profile(const GameState& g) {
  int n = 0;
  return whole_in(g.profile_chosen, 1, 3, &n) ? n : 0;
}

// Points into g, so it must not outlive it; nullptr when no valid profile is chosen.
const std::string* chosen_profile_name(const GameState& g) {
  const int n = chosen_profile(g);
  return n == 0 ? nullptr : &profile_global(g, n);
}

}  // namespace game
