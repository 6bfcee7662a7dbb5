// Out of the prison on foot: the cell, the first floor, the second, the
// forest; saved there, left, loaded again.
#include <gtest/gtest.h>

#include "support/game_session.hpp"
#include "support/quest_states.hpp"

namespace {

namespace quest = game::quest;
using testing_support::holds;
using Journey = testing_support::GameTest;

TEST_F(Journey, FromTheCellToTheForestThenSavedAndLoadedOnTheSameTile) {
  new_game();
  open_cell_gate();

  go_through("o_stairs_l1_l2");
  ASSERT_EQ(rt().room(), "L_2");
  EXPECT_EQ(g().q_trav, 0);  // guarded stairs, quick travel not yet enabled
  go_through("o_stairs_l2_l3");
  ASSERT_EQ(rt().room(), "L_3");
  EXPECT_TRUE(holds(g(), quest::prison::kEscaped));
  EXPECT_TRUE(holds(g(), quest::seeking_answers::kLookingForTown));
  EXPECT_TRUE(rt().exists("o_quest_updated"));
  EXPECT_TRUE(rt().exists("o_area_l3_txt"));
  run("wait 1");
  EXPECT_TRUE(drawn_text("Quest"));
  EXPECT_TRUE(drawn_text("Shimalian Forest"));

  run("wait 30\ntapobj o_butt_menu\nwait 1\ntapobj o_save_butt\ntapobj o_save_yes\nwait 3\nexpect room == L_3");
  const double x = player()->x, y = player()->y;
  run("tapobj o_butt_menu\nwait 1\ntapobj o_exit_butt\nwait 1\nexpect room == Main_Menu");
  run("tapobj o_start_game\nwait 1\ntapobj o_profile_butt_1\nwait 1\ntapobj o_profile_load_butt\nwait 32");
  EXPECT_EQ(rt().room(), "L_3");
  EXPECT_EQ(player()->x, x);
  EXPECT_EQ(player()->y, y);
  EXPECT_TRUE(player()->visible);
  EXPECT_TRUE(holds(g(), quest::prison::kEscaped));
}

}  // namespace
