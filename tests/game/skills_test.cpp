// The skill screen: tiles and ranks, the skill window and the upgrade
// question, buying ranks with learning points, the action bar and its
// windows, and one bar place as the battle draws it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/recording_audio.hpp"
#include "game/core/colours.hpp"
#include "game/game.hpp"
#include "game/skills/skill_drawing.hpp"
#include "game/skills/skill_table.hpp"
#include "support/game_session.hpp"
#include "support/strict_log.hpp"
#include "support/temp_dir.hpp"

namespace {

using testing_support::GameTest;

// Each test starts a new game, sets ranks, bar places and learning points straight in g(), and
// works the skill room by taps on its objects. Skills 1 to 4 are passive and 5 to 12 active; skill
// s keeps its rank at skill_rank[s - 1], and a 0 in skill_slot is an empty bar place. A tile opens
// the skill window, whose buttons lead on to the upgrade question or to the bar, and
// expect_at_tiles checks that all of it was put away. The last tests do without the room: one
// calls the table lookups directly, the other draws a single bar place in a small runtime.
class Skills : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    new_game();
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so the checks that
  // follow still run and may fail as well.
  void enter() {
    run("tapobj o_butt_skills\nwait 1");
    ASSERT_EQ(rt().room(), "Skill_Room");
  }
  // A tap on an object, and the two frames in which a window and then its
  // buttons show themselves.
  void open(const std::string& object, int n = 1) { run("tapobj " + object + " " + std::to_string(n) + "\nwait 2"); }
  void tile(int skill) { open("o_sk_slot_" + std::to_string(skill)); }
  // Places count from 0 as in skill_slot, but their objects from 1: place(2) taps o_ab_3_sk.
  void place(int a) { open("o_ab_" + std::to_string(a + 1) + "_sk"); }
  // Fills just the first four entries; skill_slot is longer, and what lies behind the bar stays as
  // it was. Set the bar before enter(), so that the places start out with it.
  void set_bar(std::array<double, 4> bar) { std::copy(bar.begin(), bar.end(), g().skill_slot.begin()); }
  std::array<double, 4> bar() { return {g().skill_slot[0], g().skill_slot[1], g().skill_slot[2], g().skill_slot[3]}; }
  // Opens the question of a tile's skill and answers Yes.
  void buy(int skill) {
    // Has to start at the tiles with a rank that can still rise, since a maxed skill opens no
    // question and there would be no Yes to tap.
    tile(skill);
    open("o_butt_sk_upgrade");
    run("wait 1\ntapobj o_upg_yes\nwait 1");
  }

  // Compares whole texts, so a bare "7" is not found inside a longer one, and counts repeats,
  // which drawn_text cannot tell apart.
  int times_drawn(const std::string& s) {
    int n = 0;
    for (const auto& t : rt().draw_list().texts) n += t == s;
    return n;
  }
  // Nothing of a window left: the room is at its tiles, all of it running.
  void expect_at_tiles() {
    for (const char* k : {"o_skill_dscr_draw", "o_skill_dscr_draw_2", "o_skill_upg_quest", "o_butt_sk_upgrade",
                          "o_butt_sk_equn", "o_butt_sk_unbar", "o_upg_yes", "o_upg_no", "o_butt_skill_dscr_back"})
      EXPECT_EQ(count_all(k), 0u) << k;
    // count passes over stopped objects, so 12 means that every tile is running again and not
    // merely that it exists.
    EXPECT_EQ(rt().count("o_sk_slot_par"), 12u);
    EXPECT_TRUE(rt().exists("o_butt_eq_back"));
  }
};

