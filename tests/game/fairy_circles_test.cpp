// The two fairy circles: the sight without a crystal, the fairies' talks and
// gifts with one, and the beast the second circle sets on a hero who failed
// the wolves.
#include <gtest/gtest.h>

#include "game/items/item_catalogue.hpp"
#include "map_sandbox.hpp"
#include "support/quest_states.hpp"

namespace {

namespace item = game::item;
namespace quest = game::quest;
using namespace quest;
using testing_support::holds;
using testing_support::MapSandbox;

// Walks the hero onto a fairy circle, taps, and follows the window that opens until it closes. A
// Circle holds the names in which the two places differ, so the same helpers serve both. Without a
// green crystal a tap closes the window; with one, the buttons lead to talks whose outcome depends
// on the wolves' quest and the hero's choice. The tests set the quest state, turn the pages tap by
// tap and compare states, slots and gains. Cases within a test share one game, so what an earlier
// case left behind is reset or measured from.
struct Circle {
  const char* room;
  const char* circle;
  const char* window;
  const char* use;
  const char* back;
};
// These are looked up as text and must match the game's names letter for letter; the second
// circle's buttons end in butt2, without an underscore before the 2.
const Circle kFirst{"L_7_WSF", "o_fairy_cyrcle", "o_fairy_quest", "o_fairy_use_butt", "o_fairy_back_butt"};
const Circle kSecond{"L_WMF", "o_fairy_cyrcle_2", "o_fairy_quest_2", "o_fairy_use_butt2", "o_fairy_back_butt2"};

// Brings the hero to a circle and works its window. A failed ASSERT inside a helper leaves only
// that helper, so the test that called it runs on.
class FairyCircles : public MapSandbox {
 protected:
  // The hero on the circle, and a centre tap.
  void visit(const Circle& c) {
    run("wait 70");  // an earlier notice gone
    enter(c.room);
    const eng::Instance* circle = rt().find(c.circle);
    ASSERT_NE(circle, nullptr);
    // The circle's position is in pixels and stand() takes cells of 32, hence the division.
    stand(static_cast<int>(circle->x) / 32, static_cast<int>(circle->y) / 32);
    // From here on played() can only report sounds of this visit, not those of the way here.
    audio().clear_log();
    centre_tap();
    ASSERT_TRUE(rt().exists(c.window));
  }
  void tap_away(int times = 1) {
    // The point lies beside the buttons, so a tap turns a page or closes a window but chooses
    // nothing.
    for (int i = 0; i < times; ++i) run("tap 180 150");
  }
  bool playing(const char* sound) { return rt().sound_playing(sound); }
  // The crystal offered: the fairies' talk opens.
  void offer(const Circle& c) {
    visit(c);
    // The buttons come one frame after the window; without this wait there would be nothing to
    // tap.
    run("wait 1");
    run(std::string("tapobj ") + c.use);
  }
};

TEST_F(FairyCircles, WithoutACrystalACircleIsASightThatATapCloses) {
  for (const Circle* c : {&kFirst, &kSecond}) {
    SCOPED_TRACE(c->circle);
    // Carrying something other than the crystal must not bring up the offer, and the item must
    // still be in its slot at the end.
    g().inv_slot[3] = item::kVelvetMushroom;
    visit(*c);
    EXPECT_TRUE(played("snd_click_2"));
    EXPECT_TRUE(playing("snd_fairy_1"));
    // The hero is stopped while the window is open and runs again once it closes.
    EXPECT_FALSE(player()->active());
    tap_away();  // ends in the frame after it opened: armed by then
    EXPECT_FALSE(rt().exists(c->window));
    EXPECT_FALSE(playing("snd_fairy_1"));
    EXPECT_TRUE(player()->active());
    // A second visit shows that the circle can be used again. This time a frame passes before the
    // tap, so that the texts have been drawn.
    visit(*c);
    run("wait 1");
    EXPECT_TRUE(drawn_text("Fairy Circle"));
    EXPECT_TRUE(drawn_text("TAP TO CLOSE"));
    EXPECT_FALSE(rt().exists(c->use));
    tap_away();
    EXPECT_FALSE(rt().exists(c->window));
    EXPECT_TRUE(holds(g(), wolves::kNotStarted));
    EXPECT_TRUE(holds(g(), second_circle::kNotVisited));
    EXPECT_EQ(g().inv_slot[3], item::kVelvetMushroom);
  }
}

TEST_F(FairyCircles, BackKeepsTheCrystalAndStopsTheSong) {
  for (const Circle* c : {&kFirst, &kSecond}) {
    SCOPED_TRACE(c->circle);
    // The crystal lies in slot 6 here and in lower slots in the other tests, so the offer can't
    // depend on one fixed slot.
    g().inv_slot[6] = item::kGreenCrystal;
    visit(*c);
    EXPECT_FALSE(rt().exists(c->use));  // the buttons come a frame later
    run("wait 1");
    EXPECT_EQ(button_y(c->use), 416);
    EXPECT_EQ(button_y(c->back), 512);
    EXPECT_TRUE(drawn_text("Use Green#Crystal"));
    EXPECT_FALSE(drawn_text("TAP TO CLOSE"));
    tap_away();  // beside the buttons: nothing
    EXPECT_TRUE(rt().exists(c->window));
    audio().clear_log();
    run(std::string("tapobj ") + c->back + "\nwait 1");
    EXPECT_TRUE(played("snd_click_2"));
    EXPECT_FALSE(playing("snd_fairy_1"));
    // count_all also counts stopped instances, so a window that was only switched off and not
    // removed would be noticed.
    EXPECT_EQ(count_all(c->window) + count_all(c->use) + count_all(c->back), 0u);
    EXPECT_TRUE(player()->active());
    EXPECT_EQ(g().inv_slot[6], item::kGreenCrystal);
  }
}

// Each case gives the crystals, turns three pages, makes a choice and reads the answer up to the
// closing page. With help_wolf at 1 the wolves' choice is missing, and the other two buttons stay
// where they were.
TEST_F(FairyCircles, TheFirstCircleGivesPowerRichesOrTheScrollForTheWolves) {
  struct Case {
    const char* choice;
    double help_wolf;
    quest::State side_after;
    double lp_gain, luxury_gain;
    bool scroll, notice;
  } cases[] = {
      {"o_fairy_power", 0, wolves::kPower, 25, 0, false, false},
      {"o_fairy_rich", 0, wolves::kRiches, 0, 40, false, false},
      {"o_fairy_wolf", 0, wolves::kHealVirn, 0, 0, true, true},
      {"o_fairy_power", 1, wolves::kPower, 25, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.choice << " help_wolf " << c.help_wolf);
    g().help_wolf = c.help_wolf;
    // The case before left its outcome in the quest, so it is put back to the start.
    quest::set(g(), wolves::kNotStarted);
    for (int i = 0; i < 15; ++i) g().inv_slot[i] = 0;
    g().inv_slot[0] = item::kDagger;
    g().inv_slot[1] = item::kBlade;
    g().inv_slot[2] = item::kGreenCrystal;
    g().inv_slot[5] = item::kGreenCrystal;  // every crystal carried is given
    // Gains add up over the cases, so each case measures its own from here.
    const double lp = g().lp, luxury = g().luxury;
    offer(kFirst);
    EXPECT_EQ(g().inv_slot[2] + g().inv_slot[5], 0);
    EXPECT_FALSE(rt().exists("o_fairy_back_butt"));
    EXPECT_FALSE(any("o_fairy_quest")->active());  // waits behind the talks
    EXPECT_TRUE(playing("snd_fairy_2"));
    EXPECT_FALSE(playing("snd_fairy_1"));
    run("wait 1");
    EXPECT_TRUE(drawn_text("Blue Fairy"));
    EXPECT_TRUE(drawn_text("TAP TO CONTINUE"));
    tap_away();
    EXPECT_TRUE(drawn_text("Red Fairy"));
    EXPECT_FALSE(rt().exists("o_fairy_power"));
    tap_away();
    EXPECT_TRUE(drawn_text("Green Fairy"));
    // None of these taps may close the talk or make the buttons a second time, hence the count of
    // exactly one.
    tap_away(3);  // beside the choices: nothing more
    EXPECT_EQ(count_all("o_fairy_power"), 1u);
    EXPECT_EQ(button_y("o_fairy_power"), 416);
    EXPECT_EQ(button_y("o_fairy_rich"), 576);
    EXPECT_EQ(count_all("o_fairy_wolf"), c.help_wolf == 0 ? 1u : 0u);
    if (c.help_wolf == 0) {
      EXPECT_EQ(button_y("o_fairy_wolf"), 496);
    }
    EXPECT_TRUE(drawn_text("I Seek#Power"));
    run(std::string("tapobj ") + c.choice);
    EXPECT_EQ(count_all("o_fairy_power") + count_all("o_fairy_rich") + count_all("o_fairy_wolf") +
                  count_all("o_fairy_talk1"),
              0u);
    if (c.side_after == wolves::kRiches) {
      // For the other choices the state is checked only after the last tap. Riches must hold
      // already here and still hold then.
      EXPECT_TRUE(holds(g(), wolves::kRiches));  // riches: at the choice
    }
    run("wait 1");
    EXPECT_TRUE(drawn_text("Red Fairy"));
    EXPECT_TRUE(playing("snd_fairy_2"));
    EXPECT_FALSE(player()->active());
    // The answer that brings the scroll has one page more before the closing one.
    tap_away(c.scroll ? 2 : 1);
    EXPECT_TRUE(drawn_text("Fairy Circle"));
    EXPECT_TRUE(drawn_text_containing(c.scroll ? "+1 Fairy Scroll" : c.lp_gain ? "+ 25 Learning Points"
                                                                                : "+ 40 Luxury"));
    EXPECT_EQ(count_all("o_fairy_quest"), 1u);  // stopped behind the talk
    tap_away();
    EXPECT_TRUE(holds(g(), c.side_after));
    EXPECT_EQ(g().lp, lp + c.lp_gain);
    EXPECT_EQ(g().luxury, luxury + c.luxury_gain);
    // The dagger and the blade fill slots 0 and 1, and giving the crystals away has freed slot 2.
    EXPECT_EQ(g().inv_slot[2], c.scroll ? item::kFairyScroll : 0);  // the lowest empty slot
    EXPECT_EQ(g().inv_slot[0], item::kDagger);
    EXPECT_FALSE(rt().exists("o_fairy_quest"));
    EXPECT_FALSE(playing("snd_fairy_2"));
    EXPECT_TRUE(player()->active());
    // The notice of a quest change appears a frame after the window has gone, and here only the
    // scroll brings one.
    run("wait 1");
    EXPECT_EQ(count_all("o_quest_updated"), c.notice ? 1u : 0u);
  }
}

TEST_F(FairyCircles, TheSecondCircleAnswersWhatTheHeroDidWithTheWolves) {
  struct Case {
    quest::State wolves;
    const char* choice;  // before the first circle only
    // Five pages take four taps to reach the last and a fifth to close it. Where there is a
    // choice, three pages come before it and two after.
    int pages;
    quest::State outcome;
    double lp_gain, luxury_gain;
    const char* gain;
    bool notice, beast;
  } cases[] = {
      {wolves::kNotStarted, "o_fairy_power2", 3 + 2, second_circle::kPower, 25, 0, "+ 25 Learning Points", false,
       false},
      {wolves::kNotStarted, "o_fairy_rich2", 3 + 2, second_circle::kRiches, 0, 40, "+ 40 Luxury", false, false},
      {wolves::kVirnSaved, nullptr, 5, second_circle::kSaviourHonoured, 15, 30, "+30 Luxury#+15 Learning Points",
       true, false},
      {wolves::kPower, nullptr, 5, second_circle::kCrystalSong, 5, 10, "+10 Luxury#+5 Learning Points", true, false},
      {wolves::kRiches, nullptr, 5, second_circle::kCrystalSong, 5, 10, "+10 Luxury#+5 Learning Points", true, false},
      {wolves::kVirnKilled, nullptr, 5, second_circle::kBeastAfterKiller, 0, 0, nullptr, false, true},
      {wolves::kVirnLeftCursed, nullptr, 5, second_circle::kBeastAfterLiar, 0, 0, nullptr, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wolves.value() << " " << (c.choice ? c.choice : ""));
    // A beast left by an earlier case would otherwise be found where none is due.
    rt().destroy_all("o_f_beast");
    // The wolves' state selects the talk, and the circle's own goes back to unvisited so that the
    // moment it changes can be checked.
    quest::set(g(), c.wolves);
    quest::set(g(), second_circle::kNotVisited);
    g().inv_slot[1] = item::kGreenCrystal;
    const double lp = g().lp, luxury = g().luxury;
    offer(kSecond);
    EXPECT_EQ(g().inv_slot[1], 0);
    EXPECT_TRUE(playing("snd_fairy_2"));
    run("wait 1");
    EXPECT_TRUE(drawn_text("Blue Fairy"));
    if (c.choice) {
      // Three pages need fewer than four taps. The rest fall beside the buttons and must not make
      // them twice.
      tap_away(4);
      EXPECT_EQ(count_all("o_fairy_power2") + count_all("o_fairy_rich2"), 2u);
      EXPECT_EQ(button_y("o_fairy_power2"), 416);
      EXPECT_EQ(button_y("o_fairy_rich2"), 496);
      run(std::string("tapobj ") + c.choice + "\nwait 1");
      EXPECT_EQ(count_all("o_fairy_power2") + count_all("o_fairy_rich2") + count_all("o_fairy2_talk1"), 0u);
      EXPECT_TRUE(drawn_text("Red Fairy"));
      tap_away();
      EXPECT_TRUE(drawn_text("Fairy Circle"));
    } else {
      tap_away(c.pages - 1);
      EXPECT_TRUE(drawn_text("Fairy Cyrcle"));
    }
    if (c.gain) {
      EXPECT_TRUE(drawn_text_containing(c.gain));
    }
    // The closing page is already up, yet the outcome is not written until the tap that closes it.
    EXPECT_TRUE(holds(g(), second_circle::kNotVisited));
    tap_away();
    EXPECT_TRUE(holds(g(), c.outcome));
    EXPECT_TRUE(holds(g(), c.wolves));
    EXPECT_EQ(g().lp, lp + c.lp_gain);
    EXPECT_EQ(g().luxury, luxury + c.luxury_gain);
    EXPECT_FALSE(rt().exists("o_fairy_quest_2"));
    EXPECT_FALSE(playing("snd_fairy_2"));
    EXPECT_TRUE(player()->active());
    // The beast has to be there as soon as the window closes, before another frame runs.
    const eng::Instance* beast = rt().find("o_f_beast");
    EXPECT_EQ(beast != nullptr, c.beast);
    if (beast) {
      EXPECT_EQ(beast->x, 1600);
      EXPECT_EQ(beast->y, 640);
    }
    run("wait 1");
    EXPECT_EQ(count_all("o_quest_updated"), c.notice ? 1u : 0u);
  }
  // Another crystal after a beast's talk: the same talk, a second beast.
  quest::set(g(), wolves::kVirnLeftCursed);
  g().inv_slot[1] = item::kGreenCrystal;
  offer(kSecond);
  run("wait 1");
  // Four taps reach the last page and the fifth closes it, which brings the new beast. The other
  // one counted below was left by the last case of the loop.
  tap_away(5);
  EXPECT_EQ(count_all("o_f_beast"), 2u);
  EXPECT_TRUE(holds(g(), second_circle::kBeastAfterLiar));
}

// Follows each beast from the talk that sets it loose, over a change of room and a reload, to its
// defeat. Only the wolves' state is set between the cases, so the second talk begins with the
// first beast's defeat still written and has to follow the wolves' state all the same.
TEST_F(FairyCircles, TheBeastStaysInItsRoomUntilItIsBeaten) {
  struct Case {
    quest::State wolves, loose, beaten;  // the wolves', then the second circle's before and after the fight
  } cases[] = {{wolves::kVirnKilled, second_circle::kBeastAfterKiller, second_circle::kKillersBeastBeaten},
               {wolves::kVirnLeftCursed, second_circle::kBeastAfterLiar, second_circle::kLiarsBeastBeaten}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wolves.value());
    quest::set(g(), c.wolves);
    g().inv_slot[0] = item::kGreenCrystal;
    offer(kSecond);
    run("wait 1");
    tap_away(5);
    ASSERT_EQ(count_all("o_f_beast"), 1u);
    // Left, saved, loaded and come back to: still there, once.
    enter("L_13_Miaron");
    // The snapshot is taken in another room, so it has to carry what is remembered of L_WMF and
    // not just the room the hero is in.
    const std::string saved = rt().encode_snapshot();
    std::string err;
    ASSERT_TRUE(rt().decode_and_queue_snapshot(saved, &err)) << err;
    // The snapshot was only queued, and a frame has to run before it takes effect.
    run("wait 1");
    enter("L_WMF");
    // None would mean the beast was forgotten, and two that coming back had made it again.
    ASSERT_EQ(count_all("o_f_beast"), 1u);
    const eng::Instance* beast = rt().find("o_f_beast");
    EXPECT_EQ(beast->x, 1600);
    EXPECT_EQ(beast->y, 640);
    EXPECT_TRUE(holds(g(), c.loose));
    // A map enemy like any other: it offers its fight, and once beaten it is
    // gone and the outcome written.
    run("wait 70");
    // The beast's 1600, 640 is cell 50, 20, so the hero stands one cell below it, near enough for
    // the tap to offer the fight.
    stand(50, 21);
    centre_tap();
    run("wait 1");
    ASSERT_TRUE(rt().exists("o_e_see_draw"));
    EXPECT_TRUE(drawn_text_containing("Forest Beast"));
    run("tapobj o_e_fight_butt\nwait 1");
    ASSERT_EQ(rt().room(), "Combat_Room");
    EXPECT_EQ(g().enemy, 30);
    win_fight();
    ASSERT_EQ(rt().room(), "L_WMF");
    run("wait 2");
    EXPECT_EQ(count_all("o_f_beast"), 0u);
    EXPECT_TRUE(holds(g(), c.beaten));
    EXPECT_TRUE(rt().exists("o_quest_updated"));
    // Leaving and coming back shows that the beast is also gone from what is remembered of the
    // room, not only from the room as it stood after the fight.
    enter("L_13_Miaron");
    enter("L_WMF");
    EXPECT_EQ(count_all("o_f_beast"), 0u);
  }
}

}  // namespace
