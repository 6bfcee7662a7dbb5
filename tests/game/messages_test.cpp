// The people, signs, bodies and altars that answer with one page, where the
// maps put them.
#include <gtest/gtest.h>

#include "map_sandbox.hpp"
#include "support/quest_states.hpp"

namespace {

namespace quest = game::quest;
using namespace quest;
using testing_support::holds;
using testing_support::MapSandbox;

// Opens one-page messages in a sandboxed game and reads back what was drawn, which instances
// remain and which quest states hold. A test writes the quest states it needs, opens a trigger in
// its room, checks the page while it stands and closes it with a tap; the hero is inactive in
// between and active again afterwards. The game runs on from one case to the next within a test,
// so states are written before the room or message that reads them is opened, and a page is closed
// before the next one is asked for.
class Messages : public MapSandbox {
 protected:
  // Puts the hero where the trigger notices him and opens its message.
  void open_in(const std::string& room, const std::string& trigger) { open_trigger(room, trigger); }
  // The tap lands on a bare screen position rather than on a named object, because these pages
  // have no button to aim at. The extra frame lets the window go before the caller looks for it.
  void close_message() { run("tap 180 150\nwait 1"); }
};

TEST_F(Messages, EveryPlacedSpeakerOpensItsMessageWithItsTitle) {
  struct Row {
    const char* room;
    const char* trigger;
    // The window's object, which is not unique to a trigger: o_jungle_journal3 answers for two
    // altars in different rooms. That is why the trace below names the trigger instead.
    const char* message;
    const char* title;
  } rows[] = {
      {"L_3", "o_npc_guard_1", "o_npc_guard1_talk", "Shimalian Guard"},
      {"L_3", "o_npc_guard_sp", "o_npc_guard_sp_talk", "Shimalian Guard"},
      {"L_3", "o_sign_1", "o_sign1_msg", "Sign Post"},
      {"L_4", "o_dbody_info1", "o_db_info1_msg", "Ratman's Dead Body"},
      {"L_6_Shimal", "o_npc_guard_shimal", "o_npc_guard2_talk", "Shimalian Guard"},
      {"L_6_Shimal", "o_npc_shimal_guard3", "o_npc_guard3_talk", "Shimalian Guard"},
      {"L_6_Shimal", "o_npc_v1", "o_npc_v1_talk", "Shimalian Townsfolk"},
      {"L_6_Shimal", "o_npc_v2", "o_npc_v2_talk", "Shimalian Townsfolk"},
      {"L_6_Shimal", "o_npc_v3", "o_npc_v3_talk", "Shimalian Townsfolk"},
      {"L_6_Shimal", "o_npc_v4", "o_npc_v4_talk", "Shimalian Townsfolk"},
      {"L_6_Shimal", "o_npc_guard4", "o_npc_guard4_talk", "Shimalian Guard"},
      {"L_6_Shimal", "o_npc_guard5", "o_npc_guard5_talk", "Shimalian Guard"},
      {"L_6_Shimal", "o_ghs3", "o_npc_ghs3_talk", "Shimalian Guard"},
      {"L_7_WSF", "o_sign_2", "o_sign2_msg", "Sign Post"},
      {"L_7_WSF", "o_dbody_wolf1", "o_db_wolf1_msg", "Hunter's Dead Body"},
      {"L_7_WSF", "o_dbody_mush", "o_dbodym_msg", "Traveller's Dead Body"},
      {"L_7_WSF", "o_dbody_wolf2", "o_db_wolf2_msg", "Adventurer's Dead Body"},
      {"L_13_Miaron", "o_npc_guard_miar", "o_npc_guard6_talk", "Miaronian Guard"},
      {"L_13_Miaron", "o_npc_guard_miar2", "o_npc_guard7_talk", "Miaronian Guard"},
      {"L_13_Miaron", "o_npc_guard_miar3", "o_npc_guard8_talk", "Miaronian Guard"},
      {"L_13_Miaron", "o_npc_v5", "o_npc_v5_talk", "Miaronian Townsfolk"},
      {"L_13_Miaron", "o_npc_v6", "o_npc_v6_talk", "Miaronian Merchant"},
      {"L_13_Miaron", "o_npc_v7", "o_npc_v7_talk", "Miaronian Townsfolk"},
      {"L_WMF", "o_db_wmf1", "o_db_wmf_msg1", "Adventrurer's Dead Body"},
      {"L_WMF", "o_db_wmf2", "o_db_wmf_msg2", "Adventrurer's Dead Body"},
      {"L_WMF", "o_sign_3", "o_sign3_msg", "Sign Post"},
      {"L_Hilllands", "o_npc_guard_h1", "o_npc_guardh1_talk", "Miaronian Guard"},
      {"L_Hilllands", "o_npc_gard_h2", "o_npc_guardh2_talk", "Miaronian Guard"},
      {"L_Hilllands", "o_npc_guard_h3", "o_npc_guardh3_talk", "Miaronian Guard"},
      {"L_Hilllands", "o_gh_hill", "o_gh_hill_talk", "Hilland Watchtower"},
      {"L_Jung_2", "o_guard_jungle1", "o_npc_guard_j1_talk", "Miaronian Guard"},
      {"L_Jung_1", "o_guard_jungle_2", "o_npc_guard_j2_talk", "Miaronian Guard"},
      {"L_Jung_2", "o_guard_jungle_3", "o_npc_guard_j3_talk", "Miaronian Guard"},
      {"L_Jung_1", "o_jungle_body_1", "o_db_jungle_1", "Gold Avatar's Dead Body"},
      {"L_jung_cave", "o_jungle_altar_2", "o_jungle_journal3", "Chaos Altar"},
      {"L_jungle_lair", "o_chaos_altar", "o_chaos_journal", "Chaos Altar"},
      {"L_jungle_champer", "o_chaos_altar2", "o_jungle_journal3", "Chaos Altar"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.trigger);
    open_in(r.room, r.trigger);
    // A missing window ends the test here, since the title, frame and closing checks below would
    // then tell nothing about this row.
    ASSERT_TRUE(rt().exists(r.message));
    EXPECT_FALSE(player()->active());
    EXPECT_TRUE(drawn_text(r.title));
    EXPECT_TRUE(drawn_text("TAP TO CLOSE"));
    // Exactly one frame sprite shows that a single window was drawn; a second window stacked on
    // the first would still pass the title check.
    EXPECT_EQ(times_drawn("spr_msg_fr_lrg"), 1);
    close_message();
    EXPECT_FALSE(rt().exists(r.message));
    EXPECT_TRUE(player()->active());
    run("wait 10");
  }
  // The short sign post, once the Necromancer of Shimal is dealt with.
  quest::set(g(), necromancer::kRewarded);
  // The last row left the hero in L_jungle_champer, so the quest state is already written when
  // L_7_WSF is entered again and o_sign_21 has taken the old sign's place.
  open_in("L_7_WSF", "o_sign_21");
  ASSERT_TRUE(rt().exists("o_sign21_msg"));
  EXPECT_TRUE(drawn_text("Sign Post"));
}

TEST_F(Messages, TheUpperPlacePutsTitleAndTextHigher) {
  // Finds the first text command that equals the whole string and hands back its position. A
  // negative text index is passed over before it can index the texts. On failure x and y are left
  // as they were, so callers assert the result before reading them.
  auto text_at = [&](const std::string& text, double& x, double& y) {
    const auto& dl = rt().draw_list();
    for (const auto& c : dl.cmds)
      if (c.kind == eng::DrawCmd::Kind::Text && c.text >= 0 && dl.texts[c.text] == text) {
        x = c.x;
        y = c.y;
        return true;
      }
    return false;
  };
  double x, y;
  open_in("L_3", "o_sign_1");  // the upper place
  // Drawn positions include the offset of the view's port on the screen. Subtracting it leaves
  // positions within the view, which is what the expected numbers are; the same port serves both
  // rooms below.
  const eng::ViewInfo v = rt().view(1);
  ASSERT_TRUE(text_at("Sign Post", x, y));
  EXPECT_EQ(x - v.port_x, 161);
  EXPECT_EQ(y - v.port_y, 48);
  // The comparison is exact, so the # marks must be written just as the draw list holds them.
  ASSERT_TRUE(text_at("South: Shimal Town##West: Ratmen! Keep away!", x, y));
  EXPECT_EQ(y - v.port_y, 104);
  close_message();
  open_in("L_6_Shimal", "o_npc_v4");  // the standard place
  ASSERT_TRUE(text_at("Shimalian Townsfolk", x, y));
  EXPECT_EQ(x - v.port_x, 162);
  ASSERT_TRUE(text_at("Good day to you!", x, y));
  EXPECT_EQ(x - v.port_x, 162);
  // The text stands at 165 here against 104 in the upper place, so the sign's text is 61 higher.
  EXPECT_EQ(y - v.port_y, 165);
}

TEST_F(Messages, TheFirstGuardFollowsTheFirstMainQuests) {
  struct Case {
    quest::State seeking, hunt, report;
    const char* part;
  } cases[] = {
      {seeking_answers::kLookingForTown, spiders::kNotStarted, spider_report::kNotStarted,
       "The town gates are closed"},
      {seeking_answers::kCaptainMet, spiders::kHunting, spider_report::kNotStarted, "spider hunt"},
      // The queen slain, not yet told.
      {seeking_answers::kCaptainMet, spiders::kQueenKilled, spider_report::kDue, "report to the Guard Captain"},
      // Her spell broken, not yet told.
      {seeking_answers::kCaptainMet, spiders::kSpellBroken, spider_report::kDue, "report to the Guard Captain"},
      {seeking_answers::kCaptainMet, spiders::kReported, spider_report::kReported, "Welcome to Shimal"},
  };
  // Each case writes all three places, so nothing the previous case left behind can choose the
  // page.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    quest::set(g(), c.seeking);
    quest::set(g(), c.hunt);
    quest::set(g(), c.report);
    open_in("L_3", "o_npc_guard_1");
    EXPECT_TRUE(drawn_text_containing(c.part));
    EXPECT_EQ(times_drawn("spr_msg_fr_lrg"), 1);  // one page, never two
    close_message();
    run("wait 10");
  }
}