TEST_F(Skills, TheRoomShowsTheTilesTheBarAndThePanel) {
  g().skill_rank[0] = 7;
  g().skill_rank[4] = 3;
  g().skill_slot[1] = 9;
  g().lp = 35;
  enter();
  for (const char* t : {"Passive Skills", "Physical Skills", "Magical Skills", "Action Bar", "Learning Points: 35"})
    EXPECT_TRUE(drawn_text(t)) << t;
  EXPECT_EQ(text_cmd("Passive Skills")->colour, game::kWhite);
  EXPECT_EQ(text_cmd("Physical Skills")->y, 142);
  EXPECT_EQ(text_cmd("Magical Skills")->colour, game::kTeal);
  // Ranks: bare for passive skills, out of 5 for active ones.
  EXPECT_TRUE(drawn_text("7"));
  EXPECT_TRUE(drawn_text("3/5"));
  // There are eight active skills, 5 to 12. Skill 5 has rank 3, which leaves seven at 0.
  EXPECT_EQ(times_drawn("0/5"), 7);
  // The panel: maximum hit points, attack, defence, magic.
  EXPECT_TRUE(drawn_text("50"));
  EXPECT_EQ(text_cmd("50")->x, 58);
  EXPECT_EQ(text_cmd("50")->y, 509);
  EXPECT_TRUE(drawn_sprite("spr_abar_frame"));

  const double xs[] = {36, 116, 196, 276}, ys[] = {58, 165, 272};
  for (int s = 1; s <= 12; ++s) {
    eng::Instance* t = rt().find("o_sk_slot_" + std::to_string(s));
    ASSERT_NE(t, nullptr) << s;
    // Four tiles to a row, counted from 1: skill 6 gives (6 - 1) % 4 = 1 and (6 - 1) / 4 = 1, so
    // it stands at 116, 165.
    EXPECT_EQ(t->x, xs[(s - 1) % 4]) << s;
    EXPECT_EQ(t->y, ys[(s - 1) / 4]) << s;
  }
  for (int a = 0; a < 4; ++a) {
    const std::string name = "o_ab_" + std::to_string(a + 1) + "_sk";
    EXPECT_EQ(rt().find(name)->x, xs[a]);
    EXPECT_EQ(rt().find(name)->y, 410);
    run("expect object." + name + ".a == " + std::to_string(a));
  }
  // Entry 1 of skill_slot belongs to the second place, o_ab_2_sk. The empty first place reads 0.
  run("expect object.o_ab_2_sk.skill == 9\nexpect object.o_ab_1_sk.skill == 0");
  // A tile's area is its 48 x 48 frame from the top-left corner.
  run("tap 84 58\nwait 2");
  // Tile 1 starts at x = 36, so 36 + 48 = 84 is the first column outside it, in the gap before the
  // next tile at 116.
  EXPECT_EQ(count_all("o_skill_dscr_draw"), 0u);
  // The last pixel inside: 36 + 47 = 83 and 58 + 47 = 105.
  run("tap 83 105\nwait 2\nexpect object.o_skill_dscr_draw.skill == 1");
}

TEST_F(Skills, TheWindowAndTheQuestionShowTheTextsOfTheRank) {
  // The window tells the effect of the rank held, the question that of the next rank: Shield Slam
  // at rank 4 has "+ 25% Damage" in the window and "+50% Damage" in the question. The cost is 20
  // times the next rank, so rank 4 gives 20 * 5 = 100. At rank 5 an active skill is maxed, though
  // its window still names 120; passive skills go on past 5.
  struct Case {
    int skill;
    double rank;
    std::vector<std::string> window;
    std::string upgrade;  // the Upgrade caption
    std::vector<std::string> question;  // empty: no question opens
  } cases[] = {
      {5, 0, {"Hard Strike", "Cooldown : 10 secs", "Not Learned", "Upgrade Cost : 20 L.P."}, "Upgrade",
       {"Upgrade Hard Strike?", "+25% Damage", "Upgrade Cost : 20 L.P."}},
      {5, 5, {"Hard Strike", "+100% Damage", "Upgrade Cost : 120 L.P."}, "Skill#Maxed", {}},
      {7, 4, {"Shield Slam", "Cooldown : 12 secs", "+ 25% Damage", "Upgrade Cost : 100 L.P."}, "Upgrade",
       {"Upgrade Shield Slam?", "+50% Damage", "Upgrade Cost : 100 L.P."}},
      {7, 5, {"+ 50% Damage"}, "Skill#Maxed", {}},
      {9, 2, {"Magic Strike", "Cooldown : 6 secs", "+ 4 Magic Damage", "Upgrade Cost : 60 L.P."}, "Upgrade",
       {"Upgrade Magic Strike?", "+ 6 Magic Damage", "100% of Magic as Bonus Damage", "Upgrade Cost : 60 L.P."}},
      {1, 7, {"Might!", "+1 Attack per Skill Level", "Upgrade Cost : 160 L.P."}, "Upgrade",
       {"Upgrade Might?", "+1 Attack per Skill Level", "Upgrade Cost : 160 L.P."}},
      {4, 9, {"Body Building!", "+2 Hit Points per Skill Level", "Upgrade Cost : 200 L.P."}, "Upgrade",
       {"Upgrade Body Building?", "Upgrade Cost : 200 L.P."}},
  };
  g().lp = 1000;
  enter();
  for (const auto& c : cases) {
    SCOPED_TRACE("skill " + std::to_string(c.skill) + " rank " + std::to_string(c.rank));
    // Changed while the room is open: the window opened next has to read the rank afresh.
    g().skill_rank[static_cast<size_t>(c.skill - 1)] = c.rank;
    tile(c.skill);
    for (const auto& t : c.window) EXPECT_TRUE(drawn_text(t)) << t;
    EXPECT_TRUE(drawn_text(c.upgrade));
    // Red marks a caption whose button will act, green one that just tells a state. The Equip
    // button follows the same rule.
    EXPECT_EQ(text_cmd(c.upgrade)->colour, c.upgrade == "Upgrade" ? game::kRed : game::kGreen);
    open("o_butt_sk_upgrade");
    EXPECT_EQ(count_all("o_skill_upg_quest"), c.question.empty() ? 0u : 1u);
    for (const auto& t : c.question) EXPECT_TRUE(drawn_text(t)) << t;
    if (!c.question.empty()) run("tapobj o_upg_no\nwait 1");
    run("tapobj o_butt_skill_dscr_back\nwait 1");
    expect_at_tiles();
  }
  // No case answers Yes, so merely opening the questions must cost nothing.
  EXPECT_EQ(g().lp, 1000);
}

