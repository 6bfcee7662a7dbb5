// The hero on the map: pad, pulse, screen buttons, passages, titles, the
// in-game menu, and the ending and credits screens.
#include <gtest/gtest.h>

#include "engine/numeric.hpp"
#include "map_sandbox.hpp"
#include "support/game_session.hpp"
#include "support/map_ways.hpp"
#include "support/quest_states.hpp"

namespace {

namespace quest = game::quest;
using testing_support::holds;
using testing_support::GameTest;

// Tests on this fixture start from a fresh game with the room left as the map built it. The hero
// stands on tile (4, 4) of L_1, at 144, 144, until a test moves him.
class Map : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    new_game();
  }
  // Puts a passage under the hero (in place of any there) and takes it.
  void take(const std::string& passage) {
    while (eng::Instance* old = rt().at_point("o_passage", player()->x, player()->y)) rt().destroy(*old);
    // The hero's position is the centre of his tile and an object's is its corner, hence the 16
    // taken off each. The loop above has to run first, since two passages on one tile could both
    // answer the tap.
    rt().create(passage, player()->x - 16, player()->y - 16);
    // The new passage gets a frame of its own before the pulse. The frame after the tap lets the
    // room switch take effect, so callers can check the new room at once.
    run("wait 1");
    centre_tap();
    run("wait 1");
  }
};

TEST_F(Map, ThePadMovesOneTileAndNeverOntoABlockingTile) {
  const double x = player()->x, y = player()->y;
  EXPECT_EQ(x, 144);
  EXPECT_EQ(y, 144);
  audio().clear_log();
  run("tapobj o_butt_up");
  EXPECT_EQ(player()->y, y - 32);
  EXPECT_TRUE(played("snd_main_footstep"));
  // The presses cancel out when each moves exactly one tile: y goes from 112 back to 144, and x to
  // 112 and back to 144.
  run("tapobj o_butt_down\ntapobj o_butt_left\ntapobj o_butt_right");
  EXPECT_EQ(player()->x, x);
  EXPECT_EQ(player()->y, y);
  // With the hero at 144, 144 the block's corner is 160, 128, which is tile (5, 4).
  rt().create("o_block", x + 16, y - 16);  // the tile to the right
  audio().clear_log();
  run("tapobj o_butt_right");
  EXPECT_EQ(player()->x, x);
  EXPECT_FALSE(played("snd_main_footstep"));
}

TEST_F(Map, TheMapsWallsStillStopTheHeroAfterALoad) {
  const size_t walls = rt().count("o_block");
  // More than ten walls keep the three samples below apart: with 11 they would be numbers 3, 5 and
  // 10.
  ASSERT_GT(walls, 10u);
  ASSERT_TRUE(rt().save_snapshot("9"));
  ASSERT_TRUE(rt().load_snapshot("9"));
  run("wait 1");
  ASSERT_EQ(rt().count("o_block"), walls);
  for (size_t n : {walls / 3, walls / 2, walls - 1}) {
    const eng::Instance* wall = rt().find("o_block", n);
    // A wall in the first column has no tile to its left; the hero would be put at x = -16,
    // outside the room.
    if (wall->x < 32) continue;
    // A wall at x = 160 puts the hero at 144, so one step right would bring him onto it.
    player()->x = wall->x - 16;  // the tile left of it
    player()->y = wall->y + 16;
    run("wait 1\ntapobj o_butt_right");
    EXPECT_EQ(player()->x, wall->x - 16) << "wall " << n;
  }
}

TEST_F(Map, SlidingOffAButtonClearsItsHighlightAndDoesNothing) {
  // The blend of 1 proves that the press landed on the right arrow. The slide must bring it back
  // to 0 while the finger is still down, so the release at 10, 10 has no lit button to act on.
  const double x = player()->x;
  run("press 260 490\nwait 1\nexpect object.o_butt_right.blend == 1\nmove 10 10\nwait 1\n"
      "expect object.o_butt_right.blend == 0\nrelease 10 10\nwait 1");
  EXPECT_EQ(player()->x, x);
}

TEST_F(Map, TheCentreButtonRaisesThePulseForTenFramesFromTheLastTap) {
  centre_tap();
  EXPECT_EQ(g().cyrcle_checking, 1);
  run("wait 5");
  centre_tap();
  // These nine frames end at least fourteen after the first tap, so a pulse counted from that one
  // would already be over. The second tap must have started the ten frames afresh.
  run("wait 9\nexpect globals.cyrcle_checking == 1\nwait 1\nexpect globals.cyrcle_checking == 0");
}

