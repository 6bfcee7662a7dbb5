// Room switches, kept and fresh rooms, persistent instances, deactivation,
// the camera, restart.
#include <gtest/gtest.h>

#include "support/test_world.hpp"

namespace {

using eng::Instance;
using eng::Runtime;
using testing_support::hooks;
using testing_support::Scripted;
using testing_support::TestWorld;

class Rooms : public TestWorld {};

TEST_F(Rooms, SwitchTakesEffectAtTheEndOfTheFrameAndTheLastAskedWins) {
  place("R_first", "t_a", 0, 0);
  std::string seen;
  // Two rooms are asked for in one handler, and neither takes over while it runs; the second
  // request replaces the first.
  hooks()["t_a"].step = [&](Runtime& rt, Instance&) {
    rt.goto_room("R_kept");
    rt.goto_room("R_other");
    seen = rt.room();  // the rest of the handler still runs in the old room
  };
  start();
  rt().frame();
  EXPECT_EQ(seen, "R_first");
  EXPECT_EQ(rt().room(), "R_other");
}

TEST_F(Rooms, EndBeatsRestartBeatsLoadBeatsSwitch) {
  place("R_first", "t_a", 0, 0);
  // Each mode adds one stronger request to those of the mode before: 1 asks for a switch, 2 also
  // for a load, 3 also for a restart, 4 also for the end. The outcome shows which one wins.
  int mode = 0;
  hooks()["t_a"].step = [&](Runtime& rt, Instance&) {
    if (mode == 0) return;
    // Score 9 marks the state that has to be thrown away: after the load it must read 1 again, and
    // after the restart 0.
    rt.globals<testing_support::TestGlobals>().score = 9;
    rt.goto_room("R_other");
    if (mode >= 2) {
      ASSERT_TRUE(rt.load_snapshot("s"));
    }
    if (mode >= 3) rt.restart();
    if (mode >= 4) rt.end_game();
    // Makes the requests one-off. The placed instance is there again after a load or restart, and
    // its step would otherwise repeat them in the next frame.
    mode = 0;
  };
  start();
  globals().score = 1;
  ASSERT_TRUE(rt().save_snapshot("s"));  // taken in R_first with score 1

  mode = 1;
  rt().frame();
  EXPECT_EQ(rt().room(), "R_other");
  // The hook runs on t_a, which is placed in R_first, so the test has to go back there before the
  // next mode can do anything.
  rt().goto_room("R_first");
  rt().frame();

  mode = 2;
  rt().frame();
  EXPECT_EQ(rt().room(), "R_first");
  EXPECT_EQ(globals().score, 1);

  mode = 3;
  rt().frame();
  EXPECT_EQ(rt().room(), "R_first");
  EXPECT_EQ(globals().score, 0);  // restarted: every global at zero

  mode = 4;
  rt().frame();
  EXPECT_TRUE(rt().ended());
  // Once the game has ended, frame does no more than say so by returning false.
  EXPECT_FALSE(rt().frame());
}

TEST_F(Rooms, KeptRoomsKeepTheirInstancesAndRunTheirSetUpOnce) {
  place("R_kept", "t_a", 0, 0);
  place("R_kept", "t_b", 64, 0);
  place("R_other", "t_a", 0, 0);
  // Both rooms hold a t_a and share its hooks, so these count over the two rooms together: made
  // goes 1 for R_kept, 2 for R_other, stays 2 on the way back, and reaches 3 when R_other is made
  // afresh.
  int made = 0, code = 0, starts = 0;
  hooks()["t_a"].create = [&](Runtime&, Instance&) { ++made; };
  hooks()["t_a"].room_start = [&](Runtime&, Instance&) { ++starts; };
  reg.find_room("R_kept")->creation_code = [&](Runtime& rt) {
    ++code;
    EXPECT_TRUE(rt.exists("t_b"));  // placed instances come first
  };
  start();
  rt().goto_room("R_kept");
  rt().frame();
  // A changed field and a destroyed instance are the two traces that must still be there on the
  // second visit.
  static_cast<Scripted*>(rt().find("t_a"))->a = 5;
  rt().destroy(*rt().find("t_b"));
  rt().goto_room("R_other");
  rt().frame();
  EXPECT_EQ(made, 2);
  rt().goto_room("R_kept");
  rt().frame();
  EXPECT_EQ(static_cast<Scripted*>(rt().find("t_a"))->a, 5);
  EXPECT_FALSE(rt().exists("t_b"));
  rt().goto_room("R_other");
  rt().frame();
  EXPECT_EQ(made, 3);  // the fresh room is made again; the kept one never
  EXPECT_EQ(code, 1);
  EXPECT_EQ(starts, 4);  // every entry starts the room
}

// A part of the game may give the set-up of a room that another part defines
// later (the maps are read last); it runs as the room's creation code.
TEST_F(Rooms, ASetUpGivenBeforeOrAfterItsRoomIsDefinedRunsAtItsCreation) {
  std::vector<std::string> ran;
  // R_late does not exist yet at this point, so its set-up has to wait in the registry until the
  // room is defined below. R_other is already there.
  reg.room_setup("R_late", [&](Runtime& rt) { ran.push_back(rt.room()); });
  reg.room_setup("R_other", [&](Runtime& rt) { ran.push_back(rt.room()); });
  reg.room("R_late");
  start();
  rt().goto_room("R_late");
  rt().frame();
  rt().goto_room("R_other");
  rt().frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"R_late", "R_other"}));
}