TEST_F(Skills, TheLinesStandWhereTheyBelongInTheirColours) {
  g().skill_rank[8] = 2;
  enter();
  tile(9);
  EXPECT_EQ(text_cmd("Magic Strike")->y, 40);
  EXPECT_EQ(text_cmd("Magic Strike")->colour, game::kTeal);
  EXPECT_EQ(text_cmd("Cooldown : 6 secs")->y, 124);
  EXPECT_EQ(text_cmd("Cooldown : 6 secs")->colour, game::kSilver);
  EXPECT_EQ(text_cmd("+ 4 Magic Damage")->y, 159);
  EXPECT_EQ(text_cmd("Upgrade Cost : 60 L.P.")->y, 190);
  EXPECT_EQ(text_cmd("Upgrade Cost : 60 L.P.")->colour, game::kGreen);
  open("o_butt_sk_upgrade");
  EXPECT_EQ(text_cmd("+ 6 Magic Damage")->y, 130);
  EXPECT_EQ(text_cmd("100% of Magic as Bonus Damage")->y, 160);
  EXPECT_EQ(text_cmd("Upgrade Magic Strike?")->y, 80);
  EXPECT_EQ(text_cmd("Upgrade Magic Strike?")->colour, game::kGrey);
  run("tapobj o_upg_no\nwait 1\ntapobj o_butt_skill_dscr_back\nwait 1");
  // The passive counterpart: a white title instead of a teal one, and its effect line at 134
  // rather than 159.
  tile(4);
  EXPECT_EQ(text_cmd("Body Building!")->colour, game::kWhite);
  EXPECT_EQ(text_cmd("+2 Hit Points per Skill Level")->y, 134);
  EXPECT_EQ(text_cmd("+2 Hit Points per Skill Level")->colour, game::kRed);
}

TEST_F(Skills, EveryActiveSkillShowsTheCooldownTheBattleCounts) {
  // Starts at skill 5, so skill s is at s - 5. The same numbers are held against skill_cooldown
  // and against the drawn text, so the two cannot drift apart unnoticed.
  const double seconds[] = {10, 15, 12, 15, 6, 20, 12, 20};
  enter();
  for (int s = 5; s <= 12; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(game::skill_cooldown(s), seconds[s - 5]);
    tile(s);
    // The cast is needed because std::to_string of a double would give "10.000000".
    EXPECT_TRUE(drawn_text("Cooldown : " + std::to_string(static_cast<int>(seconds[s - 5])) + " secs"));
    EXPECT_TRUE(drawn_text(game::skill_row(s)->title));
    run("tapobj o_butt_skill_dscr_back\nwait 1");
  }
}

