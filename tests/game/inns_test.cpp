// The inns' Rest and the Mermaid's cellar quest, at the doors the maps put
// them behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "map_sandbox.hpp"
#include "support/quest_states.hpp"

namespace {

namespace quest = game::quest;
using quest::cellar;
using testing_support::holds;
using testing_support::MapSandbox;

// Both helpers drive the window that open_door() leaves on screen, and each adds a frame after its
// tap so that the checks see the result made and drawn. rest() returns while the message still
// ignores taps; the two frames that the closing tap itself takes are what carry
// close_rest_message() past that point.
class Inns : public MapSandbox {
 protected:
  void rest() { run("tapobj o_inn_butt\nwait 1"); }
  // Needs a night that was paid for: after a refusal there is no o_inn_rest_1 to tap.
  void close_rest_message() { run("tapobj o_inn_rest_1\nwait 1"); }
};

// The three rows cover the exact price, the cap and the plain sum. With 6 luxury the hero can just
// pay, 6 - 6 = 0, and 10 + 30 gives 40. At Shimal 45 + 30 would be 75, so the maximum of 50 holds.
// At the Mermaid 7 - 6 leaves 1, and 1 + 30 = 31 stays far below 80.
TEST_F(Inns, ANightCostsSixLuxuryAndGivesBackThirtyHitPointsAtMost) {
  struct Case {
    const char* room;
    const char* door;
    const char* window;
    const char* back;
    const char* title;
    double luxury, hp, max_hp;
    double luxury_after, hp_after;
  } cases[] = {
      {"L_3", "o_forest_inn", "o_shop_finn_talk", "o_shop_finn_bbutt", "\"The Rat\" Inn", 6, 10, 50, 0, 40},
      {"L_6_Shimal", "o_shimal_inn", "o_shop_4_talk", "o_shop_4_bbutt", "Spider's Web Inn", 20, 45, 50, 14, 50},
      {"L_13_Miaron", "o_inn_m", "o_inn_m_talk", "o_inn_m_bk", " 'The Mermaid' Inn", 7, 1, 80, 1, 31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.door);
    // All three values are set again in each round, because the rounds share one game and the
    // night before has changed luxury and hit points.
    g().luxury = c.luxury;
    g().cur_hp = c.hp;
    g().max_hp = c.max_hp;
    open_door(c.room, c.door);
    ASSERT_TRUE(rt().exists(c.window));
    EXPECT_TRUE(played("snd_door_open"));
    EXPECT_FALSE(player()->active());
    EXPECT_TRUE(drawn_text(c.title));
    EXPECT_TRUE(drawn_text("Rest : 6 Luxury#+ 30 H.Points"));
    EXPECT_TRUE(drawn_text("Back"));
    // Cleared once the door has been heard, so the two sounds checked next can come from Rest
    // alone.
    audio().clear_log();
    rest();
    EXPECT_TRUE(played("snd_door_closed"));
    EXPECT_TRUE(played("snd_inn_rest"));
    // The counts are unsigned, so a sum of 0 means that each is 0. The cellar button o_innsq is in
    // the sum for the Mermaid, the one inn of the three that shows it.
    EXPECT_EQ(count_all(c.window) + count_all(c.back) + count_all("o_inn_butt") + count_all("o_innsq"), 0u);
    ASSERT_TRUE(rt().exists("o_inn_rest_1"));
    EXPECT_FALSE(player()->active());
    EXPECT_EQ(g().luxury, c.luxury_after);
    EXPECT_EQ(g().cur_hp, c.hp_after);
    // The text names 30 hit points whatever was healed: in the second row the hero gains 5 and
    // reads the same words.
    EXPECT_TRUE(drawn_text("You had a nice and confortable sleep. You feel rested!##You restored 30 Hit Points."));
    EXPECT_TRUE(drawn_text("TAP TO CLOSE"));
    // Closed by a tap on itself once armed, 2 frames after it opened.
    run("tap 180 500");  // below its frame
    EXPECT_TRUE(rt().exists("o_inn_rest_1"));
    close_rest_message();
    EXPECT_FALSE(rt().exists("o_inn_rest_1"));
    EXPECT_TRUE(player()->active());
    run("wait 10");
  }
}

// Five is one short of the price of 6, the nearest value that must be refused.
TEST_F(Inns, WithFiveLuxuryTheInnSaysSoAndNothingIsPaidOrHealed) {
  g().luxury = 5;
  g().cur_hp = 20;
  open_door("L_3", "o_forest_inn");
  rest();
  // The refusal closes the inn's window as well, so the hero is back on the map once the notice is
  // gone.
  EXPECT_EQ(count_all("o_shop_finn_talk") + count_all("o_shop_finn_bbutt") + count_all("o_inn_butt"), 0u);
  EXPECT_FALSE(rt().exists("o_inn_rest_1"));
  ASSERT_TRUE(rt().exists("o_not_lux_msg"));
  EXPECT_FALSE(player()->active());
  run("wait 1");
  EXPECT_TRUE(drawn_text("Not enough Luxury!"));
  EXPECT_FALSE(played("snd_inn_rest"));
  run("tap 180 150\nwait 1");  // anywhere
  EXPECT_FALSE(rt().exists("o_not_lux_msg"));
  EXPECT_TRUE(player()->active());
  EXPECT_EQ(g().luxury, 5);
  EXPECT_EQ(g().cur_hp, 20);

  // Refused, and then paid for the cellar all the same: the test comes first.
  run("wait 10");
  g().luxury = 3;
  quest::set(g(), cellar::kCleared);
  const double lp = g().lp;
  open_door("L_3", "o_forest_inn");
  rest();
  EXPECT_TRUE(rt().exists("o_not_lux_msg"));
  // Luxury 3 is less than 6, so the night is refused, and then the reward gives 3 + 20 = 23. With
  // the reward paid first, 23 would have covered the night and left 17 with no notice.
  EXPECT_EQ(g().luxury, 23);
  EXPECT_EQ(g().lp, lp + 10);
  EXPECT_TRUE(holds(g(), cellar::kRewarded));
}

// Six luxury is the least that brings up this message instead of the refusal. The field help is 0
// while the message ignores taps and 1 from the second frame after the tap.
TEST_F(Inns, TheRestMessageCountsTapsFromTwoFramesOn) {
  g().luxury = 6;
  open_door("L_3", "o_forest_inn");
  run("tapobj o_inn_butt");  // made in the tap's last frame but one
  ASSERT_TRUE(rt().exists("o_inn_rest_1"));
  EXPECT_EQ(field("o_inn_rest_1", "help"), 0);
  run("wait 1");
  EXPECT_EQ(field("o_inn_rest_1", "help"), 0);
  run("wait 1");
  EXPECT_EQ(field("o_inn_rest_1", "help"), 1);
}

// A row whose back is nullptr rests and closes the message; the others leave by the inn's Back.
// Resting with the chest robbed gives 10 - 6 = 4 luxury and 5 points, and with the cellar just
// cleared 6 - 6 + 20 = 20 and 10 points. Resting on a task only told accepts it, and a task in
// progress stays as it is. Back at the other two inns neither pays nor moves the quest.
TEST_F(Inns, RestAnywhereSettlesACellarClearedButThePlainBacksDoNot) {
  struct Case {
    const char* room;
    const char* door;
    const char* back;
    quest::State state;
    double luxury;
    double luxury_after, lp_gain;
    quest::State state_after;
  } cases[] = {
      {"L_6_Shimal", "o_shimal_inn", nullptr, cellar::kClearedChestRobbed, 10, 4, 5, cellar::kRewarded},
      {"L_3", "o_forest_inn", nullptr, cellar::kCleared, 6, 20, 10, cellar::kRewarded},
      {"L_3", "o_forest_inn", nullptr, cellar::kTaskTold, 6, 0, 0, cellar::kClearing},
      {"L_3", "o_forest_inn", nullptr, cellar::kClearing, 6, 0, 0, cellar::kClearing},
      {"L_3", "o_forest_inn", "o_shop_finn_bbutt", cellar::kClearedChestRobbed, 6, 6, 0, cellar::kClearedChestRobbed},
      {"L_6_Shimal", "o_shimal_inn", "o_shop_4_bbutt", cellar::kCleared, 6, 6, 0, cellar::kCleared},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.door << " " << c.state.value() << (c.back ? " Back" : " Rest"));
    quest::set(g(), c.state);
    g().luxury = c.luxury;
    // Read afresh in each round, since the rewards of earlier rounds stay in the total.
    const double lp = g().lp;
    open_door(c.room, c.door);
    if (c.back) {
      run(std::string("tapobj ") + c.back + "\nwait 1");
      EXPECT_EQ(count_all("o_inn_butt"), 0u);
      EXPECT_TRUE(played("snd_door_closed"));
    } else {
      rest();
      close_rest_message();
    }
    EXPECT_TRUE(player()->active());
    EXPECT_EQ(g().luxury, c.luxury_after);
    EXPECT_EQ(g().lp, lp + c.lp_gain);
    EXPECT_TRUE(holds(g(), c.state_after));
    run("wait 70");
  }
}

