// The quest table's names: each pinned to the array, index and value the
// story gives it, written out here rather than taken from the table, so that
// every test written with the names still checks these numbers; and the
// helpers that read and write them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "game/core/game_state.hpp"
#include "game/core/quest_table.hpp"

namespace {

namespace quest = game::quest;
using quest::List;

struct Pinned {
  const char* name;  // "wolves::kPower"
  quest::State state;
  List list;
  int index;
  double value;
};

#define PIN(place, name, list, index, value) {#place "::" #name, quest::place::name, List::list, index, value}

const Pinned kPinned[] = {
    PIN(prison, kEscaping, Main, 0, 1),
    PIN(prison, kEscaped, Main, 0, 2),
    PIN(seeking_answers, kNotStarted, Main, 1, 0),
    PIN(seeking_answers, kLookingForTown, Main, 1, 1),
    PIN(seeking_answers, kCaptainMet, Main, 1, 2),
    PIN(spiders, kNotStarted, Main, 2, 0),
    PIN(spiders, kTaskTold, Main, 2, 0.5),
    PIN(spiders, kHunting, Main, 2, 1),
    PIN(spiders, kQueenKilled, Main, 2, 2),
    PIN(spiders, kSpellBroken, Main, 2, 3),
    PIN(spiders, kReported, Main, 2, 5),
    PIN(spider_report, kNotStarted, Main, 3, 0),
    PIN(spider_report, kDue, Main, 3, 1),
    PIN(spider_report, kReported, Main, 3, 2),
    PIN(alchemist, kNotStarted, Main, 4, 0),
    PIN(alchemist, kSeeking, Main, 4, 1),
    PIN(alchemist, kTaskTold, Main, 4, 1.5),
    PIN(alchemist, kDone, Main, 4, 2),
    PIN(mushroom, kNotStarted, Main, 5, 0),
    PIN(mushroom, kSeeking, Main, 5, 1),
    PIN(mushroom, kFound, Main, 5, 2),
    PIN(restoring_past, kNotStarted, Main, 6, 0),
    PIN(restoring_past, kBringingPayment, Main, 6, 1),
    PIN(restoring_past, kCureUnderWay, Main, 6, 1.5),
    PIN(restoring_past, kMemoryRestored, Main, 6, 2),
    PIN(to_miaron, kNotStarted, Main, 7, 0),
    PIN(to_miaron, kTravelling, Main, 7, 1),
    PIN(to_miaron, kAsked, Main, 7, 2),
    PIN(allies, kNotStarted, Main, 8, 0),
    PIN(allies, kCaptainRefuses, Main, 8, 0.5),
    PIN(allies, kEarningTrust, Main, 8, 1),
    PIN(allies, kTrustGained, Main, 8, 2),
    PIN(to_jungle, kNotStarted, Main, 9, 0),
    PIN(to_jungle, kSlaverStoryTold, Main, 9, 0.5),
    PIN(to_jungle, kTravelling, Main, 9, 1),
    PIN(to_jungle, kCampReached, Main, 9, 2),
    PIN(trail, kNotStarted, Main, 10, 0),
    PIN(trail, kGreeted, Main, 10, 0.5),
    PIN(trail, kWhereSheHides, Main, 10, 0.6),
    PIN(trail, kCampBacksHim, Main, 10, 0.7),
    PIN(trail, kFindHideout, Main, 10, 1),
    PIN(trail, kHideoutFound, Main, 10, 2),
    PIN(chaos_lair, kNotStarted, Main, 11, 0),
    PIN(chaos_lair, kFindSlaver, Main, 11, 1),
    PIN(chaos_lair, kSlaverKilled, Main, 11, 2),
    PIN(vengeance, kNotStarted, Main, 12, 0),
    PIN(vengeance, kTellCaptain, Main, 12, 1),
    PIN(main_14, kNeverUsed, Main, 13, 0),
    PIN(main_15, kNeverUsed, Main, 14, 0),

    PIN(erik, kNotAsked, Side, 0, 0),
    PIN(erik, kTaskTold, Side, 0, 0.5),
    PIN(erik, kSeekingEquipment, Side, 0, 1),
    PIN(erik, kEquipmentHandedOver, Side, 0, 1.5),
    PIN(erik, kCampLuxuryHandedOver, Side, 0, 1.8),
    PIN(erik, kDone, Side, 0, 2),
    PIN(erik, kDoneLuxuryReturned, Side, 0, 2.5),
    PIN(erik, kDropped, Side, 0, 7),
    PIN(necromancer, kNotOffered, Side, 1, 0),
    PIN(necromancer, kBountyTold, Side, 1, 0.5),
    PIN(necromancer, kHunting, Side, 1, 1),
    PIN(necromancer, kKilledOnBounty, Side, 1, 1.7),
    PIN(necromancer, kKilledUnasked, Side, 1, 1.8),
    PIN(necromancer, kRewarded, Side, 1, 2),
    PIN(necromancer, kDropped, Side, 1, 7),
    PIN(wolves, kNotStarted, Side, 2, 0),
    PIN(wolves, kHealVirn, Side, 2, 1),
    PIN(wolves, kVirnSaved, Side, 2, 2),
    PIN(wolves, kPower, Side, 2, 31),
    PIN(wolves, kRiches, Side, 2, 32),
    PIN(wolves, kVirnKilled, Side, 2, 33),
    PIN(wolves, kVirnLeftCursed, Side, 2, 34),
    PIN(necromancer_claim, kNothingToClaim, Side, 3, 0),
    PIN(necromancer_claim, kToClaim, Side, 3, 1),
    PIN(necromancer_claim, kDropped, Side, 3, 7),
    PIN(necromancer_reward, kNothingToClaim, Side, 4, 0),
    PIN(necromancer_reward, kToClaim, Side, 4, 1),
    PIN(necromancer_reward, kDropped, Side, 4, 7),
    PIN(cellar, kNotOffered, Side, 5, 0),
    PIN(cellar, kTaskTold, Side, 5, 0.5),
    PIN(cellar, kClearing, Side, 5, 1),
    PIN(cellar, kCleared, Side, 5, 1.5),
    PIN(cellar, kClearedChestRobbed, Side, 5, 1.6),
    PIN(cellar, kRewarded, Side, 5, 2),
    PIN(cellar, kDropped, Side, 5, 7),
    PIN(vipers, kNotOffered, Side, 6, 0),
    PIN(vipers, kBountyTold, Side, 6, 0.5),
    PIN(vipers, kHunting, Side, 6, 1),
    PIN(vipers, kLeaderKilled, Side, 6, 2),
    PIN(grayscales, kNotOffered, Side, 7, 0),
    PIN(grayscales, kBountyTold, Side, 7, 0.5),
    PIN(grayscales, kHunting, Side, 7, 1),
    PIN(grayscales, kLeaderKilled, Side, 7, 2),
    PIN(vipers_claim, kNotStarted, Side, 8, 0),
    PIN(vipers_claim, kToClaim, Side, 8, 1),
    PIN(vipers_claim, kPaid, Side, 8, 1.5),
    PIN(vipers_claim, kDone, Side, 8, 2),
    PIN(grayscales_claim, kNotStarted, Side, 9, 0),
    PIN(grayscales_claim, kToClaim, Side, 9, 1),
    PIN(grayscales_claim, kPaid, Side, 9, 1.5),
    PIN(grayscales_claim, kDone, Side, 9, 2),
    PIN(second_circle, kNotVisited, Side, 10, 0),
    PIN(second_circle, kSaviourHonoured, Side, 10, 2),
    PIN(second_circle, kBeastAfterKiller, Side, 10, 3),
    PIN(second_circle, kBeastAfterLiar, Side, 10, 4),
    PIN(second_circle, kKillersBeastBeaten, Side, 10, 30),
    PIN(second_circle, kLiarsBeastBeaten, Side, 10, 40),
    PIN(second_circle, kCrystalSong, Side, 10, 50),
    PIN(second_circle, kPower, Side, 10, 101),
    PIN(second_circle, kRiches, Side, 10, 102),
    PIN(lich, kNotStarted, Side, 11, 0),
    PIN(lich, kKilled, Side, 11, 2),
    PIN(chaos_demon, kNotStarted, Side, 12, 0),
    PIN(chaos_demon, kStopSummoning, Side, 12, 1),
    PIN(chaos_demon, kKilled, Side, 12, 2),
    PIN(side_14, kNeverUsed, Side, 13, 0),
    PIN(side_15, kNeverUsed, Side, 14, 0),
};

#undef PIN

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
  for (const Pinned& p : kPinned) {
    EXPECT_EQ(p.state.place(), (quest::Place{p.list, p.index})) << p.name;
    EXPECT_EQ(p.state.value(), p.value) << p.name;
  }
  // Every name the table declares is pinned here, once.
  std::multiset<std::string> pinned;
  for (const Pinned& p : kPinned) pinned.insert(p.name);
  const std::vector<std::string> declared = declared_states();
  EXPECT_EQ(declared.size(), std::size(kPinned)) << "each state declared in the quest table is pinned above";
  for (const std::string& name : declared) EXPECT_EQ(pinned.count(name), 1u) << name << " is not pinned";
  // No two names of one place share a value.
  std::map<std::pair<int, double>, std::string> seen;
  for (const Pinned& p : kPinned) {
    const auto [it, fresh] = seen.emplace(std::pair{p.state.place().code(), p.value}, p.name);
    EXPECT_TRUE(fresh) << p.name << " and " << it->second << " name one value";
  }
}

TEST(QuestTable, StatesAreReadExactlyAndWrittenWithOrWithoutTheNotice) {
  game::GameState g;
  game::scr_global_varbs(g);
  EXPECT_EQ(g.main_q[0], 1) << "the new game: the prison to escape";
  for (const Pinned& p : kPinned)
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