TEST_F(Map, TheRoomButtonsOpenTheirScreensAndBackReturnsToTheSameTile) {
  // One step first, to y = 112, so that a return to the starting tile instead of the one he left
  // would show.
  run("tapobj o_butt_up");
  const double x = player()->x, y = player()->y;
  for (const char* b : {"o_butt_equip", "o_butt_journal", "o_butt_skills", "o_butt_menu"}) {
    SCOPED_TRACE(b);
    run(std::string("tapobj ") + b + "\nwait 1");
    EXPECT_NE(rt().room(), "L_1");
    // While a screen room is current, roomid keeps the name of the map room, which is the one the
    // way back leads to.
    EXPECT_EQ(g().roomid, "L_1");
    EXPECT_FALSE(player()->visible);
    // The hero is not drawn; the equipment room's stats panel shows his picture.
    int figures = 0;
    // The picture is told from the hero by its exact place alone, so moving it in the stats panel
    // means changing these two numbers as well.
    for (const auto& c : rt().draw_list().cmds)
      figures += c.kind == eng::DrawCmd::Kind::Sprite && rt().assets().sprite_info(c.asset).name == "spr_Player" &&
                 !(c.x == 180 && c.y == 416);
    EXPECT_EQ(figures, 0);
    run("tapobj o_butt_eq_back\nwait 1\nexpect room == L_1");
    EXPECT_TRUE(player()->visible);
    EXPECT_EQ(player()->x, x);
    EXPECT_EQ(player()->y, y);
    EXPECT_EQ(g().roomid, "L_1");
    EXPECT_TRUE(drawn_sprite("spr_Player"));
  }
}

TEST_F(Map, TheTopBarShowsHitPointsAndThePermanentAttributes) {
  g().cur_hp = 37;
  g().main_att = 9;
  // The two attributes differ so that a bar drawing att in place of main_att is caught.
  g().att = 2;
  run("wait 1");
  EXPECT_TRUE(drawn_text("37"));
  EXPECT_TRUE(drawn_text("9"));
  EXPECT_FALSE(drawn_text("2"));
  // Outlined, as every text drawn straight over the map.
  EXPECT_EQ(edge_of("37"), eng::TextEdge::Outline);
  EXPECT_EQ(edge_of("9"), eng::TextEdge::Outline);
}

TEST_F(Map, PassagesMoveTheHeroAndWriteTheKindOfPlace) {
  struct Case {
    const char* passage;  // where it leads: the table of ways
    double q_before, q_after;
    const char* title;
  } cases[] = {
      {"o_stairs_l1_l2", 0, 0, nullptr},  // guarded: 0 stays 0
      {"o_stairs_l1_l2", 2, 3, nullptr},
      {"o_entrance_Shimal_L3", 0, 2, "o_area_l3_txt"},  // unguarded
      {"o_entrance_Shimal_L7", 0, 2, "o_area_l7_txt"},
      {"o_entr_wmf_mia", 3, 1, "o_l13_txt"},
  };
  // The cases share one game, each starting where the last one landed. The hero may arrive on a
  // passage leading back, which is why take() clears his tile first.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.passage);
    const testing_support::MapWay* way = testing_support::way_of(c.passage);
    ASSERT_NE(way, nullptr);
    // Set anew for each case, because the passage before has left its own value here.
    g().q_trav = c.q_before;
    take(c.passage);
    EXPECT_EQ(rt().room(), way->to);
    EXPECT_EQ(player()->x, way->at.x);
    EXPECT_EQ(player()->y, way->at.y);
    EXPECT_EQ(g().q_trav, c.q_after);
    // A pulse normally lasts ten frames, so a 0 this soon means that the passage took it. Nothing
    // at the landing tile can then answer the same tap.
    EXPECT_EQ(g().cyrcle_checking, 0);
    // A null title means only that none is checked for, not that none may appear.
    if (c.title) {
      EXPECT_TRUE(rt().exists(c.title));
    }
  }
}

class Ways : public testing_support::MapSandbox {};

TEST_F(Ways, EveryPassageLandsWhereTheTableOfWaysSays) {
  // The passages and the open passages behind the locks, each taken in a
  // cleared room, against the tests' own table of ways rather than the game's.
  g().q_trav = 2;  // past the guards
  for (const auto& w : testing_support::map_ways()) {
    if (w.link != testing_support::Link::Passage && w.link != testing_support::Link::Lock) continue;
    // A lock's row names the lock as its object and the passage behind it in `opens`; it is that
    // passage which is placed and taken.
    const char* passage = w.link == testing_support::Link::Lock ? w.opens : w.object;
    SCOPED_TRACE(passage);
    // Each way starts from the cleared room again, since the last one took the hero elsewhere.
    // With nothing left under him, no old passage has to be removed as in take().
    sandbox();
    rt().create(passage, player()->x - 16, player()->y - 16);
    run("wait 1");
    centre_tap();
    run("wait 1");
    EXPECT_EQ(rt().room(), w.to);
    EXPECT_EQ(player()->x, w.at.x);
    EXPECT_EQ(player()->y, w.at.y);
  }
}