// Follows the quest from its first page to the cellar. One button, o_innsq, does two jobs: its
// first tap tells the task and turns its caption into Enter Cellar, and from then on it leads
// down. Leaving by Back moves the state from told to clearing.
TEST_F(Inns, TheMermaidOffersTheCellarAndItsQuestButtonTakesTheHeroDown) {
  open_door("L_13_Miaron", "o_inn_m");
  ASSERT_TRUE(rt().exists("o_innsq"));
  EXPECT_TRUE(drawn_text_containing("sellsword"));
  EXPECT_TRUE(drawn_text("Quest"));
  // Back sits at 576 while the quest button is shown; without that button it moves up to 512.
  EXPECT_EQ(button_y("o_inn_m_bk"), 576);
  audio().clear_log();
  run("tapobj o_innsq\nwait 1");
  EXPECT_TRUE(holds(g(), cellar::kTaskTold));
  // The request for a quest notice is still pending here, with the window open; it returns to 0
  // when the notice is made.
  EXPECT_EQ(g().quest_helper, 1);
  EXPECT_FALSE(played("snd_click_2"));
  EXPECT_TRUE(rt().exists("o_inn_m_talk"));  // the window stays, with the request
  EXPECT_TRUE(drawn_text_containing("crack in its northern wall"));
  EXPECT_TRUE(drawn_text("Enter#Cellar"));
  // Back accepts the work; the next visit offers the way down at once.
  run("tapobj o_inn_m_bk\nwait 1");
  EXPECT_TRUE(holds(g(), cellar::kClearing));
  EXPECT_EQ(count_all("o_innsq"), 0u);
  run("wait 70");
  open_door("L_13_Miaron", "o_inn_m");
  EXPECT_TRUE(drawn_text_containing("news from the cellar"));
  EXPECT_TRUE(drawn_text("Enter#Cellar"));
  // No wait follows, because the frames are counted: this tap closes the window at once, but the
  // room changes only on the third frame after it. The button itself lives on until then, which is
  // why it can be tapped again.
  run("tapobj o_innsq");
  EXPECT_EQ(count_all("o_inn_m_talk") + count_all("o_inn_butt") + count_all("o_inn_m_bk"), 0u);
  EXPECT_TRUE(player()->active());
  // A second tap, 2 frames later, changes nothing: not even through the
  // centre button beneath it, below the inn's door.
  run("tapobj o_innsq");
  EXPECT_EQ(rt().room(), "L_13_Miaron");
  EXPECT_FALSE(rt().exists("o_inn_m_talk"));
  run("wait 1");  // 3 frames after the first
  ASSERT_EQ(rt().room(), "L_Inn_basement");
  // The hero arrives at the centre of a map cell: 400 is 12 * 32 + 16 and 1552 is 48 * 32 + 16.
  EXPECT_EQ(player()->x, 400);
  EXPECT_EQ(player()->y, 1552);
  EXPECT_EQ(g().q_trav, 3);
  EXPECT_TRUE(holds(g(), cellar::kClearing));
  EXPECT_EQ(g().cyrcle_checking, 0);
  EXPECT_EQ(count_all("o_innsq"), 0u);
  run("wait 1");
  EXPECT_TRUE(drawn_text("Inn's Cellar"));
}