TEST_F(Rooms, ASetUpForARoomThatNeverComesOrHasItsOwnOrIsGivenTwiceIsAProblem) {
  reg.find_room("R_kept")->creation_code = [](Runtime&) {};
  reg.room_setup("R_kept", [](Runtime&) {});
  reg.room_setup("R_never", [](Runtime&) {});
  reg.room_setup("R_twice", [](Runtime&) {});
  reg.room_setup("R_twice", [](Runtime&) {});
  reg.room("R_twice");
  // The whole list is compared, so the order counts too: problems tied to defined rooms come
  // first, then the set-up that found no room.
  EXPECT_EQ(reg.finalize(), (std::vector<std::string>{"room R_kept: a set-up for a room with creation code",
                                                      "room R_twice: two set-ups",
                                                      "room R_never: set up, but never defined"}));
}

TEST_F(Rooms, PersistentInstancesGoAlongWithTheirFieldsAlarmsAndSleep) {
  place("R_first", "t_hero", 48, 48);
  place("R_first", "t_a", 0, 0);
  std::vector<uint64_t> fired;
  // Four frames from creation: the switch uses one and the three after it the rest, so the alarm
  // rings in frame 4. Had the move between rooms reset or paused it, the number would differ.
  hooks()["t_hero"].create = [](Runtime&, Instance& i) { i.set_alarm(0, 4); };
  hooks()["t_hero"].alarm = [&](Runtime& rt, Instance&, int) { fired.push_back(rt.frame_count()); };
  start();
  static_cast<Scripted*>(rt().find("t_hero"))->a = 7;
  rt().goto_room("R_kept");
  rt().frame();
  ASSERT_TRUE(rt().exists("t_hero"));
  EXPECT_FALSE(rt().exists("t_a"));
  EXPECT_EQ(static_cast<Scripted*>(rt().find("t_hero"))->a, 7);
  frames(3);
  EXPECT_EQ(fired, std::vector<uint64_t>{4});
  Instance* hero = rt().find("t_hero");
  // Puts the hero to sleep just before a second switch, to show that being asleep does not leave a
  // persistent instance behind.
  rt().deactivate(*hero);
  rt().goto_room("R_other");
  rt().frame();
  EXPECT_EQ(rt().find("t_hero"), nullptr);  // asleep, so not found ...
  ASSERT_EQ(rt().instances().size(), 1u);  // ... but there
  EXPECT_FALSE(rt().instances()[0]->active());
}

TEST_F(Rooms, DeactivatedInstancesDoNothingAndTheirAlarmsWait) {
  place("R_first", "t_a", 0, 0);
  place("R_first", "t_b", 0, 0);
  int steps = 0, draws = 0, presses = 0;
  std::vector<uint64_t> fired;
  hooks()["t_b"].create = [](Runtime&, Instance& i) { i.set_alarm(0, 3); };
  hooks()["t_b"].alarm = [&](Runtime& rt, Instance&, int) { fired.push_back(rt.frame_count()); };
  hooks()["t_b"].step = [&](Runtime&, Instance&) { ++steps; };
  hooks()["t_b"].draw = [&](Runtime&, Instance&, const eng::ViewInfo&) { ++draws; };
  hooks()["t_b"].press = [&](Runtime&, Instance&) { ++presses; };
  start();
  rt().frame();  // alarm at 2 left
  // The list names the instances to spare, so t_a stays awake and is the one member of the group
  // still counted.
  rt().deactivate_all({rt().find("t_a")});
  EXPECT_EQ(rt().count("t_group"), 1u);
  EXPECT_EQ(rt().at_point("t_b", 5, 5), nullptr);
  // The tap lands inside the box of the sleeping t_b, which must not receive it. It takes two
  // frames: with the first frame and the five below that makes 8, so the waking frames are 9 and
  // 10.
  drv().tap(5, 5);
  frames(5);
  // One step and one draw, both from the single frame before it was put to sleep.
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(presses, 0);
  EXPECT_TRUE(fired.empty());
  rt().activate_all();
  frames(2);
  EXPECT_EQ(fired, std::vector<uint64_t>{10});  // the two frames it still had, counted from frame 9
}