TEST_F(Skills, APurchaseCostsTwentyMorePerRankAndRaisesTheLevel) {
  // Exactly the price of the first rank, so having just enough must do.
  g().lp = 20;
  enter();
  buy(5);
  expect_at_tiles();
  EXPECT_EQ(g().lp, 0);
  EXPECT_EQ(g().skill_rank[4], 1);
  // The level goes up by one with each rank bought, starting from 0.
  EXPECT_EQ(g().level, 1);
  EXPECT_TRUE(drawn_text("1/5"));
  EXPECT_TRUE(drawn_text("Learning Points: 0"));
  EXPECT_EQ(g().main_att, 5);  // an active rank adds no attribute

  // The second rank costs 40. The other 19 have to be left over, which shows that the price is
  // taken off and the points are not simply set to 0.
  g().lp = 40 + 19;
  buy(5);
  EXPECT_EQ(g().lp, 19);
  EXPECT_EQ(g().skill_rank[4], 2);
  EXPECT_EQ(g().level, 2);
}

TEST_F(Skills, TooFewPointsAreRefusedAndNothingChanges) {
  // One short of the 20 that the first rank costs.
  g().lp = 19;
  g().skill_rank[1] = 0;
  enter();
  tile(2);
  open("o_butt_sk_upgrade");
  // The question opens and offers Yes even with too few points; the refusal comes with the answer.
  run("wait 1\ntapobj o_upg_yes\nwait 1");
  ASSERT_NE(rt().dialog(), nullptr);
  EXPECT_EQ(rt().dialog()->caption, "Not enought Learning Points");
  // One tap on the dialog has to put everything away, the question and the skill window under it
  // included.
  run("tap 180 320\nwait 1");
  EXPECT_EQ(rt().dialog(), nullptr);
  expect_at_tiles();
  EXPECT_EQ(g().lp, 19);
  EXPECT_EQ(g().skill_rank[1], 0);
  EXPECT_EQ(g().main_mag, 1);
  EXPECT_EQ(g().level, 0);
}

TEST_F(Skills, APassiveRankRaisesItsAttributeAtOnce) {
  struct Case {
    int skill;
    double game::GameState::*attribute;
    double gain;
  } cases[] = {{1, &game::GameState::main_att, 1},
               {2, &game::GameState::main_mag, 1},
               {3, &game::GameState::main_def, 1},
               {4, &game::GameState::max_hp, 2}};
  // Below the maximum of 50, so that a purchase which healed the hero fully would show.
  g().cur_hp = 30;  // hurt
  enter();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skill);
    // Read anew for each case, because the level and the hit points carry over from the one
    // before.
    const double before = g().*c.attribute, level = g().level, hp = g().cur_hp;
    // Enough in every case, though the level has risen meanwhile: the price follows the skill's
    // own rank, which is still 0.
    g().lp = 20;
    buy(c.skill);
    EXPECT_EQ(g().*c.attribute, before + c.gain);
    // Skill 4 adds its 2 to the current hit points as well: 50 becomes 52 and 30 becomes 32, so
    // the hero is 20 short both before and after.
    EXPECT_EQ(g().cur_hp, hp + (c.skill == 4 ? 2 : 0));
    EXPECT_EQ(g().level, level + 1);
    EXPECT_EQ(g().skill_rank[static_cast<size_t>(c.skill - 1)], 1);
  }
  // The panel shows the maximum hit points, now 52; the hero stays hurt.
  EXPECT_TRUE(drawn_text("52"));
  EXPECT_EQ(g().cur_hp, 32);
}

TEST_F(Skills, NoReturnsToTheWindowAndTheQuestionOpensAnew) {
  g().lp = 100;
  enter();
  tile(6);
  open("o_butt_sk_upgrade");
  run("tapobj o_upg_no\nwait 1");
  EXPECT_EQ(count_all("o_skill_upg_quest"), 0u);
  EXPECT_EQ(count_all("o_upg_yes"), 0u);
  EXPECT_TRUE(rt().exists("o_skill_dscr_draw"));
  EXPECT_TRUE(rt().exists("o_butt_sk_equn"));
  EXPECT_EQ(rt().count("o_sk_slot_par"), 0u);  // the tiles stay stopped
  EXPECT_TRUE(drawn_text("Kick"));
  // The question must come up complete a second time, which it could not if No had left parts of
  // the first one behind or had put the window away.
  open("o_butt_sk_upgrade");
  EXPECT_TRUE(drawn_text("Upgrade Kick?"));
  EXPECT_TRUE(drawn_text("10% damage / 50% Interrupt"));
  EXPECT_EQ(g().lp, 100);
  EXPECT_EQ(g().skill_rank[5], 0);
}