// The object o_inn_sqcalc watches sq6_calc while the quest is at clearing. The test adds to the
// count by hand instead of fighting, and takes it through a room change and a saved game on the
// way.
TEST_F(Inns, TenBatVictoriesInTheCellarClearItAndTheInnPaysForIt) {
  quest::set(g(), cellar::kClearing);
  rt().goto_room("L_Inn_basement");
  run("wait 2");
  ASSERT_TRUE(rt().exists("o_inn_sqcalc"));
  EXPECT_EQ(g().sq6_calc, 0);
  // Nine victories (each adds one, as the battle does), a trip up, and down again.
  g().sq6_calc = 9;
  run("wait 5");
  rt().goto_room("L_13_Miaron");
  run("wait 2");
  const std::string saved = rt().encode_snapshot();
  std::string err;
  // The snapshot is queued, not applied on the spot, so a frame has to run before the room can be
  // changed.
  ASSERT_TRUE(rt().decode_and_queue_snapshot(saved, &err)) << err;
  run("wait 1");
  rt().goto_room("L_Inn_basement");
  run("wait 2");
  EXPECT_EQ(g().sq6_calc, 9);  // the counter is made once, not again
  g().sq6_calc += 1;           // the tenth
  run("wait 1");
  // On the frame after the tenth victory the count jumps from 10 to 100, and the quest state
  // follows ten frames later. That makes 1 + 9 + 1 = 11 frames from the tenth victory to kCleared.
  EXPECT_EQ(g().sq6_calc, 100);
  EXPECT_TRUE(holds(g(), cellar::kClearing));
  run("wait 9");
  EXPECT_TRUE(holds(g(), cellar::kClearing));
  run("wait 1");
  EXPECT_TRUE(holds(g(), cellar::kCleared));
  EXPECT_FALSE(rt().exists("o_inn_sqcalc"));
  run("wait 1");
  EXPECT_TRUE(drawn_text("Quest"));
  // More bats change nothing.
  g().sq6_calc = 10;
  // Twelve frames are one more than a full count needs, so a second clearing would have shown by
  // now. Nothing counts any more, as o_inn_sqcalc went away with the first.
  run("wait 12");
  EXPECT_TRUE(holds(g(), cellar::kCleared));

  // Back at the inn: the thanks and the reward, paid by its Back.
  rt().goto_room("L_13_Miaron");
  run("wait 70");
  g().luxury = 3;
  const double lp = g().lp;
  open_door("L_13_Miaron", "o_inn_m");
  EXPECT_TRUE(drawn_text_containing("+10 Learning Points#+20 Luxury"));
  EXPECT_FALSE(rt().exists("o_innsq"));
  EXPECT_EQ(button_y("o_inn_m_bk"), 512);
  run("tapobj o_inn_m_bk\nwait 1");
  EXPECT_TRUE(holds(g(), cellar::kRewarded));
  EXPECT_EQ(g().luxury, 23);
  EXPECT_EQ(g().lp, lp + 10);
  EXPECT_EQ(g().quest_helper, 0);  // the notice has been made
  EXPECT_TRUE(rt().exists("o_quest_updated"));
  // Done: no way down from the inn any more.
  run("wait 70");
  open_door("L_13_Miaron", "o_inn_m");
  EXPECT_FALSE(rt().exists("o_innsq"));
  EXPECT_TRUE(drawn_text_containing("A drink, or a clean room?"));
}

