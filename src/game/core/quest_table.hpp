// The thirty quest places: fifteen main quests (main_q) and fifteen side
// quests (side_q), each holding one real-valued state that the givers,
// fights, loot and passages write and the talk windows, doors, quest log,
// journal and ending read.
//
// Each place is a struct below, naming its array and index, and every state
// the place can hold is named in it by what it means in the story:
// quest::wolves::kPower is side_q[2] at 31. A state can be made only here.
// The rest of the game reads and writes the saved arrays through the helpers
// at the end: is() compares exactly, set() writes, announce() writes and
// raises the map's "Quest" notice; the three readers that test an order use
// the named comparisons of their places. Nothing else indexes main_q or
// side_q.
//
// A state is 0 before the quest starts, 1 while it is active (the only value
// the quest log lists) and 2 once it is done; the other values are steps and
// outcomes of single quests. A value marked (window) is written while a
// talk window is open, and the window replaces it before the hero can leave.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace game::quest {

enum class List : unsigned char { Main, Side };  // main_q, side_q

inline constexpr int kPlaces = 15;    // in each array
inline constexpr int kSideCode = 15;  // a side quest's code is its index + 15
inline constexpr int kCodes = 2 * kPlaces;

struct Place {
  List list;
  int index;  // 0-14
  constexpr bool operator==(const Place&) const = default;
  // The code the quest log titles it by.
  constexpr int code() const { return index + (list == List::Side ? kSideCode : 0); }
};

template <List kList, int kIndex>
struct PlaceOf;

// One value of one place. Only the places below make states; the game copies
// and passes them.
class State {
 public:
  constexpr Place place() const { return place_; }
  constexpr double value() const { return value_; }
  constexpr bool operator==(const State&) const = default;

 private:
  template <List, int>
  friend struct PlaceOf;
  constexpr State(Place place, double value) : place_(place), value_(value) {}
  Place place_;
  double value_;
};

// The saved number behind a place: its entry of main_q or side_q.
template <class Game>
auto& saved_number(Game& g, Place p) {
  return (p.list == List::Main ? g.main_q : g.side_q)[static_cast<std::size_t>(p.index)];
}

// The base of every place: its array and index, the making of its states and
// the reading behind its named comparisons.
template <List kList, int kIndex>
struct PlaceOf {
  static_assert(kIndex >= 0 && kIndex < kPlaces, "a place stands in its array");
  static constexpr Place kPlace{kList, kIndex};

 protected:
  static constexpr State state(double value) { return State(kPlace, value); }
  template <class Game>
  static double held(const Game& g) {
    return saved_number(g, kPlace);
  }
};

// --- main_q ---------------------------------------------------------------------

// "A Dark Prison".
struct prison : PlaceOf<List::Main, 0> {
  static constexpr State kEscaping = state(1);  // escape the prison (the new game)
  static constexpr State kEscaped = state(2);   // the stairs from L_2 to L_3 taken
};

// "Seeking Answers".
struct seeking_answers : PlaceOf<List::Main, 1> {
  static constexpr State kNotStarted = state(0);
  static constexpr State kLookingForTown = state(1);  // look for a town nearby
  static constexpr State kCaptainMet = state(2);      // the Guard Captain met
};

// "The Spider Threat": the hunt.
struct spiders : PlaceOf<List::Main, 2> {
  static constexpr State kNotStarted = state(0);
  static constexpr State kTaskTold = state(0.5);    // (window) the spider task just told
  static constexpr State kHunting = state(1);       // hunt the spiders or find their cause
  static constexpr State kQueenKilled = state(2);   // the Spider Queen killed; report it
  static constexpr State kSpellBroken = state(3);   // the crystals' spell broken with the Rat Scroll; report it
  static constexpr State kReported = state(5);      // reported to the Guard Captain
  // The hunt is over, however it ended, reported or not: above 1.8.
  template <class Game>
  static bool hunt_over(const Game& g) {
    return held(g) > 1.8;
  }
};