TEST_F(Skills, TheBottomPanelAndTheBarStayUnderEveryWindow) {
  g().skill_rank[4] = 1;
  g().skill_slot[0] = 5;
  enter();
  tile(5);
  EXPECT_EQ(rt().count("o_sk_slot_par"), 0u);
  EXPECT_FALSE(rt().exists("o_draws_sr"));
  EXPECT_FALSE(rt().exists("o_butt_eq_back"));
  EXPECT_TRUE(rt().exists("o_dr_sr_bot"));
  // The four places keep running under an open window. That is how a bar window can be opened on
  // top of a skill window, as later tests do.
  EXPECT_EQ(rt().count("o_ab_sk_par"), 4u);
  EXPECT_TRUE(drawn_text("Learning Points: 0"));
  open("o_butt_sk_upgrade");
  EXPECT_EQ(rt().count("o_ab_sk_par"), 4u);
  EXPECT_TRUE(drawn_text("Action Bar"));
}

TEST_F(Skills, EquipTakesTheLowestFreePlace) {
  struct Case {
    std::array<double, 4> before;
    std::array<double, 4> after;
  } cases[] = {
      {{0, 6, 0, 7}, {5, 6, 0, 7}},  // places 0 and 2 empty
      {{6, 7, 0, 8}, {6, 7, 5, 8}},
      {{6, 7, 8, 9}, {6, 7, 8, 9}},  // full: nothing changes
  };
  g().skill_rank[4] = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before[0]);
    set_bar(c.before);
    enter();
    tile(5);
    EXPECT_TRUE(drawn_text("Equip"));
    run("tapobj o_butt_sk_equn\nwait 1");
    EXPECT_EQ(bar(), c.after);
    // An unchanged bar means that it was full. Equip then does nothing, and the window has to be
    // closed by hand before the next case.
    if (c.after == c.before) {
      // The window stays, still offering Equip.
      EXPECT_TRUE(rt().exists("o_skill_dscr_draw"));
      EXPECT_TRUE(drawn_text("Equip"));
      run("tapobj o_butt_skill_dscr_back\nwait 1");
    } else {
      expect_at_tiles();
      // The places must show the new bar at once, without the room being entered again.
      for (int a = 0; a < 4; ++a)
        run("expect object.o_ab_" + std::to_string(a + 1) + "_sk.skill == " + std::to_string(c.after[a]));
    }
    run("tapobj o_butt_eq_back\nwait 1");
  }
}

TEST_F(Skills, TheEquipCaptionFollowsRankAndBar) {
  struct Case {
    double rank;
    double place_3;
    // The last of the four places, so a search of the bar that stopped early would miss the skill.
    const char* caption;
    eng::Colour colour;
  } cases[] = {
      {0, 0, "Not#Learned", game::kGreen},
      {0, 5, "Not#Learned", game::kGreen},  // rank 0 wins
      {1, 0, "Equip", game::kRed},
      {1, 5, "Already#Equiped", game::kGreen},  // on place 3 only
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    g().skill_rank[4] = c.rank;
    set_bar({0, 0, 0, c.place_3});
    enter();
    tile(5);
    EXPECT_TRUE(drawn_text(c.caption));
    EXPECT_EQ(text_cmd(c.caption)->colour, c.colour);
    // A green caption promises that the tap does nothing, so neither the bar nor the window may
    // change.
    if (c.colour == game::kGreen) {
      run("tapobj o_butt_sk_equn\nwait 2");
      // The outer parentheses keep the commas inside the braces from splitting the macro's
      // arguments.
      EXPECT_EQ(bar(), (std::array<double, 4>{0, 0, 0, c.place_3}));
      EXPECT_TRUE(rt().exists("o_skill_dscr_draw"));
    }
    run("tapobj o_butt_skill_dscr_back\nwait 1\ntapobj o_butt_eq_back\nwait 1");
  }
}

