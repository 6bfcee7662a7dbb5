// The caravan masters of Shimal and Miaron: the offer, the question, and the
// one-way journey with what it drops and takes.
#include <gtest/gtest.h>

#include <array>

#include "map_sandbox.hpp"

namespace {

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
  int offer;  // the main quest whose 1 offers the journey
  const char* question;
  const char* to;
  double x, y;
  const char* title;
  double trav_loc, q_trav, chapter;
};

const Caravan kToMiaron{"L_6_Shimal", "o_cara_master", "o_cara_talk", "o_cara_qbutt", "o_cara_bbutt",
                        "o_cara_questext", "o_cara_yes", "o_cara_no", 7,
                        "You will procced to the next chapter of the game. You cannot turn back to this area after "
                        "this! Travel to Miaron? ",
                        "L_13_Miaron", 1136, 1040, "Miaron City", 2, -1, 3};
const Caravan kToJungle{"L_13_Miaron", "o_cara_miaron", "o_cara2_talk", "o_cara2_qbutt", "o_cara2_bbutt",
                        "o_cara2_quetext", "o_cara2_yes", "o_cara2_no", 9,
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
    for (double state : {0.0, 2.0}) {
      g().main_q[c->offer] = state;
      open(*c);
      EXPECT_TRUE(played("snd_door_open"));
      EXPECT_FALSE(player()->active());
      EXPECT_TRUE(drawn_text("Caravan Master"));
      // The second master speaks of the jungle once the trip has been due.
      const bool after = c == &kToJungle && state == 2;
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
    g().main_q[c->offer] = 1;
    g().side_q[0] = g().side_q[2] = g().side_q[5] = 1;
    g().inv_slot[4] = 203;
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
    EXPECT_EQ(g().side_q[0], 1);
    EXPECT_EQ(g().side_q[2], 1);
    EXPECT_EQ(g().side_q[5], 1);
    EXPECT_EQ(g().inv_slot[4], 203);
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
    g().main_q[c->offer] = 1;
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
    EXPECT_EQ(g().main_q[c->offer], 1);  // completed by the next chapter's giver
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

TEST_F(Caravans, TheFirstCaravanDropsTheChaptersSideQuestsStillRunning) {
  // Erik, the Necromancer's job and its two claims, and the wolves.
  for (double state : {0.0, 1.0, 1.7, 1.8, 2.0, 2.5, 31.0, 32.0, 33.0, 34.0}) {
    SCOPED_TRACE(state);
    g().main_q[7] = 1;
    for (int q = 0; q <= 4; ++q) g().side_q[q] = state;
    g().side_q[5] = 1;  // the Mermaid's cellar is the next chapter's
    travel(kToMiaron);
    for (int q = 0; q <= 4; ++q) EXPECT_EQ(g().side_q[q], state != 1 ? state : q == 2 ? 34 : 7) << "side " << q;
    EXPECT_EQ(g().side_q[5], 1);
  }
}

TEST_F(Caravans, TheSecondCaravanDropsTheCellarStillRunningAndNothingElse) {
  for (double state : {0.0, 0.5, 1.0, 1.5, 1.6, 2.0}) {
    SCOPED_TRACE(state);
    g().main_q[9] = 1;
    g().side_q[5] = state;
    for (int q : {0, 1, 2, 3, 4, 6, 7, 8, 9}) g().side_q[q] = 1;
    travel(kToJungle);
    EXPECT_EQ(g().side_q[5], state == 1 ? 7 : state);
    for (int q : {0, 1, 2, 3, 4, 6, 7, 8, 9}) EXPECT_EQ(g().side_q[q], 1) << "side " << q;
  }
}

TEST_F(Caravans, ASecondTapOnYesNeitherDelaysNorRepeatsTheJourney) {
  g().main_q[7] = 1;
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