// "The Spider Threat": the report, whose page follows how the hunt ended.
struct spider_report : PlaceOf<List::Main, 3> {
  static constexpr State kNotStarted = state(0);
  static constexpr State kDue = state(1);       // report the spider outcome
  static constexpr State kReported = state(2);
};

// "The Alchemist".
struct alchemist : PlaceOf<List::Main, 4> {
  static constexpr State kNotStarted = state(0);
  static constexpr State kSeeking = state(1);     // seek the alchemist in the town
  static constexpr State kTaskTold = state(1.5);  // (window) his task told; kept if left by Trade
  static constexpr State kDone = state(2);
};

// "Mushrooms and Gold": the mushroom.
struct mushroom : PlaceOf<List::Main, 5> {
  static constexpr State kNotStarted = state(0);
  static constexpr State kSeeking = state(1);  // find a Velvet Mushroom
  static constexpr State kFound = state(2);
};

// "Restoring The Past".
struct restoring_past : PlaceOf<List::Main, 6> {
  static constexpr State kNotStarted = state(0);
  static constexpr State kBringingPayment = state(1);  // bring the mushroom and 50 Luxury
  static constexpr State kCureUnderWay = state(1.5);   // (window) paid; the cure is brewed
  static constexpr State kMemoryRestored = state(2);   // the last memory page closed
};

// "To Miaron".
struct to_miaron : PlaceOf<List::Main, 7> {
  static constexpr State kNotStarted = state(0);
  static constexpr State kTravelling = state(1);  // travel to Miaron and ask about the merchant
  static constexpr State kAsked = state(2);       // asked at the harbour guardhouse
};

// "Gaining Allies".
struct allies : PlaceOf<List::Main, 8> {
  static constexpr State kNotStarted = state(0);
  static constexpr State kCaptainRefuses = state(0.5);  // (window) the captain refuses to tell
  static constexpr State kEarningTrust = state(1);      // gain his trust through his bounties
  static constexpr State kTrustGained = state(2);
  // The harbour captain offers his bounties: above 0 and below 2.
  template <class Game>
  static bool bounties_on_offer(const Game& g) {
    return held(g) > 0 && held(g) < 2;
  }
};

// "To Iviarionia".
struct to_jungle : PlaceOf<List::Main, 9> {
  static constexpr State kNotStarted = state(0);
  static constexpr State kSlaverStoryTold = state(0.5);  // (window)
  static constexpr State kTravelling = state(1);         // travel to the jungle
  static constexpr State kCampReached = state(2);        // the jungle captain met
};

// "On the Enemy's Trail".
struct trail : PlaceOf<List::Main, 10> {
  static constexpr State kNotStarted = state(0);
  // (window) the jungle captain's three pages.
  static constexpr State kGreeted = state(0.5);
  static constexpr State kWhereSheHides = state(0.6);
  static constexpr State kCampBacksHim = state(0.7);
  static constexpr State kFindHideout = state(1);
  static constexpr State kHideoutFound = state(2);  // the lair first entered
};

// "Chaos Lair".
struct chaos_lair : PlaceOf<List::Main, 11> {
  static constexpr State kNotStarted = state(0);
  static constexpr State kFindSlaver = state(1);    // find and kill the slaver
  static constexpr State kSlaverKilled = state(2);  // the jungle captain offers the ending
};

// "Vengeance".
struct vengeance : PlaceOf<List::Main, 12> {
  static constexpr State kNotStarted = state(0);
  static constexpr State kTellCaptain = state(1);  // tell the jungle captain; never done
};

// "Main Quest 14" and "Main Quest 15".
struct main_14 : PlaceOf<List::Main, 13> {
  static constexpr State kNeverUsed = state(0);
};
struct main_15 : PlaceOf<List::Main, 14> {
  static constexpr State kNeverUsed = state(0);
};