TEST_F(Map, TheStairsOutOfThePrisonCompleteTheFirstQuestOnce) {
  run("wait 61");  // the opening popup's notice is gone
  take("o_stairs_l2_l3");
  EXPECT_EQ(rt().room(), "L_3");
  EXPECT_TRUE(holds(g(), quest::prison::kEscaped));
  EXPECT_TRUE(holds(g(), quest::seeking_answers::kLookingForTown));
  EXPECT_EQ(rt().count("o_quest_updated"), 1u);
  EXPECT_TRUE(rt().exists("o_area_l3_txt"));
  // Long enough for the first notice to go, so the count of 0 below shows that the second trip
  // raised none.
  run("wait 70");
  take("o_stairs_l2_l3");
  EXPECT_EQ(rt().count("o_quest_updated"), 0u);
  EXPECT_TRUE(holds(g(), quest::prison::kEscaped));
}

TEST_F(Map, TheWayIntoShimalSetsTheChapterAndTheFirstDestination) {
  take("o_entrance_l3_Shimal");
  EXPECT_EQ(g().mus_chapter, 2);
  EXPECT_EQ(g().trav_loc, 1);
  take("o_entrance_Shimal_L3");
  EXPECT_EQ(g().mus_chapter, 1);
  // A destination other than the first one stands for later progress; entering Shimal again must
  // not put it back to 1.
  g().trav_loc = 2;
  take("o_entrance_l3_Shimal");
  EXPECT_EQ(g().trav_loc, 2);
  take("o_entrance_Shimal_L7");
  EXPECT_EQ(g().mus_chapter, 2);
}

TEST_F(Map, StandingOnAPassageShowsItsIconAndNothingElse) {
  rt().create("o_entrance_L3_spider", player()->x - 16, player()->y - 16);
  run("wait 2");
  EXPECT_TRUE(drawn_sprite("spr_door_icon"));
  EXPECT_EQ(rt().room(), "L_1");
  run("tapobj o_butt_up\nwait 1");
  EXPECT_FALSE(drawn_sprite("spr_door_icon"));
}

TEST_F(Map, TitlesFadeForTwoHundredAndFiveFramesInTheirOwnRoomOnly) {
  rt().play_sound("snd_quest");
  rt().create("o_area_l1_txt", 0, 0);
  // The title has to stop the other sounds before it starts its own, or it would silence itself
  // too.
  EXPECT_FALSE(rt().sound_playing("snd_quest"));  // a title stops every sound
  EXPECT_TRUE(rt().sound_playing("snd_area_dng1"));
  run("wait 1");
  EXPECT_TRUE(drawn_text("Rat Prison"));
  run("wait 194");
  ASSERT_TRUE(rt().exists("o_area_l1_txt"));
  // After 195 frames the title has faded out but still exists; ten more make the 205 after which
  // it is gone. The comparison is approximate because a fraction changed frame by frame seldom
  // ends on an exact zero.
  EXPECT_TRUE(eng::approx_zero(drv().value("object.o_area_l1_txt.a")->get<double>()));
  run("wait 10\nexpect exists.o_area_l1_txt == false");
  // Made on the way out, it shows only once its room is current.
  take("o_entrance_l3_l2");
  EXPECT_EQ(rt().room(), "L_2");
  EXPECT_TRUE(drawn_text("Rat Prison"));
  // The hero is in L_2 now, so the title of L_3 exists here but must draw nothing.
  rt().create("o_area_l3_txt", 0, 0);
  run("wait 1");
  EXPECT_FALSE(drawn_text("Shimalian Forest"));
}

TEST_F(Map, TheMapStepEndsTheGameWhenHitPointsRunOut) {
  // The last value that keeps the game going; 0 is the first that ends it.
  g().cur_hp = 1;
  run("wait 2\nexpect room == L_1");
  g().cur_hp = 0;
  run("wait 1\nexpect room == L_GO\nexpect globals.cur_hp == 1000");
}