TEST_F(Skills, UnequipEmptiesItsPlaceAndEquipFillsItAgain) {
  // Skill 5 is learned but not on the bar, ready to take the place that Unequip frees.
  for (int s = 5; s <= 9; ++s) g().skill_rank[static_cast<size_t>(s - 1)] = 1;
  set_bar({6, 7, 8, 9});
  enter();
  // The second place, which holds skill 7.
  place(1);
  ASSERT_TRUE(rt().exists("o_skill_dscr_draw_2"));
  EXPECT_TRUE(drawn_text("Shield Slam"));
  EXPECT_TRUE(drawn_text("Unequip"));
  run("tapobj o_butt_sk_unbar\nwait 1");
  EXPECT_EQ(bar(), (std::array<double, 4>{6, 0, 8, 9}));
  run("expect object.o_ab_2_sk.skill == 0");
  expect_at_tiles();
  tile(5);
  run("tapobj o_butt_sk_equn\nwait 1");
  EXPECT_EQ(bar(), (std::array<double, 4>{6, 5, 8, 9}));
  // A release on an empty place opens nothing.
  set_bar({0, 0, 0, 0});
  // The bar was changed by hand, so the room is left and entered again before a place is tapped.
  run("tapobj o_butt_eq_back\nwait 1");
  enter();
  place(2);
  EXPECT_EQ(count_all("o_skill_dscr_draw_2"), 0u);
}

TEST_F(Skills, BackOfTheBarWindowLeavesTheFirstWindowsBack) {
  g().skill_rank[4] = g().skill_rank[5] = 1;
  set_bar({5, 0, 0, 0});
  enter();
  tile(6);
  place(0);  // over the frozen skill window
  ASSERT_TRUE(rt().exists("o_skill_dscr_draw_2"));
  // any finds the window although it is stopped; exists would pass over it.
  EXPECT_FALSE(any("o_skill_dscr_draw")->active());
  EXPECT_TRUE(drawn_text("Hard Strike"));
  // A stopped window does not draw, so Kick's texts must not show through the window above it.
  EXPECT_FALSE(drawn_text("Kick"));
  // Both windows have a Back of the same name. This one tap clears both windows with their other
  // buttons, yet takes away just one of the two Backs.
  run("tapobj o_butt_skill_dscr_back\nwait 1");
  for (const char* k : {"o_skill_dscr_draw", "o_skill_dscr_draw_2", "o_butt_sk_equn", "o_butt_sk_upgrade",
                        "o_butt_sk_unbar"})
    EXPECT_EQ(count_all(k), 0u) << k;
  // The first window's Back stands alone over the tiles until tapped.
  EXPECT_EQ(rt().count("o_butt_skill_dscr_back"), 1u);
  EXPECT_EQ(rt().count("o_sk_slot_par"), 12u);
  run("tapobj o_butt_skill_dscr_back\nwait 1");
  expect_at_tiles();
  EXPECT_EQ(bar(), (std::array<double, 4>{5, 0, 0, 0}));
}

// The reverse of leaving by Back: Unequip takes away both Backs but keeps the first window, which
// then has no button to close it.
TEST_F(Skills, UnequipLeavesTheFirstWindowOpenUntilANewWindowsBack) {
  g().skill_rank[4] = g().skill_rank[5] = 1;
  set_bar({5, 0, 0, 0});
  enter();
  tile(6);
  place(0);
  run("tapobj o_butt_sk_unbar\nwait 1");
  EXPECT_EQ(bar(), (std::array<double, 4>{0, 0, 0, 0}));
  EXPECT_EQ(count_all("o_skill_dscr_draw_2"), 0u);
  EXPECT_EQ(count_all("o_butt_skill_dscr_back"), 0u);
  // The first window stays with its Equip and Upgrade, over running tiles.
  EXPECT_TRUE(rt().exists("o_skill_dscr_draw"));
  EXPECT_TRUE(rt().exists("o_butt_sk_equn"));
  EXPECT_TRUE(rt().exists("o_butt_sk_upgrade"));
  EXPECT_EQ(rt().count("o_sk_slot_par"), 12u);
  // Any tile will do; its window brings the Back that is needed.
  tile(7);
  // The new window opens beside the one left over. The single Back below has to clear both.
  EXPECT_EQ(count_all("o_skill_dscr_draw"), 2u);
  run("tapobj o_butt_skill_dscr_back\nwait 1");
  expect_at_tiles();
}

