// Travel points, quick travel from the journal and what sets its destination.
#include <gtest/gtest.h>

#include "map_sandbox.hpp"
#include "support/own_field.hpp"
#include "support/quest_states.hpp"
#include "support/saved_bytes.hpp"

namespace {

namespace quest = game::quest;
using testing_support::MapSandbox;
using testing_support::own_fields;
using testing_support::SavedField;

class Travel : public MapSandbox {
 protected:
  // A journey asked for at the last tap: still in the sandbox two frames
  // later, at its arrival with its title one frame after that.
  void sets_out_three_frames_later(const char* room, double x, double y, double q_trav, const char* title) {
    run("wait 2");
    EXPECT_EQ(rt().room(), "L_9_cave1");
    run("wait 1");
    EXPECT_EQ(rt().room(), room);
    EXPECT_EQ(player()->x, x);
    EXPECT_EQ(player()->y, y);
    EXPECT_EQ(g().q_trav, q_trav);
    EXPECT_TRUE(rt().exists(title));
  }

  // From the sandbox into the journal, to its quick-travel icon.
  void open_journal() {
    run("tapobj o_butt_journal\nwait 1");
    ASSERT_EQ(rt().room(), "Journal_Room");
    ASSERT_TRUE(rt().exists("o_q_tr_butt"));
  }
};

TEST_F(Travel, ATravelPointAsksAndYesSetsOutThreeFramesLater) {
  struct Case {
    const char* point;
    const char* yes;
    const char* question;
    double q_trav;
    const char* room;
    double x, y;
    const char* title;
  } cases[] = {
      {"o_travel_WMF", "o_trav_wmf_yes", "Travel to the Western Miaron Forest?", 2, "L_WMF", 3440, 368,
       "o_area_wmf_txt"},
      {"o_travel_hill", "o_trav_hill_yes", "Travel to the Southern Hillands?", 2, "L_Hilllands", 48, 2288,
       "o_hill_txt"},
      {"o_trav_miar1", "o_trav_miar1_yes", "Travel to Miaron?", 1, "L_13_Miaron", 1232, 2128, "o_l13_txt"},
      {"o_trav_miar2", "o_trav_miar2_yes", "Travel to Miaron?", 1, "L_13_Miaron", 464, 1744, "o_l13_txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.point);
    sandbox();
    put(c.point, 5, 5);
    g().q_trav = 0;  // a trip enables quick travel too
    stand(5, 6);     // beside it: nothing
    centre_tap();
    EXPECT_EQ(count_all("o_msg"), 0u);
    EXPECT_EQ(rt().count(c.yes), 0u);
    run("wait 10");
    stand(5, 5);
    EXPECT_TRUE(drawn_sprite("spr_door_icon"));
    centre_tap();
    ASSERT_TRUE(rt().exists(c.yes));
    EXPECT_FALSE(player()->active());
    run("wait 1");
    EXPECT_TRUE(drawn_text(c.question));
    run(std::string("tapobj ") + c.yes);
    EXPECT_TRUE(player()->active());  // the world runs while it waits
    sets_out_three_frames_later(c.room, c.x, c.y, c.q_trav, c.title);
    EXPECT_EQ(count_all(c.yes), 0u);
  }
  // No: nothing changes, and the next tap asks again.
  sandbox();
  put("o_travel_hill", 5, 5);
  stand(5, 5);
  g().q_trav = 3;
  centre_tap();
  run("wait 1\ntapobj o_trav_hill_no\nwait 3");
  EXPECT_EQ(count_all("o_travel_hill_quest") + count_all("o_trav_hill_yes") + count_all("o_trav_hill_no"), 0u);
  EXPECT_EQ(rt().room(), "L_9_cave1");
  EXPECT_EQ(player()->x, 5 * 32 + 16);
  EXPECT_EQ(g().q_trav, 3);
  EXPECT_TRUE(player()->active());
  centre_tap();
  EXPECT_TRUE(rt().exists("o_travel_hill_quest"));
}

TEST_F(Travel, NoTappedWhileTheJourneyIsPendingCallsItOff) {
  // The No of the question itself, or that of a second question which a
  // centre tap opened while the Yes waited.
  for (bool asked_again : {false, true}) {
    SCOPED_TRACE(asked_again);
    sandbox();
    put("o_travel_hill", 5, 5);
    stand(5, 5);
    g().q_trav = 3;
    centre_tap();
    run("wait 1\ntapobj o_trav_hill_yes");
    // The question and its No stay while the world runs.
    EXPECT_TRUE(drawn_text("Travel to the Southern Hillands?"));
    if (asked_again) {
      centre_tap();
      ASSERT_EQ(count_all("o_travel_hill_quest"), 2u);
      EXPECT_FALSE(any("o_trav_hill_yes")->active());  // stopped with its countdown
    }
    run("tapobj o_trav_hill_no");
    EXPECT_EQ(count_all("o_travel_hill_quest") + count_all("o_trav_hill_yes"), 0u);
    run("wait 5");
    EXPECT_EQ(rt().room(), "L_9_cave1");
    EXPECT_EQ(player()->x, 5 * 32 + 16);
    EXPECT_EQ(g().q_trav, 3);
    EXPECT_TRUE(player()->active());
  }
}

TEST_F(Travel, TwoYesTappedUnderAQuestionAskedAgainTakeTheTripOnce) {
  sandbox();
  put("o_travel_hill", 5, 5);
  stand(5, 5);
  centre_tap();
  run("wait 1\ntapobj o_trav_hill_yes");
  centre_tap();
  run("tapobj o_trav_hill_yes\nwait 5");
  ASSERT_EQ(rt().room(), "L_Hilllands");
  // Nothing is left behind to set out a second time on the way back.
  rt().goto_room("L_9_cave1");
  run("wait 5");
  EXPECT_EQ(rt().room(), "L_9_cave1");
  EXPECT_EQ(count_all("o_travel_hill_quest") + count_all("o_trav_hill_yes") + count_all("o_trav_hill_no"), 0u);
}

TEST_F(Travel, TheQuestionKeepsTheCamerasOriginAsAAndBAndOlderSavesOfItStillLoad) {
  sandbox();
  put("o_travel_hill", 5, 5);
  stand(5, 5);
  centre_tap();
  eng::Instance* q = any("o_travel_hill_quest");
  ASSERT_NE(q, nullptr);
  const eng::ViewInfo cam = rt().view(1);
  const nlohmann::json origin{{"a", cam.x}, {"b", cam.y}};
  EXPECT_EQ(own_fields(*q), origin);
  // Yes tapped and the game saved before the trip sets out (the menu opened
  // meanwhile), by an earlier version: the origin under `xx`, `yy`, with the
  // rest of the window kit.
  run("tapobj o_trav_hill_yes");
  const std::vector<SavedField> before{
      {"xx", cam.x},
      {"yy", cam.y},
      {"help", 0.0},
      {"buttons", std::vector<double>{static_cast<double>(any("o_trav_hill_yes")->id()),
                                      static_cast<double>(any("o_trav_hill_no")->id())}},
      {"behind", int64_t{0}}};
  const std::string old = testing_support::with_own_fields(rt().encode_snapshot(), "o_travel_hill_quest", q->id(),
                                                           {{"a", cam.x}, {"b", cam.y}}, before);
  ASSERT_FALSE(old.empty());
  std::string err;
  ASSERT_TRUE(rt().decode_and_queue_snapshot(old, &err)) << err;
  run("wait 1");
  ASSERT_TRUE(rt().exists("o_travel_hill_quest"));
  EXPECT_EQ(own_fields(*any("o_travel_hill_quest")), origin);
  EXPECT_TRUE(drawn_text("Travel to the Southern Hillands?"));
  run("wait 3");
  EXPECT_EQ(rt().room(), "L_Hilllands");
  // The trip took the question and its No along with it.
  rt().goto_room("L_9_cave1");
  run("wait 1");
  EXPECT_EQ(count_all("o_travel_hill_quest") + count_all("o_trav_hill_yes") + count_all("o_trav_hill_no"), 0u);
}

TEST_F(Travel, QuickTravelSpendsFiveLuxuryAndTakesTheHeroToTheStorysDestination) {
  struct Case {
    double trav_loc;
    const char* room;
    double x, y;
    const char* title;
  } cases[] = {
      {0, "L_3", 1392, 3248, "o_area_l3_txt"},
      {1, "L_6_Shimal", 848, 1232, "o_area_l6_txt"},
      {2, "L_13_Miaron", 1328, 1712, "o_l13_txt"},
      {3, "L_Jung_2", 752, 1040, "o_area_jungle2_txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    sandbox();
    stand(4, 4);
    g().q_trav = 2;
    g().trav_loc = c.trav_loc;
    g().luxury = 5;
    // A centre tap just before the journal opens leaves the pulse up.
    centre_tap();
    open_journal();
    EXPECT_EQ(any("o_q_tr_butt")->image_blend, 16777215u);  // untinted: offered
    run("tapobj o_q_tr_butt");
    ASSERT_TRUE(rt().exists("o_qt_quest"));
    run("wait 1");
    EXPECT_TRUE(drawn_text("Spend 5 Luxury for travelling supplies?"));
    run("tapobj o_qt_yes\nwait 1");
    EXPECT_EQ(rt().room(), "Journal_Room");
    run("wait 1");
    EXPECT_EQ(rt().room(), c.room);
    EXPECT_EQ(player()->x, c.x);
    EXPECT_EQ(player()->y, c.y);
    EXPECT_TRUE(player()->visible);
    EXPECT_EQ(g().luxury, 0);
    EXPECT_EQ(g().q_trav, 1);
    EXPECT_EQ(g().cyrcle_checking, 0);  // nothing at the arrival takes an old tap
    EXPECT_EQ(g().roomid, "L_9_cave1");
    EXPECT_TRUE(rt().exists(c.title));
    EXPECT_EQ(count_all("o_qt_quest") + count_all("o_qt_yes") + count_all("o_qt_no"), 0u);
  }
}

TEST_F(Travel, QuickTravelIsRefusedWithoutLuxuryAndWhereTheHeroIs) {
  sandbox();
  g().q_trav = 2;
  g().luxury = 4;
  open_journal();
  run("tapobj o_q_tr_butt\nwait 1\ntapobj o_qt_yes");
  ASSERT_NE(rt().dialog(), nullptr);
  EXPECT_EQ(rt().dialog()->caption, "Not enough Luxury!");
  // The question stands behind the message until it is dismissed.
  EXPECT_TRUE(drawn_text("Spend 5 Luxury for travelling supplies?"));
  EXPECT_TRUE(drawn_sprite("spr_butt_no"));
  EXPECT_EQ(count_all("o_qt_quest") + count_all("o_qt_yes") + count_all("o_qt_no"), 3u);
  run("tap 1 1\nwait 1");
  EXPECT_EQ(rt().dialog(), nullptr);
  EXPECT_EQ(count_all("o_qt_quest") + count_all("o_qt_yes") + count_all("o_qt_no"), 0u);
  EXPECT_EQ(rt().room(), "Journal_Room");
  EXPECT_EQ(g().luxury, 4);
  EXPECT_EQ(g().q_trav, 2);
  // No closes the question; the hero stays in the journal.
  run("tapobj o_q_tr_butt\nwait 1\ntapobj o_qt_no\nwait 2");
  EXPECT_EQ(count_all("o_qt_quest") + count_all("o_qt_yes") + count_all("o_qt_no"), 0u);
  EXPECT_EQ(rt().room(), "Journal_Room");
  EXPECT_TRUE(rt().exists("o_butt_eq_back"));

  struct Case {
    double q_trav;
    const char* window;
    const char* text;
  } cases[] = {
      {0, "o_qt_msg1", "Quick Travel is not avaible yet!#Find a friendly place to enable it!"},
      {1, "o_qt_msg2", "Quick Travel is not avaible here!#You are already in a friendly place."},
      {3, "o_qt_msg3", "Quick Travel is not avaible here!#You can't use quick travel inside a dungeon."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    g().q_trav = c.q_trav;
    g().luxury = 50;
    run("tapobj o_butt_eq_back\nwait 1");
    open_journal();
    EXPECT_EQ(any("o_q_tr_butt")->image_blend, 8421504u);  // grey
    run("tapobj o_q_tr_butt");  // its own tap does not close it
    ASSERT_TRUE(rt().exists(c.window));
    run("wait 1");
    EXPECT_TRUE(drawn_text(c.text));
    run("tap 180 150\nwait 1");
    EXPECT_FALSE(rt().exists(c.window));
    EXPECT_EQ(g().luxury, 50);
    EXPECT_EQ(rt().room(), "Journal_Room");
  }
}

TEST_F(Travel, TheDestinationAndTheKindOfPlaceFollowTheStory) {
  // The trigger on the map enables quick travel, every copy of it gone.
  sandbox();
  put("o_qt_enabled", 5, 4);
  put("o_qt_enabled", 5, 5);
  stand(4, 4);
  audio().clear_log();
  run("tapobj o_butt_right\nwait 1");
  EXPECT_EQ(g().q_trav, 2);
  EXPECT_EQ(count_all("o_qt_enabled"), 0u);
  EXPECT_TRUE(played("snd_quest"));

  // The caravans and the way into the inn's cellar.
  struct Case {
    const char* button;
    double q_before;
    double trav_loc, q_trav;
    const char* room;
    double x, y;
    const char* title;
  } cases[] = {
      {"o_cara_yes", 3, 2, 3, "L_13_Miaron", 1136, 1040, "o_l13_txt"},  // leaves the kind of place
      {"o_cara2_yes", 2, 3, 1, "L_Jung_2", 816, 1136, "o_area_jungle2_txt"},
      {"o_innsq", 2, 3, 3, "L_Inn_basement", 400, 1552, "o_celar_txt"},  // leaves the destination
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    sandbox();
    stand(4, 4);
    g().q_trav = c.q_before;
    quest::set(g(), quest::cellar::kClearing);  // the cellar's work taken: the inn's button leads down
    rt().deactivate_all();  // the talk window has stopped the world
    rt().create(c.button, rt().view(1).x + 45, rt().view(1).y + 175);
    run(std::string("tapobj ") + c.button);
    EXPECT_EQ(g().trav_loc, c.trav_loc);  // at the tap
    EXPECT_TRUE(player()->active());
    sets_out_three_frames_later(c.room, c.x, c.y, c.q_trav, c.title);
  }

  // The jungle cave sets its destination at the first arrival only.
  sandbox("L_jung_cave");
  EXPECT_EQ(g().trav_loc, 3);
  g().trav_loc = 2;
  sandbox();
  sandbox("L_jung_cave");
  EXPECT_EQ(g().trav_loc, 2);
}

}  // namespace