// --- side_q ---------------------------------------------------------------------

// "Erik the Hunter".
struct erik : PlaceOf<List::Side, 0> {
  static constexpr State kNotAsked = state(0);
  static constexpr State kTaskTold = state(0.5);               // (window)
  static constexpr State kSeekingEquipment = state(1);         // find his equipment (item 200)
  static constexpr State kEquipmentHandedOver = state(1.5);    // (window)
  static constexpr State kCampLuxuryHandedOver = state(1.8);   // (window) the camp's luxury too
  static constexpr State kDone = state(2);
  static constexpr State kDoneLuxuryReturned = state(2.5);     // done, the other way
  static constexpr State kDropped = state(7);                  // the first caravan left
};

// "The Necromancer": the bounty.
struct necromancer : PlaceOf<List::Side, 1> {
  static constexpr State kNotOffered = state(0);
  static constexpr State kBountyTold = state(0.5);       // (window)
  static constexpr State kHunting = state(1);            // kill the necromancer
  static constexpr State kKilledOnBounty = state(1.7);   // killed with the bounty taken; report it
  static constexpr State kKilledUnasked = state(1.8);    // killed without the bounty; report it
  static constexpr State kRewarded = state(2);
  static constexpr State kDropped = state(7);            // the first caravan left
};

// "Fairies and Wolves".
struct wolves : PlaceOf<List::Side, 2> {
  static constexpr State kNotStarted = state(0);
  static constexpr State kHealVirn = state(1);         // heal Virn with the Fairy Scroll
  static constexpr State kVirnSaved = state(2);        // the curse broken
  static constexpr State kPower = state(31);           // power chosen at the first circle
  static constexpr State kRiches = state(32);          // riches chosen at the first circle
  static constexpr State kVirnKilled = state(33);      // killed in a fight while he was to be healed
  static constexpr State kVirnLeftCursed = state(34);  // the chapter ended with him cursed
};

// "The Necromancer": the bounty's claim.
struct necromancer_claim : PlaceOf<List::Side, 3> {
  static constexpr State kNothingToClaim = state(0);  // not yet, or claimed
  static constexpr State kToClaim = state(1);         // the victory with the bounty taken
  static constexpr State kDropped = state(7);         // the first caravan left
};

// "The Necromancer": a reward without the bounty.
struct necromancer_reward : PlaceOf<List::Side, 4> {
  static constexpr State kNothingToClaim = state(0);  // not yet, or claimed
  static constexpr State kToClaim = state(1);         // the victory without the bounty
  static constexpr State kDropped = state(7);         // the first caravan left
};

// "Cellar Troubles".
struct cellar : PlaceOf<List::Side, 5> {
  static constexpr State kNotOffered = state(0);
  static constexpr State kTaskTold = state(0.5);             // (window, and until Back, Rest or the way down)
  static constexpr State kClearing = state(1);               // clear the cellar
  static constexpr State kCleared = state(1.5);              // ten bats beaten; report it
  static constexpr State kClearedChestRobbed = state(1.6);   // ... and the innkeeper's chest robbed
  static constexpr State kRewarded = state(2);
  static constexpr State kDropped = state(7);                // the second caravan left
};

// "Bounty Hunter": the bandits' leader.
struct vipers : PlaceOf<List::Side, 6> {
  static constexpr State kNotOffered = state(0);
  static constexpr State kBountyTold = state(0.5);  // (window)
  static constexpr State kHunting = state(1);       // kill the bandits' leader
  static constexpr State kLeaderKilled = state(2);
};

// "The Grayscales": the lizardmen's leader.
struct grayscales : PlaceOf<List::Side, 7> {
  static constexpr State kNotOffered = state(0);
  static constexpr State kBountyTold = state(0.5);  // (window)
  static constexpr State kHunting = state(1);       // kill the lizardmen's leader
  static constexpr State kLeaderKilled = state(2);
  // Told, or further on: a guard of the hills leaves (above 0).
  template <class Game>
  static bool offered(const Game& g) {
    return held(g) > 0;
  }
};

