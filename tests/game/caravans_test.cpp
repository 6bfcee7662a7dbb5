// The caravan masters of Shimal and Miaron: the offer, the question, and the
// one-way journey with what it drops and takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "game/items/item_catalogue.hpp"
#include "map_sandbox.hpp"
#include "support/quest_states.hpp"

namespace {

namespace item = game::item;
namespace quest = game::quest;
using namespace quest;
using testing_support::holds;
using testing_support::MapSandbox;

struct Caravan {
  const char* room;
  const char* master;
  const char* talk;
  const char* quest;
  const char* back;
  const char* box;
  const char* yes;
  const char* no;
  quest::State not_yet, offer, done;  // the main quest whose offer makes the journey
  const char* question;
  const char* to;
  double x, y;
  const char* title;
  double trav_loc, q_trav, chapter;
};

const Caravan kToMiaron{"L_6_Shimal", "o_cara_master", "o_cara_talk", "o_cara_qbutt", "o_cara_bbutt",
                        "o_cara_questext", "o_cara_yes", "o_cara_no",
                        to_miaron::kNotStarted, to_miaron::kTravelling, to_miaron::kAsked,
                        "You will procced to the next chapter of the game. You cannot turn back to this area after "
                        "this! Travel to Miaron? ",
                        "L_13_Miaron", 1136, 1040, "Miaron City", 2, -1, 3};
const Caravan kToJungle{"L_13_Miaron", "o_cara_miaron", "o_cara2_talk", "o_cara2_qbutt", "o_cara2_bbutt",
                        "o_cara2_quetext", "o_cara2_yes", "o_cara2_no",
                        to_jungle::kNotStarted, to_jungle::kTravelling, to_jungle::kCampReached,
                        "You will proceed to the next chapter of the game. You cannot turn back to this area after "
                        "this! Travel to Iviarionia Jungle?",
                        "L_Jung_2", 816, 1136, "Border Camp", 3, 1, 4};

class Caravans : public MapSandbox {
 protected:
  void open(const Caravan& c) {
    run("wait 70");  // any notice of an earlier case gone
    open_door(c.room, c.master);
    ASSERT_TRUE(rt().exists(c.talk));
  }
  size_t dialogue(const Caravan& c) {
    return count_all(c.talk) + count_all(c.quest) + count_all(c.back) + count_all(c.box) + count_all(c.no);
  }
  // No "Quest" notice yet, nor its sound.
  void no_notice() {
    EXPECT_EQ(count_all("o_quest_updated"), 0u);
    EXPECT_FALSE(played("snd_quest"));
  }
  // Quest, then yes; the pad tapped while the caravan waits moves nothing.
  // The quest changed at the tap is told only at the arrival.
  void travel(const Caravan& c) {
    open(c);
    run(std::string("tapobj ") + c.quest + "\nwait 1\ntapobj " + c.yes);
    EXPECT_EQ(rt().room(), c.room);
    EXPECT_EQ(dialogue(c), 0u);
    EXPECT_TRUE(player()->active());
    EXPECT_EQ(g().quest_helper, 1);
    const double x = player()->x, y = player()->y;
    ASSERT_FALSE(rt().at_point("o_b_parent", x, y + 32));  // a step down would be free
    run("tap 176 576");  // the down arrow: 2 of the 3 frames
    EXPECT_EQ(player()->x, x);
    EXPECT_EQ(player()->y, y);
    EXPECT_EQ(rt().room(), c.room);
    no_notice();
    run("wait 1");
    ASSERT_EQ(rt().room(), c.to);
    no_notice();
  }
};

TEST_F(Caravans, NoJourneyIsOfferedBeforeTheChaptersLastQuest) {
  for (const Caravan* c : {&kToMiaron, &kToJungle}) {
    SCOPED_TRACE(c->master);
    for (const quest::State& state : {c->not_yet, c->done}) {
      quest::set(g(), state);
      open(*c);
      EXPECT_TRUE(played("snd_door_open"));
      EXPECT_FALSE(player()->active());
      EXPECT_TRUE(drawn_text("Caravan Master"));
      // The second master speaks of the jungle once the trip has been due.
      const bool after = c == &kToJungle && state == c->done;
      EXPECT_EQ(drawn_text_containing("Come back later."), !after);
      EXPECT_EQ(drawn_text_containing("Iviarionia Jungle"), after);
      EXPECT_FALSE(rt().exists(c->quest));
      EXPECT_EQ(button_y(c->back), 512);
      audio().clear_log();
      run(std::string("tapobj ") + c->back + "\nwait 1");
      EXPECT_TRUE(played("snd_door_closed"));
      EXPECT_EQ(dialogue(*c), 0u);
      EXPECT_TRUE(player()->active());
    }
  }
}

TEST_F(Caravans, QuestAsksAndNoLeavesEverythingAsItWas) {
  for (const Caravan* c : {&kToMiaron, &kToJungle}) {
    SCOPED_TRACE(c->master);
    quest::set(g(), c->offer);
    for (const quest::State& running : {erik::kSeekingEquipment, wolves::kHealVirn, cellar::kClearing})
      quest::set(g(), running);
    g().inv_slot[4] = item::kGreenCrystal;
    g().mus_chapter = 2;
    g().trav_loc = 1;
    open(*c);
    EXPECT_EQ(button_y(c->quest), 416);
    EXPECT_EQ(button_y(c->back), 576);
    EXPECT_TRUE(drawn_text("Quest"));
    audio().clear_log();
    run(std::string("tapobj ") + c->quest + "\nwait 1");
    EXPECT_FALSE(played("snd_click_2"));
    ASSERT_TRUE(rt().exists(c->box));
    EXPECT_TRUE(drawn_text(c->question));
    EXPECT_FALSE(drawn_text("Quest"));  // the talk stopped behind it
    EXPECT_FALSE(any(c->talk)->active());
    run(std::string("tapobj ") + c->no + "\nwait 1");
    EXPECT_TRUE(played("snd_door_closed"));
    EXPECT_EQ(dialogue(*c) + count_all(c->yes), 0u);
    EXPECT_TRUE(player()->active());
    run("wait 5");
    EXPECT_EQ(rt().room(), c->room);
    EXPECT_TRUE(holds(g(), erik::kSeekingEquipment));
    EXPECT_TRUE(holds(g(), wolves::kHealVirn));
    EXPECT_TRUE(holds(g(), cellar::kClearing));
    EXPECT_EQ(g().inv_slot[4], item::kGreenCrystal);
    EXPECT_EQ(g().mus_chapter, 2);
    EXPECT_EQ(g().trav_loc, 1);
    EXPECT_EQ(g().quest_helper, 0);
    // The offer stands.
    open(*c);
    EXPECT_TRUE(rt().exists(c->quest));
    run(std::string("tapobj ") + c->back + "\nwait 1");
  }
}

TEST_F(Caravans, TheJourneyTakesTheChaptersQuestItemsAndMovesNoOtherSlot) {
  // Both caravans, with every quest item, a sword and gaps between them.
  const std::array<double, 15> before{1, 200, 0, 201, 202, 203, 0, 204, 205, 206, 207, 203, 9, 0, 200};
  for (const Caravan* c : {&kToMiaron, &kToJungle}) {
    SCOPED_TRACE(c->master);
    quest::set(g(), c->offer);
    g().q_trav = 2;
    std::copy(before.begin(), before.end(), g().inv_slot.begin());
    travel(*c);
    for (size_t i = 0; i < before.size(); ++i) {
      const bool chapters = before[i] >= 200 && before[i] <= 205;
      EXPECT_EQ(g().inv_slot[i], chapters ? 0 : before[i]) << "slot " << i;
    }
    EXPECT_EQ(player()->x, c->x);
    EXPECT_EQ(player()->y, c->y);
    EXPECT_EQ(g().trav_loc, c->trav_loc);
    EXPECT_EQ(g().q_trav, c->q_trav < 0 ? 2 : c->q_trav);
    EXPECT_EQ(g().mus_chapter, c->chapter);
    EXPECT_TRUE(holds(g(), c->offer));  // completed by the next chapter's giver
    EXPECT_EQ(g().cyrcle_checking, 0);
    EXPECT_TRUE(played("snd_click_2"));
    run("wait 1");
    EXPECT_TRUE(drawn_text(c->title));
    // The notice, made over the hero in the first frame of the new room.
    EXPECT_TRUE(drawn_text("Quest"));
    ASSERT_EQ(count_all("o_quest_updated"), 1u);
    EXPECT_EQ(any("o_quest_updated")->x, c->x);
    EXPECT_NEAR(any("o_quest_updated")->y, c->y, 1);
    EXPECT_EQ(times_played("snd_quest"), 1);
    EXPECT_EQ(g().quest_helper, 0);
    EXPECT_TRUE(player()->active());
    // Nothing of the dialogue is left behind in the room the caravan left.
    rt().goto_room(c->room);
    run("wait 2");
    EXPECT_EQ(dialogue(*c) + count_all(c->yes), 0u);
    EXPECT_TRUE(rt().exists("o_butt_center"));
  }
}

// The states of the side quests at the places given, place by place.
std::vector<std::vector<quest::State>> states_at(const std::vector<quest::Place>& places) {
  std::vector<std::vector<quest::State>> out(places.size());
  for (const testing_support::StoryState& s : testing_support::story_states())
    for (size_t i = 0; i < places.size(); ++i)
      if (s.state.place() == places[i]) out[i].push_back(s.state);
  return out;
}

// What the journey leaves of a state: the running one dropped, any other kept.
quest::State after_journey(quest::State s, std::initializer_list<std::pair<quest::State, quest::State>> drops) {
  for (const auto& [running, dropped] : drops)
    if (s == running) return dropped;
  return s;
}

TEST_F(Caravans, TheFirstCaravanDropsTheChaptersSideQuestsStillRunning) {
  // Erik, the Necromancer's job and its two claims, and the wolves, each
  // through every state it has, one a journey.
  const auto states = states_at({erik::kPlace, necromancer::kPlace, necromancer_claim::kPlace,
                                 necromancer_reward::kPlace, wolves::kPlace});
  size_t rounds = 0;
  for (const auto& place : states) rounds = std::max(rounds, place.size());
  for (size_t round = 0; round < rounds; ++round) {
    SCOPED_TRACE(round);
    quest::set(g(), to_miaron::kTravelling);
    std::vector<quest::State> set;
    for (const auto& place : states)
      if (round < place.size()) set.push_back(place[round]);
    for (const quest::State& s : set) quest::set(g(), s);
    quest::set(g(), cellar::kClearing);  // the Mermaid's cellar is the next chapter's
    travel(kToMiaron);
    for (const quest::State& s : set)
      EXPECT_TRUE(holds(g(), after_journey(s, {{erik::kSeekingEquipment, erik::kDropped},
                                               {necromancer::kHunting, necromancer::kDropped},
                                               {necromancer_claim::kToClaim, necromancer_claim::kDropped},
                                               {necromancer_reward::kToClaim, necromancer_reward::kDropped},
                                               {wolves::kHealVirn, wolves::kVirnLeftCursed}})));
    EXPECT_TRUE(holds(g(), cellar::kClearing));
  }
}

TEST_F(Caravans, TheSecondCaravanDropsTheCellarStillRunningAndNothingElse) {
  const quest::State running[] = {erik::kSeekingEquipment, necromancer::kHunting, wolves::kHealVirn,
                                  necromancer_claim::kToClaim, necromancer_reward::kToClaim, vipers::kHunting,
                                  grayscales::kHunting, vipers_claim::kToClaim, grayscales_claim::kToClaim};
  const auto cellar_states = states_at({cellar::kPlace});
  for (const quest::State& state : cellar_states[0]) {
    SCOPED_TRACE(state.value());
    quest::set(g(), to_jungle::kTravelling);
    quest::set(g(), state);
    for (const quest::State& s : running) quest::set(g(), s);
    travel(kToJungle);
    EXPECT_TRUE(holds(g(), after_journey(state, {{cellar::kClearing, cellar::kDropped}})));
    for (const quest::State& s : running) EXPECT_TRUE(holds(g(), s));
  }
}

TEST_F(Caravans, ASecondTapOnYesNeitherDelaysNorRepeatsTheJourney) {
  quest::set(g(), to_miaron::kTravelling);
  open(kToMiaron);
  run("tapobj o_cara_qbutt\nwait 1");
  const eng::Instance* yes = rt().find("o_cara_yes");
  ASSERT_NE(yes, nullptr);
  double sx, sy;
  screen_point(*yes, sx, sy);
  const std::string tap = "tap " + std::to_string(static_cast<int>(sx)) + " " + std::to_string(static_cast<int>(sy));
  run(tap);
  EXPECT_FALSE(rt().find("o_cara_yes")->visible);  // no button left drawn over the running map
  run(tap);  // on the same place, within the 3 frames
  EXPECT_EQ(rt().room(), "L_6_Shimal");
  run("wait 1");
  ASSERT_EQ(rt().room(), "L_13_Miaron");  // 3 frames after the first tap
  run("wait 10");
  EXPECT_EQ(rt().room(), "L_13_Miaron");
  EXPECT_EQ(times_played("snd_click_2"), 1);
}

}  // namespace
