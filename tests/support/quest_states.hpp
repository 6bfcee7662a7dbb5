// The quest states by name, for tests: every name of the quest table with
// the array, index and value the story gives it, written out here rather
// than taken from the table, so that tests written with the names still
// check the story's numbers; a check that names what a place holds; and the
// few writes the story itself never makes.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "game/core/game_state.hpp"
#include "game/core/quest_table.hpp"

namespace testing_support {

struct StoryState {
  const char* name;  // "wolves::kPower"
  game::quest::State state;
  game::quest::List list;
  int index;
  double value;
};

// Every state the story names, place by place.
std::span<const StoryState> story_states();

// The name of a state: "cellar::kCleared".
std::string name_of(game::quest::State s);

// The name of what a place holds, or what it holds where the story names no
// such state.
std::string name_held(const game::GameState& g, game::quest::Place p);

// What a place holds, named where the story names the value:
// "side_q[5] = 1.5 (cellar::kCleared)".
std::string describe(const game::GameState& g, game::quest::Place p);

// EXPECT_TRUE(holds(g(), quest::cellar::kRewarded)): on a failure it names
// the state expected and what the place holds.
testing::AssertionResult holds(const game::GameState& g, game::quest::State s);

// Every place that can be done (2) done.
void every_quest_done(game::GameState& g);

// A value the story never writes at the place, as a damaged save could hold.
void put_unwritten(game::GameState& g, game::quest::Place p, double value);

}  // namespace testing_support