TEST_F(Map, ANoticeSetInAScreenRoomShowsOnceBackOnTheMap) {
  run("wait 61\ntapobj o_butt_journal\nwait 1");
  g().quest_helper = 1;
  run("wait 3\nexpect count.o_quest_updated == 0\ntapobj o_butt_eq_back\nwait 2\nexpect count.o_quest_updated == 1");
  // The map clears the request as it makes the notice, so one request gives one notice.
  EXPECT_EQ(g().quest_helper, 0);
  EXPECT_EQ(edge_of("Quest"), eng::TextEdge::Outline);
}

class Menu : public Map {};

TEST_F(Menu, SaveReturnsToTheMapAndSaysGameSaved) {
  run("tapobj o_butt_up\ntapobj o_butt_menu\nwait 1\ntapobj o_save_butt\nexpect exists.o_save_yes == true\n"
      "tapobj o_save_yes\nwait 3");
  EXPECT_EQ(rt().room(), "L_1");
  EXPECT_TRUE(player()->visible);
  EXPECT_TRUE(rt().exists("o_saved_txt"));
  EXPECT_EQ(drv().value("object.o_saved_txt.failed"), nlohmann::json(false));
  EXPECT_EQ(edge_of("Game Saved!"), eng::TextEdge::Outline);
  EXPECT_TRUE(played("snd_save"));
  const std::string bytes = saved_file();
  // The length of 7 takes the closing zero byte into the search, so only the full name o_save
  // matches. Without it the text would also be found inside names such as o_save_butt.
  EXPECT_EQ(bytes.find("o_save\x00", 0, 7), std::string::npos);
  EXPECT_EQ(bytes.find("o_map_return"), std::string::npos);
  // Walk on, then load: back where it was saved.
  run("tapobj o_butt_down\ntapobj o_butt_down\ntapobj o_butt_menu\nwait 1\ntapobj o_qload_but\ntapobj o_load_yes\nwait 3");
  EXPECT_EQ(rt().room(), "Main_Menu");
  // Loading passes through the main menu before the map comes back. The saved y is 112, one step
  // above the start, whatever steps were taken after the save.
  run("wait 3\nexpect room == L_1\nexpect object.o_Player.y == 112\nexpect object.o_Player.visible == true");
}

TEST_F(Menu, AFailedSaveSaysSoAndKeepsTheOldSave) {
  const std::string before = saved_file();
  // A directory under the name of the temporary file keeps the save from writing it, so the save
  // fails while the old file is still whole.
  std::filesystem::create_directory(dir.path() / ".1.tmp");
  run("tapobj o_butt_up\ntapobj o_butt_menu\nwait 1\ntapobj o_save_butt\ntapobj o_save_yes\nwait 3");
  EXPECT_EQ(rt().room(), "L_1");
  EXPECT_EQ(drv().value("object.o_saved_txt.failed"), nlohmann::json(true));
  EXPECT_FALSE(played("snd_save"));
  run("wait 1");
  EXPECT_EQ(edge_of("Save Failed!"), eng::TextEdge::Outline);
  EXPECT_EQ(saved_file(), before);
}

TEST_F(Menu, NoLeavesTheMenuAsItWasAndLoadWithoutAProfileLeavesTheQuestionOpen) {
  run("tapobj o_butt_menu\nwait 1\ntapobj o_save_butt\ntapobj o_save_no\nwait 2");
  EXPECT_EQ(count_all("o_save_yes") + count_all("o_save_draws"), 0u);
  EXPECT_TRUE(rt().exists("o_qload_but"));
  // With no profile chosen there is nothing for Yes to load.
  ASSERT_TRUE(ini().write_real("save", "profile_chosen", 0));
  audio().clear_log();
  run("tapobj o_qload_but\ntapobj o_load_yes\nwait 2");
  EXPECT_EQ(times_played("snd_click_2"), 3);  // the button, Yes, and Yes again 2 frames later
  run("wait 5");
  EXPECT_EQ(rt().room(), "call_menu_room");
  EXPECT_EQ(rt().dialog(), nullptr);
  EXPECT_EQ(count_all("o_load_yes") + count_all("o_load_no") + count_all("o_load_draws"), 3u);
  EXPECT_TRUE(drawn_text("Load last saved game? Unsaved progress will be lost!"));
  EXPECT_EQ(ini().read_real("load", "quick", 0), 0);  // no load asked for
  // Its No still closes it.
  run("tapobj o_load_no\nwait 2");
  EXPECT_EQ(count_all("o_load_yes") + count_all("o_load_no") + count_all("o_load_draws"), 0u);
  EXPECT_TRUE(rt().exists("o_exit_butt"));
}

