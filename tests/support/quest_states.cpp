/*
 * Keeps the story's quest states as plain facts, an array, an index and a value for each, next to
 * the game's own constants, and uses them to name, check and set what a game state holds. The
 * lookups go through named, which searches the table, and at, which reaches the array element
 * itself. The messages are built on both, so a failed check shows the raw number as well as the
 * state's name. A state added to the game needs a row here, or it is reported as unnamed.
 */
#include "support/quest_states.hpp"

#include <sstream>

namespace testing_support {
namespace {

// Makes one row from a constant and the numbers it should have. PIN(prison, kEscaping, Main, 0, 1)
// gives the name "prison::kEscaping", the constant game::quest::prison::kEscaping, and then list
// Main, index 0 and value 1. The numbers are written out rather than read from the constant, so
// that the two can be compared.
#define PIN(place, name, list, index, value) \
  {#place "::" #name, game::quest::place::name, game::quest::List::list, index, value}

// As the story gives them, place by place: the array, the index and the value.
const StoryState kStates[] = {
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

// Finds the row for a value at a place, or nullptr when the story has none there. The value must
// match exactly: 0.5 at main_q[2] is spiders::kTaskTold, but 0.25 there has no name. Place and
// value are both needed, since the same value stands for different states in different quests.
const StoryState* named(game::quest::Place p, double value) {
  for (const StoryState& s : kStates)
    if (s.list == p.list && s.index == p.index && s.value == value) return &s;
  return nullptr;
}

// A template so that one body serves both kinds of game state: from a const one it returns a const
// reference to read, from a mutable one a reference that put_unwritten can assign through.
template <class Game>
auto& at(Game& g, game::quest::Place p) {
  return (p.list == game::quest::List::Main ? g.main_q : g.side_q)[static_cast<size_t>(p.index)];
}

// Gives the place as a message shows it, such as "side_q[5]" for the cellar quest.
std::string array_of(game::quest::Place p) {
  return (p.list == game::quest::List::Main ? "main_q[" : "side_q[") + std::to_string(p.index) + "]";
}

}  // namespace

// The span looks into the static table, so it stays valid and copies nothing.
std::span<const StoryState> story_states() { return kStates; }

// Names a state from its constant alone, with no game needed. One that the table lacks still gives
// a readable text; std::to_string writes six decimals there, so 0.25 at main_q[2] reads "main_q[2]
// = 0.250000 (unnamed)".
std::string name_of(game::quest::State s) {
  const StoryState* n = named(s.place(), s.value());
  return n ? n->name : array_of(s.place()) + " = " + std::to_string(s.value()) + " (unnamed)";
}

// Names what the game holds at the place right now. Without a matching row it falls back to
// describe, so the result then carries the array, the index and the number instead of a bare name.
std::string name_held(const game::GameState& g, game::quest::Place p) {
  const StoryState* n = named(p, at(g, p));
  return n ? n->name : describe(g, p);
}

// Gives number and name together: spiders at 0.5 reads "main_q[2] = 0.5 (spiders::kTaskTold)", and
// at 4, which has no row, "main_q[2] = 4 (no state of the story)".
std::string describe(const game::GameState& g, game::quest::Place p) {
  const double value = at(g, p);
  std::ostringstream out;
  out << array_of(p) << " = " << value;
  if (const StoryState* s = named(p, value)) out << " (" << s->name << ")";
  else out << " (no state of the story)";
  return out.str();
}

// The game's own comparison decides; the table serves the message alone, so a state without a row
// can still be checked. With the prison quest at 1 where kEscaped is expected, the message reads
// "main_q[0] = 1 (prison::kEscaping), not 2 (prison::kEscaped)".
testing::AssertionResult holds(const game::GameState& g, game::quest::State s) {
  if (game::quest::is(g, s)) return testing::AssertionSuccess();
  const StoryState* expected = named(s.place(), s.value());
  return testing::AssertionFailure() << describe(g, s.place()) << ", not " << s.value() << " ("
                                     << (expected ? expected->name : "unnamed") << ")";
}

// Goes by the value 2, not by the last state of a quest: spiders is set to kQueenKilled, although
// its states run on to 5. Places with no state of value 2, such as vengeance or necromancer_claim,
// are not set and keep what they held.
void every_quest_done(game::GameState& g) {
  for (const StoryState& s : kStates)
    if (s.value == 2) game::quest::set(g, s.state);
}

// For values outside the story, such as 4 at main_q[2]. It writes to the array directly, because
// there is no constant to hand to game::quest::set.
void put_unwritten(game::GameState& g, game::quest::Place p, double value) {
  // EXPECT_FALSE marks the test as failed but does not stop it, so the value is written even when
  // it does have a name.
  EXPECT_FALSE(named(p, value)) << array_of(p) << " = " << value << " is a state of the story: set it by its name";
  at(g, p) = value;
}

}  // namespace testing_support