// A state without a page must still leave the hero a way out, and neither opening nor closing the
// window may alter the stored value.
TEST_F(Inns, TheMermaidInAStateOfNoPageShowsFrameAndTitleAloneAndOffersRestAndBack) {
  // Left open when the second caravan departed, or a value no page is written
  // for.
  const std::function<void(game::GameState&)> states[] = {
      [](game::GameState& s) { quest::set(s, cellar::kDropped); },
      [](game::GameState& s) { testing_support::put_unwritten(s, cellar::kPlace, 0.7); }};
  for (const auto& state : states) {
    state(g());
    // Taken before the door opens, to be compared again after Back.
    const std::string held = testing_support::describe(g(), cellar::kPlace);
    SCOPED_TRACE(held);
    open_door("L_13_Miaron", "o_inn_m");
    ASSERT_TRUE(rt().exists("o_inn_m_talk"));
    EXPECT_TRUE(drawn_sprite("spr_msg_fr_lrg"));
    // The title and the two buttons' captions, and no page under the title.
    std::vector<std::string> texts = rt().draw_list().texts;
    // Sorted so that the drawing order does not matter. The whole list is compared, so one extra
    // line of text, such as a page, fails the check.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{" 'The Mermaid' Inn", "Back", "Rest : 6 Luxury#+ 30 H.Points"}));
    EXPECT_FALSE(rt().exists("o_innsq"));
    EXPECT_EQ(button_y("o_inn_m_bk"), 512);
    run("tapobj o_inn_m_bk\nwait 1");
    EXPECT_FALSE(rt().exists("o_inn_m_talk"));
    EXPECT_EQ(testing_support::describe(g(), cellar::kPlace), held);
    EXPECT_TRUE(player()->active());
    run("wait 10");
  }
}

