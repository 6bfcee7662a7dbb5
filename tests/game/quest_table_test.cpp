// The quest table's names, each pinned to the array, index and value the
// story gives it (the table of support/quest_states), and the helpers that
// read and write them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "game/core/game_state.hpp"
#include "game/core/quest_table.hpp"
#include "support/quest_states.hpp"

namespace {

namespace quest = game::quest;
using quest::List;
using testing_support::StoryState;
using testing_support::story_states;

// A state comes only from its place; a Place and a number make none.
static_assert(!std::is_default_constructible_v<quest::State>);
static_assert(!std::is_constructible_v<quest::State, quest::Place, double>);

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// "place::kName" of every state the table declares, in its order.
std::vector<std::string> declared_states() {
  const std::string text = read_file(std::filesystem::path(SHIMAL_SOURCE_DIR) / "game/core/quest_table.hpp");
  const std::regex place(R"(struct (\w+) : PlaceOf<)"), state(R"(static constexpr State (k\w+) = state\()");
  std::vector<std::string> out;
  std::string current;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, place)) current = m[1];
    else if (std::regex_search(line, m, state)) out.push_back(current + "::" + std::string(m[1]));
  }
  return out;
}

TEST(QuestTable, EveryStateNameStandsForTheArrayIndexAndValueOfTheStory) {
  for (const StoryState& p : story_states()) {
    EXPECT_EQ(p.state.place(), (quest::Place{p.list, p.index})) << p.name;
    EXPECT_EQ(p.state.value(), p.value) << p.name;
  }
  // Every name the table declares is pinned, once.
  std::multiset<std::string> pinned;
  for (const StoryState& p : story_states()) pinned.insert(p.name);
  const std::vector<std::string> declared = declared_states();
  EXPECT_EQ(declared.size(), story_states().size()) << "each state the table declares is pinned, and no other";
  for (const std::string& name : declared) EXPECT_EQ(pinned.count(name), 1u) << name << " is not pinned";
  // No two names of one place share a value.
  std::map<std::pair<int, double>, std::string> seen;
  for (const StoryState& p : story_states()) {
    const auto [it, fresh] = seen.emplace(std::pair{p.state.place().code(), p.value}, p.name);
    EXPECT_TRUE(fresh) << p.name << " and " << it->second << " name one value";
  }
}

TEST(QuestTable, StatesAreReadExactlyAndWrittenWithOrWithoutTheNotice) {
  game::GameState g;
  game::scr_global_varbs(g);
  EXPECT_EQ(g.main_q[0], 1) << "the new game: the prison to escape";
  for (const StoryState& p : story_states())
    EXPECT_EQ(quest::is(g, p.state), p.value == 0 || p.state == quest::prison::kEscaping) << p.name;

  quest::set(g, quest::wolves::kPower);
  EXPECT_EQ(g.side_q[2], 31);
  EXPECT_EQ(g.quest_helper, 0) << "set raises no notice";
  EXPECT_TRUE(quest::is(g, quest::wolves::kPower));
  EXPECT_FALSE(quest::is(g, quest::wolves::kRiches));
  EXPECT_TRUE(quest::is(g, quest::necromancer::kNotOffered)) << "the other array is left alone";

  quest::announce(g, quest::erik::kEquipmentHandedOver);
  EXPECT_EQ(g.side_q[0], 1.5);
  EXPECT_EQ(g.quest_helper, 1);
  g.quest_helper = 0;
  quest::raise_quest_notice(g);
  EXPECT_EQ(g.quest_helper, 1);
}

TEST(QuestTable, TheThreeOrderedReadersCompareAsTheStoryGives) {
  struct Case {
    double value;
    bool hunt_over, bounties_on_offer, grayscales_offered;
  };
  const Case cases[] = {
      {0, false, false, false},   {0.5, false, true, true}, {1, false, true, true}, {1.8, false, true, true},
      {1.9, true, true, true},    {2, true, false, true},   {3, true, false, true}, {5, true, false, true},
      {-1, false, false, false},
  };
  for (const Case& c : cases) {
    game::GameState g;
    g.main_q[2] = c.value;
    g.main_q[8] = c.value;
    g.side_q[7] = c.value;
    EXPECT_EQ(quest::spiders::hunt_over(g), c.hunt_over) << c.value;
    EXPECT_EQ(quest::allies::bounties_on_offer(g), c.bounties_on_offer) << c.value;
    EXPECT_EQ(quest::grayscales::offered(g), c.grayscales_offered) << c.value;
  }
}

}  // namespace