TEST_F(Messages, TheSignPostGivesWayAndTheHillGuardLeavesForGood) {
  // The sign: in its first step in a room entered after the quest was done
  // (the switch takes effect at the end of the first frame).
  quest::set(g(), necromancer::kRewarded);
  rt().goto_room("L_7_WSF");
  run("wait 2");
  EXPECT_EQ(count_all("o_sign_2"), 0u);
  ASSERT_EQ(count_all("o_sign_21"), 1u);
  // Map cells are 32 wide and high: column 58, row 3 gives x 1856 and y 96.
  EXPECT_EQ(any("o_sign_21")->x, 58 * 32);
  EXPECT_EQ(any("o_sign_21")->y, 3 * 32);
  EXPECT_TRUE(any("o_sign_21")->is("o_b_parent"));

  // The guard on the ridge, gone before he is ever drawn.
  quest::set(g(), grayscales::kBountyTold);
  rt().goto_room("L_Hilllands");
  run("wait 2");
  EXPECT_EQ(count_all("o_npc_guard_h3"), 0u);
  // Another guard could use the same sprite, so a match needs the position as well: cell 20, 60 is
  // 640, 1920 in the room, turned into screen coordinates before comparing.
  for (const auto& c : rt().draw_list().cmds)
    if (c.kind == eng::DrawCmd::Kind::Sprite && rt().assets().sprite_info(c.asset).name == "spr_npc_g2") {
      EXPECT_FALSE(c.x == rt().to_screen_x(20 * 32) && c.y == rt().to_screen_y(60 * 32)) << "the guard was drawn";
    }
  quest::set(g(), grayscales::kNotOffered);
  // With the bounty put back to kNotOffered the guard still does not return, which shows he was
  // removed for good and not merely kept away while the state holds.
  run("wait 1");
  EXPECT_EQ(count_all("o_npc_guard_h3"), 0u);
  // A saved game keeps both.
  const std::string saved = rt().encode_snapshot();
  std::string err;
  ASSERT_TRUE(rt().decode_and_queue_snapshot(saved, &err)) << err;
  // The decoded snapshot is only queued, so a frame has to pass before the room can be checked.
  run("wait 1");
  EXPECT_EQ(count_all("o_npc_guard_h3"), 0u);
  rt().goto_room("L_7_WSF");
  run("wait 1");
  EXPECT_EQ(count_all("o_sign_2"), 0u);
  EXPECT_EQ(count_all("o_sign_21"), 1u);
}