TEST_F(Menu, ExitRestartsAndQuitEnds) {
  // A value that a new game does not have, so the 0 after leaving shows that the globals were
  // reset.
  g().luxury = 40;
  run("tapobj o_butt_menu\nwait 1\ntapobj o_exit_butt\nwait 1\nexpect room == Main_Menu\nexpect globals.luxury == 0");
  run("tapobj o_start_game\nwait 1\ntapobj o_profile_butt_1\nwait 1\ntapobj o_profile_load_butt\nwait 32\n"
      "expect room == L_1\ntapobj o_butt_menu\nwait 1\ntapobj o_quit_butt");
  EXPECT_TRUE(rt().ended());
}

class Screens : public GameTest {};

TEST_F(Screens, TheEndingShowsFivePagesByTheOutcomesAndRestarts) {
  // Gathers the colours of the outcome paragraphs in drawing order. Text in other colours is
  // passed over.
  auto colours_of_page = [&] {
    std::vector<eng::Colour> out;
    for (const auto& c : rt().draw_list().cmds)
      if (c.kind == eng::DrawCmd::Kind::Text && (c.colour == 32768 || c.colour == 255)) out.push_back(c.colour);
    return out;
  };
  struct Case {
    quest::State demon, lich;
    double spider;
    quest::State wolves;
    // One list per page, one colour per paragraph. The third page follows help_spider: 2 gives
    // 32768, 1 gives 255, and 0 leaves the page without a paragraph.
    std::vector<std::vector<eng::Colour>> pages;
  } cases[] = {
      {quest::chaos_demon::kKilled, quest::lich::kKilled, 2, quest::wolves::kVirnSaved,
       {{32768, 32768}, {32768, 32768}, {32768}, {32768}, {32768}}},
      {quest::chaos_demon::kNotStarted, quest::lich::kNotStarted, 1, quest::wolves::kNotStarted,
       {{32768, 255}, {32768, 255}, {255}, {255}, {32768}}},
      {quest::chaos_demon::kNotStarted, quest::lich::kNotStarted, 0, quest::wolves::kNotStarted,
       {{32768, 255}, {32768, 255}, {}, {255}, {32768}}},
  };
  for (const auto& c : cases) {
    // The restart keeps one case's outcomes from reaching the next.
    rt().restart();
    run("wait 1");
    quest::set(g(), c.demon);
    quest::set(g(), c.lich);
    g().help_spider = c.spider;
    quest::set(g(), c.wolves);
    rt().goto_room("ending_room");
    run("wait 1");
    EXPECT_TRUE(rt().sound_playing("mus_end"));
    run("wait 9");
    // Ten frames in, the prompt is still absent; the first wait in the loop brings the eleventh,
    // when it must be there.
    EXPECT_FALSE(drawn_text("TAP TO CONTINUE"));
    for (size_t page = 0; page < 5; ++page) {
      run("wait 1");
      EXPECT_TRUE(drawn_text("TAP TO CONTINUE"));
      EXPECT_EQ(colours_of_page(), c.pages[page]) << "page " << page + 1;
      // Each paragraph is a short story of two to four sentences.
      for (const auto& cmd : rt().draw_list().cmds) {
        if (cmd.kind != eng::DrawCmd::Kind::Text || (cmd.colour != 32768 && cmd.colour != 255)) continue;
        const std::string& t = rt().draw_list().texts[cmd.text];
        int sentences = 0;
        for (size_t i = 0; i < t.size(); ++i) {
          const bool ends = t[i] == '.' || t[i] == '!' || t[i] == '?';
          // A mark counts only at the end of the text or before a space or '#'. "Wait... Go."
          // therefore counts as two sentences, as the first two dots are followed by another dot.
          sentences += ends && (i + 1 == t.size() || t[i + 1] == ' ' || t[i + 1] == '#');
        }
        EXPECT_GE(sentences, 2) << t;
        EXPECT_LE(sentences, 4) << t;
      }
      // The tap turns the page; after the fifth it leads out to the main menu.
      run("tap 180 300\nwait 4");
    }
    run("wait 1");
    EXPECT_EQ(rt().room(), "Main_Menu");
  }
}

TEST_F(Screens, CreditsOpenTheHomepageAndGoBack) {
  run("tapobj o_game_info\nwait 1\nexpect room == L_cred\ntapobj o_hmpg_butt");
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the rest of the address open.
  EXPECT_EQ(rt().last_url().rfind("https://", 0), 0u);
  run("tapobj o_cred_bbutt\nwait 1\nexpect room == Main_Menu");
  EXPECT_TRUE(rt().sound_playing("mus_main_menu"));
}

}  // namespace