TEST_F(Rooms, TheMapCameraFollowsTheHeroInsideTheRoomAndStopsWhenTheWorldStops) {
  place("R_map", "t_hero", 800, 800);
  start();
  rt().goto_room("R_map");
  rt().frame();
  auto v1 = rt().view(1);
  // The view stands 161 left of and 168 above the hero, so 800, 800 gives 639, 632, well inside
  // the room.
  EXPECT_EQ(v1.x, 800 - 161);
  EXPECT_EQ(v1.y, 800 - 168);
  // View 0 keeps its offset, so a room point sits at one screen place.
  EXPECT_EQ(rt().to_room_x(19), v1.x);
  EXPECT_EQ(rt().to_room_y(16), v1.y);
  Instance* hero = rt().find("t_hero");
  // Near the left edge 16 - 161 would be negative, so x stops at 0; near the bottom 1584 - 168 =
  // 1416 would show past the room, so y stops at 1600 - 336 = 1264.
  hero->x = 16;
  hero->y = 1584;
  rt().frame();
  EXPECT_EQ(rt().view(1).x, 0);
  EXPECT_EQ(rt().view(1).y, 1600 - 336);
  rt().deactivate(*hero);
  // Awake, the hero would pull the view to 639 from here; asleep, the view stays at 0.
  hero->x = 800;
  rt().frame();
  EXPECT_EQ(rt().view(1).x, 0);
}

TEST_F(Rooms, RestartForgetsEveryRoomAndStopsTheSound) {
  place("R_kept", "t_a", 0, 0);
  int made = 0;
  hooks()["t_a"].create = [&](Runtime&, Instance&) { ++made; };
  start();
  rt().goto_room("R_kept");
  rt().play_sound("snd_short", true);  // in a frame before the restart's
  rt().frame();
  globals().name = "x";
  rt().restart();
  rt().frame();
  EXPECT_EQ(rt().room(), "R_first");
  EXPECT_EQ(globals().name, "");
  EXPECT_FALSE(rt().sound_playing("snd_short"));
  rt().goto_room("R_kept");
  rt().frame();
  // R_kept would normally hold on to its instance. A second creation shows that the restart
  // dropped the kept copy.
  EXPECT_EQ(made, 2);
}

TEST_F(Rooms, QueriesSeeActiveInstancesOfTheGroupAndNearestTiesGoToTheFirst) {
  place("R_first", "t_a", 0, 0);
  place("R_first", "t_b", 64, 0);
  place("R_first", "t_b", 0, 64);
  start();
  EXPECT_EQ(rt().count("t_group"), 3u);
  // Distance is taken to the instances' positions: 64, 0 and 0, 64 are both 32 away on each axis,
  // and on a tie the earlier one must stay chosen so the result is the same in every run.
  EXPECT_EQ(rt().nearest("t_b", 32, 32)->y, 0);  // both 45 away: the first made
  // The index counts from zero in the order of making, across every type in the group.
  EXPECT_EQ(rt().find("t_group", 2)->y, 64);
  EXPECT_EQ(rt().at_point("t_group", 70, 10)->x, 64);
  // The segment ends at y 64, exactly on the top edge of the box; touching the edge is enough.
  EXPECT_EQ(rt().on_segment("t_b", 16, 16, 16, 64)->y, 64);
  // Only the pixel at 31, 31 is shared with the first tile, which is enough to count as overlap.
  EXPECT_EQ(rt().overlapping("t_group", eng::Box{31, 31, 40, 40}, nullptr)->x, 0);
}

TEST_F(Rooms, AMirroredBoxLiesOnTheTileToTheLeft) {
  place("R_first", "t_a", 64, 0);
  start();
  Instance* a = rt().find("t_a");
  a->image_xscale = -1;
  const eng::Box b = a->bbox();
  // The unmirrored box would be 64 to 95. Mirrored it covers 32 to 63, again 32 pixels, and does
  // not share column 64 with the tile on the right.
  EXPECT_EQ(b.left, 32);
  EXPECT_EQ(b.right, 63);
}

}  // namespace