TEST_F(Skills, AnEquipLeftStandingCannotPutASkillOnTheBarTwice) {
  g().skill_rank[4] = g().skill_rank[5] = 1;
  set_bar({5, 0, 0, 0});
  enter();
  tile(6);  // Kick's window: Equip can
  place(0);
  run("tapobj o_butt_sk_unbar\nwait 1");  // the first window stays, live
  // The same skill again, so two windows now offer Equip for skill 6 and each could put it on the
  // bar.
  tile(6);
  run("tapobj o_butt_sk_equn\nwait 1");  // the second window's Equip
  EXPECT_EQ(bar(), (std::array<double, 4>{6, 0, 0, 0}));
  // The first window's Equip is left over the tiles and tells the truth.
  ASSERT_EQ(rt().count("o_butt_sk_equn"), 1u);
  // Gives the button a frame to look at the bar again, since it said "Equip" when its window
  // opened.
  run("wait 1");
  EXPECT_TRUE(drawn_text("Already#Equiped"));
  // Places 1 to 3 are free, so an Equip that trusted its first look at the bar would make it {6,
  // 6, 0, 0}.
  run("tapobj o_butt_sk_equn\nwait 2");
  EXPECT_EQ(bar(), (std::array<double, 4>{6, 0, 0, 0}));
  EXPECT_EQ(rt().count("o_butt_sk_equn"), 1u);
}

TEST_F(Skills, RanksBarPointsAndLevelSurviveASaveAndALoad) {
  g().lp = 100;
  enter();
  buy(1);
  buy(5);
  tile(5);
  run("tapobj o_butt_sk_equn\nwait 1\ntapobj o_butt_eq_back\nwait 1\nexpect room == L_1");
  // Two first ranks at 20 each: 100 - 40 = 60.
  ASSERT_EQ(g().lp, 60);
  run("tapobj o_butt_menu\nwait 1\ntapobj o_save_butt\ntapobj o_save_yes\nwait 3");
  run("tapobj o_butt_menu\nwait 1\ntapobj o_exit_butt\nwait 1\nexpect room == Main_Menu");
  // Leaving for the menu clears the state in memory, so the values found after the load must come
  // from the save.
  EXPECT_EQ(g().lp, 0);
  run("tapobj o_start_game\nwait 1\ntapobj o_profile_butt_1\nwait 1\ntapobj o_profile_load_butt\nwait 32");
  ASSERT_EQ(rt().room(), "L_1");
  EXPECT_EQ(g().lp, 60);
  EXPECT_EQ(g().level, 2);
  EXPECT_EQ(g().skill_rank[0], 1);
  EXPECT_EQ(g().skill_rank[4], 1);
  EXPECT_EQ(g().skill_slot[0], 5);
  // 5 at the start and 1 from the bought rank. A load that added the rank's gain once more would
  // give 7.
  EXPECT_EQ(g().main_att, 6);
  enter();
  EXPECT_TRUE(drawn_text("1/5"));
  run("expect object.o_ab_1_sk.skill == 5");
}

TEST(SkillTable, LookupsAnswerNoneOutsideTheTable) {
  // Skill numbers are doubles, so fractions and NaN can reach the lookups. NaN fails every
  // comparison, and a test like s < 1 || s > 12 would let it through to the table.
  for (double s : {0.0, 13.0, -1.0, 4.5, std::nan("")}) {
    EXPECT_EQ(game::skill_row(s), nullptr) << s;
    EXPECT_EQ(game::skill_cooldown(s), 0) << s;
    EXPECT_EQ(game::skill_icon(s), nullptr) << s;
  }
  EXPECT_EQ(game::skill_cooldown(1), 0);  // passive
  const game::SkillRow& hs = *game::skill_row(5);
  // Effect lines exist for ranks 1 to 5. At rank 0 nothing is learned yet, so callers have to
  // expect null.
  EXPECT_EQ(game::effect_line(hs, 0), nullptr);
  EXPECT_EQ(game::effect_line(hs, 6), nullptr);
  EXPECT_EQ(game::effect_line(hs, 2.5), nullptr);
  EXPECT_STREQ(game::effect_line(hs, 5), "+100% Damage");
  // Passive skills have no line per rank, so null is an ordinary answer here and not a sign of a
  // bad rank.
  EXPECT_EQ(game::effect_line(*game::skill_row(1), 1), nullptr);
  EXPECT_EQ(game::upgrade_line(hs, 6), nullptr);
  game::GameState g;
  g.skill_rank[11] = 4;
  g.skill_slot[3] = 12;
  g.skill_slot[4] = 9;  // never part of the bar
  EXPECT_EQ(game::skill_rank_of(g, 12), 4);
  EXPECT_EQ(game::skill_rank_of(g, 13), 0);
  EXPECT_EQ(game::bar_skill(g, 3), 12);
  // Entry 4 holds 9 and the answer is still 0: the limit is the four places of the bar, not the
  // length of skill_slot.
  EXPECT_EQ(game::bar_skill(g, 4), 0);
  EXPECT_EQ(game::bar_skill(g, -1), 0);
}

