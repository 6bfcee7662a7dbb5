// Every global of a game in progress. A fresh GameState has every global at
// zero; scr_global_varbs then sets the new-game values.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/global_state.hpp"
#include "engine/runtime.hpp"

namespace game {

struct GameState : eng::GlobalState {
  // Player attributes; att, def and mag are the fight's copies.
  double main_att = 0, main_def = 0, main_mag = 0, max_hp = 0, cur_hp = 0;
  double att = 0, def = 0, mag = 0;
  // Progress.
  double lp = 0, luxury = 0, level = 0;
  // Item codes, 0 empty.
  std::array<double, 15> inv_slot{};
  std::array<double, 6> eq_slot{};
  std::array<double, 4> belt_slot{};
  // Skills: rank of skill n at n - 1; the action bar in places 0-3.
  std::array<double, 12> skill_rank{};
  std::array<double, 5> skill_slot{};
  // Quest states by quest index.
  std::array<double, 15> main_q{}, side_q{};
  std::array<double, 15> main_q_help{}, side_q_help{};
  double help_spider = 0, help_wolf = 0, side5_helper = 0, sq6_calc = 0;
  // The coming or last fight.
  double enemy = 0, edmg_1 = 0, e_heal = 0, PBlock = 0, EBlock = 0, PAttack = 0;
  // The interaction pulse and the notices the map's step consumes.
  double cyrcle_checking = 0, combat_helper = 0, loot_lux_helper = 0, loot_item_helper = 0, quest_helper = 0;
  // The loot source being opened, and its instance: the one the helpers
  // empty on the way back.
  double loot_lux = 0, loot_item_1 = 0, loot_type = 0, chest_special = 0, loot_source_id = 0;
  // Map rooms to come back to, by name: from a full-screen room, from a fight.
  std::string roomid, position;
  // Travel, chapter, trade.
  double q_trav = 0, trav_loc = 0, mus_chapter = 0, trader = 0;
  // Profiles.
  std::string profile_1, profile_2, profile_3;
  double profile_chosen = 0;

  void fields(eng::FieldVisitor& v) override;
  std::unique_ptr<eng::GlobalState> fresh() const override { return std::make_unique<GameState>(); }
};

inline GameState& G(eng::Runtime& rt) { return rt.globals<GameState>(); }

// The new-game values (scr_global_varbs). Leaves alone the globals that have
// none: their first writer comes before any reader.
void scr_global_varbs(GameState& g);
// Lowers cur_hp to max_hp after a heal.
void scr_hp_controller(GameState& g);
// Adds `h` hit points, never above max_hp.
void heal(GameState& g, double h);

// The name of profile n (1 to 3).
const std::string& profile_global(const GameState& g, int n);
// The chosen profile, 1 to 3, or 0 while none is.
int chosen_profile(const GameState& g);
// Its name, or nullptr while none is chosen.
const std::string* chosen_profile_name(const GameState& g);

}  // namespace game