// The theft changes the quest state in one case, when the cellar is cleared but not yet paid for.
// Before that side5_helper alone remembers it, and after the reward it no longer matters to the
// quest.
TEST_F(Inns, TheInnkeepersChestCanBeRobbedOnceForALootSourceOfItsOwn) {
  struct Case {
    quest::State before, after;  // the cellar quest
  } cases[] = {{cellar::kClearing, cellar::kClearing},
               {cellar::kCleared, cellar::kClearedChestRobbed},
               {cellar::kRewarded, cellar::kRewarded}};
  enter("L_13_Miaron");
  // Robbing replaces the chest for good, so every round starts again from this snapshot.
  const std::string untouched = rt().encode_snapshot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before.value());
    std::string err;
    ASSERT_TRUE(rt().decode_and_queue_snapshot(untouched, &err)) << err;
    run("wait 2");
    // Set after the snapshot has been restored, which would otherwise bring the old state back.
    quest::set(g(), c.before);
    const eng::Instance* chest = rt().find("o_inn_cquest");
    ASSERT_NE(chest, nullptr);
    // The position is copied because this chest is gone by the time its replacement is compared
    // with it.
    const double cx = chest->x, cy = chest->y;
    // Cells are 32 wide and the cast drops the fraction, so this is the cell that holds the chest.
    // The hero stands one row below it.
    const int col = static_cast<int>(cx) / 32, row = static_cast<int>(cy) / 32;
    stand(col, row + 1);
    EXPECT_TRUE(drawn_sprite("spr_chest_2"));
    EXPECT_TRUE(drawn_sprite("spr_chest_1"));  // the chest icon on the centre button
    run("tapobj o_butt_up\nwait 1");          // it stands in the way
    EXPECT_EQ(player()->y, 32 * (row + 1) + 16);
    audio().clear_log();
    centre_tap();
    ASSERT_TRUE(rt().exists("o_inn_cquestext"));
    EXPECT_FALSE(played("snd_chest"));
    EXPECT_FALSE(player()->active());
    run("wait 1");
    EXPECT_TRUE(drawn_text("Steal from Innkeeper's chest?"));
    // No: nothing changes, and the chest asks again at the next tap.
    run("tapobj o_cqno\nwait 1");
    EXPECT_EQ(count_all("o_inn_cquestext") + count_all("o_inn_cqyes"), 0u);
    EXPECT_EQ(g().cyrcle_checking, 0);
    EXPECT_TRUE(rt().exists("o_inn_cquest"));
    EXPECT_EQ(g().side5_helper, 0);
    EXPECT_TRUE(holds(g(), c.before));
    run("wait 10");
    centre_tap();
    ASSERT_TRUE(rt().exists("o_inn_cquestext"));
    // Nothing waits after Yes: the loot room must already be open when the tap ends.
    run("wait 1\ntapobj o_inn_cqyes");
    // Yes: the new source opens the loot room at once.
    EXPECT_EQ(g().side5_helper, 1);
    EXPECT_TRUE(holds(g(), c.after));
    EXPECT_EQ(g().cyrcle_checking, 0);
    EXPECT_EQ(g().quest_helper, 0);
    ASSERT_EQ(rt().room(), "Loot_Room");
    EXPECT_EQ(g().loot_lux, 15);
    EXPECT_EQ(g().loot_item_1, 102);
    EXPECT_EQ(g().loot_type, 4);
    run("tapobj o_butt_eq_back\nwait 1");
    ASSERT_EQ(rt().room(), "L_13_Miaron");
    EXPECT_FALSE(rt().exists("o_inn_cquest"));
    ASSERT_TRUE(rt().exists("o_chest_inn"));
    EXPECT_EQ(any("o_chest_inn")->x, cx);
    EXPECT_EQ(any("o_chest_inn")->y, cy);
    EXPECT_FALSE(rt().exists("o_inn_cquestext"));
    // A saved game keeps it so.
    const std::string saved = rt().encode_snapshot();
    ASSERT_TRUE(rt().decode_and_queue_snapshot(saved, &err)) << err;
    run("wait 2");
    EXPECT_FALSE(rt().exists("o_inn_cquest"));
    EXPECT_TRUE(rt().exists("o_chest_inn"));
  }
}

// With the chest already robbed, the tenth victory leads to kClearedChestRobbed instead of
// kCleared, and the inn pays 5 points and no luxury.
TEST_F(Inns, ATheftBeforeTheTenthBatLeavesOnlyTheSmallReward) {
  quest::set(g(), cellar::kClearing);
  g().side5_helper = 1;  // the chest robbed on the way down
  enter("L_Inn_basement");
  g().sq6_calc = 10;
  // One frame for the count to be noticed and ten more before the state changes.
  run("wait 11");
  EXPECT_TRUE(holds(g(), cellar::kClearedChestRobbed));
  enter("L_13_Miaron");
  run("wait 70");
  g().luxury = 0;
  const double lp = g().lp;
  open_door("L_13_Miaron", "o_inn_m");
  EXPECT_TRUE(drawn_text_containing("you already took it from my chest"));
  EXPECT_TRUE(drawn_text_containing("+5 Learning Points"));
  run("tapobj o_inn_m_bk\nwait 1");
  EXPECT_TRUE(holds(g(), cellar::kRewarded));
  EXPECT_EQ(g().lp, lp + 5);
  EXPECT_EQ(g().luxury, 0);
}

}  // namespace
