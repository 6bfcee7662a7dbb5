// Out of the prison on foot: the cell, the first floor, the second, the
// forest; saved there, left, loaded again.
#include <gtest/gtest.h>

#include "support/game_session.hpp"

namespace {

using testing_support::GameTest;

class Journey : public GameTest {
 protected:
  // Walks onto the first instance of a passage and takes it.
  void go_through(const std::string& passage) {
    const eng::Instance* p = rt().find(passage);
    ASSERT_NE(p, nullptr) << passage << " in " << rt().room();
    walk_to(p->x + 16, p->y + 16);
    run("wait 1");
    centre_tap();
    run("wait 1");
  }
};

TEST_F(Journey, FromTheCellToTheForestThenSavedAndLoadedOnTheSameTile) {
  new_game();
  // The cell's gate opens from the switch under the bones.
  const eng::Instance* sw = rt().find("o_switch_1");
  ASSERT_NE(sw, nullptr);
  walk_to(sw->x + 16, sw->y + 16);
  run("wait 1");
  centre_tap();
  run("wait 5\ntap 180 150\nwait 1\nexpect count.o_gate_1 == 0");

  go_through("o_stairs_l1_l2");
  ASSERT_EQ(rt().room(), "L_2");
  EXPECT_EQ(g().q_trav, 0);  // guarded stairs, quick travel not yet enabled
  go_through("o_stairs_l2_l3");
  ASSERT_EQ(rt().room(), "L_3");
  EXPECT_EQ(g().main_q[0], 2);
  EXPECT_EQ(g().main_q[1], 1);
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
  EXPECT_EQ(g().main_q[0], 2);
}

}  // namespace