// "Bounty Hunter": the bandit bounty's claim.
struct vipers_claim : PlaceOf<List::Side, 8> {
  static constexpr State kNotStarted = state(0);
  static constexpr State kToClaim = state(1);  // the leader killed
  static constexpr State kPaid = state(1.5);   // (window)
  static constexpr State kDone = state(2);
};

// "The Grayscales": the lizardmen bounty's claim.
struct grayscales_claim : PlaceOf<List::Side, 9> {
  static constexpr State kNotStarted = state(0);
  static constexpr State kToClaim = state(1);  // the leader killed
  static constexpr State kPaid = state(1.5);   // (window)
  static constexpr State kDone = state(2);
};

// "Faries Part 2": what the second fairy circle made of the hero. Never 1.
struct second_circle : PlaceOf<List::Side, 10> {
  static constexpr State kNotVisited = state(0);
  static constexpr State kSaviourHonoured = state(2);    // Virn's saviour brought a crystal
  static constexpr State kBeastAfterKiller = state(3);   // a beast sent after Virn's killer
  static constexpr State kBeastAfterLiar = state(4);     // ... after the one who left him cursed
  static constexpr State kKillersBeastBeaten = state(30);
  static constexpr State kLiarsBeastBeaten = state(40);
  static constexpr State kCrystalSong = state(50);       // sung for a crystal's bringer at both circles
  static constexpr State kPower = state(101);            // power chosen, the first circle unvisited
  static constexpr State kRiches = state(102);           // riches chosen, the first circle unvisited
};

// "The Lich". Never 1.
struct lich : PlaceOf<List::Side, 11> {
  static constexpr State kNotStarted = state(0);
  static constexpr State kKilled = state(2);
};

// "The Chaos Demon".
struct chaos_demon : PlaceOf<List::Side, 12> {
  static constexpr State kNotStarted = state(0);
  static constexpr State kStopSummoning = state(1);  // a Chaos Altar's scroll read
  static constexpr State kKilled = state(2);
};

// "Side Quest 14" and "Side Quest 15".
struct side_14 : PlaceOf<List::Side, 13> {
  static constexpr State kNeverUsed = state(0);
};
struct side_15 : PlaceOf<List::Side, 14> {
  static constexpr State kNeverUsed = state(0);
};

// --- reading and writing ----------------------------------------------------------
//
// On the game state (a template so that the table needs nothing of the
// model: any state that keeps main_q, side_q and quest_helper).

template <class Game>
concept KeepsQuests = requires(Game& g) {
  g.main_q[0];
  g.side_q[0];
  g.quest_helper;
};

// Whether the state's place holds exactly its value.
template <KeepsQuests Game>
bool is(const Game& g, State s) {
  return saved_number(g, s.place()) == s.value();
}

template <KeepsQuests Game>
void set(Game& g, State s) {
  saved_number(g, s.place()) = s.value();
}

// Asks the map for the floating "Quest" notice, which it shows once the
// hero is visible again.
template <KeepsQuests Game>
void raise_quest_notice(Game& g) {
  g.quest_helper = 1;
}

// A change the hero is told of: the state, then the notice.
template <KeepsQuests Game>
void announce(Game& g, State s) {
  set(g, s);
  raise_quest_notice(g);
}

// The new game's states: every place not started, the prison to escape.
template <KeepsQuests Game>
void new_game(Game& g) {
  g.main_q.fill(0);
  set(g, prison::kEscaping);
  g.side_q.fill(0);
}

// Whether the quest log lists a place holding this value: every place's 1.
constexpr bool listed(double value) { return value == 1; }

// The title the quest log shows for a code 0-29, exactly as written; nothing
// for any other number.
std::optional<std::string_view> title(double code);

}  // namespace game::quest