TEST_F(Messages, TheAltarScrollsStartTheChaosDemonsQuestOnce) {
  // Each altar room is visited once beforehand, so that notices belonging to a first visit are
  // over before the sounds are counted.
  for (const char* room : {"L_jung_cave", "L_jungle_lair", "L_jungle_champer"}) {
    rt().goto_room(room);
    run("wait 1");
  }
  run("wait 70");  // the lair's own notice has come and gone
  ASSERT_TRUE(holds(g(), chaos_demon::kNotStarted));
  audio().clear_log();
  open_in("L_jungle_lair", "o_chaos_altar");
  EXPECT_TRUE(holds(g(), chaos_demon::kNotStarted));  // only on the closing tap
  close_message();
  EXPECT_TRUE(holds(g(), chaos_demon::kStopSummoning));
  open_in("L_jungle_champer", "o_chaos_altar2");
  ASSERT_TRUE(rt().exists("o_jungle_journal3"));
  close_message();
  open_in("L_jung_cave", "o_jungle_altar_2");
  ASSERT_TRUE(rt().exists("o_jungle_journal3"));
  close_message();
  run("wait 2");
  EXPECT_TRUE(holds(g(), chaos_demon::kStopSummoning));
  // Three altars were read since the log was cleared, yet one notice sounded: the first closing
  // tap started the quest and the other two found it started.
  EXPECT_EQ(times_played("snd_quest"), 1);
  // After the demon's defeat nothing changes.
  quest::set(g(), chaos_demon::kKilled);
  run("wait 10");
  open_in("L_jung_cave", "o_jungle_altar_2");
  close_message();
  // Closing the scroll must not pull a finished quest back to kStopSummoning.
  EXPECT_TRUE(holds(g(), chaos_demon::kKilled));
}

}  // namespace