// One bar place as the battle's skill slots draw it, in a room of its own.
class CombatSlotDrawing : public ::testing::Test {
 protected:
  // Does nothing but hand its fields to the drawing function each frame, so the sprites recorded
  // are that function's alone.
  class Slot : public eng::Instance {
   public:
    double a = 0, active = 0, cooldown = 0;
    void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
      game::scr_sk_comb_slots_draw(rt, x, y, a, active, cooldown);
    }
  };
  void SetUp() override {
    testing_support::strict_log();
    assets.load(SHIMAL_ASSETS_DIR);
    reg.object<Slot>("t_skill_slot");
    reg.room("R_battle");
    // Objects and rooms must be registered before this. finalize returns the problems it found,
    // and the runtime is built only if there are none.
    ASSERT_TRUE(reg.finalize().empty());
    audio = std::make_unique<eng::RecordingAudio>(assets);
    eng::RuntimeConfig cfg;
    cfg.data_dir = dir.path();
    rt = std::make_unique<eng::Runtime>(reg, assets, *audio, game::make_globals(), cfg);
    rt->start();
  }
  // The sprites one slot at (100, 200) draws in a frame.
  std::vector<std::string> drawn(double skill_on_place_0, double a, double active, double cooldown) {
    // Sets the first place only, so any other value of a asks for a place that holds no skill.
    game::G(*rt).skill_slot[0] = skill_on_place_0;
    auto& s = rt->create_as<Slot>("t_skill_slot", 100, 200, [&](Slot& slot) {
      slot.a = a;
      slot.active = active;
      slot.cooldown = cooldown;
    });
    rt->frame();
    // Removed at once, or the next call would record two slots. The draw list of the finished
    // frame can still be read.
    rt->destroy(s);
    std::vector<std::string> out;
    for (const auto& c : rt->draw_list().cmds) {
      if (c.kind != eng::DrawCmd::Kind::Sprite) continue;
      // Every layer must sit on the slot's own corner. EXPECT is used because ASSERT does not
      // compile in a function that returns a value.
      EXPECT_EQ(c.x, 100);
      EXPECT_EQ(c.y, 200);
      out.push_back(assets.sprite_info(c.asset).name);
    }
    return out;
  }
  // Members are destroyed in reverse order, so rt, declared last, goes before the audio, registry
  // and assets it was built from. Keep it last.
  eng::AssetCatalog assets;
  eng::Registry reg;
  testing_support::TempDir dir;
  std::unique_ptr<eng::RecordingAudio> audio;
  std::unique_ptr<eng::Runtime> rt;
};

TEST_F(CombatSlotDrawing, EachPlaceShowsItsSkillAndOneShadePerReason) {
  using V = std::vector<std::string>;
  // Sprites are listed in drawing order, the empty frame at the bottom. A slot that is not active
  // gets one shade even when it holds no skill.
  EXPECT_EQ(drawn(0, 0, 0, 0), (V{"spr_sk_emt", "spr_48_trans"}));  // empty, before the start
  EXPECT_EQ(drawn(11, 0, 1, 4), (V{"spr_sk_emt", "spr_sk_f3", "spr_sk_ss", "spr_48_trans"}));
  // Not active and still cooling down: each reason adds its own shade, so the same sprite is drawn
  // twice and the slot looks darker.
  EXPECT_EQ(drawn(11, 0, 0, 4), (V{"spr_sk_emt", "spr_sk_f3", "spr_sk_ss", "spr_48_trans", "spr_48_trans"}));
  // Active with no cooldown left, so there is no shade at all.
  EXPECT_EQ(drawn(5, 0, 1, 0), (V{"spr_sk_emt", "spr_sk_f2", "spr_sk_hs"}));
  EXPECT_EQ(drawn(5, 7, 1, 0), (V{"spr_sk_emt"}));  // no such place
}

}  // namespace
