// The game shell, played through its own screens.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/items/item_catalogue.hpp"
#include "support/game_session.hpp"
#include "support/quest_states.hpp"

namespace {

namespace item = game::item;
namespace quest = game::quest;
using testing_support::holds;
using testing_support::GameTest;

// These tests play the game's opening screens by script and check the globals, data.ini, the save
// files, the sounds and the drawn texts. run() takes commands separated by line breaks, and its
// waits count frames, so many tests pin the exact frame of a change. A restart puts the globals
// back to new-game values but leaves the files in dir, so a name or save made earlier in a test is
// still there afterwards. name_profile begins by tapping the main menu's start button, so call it
// only with that menu showing.
class Shell : public GameTest {
 protected:
  // From the main menu to a named, chosen profile 1 in the profile room.
  void name_profile(const std::string& name, int n = 1) {
    run("tapobj o_start_game\nwait 1\ntapobj o_profile_butt_" + std::to_string(n));
    // The name goes straight to the driver, not through run(), because a line break inside it
    // would be split into separate commands, as with "Bob\n[load]\nquick=2".
    drv().type(name);
    run("wait 3");
  }
};

TEST_F(Shell, AStartAndEveryRestartBeginFromTheNewGameValues) {
  // Called once on the fresh start and once after a restart from changed values, so both paths are
  // held to the same numbers.
  auto check_defaults = [&] {
    EXPECT_EQ(rt().room(), "Main_Menu");
    EXPECT_EQ(g().cur_hp, 50);
    EXPECT_EQ(g().max_hp, 50);
    EXPECT_EQ(g().main_att, 5);
    EXPECT_EQ(g().main_def, 0);
    EXPECT_EQ(g().main_mag, 1);
    EXPECT_EQ(g().att, 5);
    EXPECT_TRUE(holds(g(), quest::prison::kEscaping));
    EXPECT_TRUE(holds(g(), quest::seeking_answers::kNotStarted));
    EXPECT_EQ(g().mus_chapter, 1);
    EXPECT_EQ(g().q_trav, 0);
    EXPECT_EQ(g().profile_chosen, 0);
    for (double v : g().inv_slot) EXPECT_EQ(v, 0);
    // Those without a new-game value are zero too.
    EXPECT_EQ(g().sq6_calc, 0);
    EXPECT_EQ(g().enemy, 0);
    EXPECT_EQ(g().PAttack, 0);
    EXPECT_EQ(g().roomid, "");
  };
  check_defaults();
  // These values differ from what check_defaults expects, such as cur_hp 3 against 50 and
  // mus_chapter 3 against 1, so a global the restart left alone would fail the second check.
  g().cur_hp = 3;
  g().inv_slot[4] = item::kWizardCloak;
  quest::set(g(), quest::mushroom::kFound);
  g().enemy = 7;
  g().sq6_calc = 4;
  g().PAttack = 1;
  g().roomid = "L_1";
  g().mus_chapter = 3;
  rt().restart();
  run("wait 1");
  check_defaults();
}

TEST_F(Shell, TheMenuMusicPlaysOnceAndTheCreditsStopIt) {
  EXPECT_TRUE(rt().sound_playing("mus_main_menu"));
  EXPECT_EQ(gain("mus_main_menu"), 0.8);
  run("tapobj o_game_info\nwait 1");
  EXPECT_EQ(rt().room(), "L_cred");
  EXPECT_TRUE(audio().playing_list().empty());
}

TEST_F(Shell, NamingAProfile) {
  struct Case {
    std::string typed, stored;
    bool chosen;
  } cases[] = {
      {"Empty", "Empty", false},                  // the prompt's own text leaves the profile free
      {"", "", true},                             // an empty name is a name
      {"Ann", "Ann", true},
      {"Bob\n[load]\nquick=2", "Bob[load]quick=2", true},  // no line can be forged
      {"#1 Hero", "#1 Hero", true},
      {std::string(60, 'x'), std::string(24, 'x'), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    rt().restart();
    run("wait 1");
    // data.ini outlives the restart. Without removing it, the name from the previous case would
    // still occupy profile 1 and no prompt would ask for a new one.
    std::filesystem::remove(dir.path() / "data.ini");
    name_profile(c.typed);
    // The fallback "missing" tells an absent key from a stored empty name, which the second case
    // needs.
    EXPECT_EQ(ini().read_string("save", "profile_1", "missing"), c.stored);
    EXPECT_EQ(g().profile_1, c.stored);
    EXPECT_EQ(g().profile_chosen, c.chosen ? 1 : 0);
    // The line breaks in Bob's name would otherwise write a real quick key under [load]; reading
    // back the fallback -1 shows that there is none.
    EXPECT_EQ(ini().read_real("load", "quick", -1), -1);
    EXPECT_EQ(ini().read_string("save", "profile_2", "missing"), "missing");
  }
  // The name is drawn as typed: '#' is no line break.
  bool literal = false;
  rt().restart();
  run("wait 1");
  std::filesystem::remove(dir.path() / "data.ini");
  name_profile("#1 Hero");
  // A text command holds an index into the separate texts list, so the name is looked up through
  // cmd.text. If the name is not drawn at all, literal stays false and the test fails as well.
  for (const auto& cmd : rt().draw_list().cmds)
    if (cmd.kind == eng::DrawCmd::Kind::Text && rt().draw_list().texts[cmd.text] == "#1 Hero") literal = cmd.literal;
  EXPECT_TRUE(literal);
}

TEST_F(Shell, ANewGameSavesFirstThenOpensTheTutorialAndItsLoadShowsNone) {
  name_profile("Ann", 2);
  run("tapobj o_profile_load_butt\nwait 1\nexpect room == L_1\nexpect exists.o_tutorial_1 == true");
  ASSERT_TRUE(has_file("2"));
  // The snapshot is taken with the player already in the room but before the tutorial popup
  // exists. This order is what lets a later load start without the popup.
  EXPECT_EQ(saved_file("2").find("o_tutorial"), std::string::npos);
  EXPECT_NE(saved_file("2").find("o_Player"), std::string::npos);
  // The opening popups close on taps; the world runs again.
  run("tapobj o_tutorial_1\nwait 3\ntapobj o_tutorial_2\nwait 1\nexpect exists.o_quest_updated == true");

  // Quit to the menu and load the profile: the saved start of L_1, no popup.
  rt().restart();
  run("wait 1\ntapobj o_start_game\nwait 1\ntapobj o_profile_butt_2\nwait 1\ntapobj o_profile_load_butt\nwait 1");
  EXPECT_EQ(rt().room(), "L_Loading_Room");
  run("wait 28\nexpect room == L_Loading_Room\nwait 2\nexpect room == L_1");
  EXPECT_FALSE(rt().exists("o_tutorial_1"));
  ASSERT_TRUE(rt().exists("o_Player"));
  EXPECT_EQ(rt().find("o_Player")->x, 144);
  EXPECT_TRUE(rt().find("o_Player")->active());
  EXPECT_EQ(g().profile_2, "Ann");
}

TEST_F(Shell, TheLoadingRoomSaysLoadingForThirtyFrames) {
  name_profile("Ann");
  run("tapobj o_profile_load_butt\nwait 1");  // new game, snapshot "1"
  rt().restart();
  run("wait 1\ntapobj o_start_game\nwait 1\ntapobj o_profile_butt_1\nwait 1\ntapobj o_profile_load_butt\nwait 1");
  ASSERT_EQ(rt().room(), "L_Loading_Room");
  bool loading_shown = false;
  // The OR keeps an earlier match, since other texts may follow "Loading..." in the list.
  for (const auto& t : rt().draw_list().texts) loading_shown = loading_shown || t == "Loading...";
  EXPECT_TRUE(loading_shown);
  // One frame passed after the load tap and 28 more pass here with the room unchanged; the next
  // one opens L_1, which makes 1 + 28 + 1 = 30.
  run("wait 28\nexpect room == L_Loading_Room\nwait 1\nexpect room == L_1");
}

TEST_F(Shell, DeleteYesFreesTheProfileAndItsSaveAndNoKeepsThem) {
  name_profile("Ann");
  run("tapobj o_profile_load_butt\nwait 1");
  ASSERT_TRUE(has_file("1"));
  rt().restart();
  run("wait 1\ntapobj o_start_game\nwait 1\ntapobj o_profile_butt_1\nwait 1");
  // No: everything stays, but nothing is chosen.
  run("tapobj o_prof_delete_butt\nexpect exists.o_del_no == true\nexpect exists.o_profile_butt_1 == false\n"
      "tapobj o_del_no\nwait 2");
  EXPECT_FALSE(rt().exists("o_delete_draws"));
  // No also clears the choice, so the profile has to be tapped again before the second delete
  // below.
  EXPECT_EQ(g().profile_chosen, 0);
  EXPECT_EQ(g().profile_1, "Ann");
  EXPECT_TRUE(has_file("1"));
  // Asked twice, one Yes answers both.
  run("tapobj o_profile_butt_1\nwait 1\ntapobj o_prof_delete_butt\ntapobj o_prof_delete_butt");
  // count_all includes the stopped first question; both must be gone after the single Yes.
  EXPECT_EQ(count_all("o_del_yes"), 2u);  // the second question stops the first
  run("tapobj o_del_yes\nwait 2");
  // Counts cannot be negative, so a sum of zero means that each of the three kinds is gone.
  EXPECT_EQ(count_all("o_del_yes") + count_all("o_del_no") + count_all("o_delete_draws"), 0u);
  EXPECT_FALSE(has_file("1"));
  EXPECT_EQ(g().profile_1, "Empty");
  EXPECT_EQ(ini().read_real("save", "profile_chosen", -1), 0);
  // Load does nothing now.
  run("tapobj o_profile_load_butt\nwait 1\nexpect room == Profile_Room");
}

TEST_F(Shell, ADeleteThatCannotRemoveTheSaveKeepsTheName) {
  name_profile("Ann");
  run("tapobj o_profile_load_butt\nwait 1");
  rt().restart();
  run("wait 1\ntapobj o_start_game\nwait 1\ntapobj o_profile_butt_1\nwait 1");
  // A folder where the save should be cannot be removed as a file.
  std::filesystem::remove(dir.path() / "1");
  // The inner folder x matters: std::filesystem::remove would delete an empty directory, but it
  // fails on one with something in it.
  std::filesystem::create_directories(dir.path() / "1" / "x");
  run("tapobj o_prof_delete_butt\ntapobj o_del_yes\nwait 2");
  ASSERT_NE(rt().dialog(), nullptr);
  EXPECT_NE(rt().dialog()->caption.find("could not be deleted"), std::string::npos);
  // The name is still stored after the failed removal, so the profile does not look free while
  // something remains under its save's name.
  EXPECT_EQ(ini().read_string("save", "profile_1", "missing"), "Ann");
}

TEST_F(Shell, BackWritesProfilesAndRestarts) {
  run("tapobj o_start_game\nwait 1\ntapobj o_profile_butt_back\nwait 1");
  EXPECT_EQ(rt().room(), "Main_Menu");
  EXPECT_TRUE(has_file("profiles"));
  EXPECT_TRUE(rt().sound_playing("mus_main_menu"));
}

TEST_F(Shell, AQuickLoadIsFinishedTwoFramesAfterTheMenuStarts) {
  name_profile("Ann", 3);
  run("tapobj o_profile_load_butt\nwait 1");
  // 176 differs from the 144 at which a new game places the player, so finding 176 later proves
  // that the snapshot was loaded. The move must come before the save.
  any("o_Player")->x = 176;
  ASSERT_TRUE(rt().save_snapshot("3"));
  ASSERT_TRUE(ini().write_real("load", "quick", 3));
  boot();
  EXPECT_EQ(ini().read_real("save", "profile_chosen", -1), 0);
  run("wait 1\nexpect room == Main_Menu");
  // The first frame clears the quick key and stores the chosen profile while the menu is still
  // showing; the second frame loads. With the key already cleared, the later restart has nothing
  // to load again.
  EXPECT_EQ(ini().read_real("load", "quick", -1), 0);
  EXPECT_EQ(ini().read_real("save", "profile_chosen", -1), 3);
  run("wait 1\nexpect room == L_1\nexpect object.o_Player.x == 176\nexpect globals.profile_chosen == 3");
  // A later restart stays at the menu.
  rt().restart();
  run("wait 5\nexpect room == Main_Menu");
}

TEST_F(Shell, QuickLoadValuesOutsideTheProfilesAreLeftAlone) {
  for (double q : {2.5, 7.0, -1.0}) {
    ASSERT_TRUE(ini().write_real("load", "quick", q));
    boot();
    run("wait 5\nexpect room == Main_Menu");
    // The fallback 0 is none of the three values tried, so a key that was removed or reset to 0
    // would fail here too.
    EXPECT_EQ(ini().read_real("load", "quick", 0), q);
  }
  ASSERT_TRUE(ini().write_string("load", "quick", "abc"));
  boot();
  run("wait 5\nexpect room == Main_Menu");
}

TEST_F(Shell, ADamagedSaveIsRefusedWithAWayBack) {
  name_profile("Ann");
  run("tapobj o_profile_load_butt\nwait 1");
  const std::string good = saved_file();
  // Three kinds of damage: a real save cut off halfway, text that was never a save, and an empty
  // file.
  for (const std::string& bad : {good.substr(0, good.size() / 2), std::string("garbage"), std::string()}) {
    std::ofstream(dir.path() / "1", std::ios::binary) << bad;
    // Through the loading room: a message and a Back button to the menu.
    rt().restart();
    // Waiting 32 frames goes past the loading room's thirty, so the load has been tried and
    // refused by the time the room is checked.
    run("wait 1\ntapobj o_start_game\nwait 1\ntapobj o_profile_butt_1\nwait 1\ntapobj o_profile_load_butt\nwait 32");
    EXPECT_EQ(rt().room(), "L_Loading_Room");
    run("expect object.o_load_ctrl.failure != \"\"\ntapobj o_load_back\nwait 1\nexpect room == Main_Menu");
    // Through a quick load: a message at the menu, and the key cleared.
    ASSERT_TRUE(ini().write_real("load", "quick", 1));
    boot();
    run("wait 2");
    EXPECT_EQ(rt().room(), "Main_Menu");
    ASSERT_NE(rt().dialog(), nullptr);
    // The tap closes the message. The key must then read 0, or the next boot would try the same
    // damaged save again.
    run("tap 10 10");
    EXPECT_EQ(ini().read_real("load", "quick", -1), 0);
    boot();
    run("wait 3\nexpect room == Main_Menu");
  }
}

TEST_F(Shell, APipeInPlaceOfTheSaveIsRefusedAndTheQuickLoadGoesOn) {
  name_profile("Ann");
  std::filesystem::remove(dir.path() / "1");
  // Opening a pipe for reading normally blocks until something writes to it, and nothing does
  // here. The kind of file therefore has to be checked without a blocking open, or the test would
  // hang.
  ASSERT_EQ(::mkfifo((dir.path() / "1").c_str(), 0600), 0);
  ASSERT_TRUE(ini().write_real("load", "quick", 1));
  boot();
  run("wait 2");
  EXPECT_EQ(rt().room(), "Main_Menu");
  ASSERT_NE(rt().dialog(), nullptr);
  EXPECT_NE(rt().dialog()->caption.find("is not a regular file"), std::string::npos) << rt().dialog()->caption;
  run("tap 10 10");
  EXPECT_EQ(ini().read_real("load", "quick", -1), 0);
}

TEST_F(Shell, ANameEditedByHandIsShownAsAPromptWouldHaveTakenIt) {
  // The doubled backslashes put the escapes \n and \x01 into the file as plain characters. The
  // expected name shows them decoded and then dropped, and the rest cut to 24 characters, ending
  // at "Nort".
  std::ofstream(dir.path() / "data.ini") << "[save]\nprofile_1=\"Ann\\nthe\\x01 Great of the Northern Marches\"\n";
  run("tapobj o_start_game\nwait 1");
  EXPECT_EQ(g().profile_1, "Annthe Great of the Nort");
  EXPECT_TRUE(drawn_text("Annthe Great of the Nort"));
}

TEST_F(Shell, TheClickThatRestartsIsHeardAndEveryOtherSoundStops) {
  // Back in the profile room.
  run("tapobj o_start_game\nwait 1");
  rt().play_sound("mus_end", true);
  run("wait 1\ntapobj o_profile_butt_back");
  // There is no wait after the tap, so the click is looked for right after the restart, before it
  // has time to play out.
  run("expect room == Main_Menu\nexpect sounds has snd_book_closed\nexpect sounds lacks mus_end");
  // Load Yes, and Exit to Menu, in the in-game menu.
  new_game();
  ASSERT_TRUE(rt().save_snapshot("1"));
  for (const char* button : {"o_qload_but", "o_exit_butt"}) {
    SCOPED_TRACE(button);
    // The previous button ended at the main menu, so each round loads the snapshot again to get
    // back to the in-game menu.
    ASSERT_TRUE(rt().load_snapshot("1"));
    run("wait 1\ntapobj o_butt_menu\nwait 1");
    rt().play_sound("mus_end", true);
    run(std::string("wait 1\ntapobj ") + button);
    // The load button asks for confirmation first, while the exit button acts on its single tap.
    if (std::string(button) == "o_qload_but") run("tapobj o_load_yes\nwait 2");
    run("expect room == Main_Menu\nexpect sounds has snd_click_2\nexpect sounds lacks mus_end");
  }
}

TEST_F(Shell, TheLoadingRoomWithNoProfileGoesBackToTheMenu) {
  // Entering the room directly skips the profile room, so profile_chosen is still 0 and there is
  // no save to load.
  rt().goto_room("L_Loading_Room");
  run("wait 3\nexpect room == Main_Menu");
}

TEST_F(Shell, FailedWritesAreReportedAndChangeNothing) {
  // data.ini cannot be replaced: naming fails, the profile stays free.
  std::filesystem::create_directory(dir.path() / ".data.ini.tmp");
  run("tapobj o_start_game\nwait 1\ntapobj o_profile_butt_1\ntype Ann");
  run("wait 1");
  ASSERT_NE(rt().dialog(), nullptr);
  run("tap 1 1\nwait 3");
  EXPECT_EQ(g().profile_1, "Empty");
  // Unblocks data.ini again; the second half needs the name to be stored so that only the
  // snapshot's write fails.
  std::filesystem::remove(dir.path() / ".data.ini.tmp");
  // The first snapshot cannot be written: the new game says so.
  rt().restart();
  run("wait 1");
  name_profile("Ann");
  std::filesystem::create_directory(dir.path() / ".1.tmp");
  run("tapobj o_profile_load_butt");
  ASSERT_NE(rt().dialog(), nullptr);
  EXPECT_NE(rt().dialog()->caption.find("could not be saved"), std::string::npos);
  EXPECT_FALSE(has_file("1"));
}

TEST_F(Shell, VolumeBoxesSetTheMusicGains) {
  struct Case {
    const char* box;
    // The combat gains are read right after the tap, the other two after a restart, when they
    // follow from the stored volume. At normal volume mus_end stays at 0.5 while the menu music
    // plays at 0.8.
    double stored, combat, menu_after_restart, end_after_restart;
  } cases[] = {{"o_music_off", 2, 0, 0, 0}, {"o_music_low", 1, 0.5, 0.5, 0.5}, {"o_music_normal", 0, 0.8, 0.8, 0.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    // A profile is marked as chosen beforehand so that the 0 expected after the tap shows the box
    // clearing it.
    g().profile_chosen = 2;
    run(std::string("tapobj ") + c.box + "\nwait 1");
    EXPECT_EQ(ini().read_real("music", "volume", -1), c.stored);
    EXPECT_EQ(g().profile_chosen, 0);
    EXPECT_EQ(gain("mus_combat_A"), c.combat);
    EXPECT_EQ(gain("mus_comb_D"), c.combat);
    rt().restart();
    run("wait 1");
    EXPECT_EQ(gain("mus_main_menu"), c.menu_after_restart);
    EXPECT_EQ(gain("mus_end"), c.end_after_restart);
    EXPECT_EQ(gain("snd_click_2"), 1);
  }
  // 7 is none of the values the boxes store; the menu music then gets the normal gain of 0.8.
  ASSERT_TRUE(ini().write_real("music", "volume", 7));
  rt().restart();
  run("wait 1");
  EXPECT_EQ(gain("mus_main_menu"), 0.8);
}

TEST_F(Shell, GameOverIgnoresTapsForFifteenFrames) {
  // A release in the room's n-th frame.
  auto release_in_frame = [&](int n) {
    // 1000 can only become 50 again through a restart's new-game values, so the last check shows
    // that the accepted tap restarted the game and did not merely change rooms.
    g().cur_hp = 1000;
    rt().goto_room("L_GO");
    run("wait 1");
    EXPECT_TRUE(rt().sound_playing("mus_go"));
    // For n = 14 the script waits 1, then 12, then 1 frame, so 14 frames have passed at the
    // release; for n = 15 it is one more.
    run("wait " + std::to_string(n - 2) + "\npress 100 100\nwait 1\nrelease 100 100\nwait 1");
  };
  release_in_frame(14);
  EXPECT_EQ(rt().room(), "L_GO");
  release_in_frame(15);
  EXPECT_EQ(rt().room(), "Main_Menu");
  EXPECT_EQ(g().cur_hp, 50);
}

// The words the placeholder generator writes into a picture, by its recipe
// in tools/asset_table.json.
std::vector<std::string> baked_words(const nlohmann::json& sprite) {
  // Any part may be absent from a recipe: value() then gives an empty default and contains() skips
  // the key, so a plain picture yields an empty list.
  std::vector<std::string> words;
  if (sprite.value("caption", "") != "") words.push_back(sprite["caption"]);
  const nlohmann::json art = sprite.value("art", nlohmann::json::object());
  for (const char* key : {"chapter", "title", "text"})
    if (art.contains(key)) words.push_back(art[key]);
  for (const auto& line : art.value("lines", nlohmann::json::array())) words.push_back(line.value("text", ""));
  // Lines are objects with a "text" key, but labels are arrays that hold their words in third
  // place.
  for (const auto& label : art.value("labels", nlohmann::json::array())) words.push_back(label[2]);
  return words;
}

TEST_F(Shell, TheGameOverPromptIsTheRoomsOwnAndNoPictureBringsOneOfItsOwn) {
  rt().goto_room("L_GO");
  run("wait 16");
  // Comparing the whole list also proves that nothing else is written on the screen.
  EXPECT_EQ(rt().draw_list().texts, std::vector<std::string>{"TAP TO CONTINUE"});
  EXPECT_TRUE(drawn_sprite("spr_game_over"));

  std::ifstream in(std::filesystem::path(SHIMAL_ASSETS_DIR).parent_path() / "tools" / "asset_table.json");
  ASSERT_TRUE(in);
  const nlohmann::json sprites = nlohmann::json::parse(in)["sprites"];
  // The game writes every tap prompt itself.
  for (const auto& [name, sprite] : sprites.items())
    for (std::string word : baked_words(sprite)) {
      // Lowering the case lets one search catch "TAP" and "Tap" alike. word is a copy, so the
      // table itself is not changed, and the unsigned char parameter keeps negative values out of
      // std::tolower.
      std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
      // The space after "tap" keeps longer words such as "tapestry" from matching.
      EXPECT_EQ(word.find("tap "), std::string::npos) << name << ": " << word;
    }
  // The blanks the game writes its captions on stay blank.
  for (const char* blank :
       {"spr_empty_button", "spr_emp_butt_2", "spr_butt_selected", "spr_q_slot", "spr_q_slot_selected"}) {
    // This has to stop the test when a name is missing, because operator[] on a const json object
    // is undefined for an absent key.
    ASSERT_TRUE(sprites.contains(blank)) << blank;
    EXPECT_TRUE(baked_words(sprites[blank]).empty()) << blank;
  }
}

}  // namespace
