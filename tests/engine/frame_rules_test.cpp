// The order of a frame and the rules of phases, alarms and the pointer.
#include <gtest/gtest.h>

#include "support/test_world.hpp"

namespace {

using eng::Instance;
using eng::Runtime;
using testing_support::hooks;
using testing_support::Scripted;
using testing_support::TestWorld;

class FrameRules : public TestWorld {};

// One instance logs every phase it gets, so the order of the log is the order of the frame. Three
// frames are enough: one with the press, one with the release, and one in which the pointer has
// moved away.
TEST_F(FrameRules, PhasesRunInTheirOrder) {
  place("R_first", "t_a", 0, 0);
  place("R_first", "t_block", 96, 0);
  place("R_first", "t_mover", 60, 0);  // moves onto the block in the motion phase
  auto& a = hooks()["t_a"];
  // An alarm of 1 set at creation runs out in the first frame.
  a.create = [&](Runtime&, Instance& i) { i.set_alarm(0, 1); };
  a.alarm = [&](Runtime&, Instance&, int) { log.push_back("alarm"); };
  a.press = [&](Runtime&, Instance&) { log.push_back("press"); };
  a.release = [&](Runtime&, Instance&) { log.push_back("release"); };
  a.release_anywhere = [&](Runtime&, Instance&) { log.push_back("release_anywhere"); };
  a.leave = [&](Runtime&, Instance&) { log.push_back("leave"); };
  a.step = [&](Runtime&, Instance&) { log.push_back("step"); };
  a.step_late = [&](Runtime&, Instance&) { log.push_back("late"); };
  a.draw = [&](Runtime&, Instance&, const eng::ViewInfo& v) { log.push_back("draw" + std::to_string(v.index)); };
  auto& m = hooks()["t_mover"];
  m.create = [](Runtime&, Instance& i) { i.speed = 10; };
  m.collision = [&](Runtime&, Instance& self, Instance&) {
    log.push_back("collision");
    // Stopped and moved away, so that the collision is logged in the first frame only.
    self.speed = 0;
    self.x = 0;  // off the block again
  };
  start();

  rt().pointer_down(10, 10);
  rt().frame();
  // Alarms come before the pointer, and both before the steps. Motion and its collisions follow
  // the late step, and drawing comes last.
  EXPECT_EQ(log, (std::vector<std::string>{"alarm", "press", "step", "late", "collision", "draw0"}));
  log.clear();
  rt().pointer_up(10, 10);
  rt().pointer_move(200, 200);  // waits for the next frame: the release is seen where it was
  rt().frame();
  EXPECT_EQ(log, (std::vector<std::string>{"release", "release_anywhere", "step", "late", "draw0"}));
  log.clear();
  rt().frame();
  // The move held back from the frame before is taken now, and takes the pointer off the instance.
  EXPECT_EQ(log, (std::vector<std::string>{"leave", "step", "late", "draw0"}));
}

TEST_F(FrameRules, PressActsInEveryFrameTheButtonIsHeld) {
  place("R_first", "t_a", 0, 0);
  int presses = 0;
  hooks()["t_a"].press = [&](Runtime&, Instance&) { ++presses; };
  start();
  drv().press(5, 5);
  frames(3);
  drv().release(5, 5);
  frames(2);
  // Three frames with the button down give three presses, and the two after the release give none.
  EXPECT_EQ(presses, 3);
}

TEST_F(FrameRules, PressAndReleaseInOneFrameAreSeenInTwo) {
  place("R_first", "t_a", 0, 0);
  hooks()["t_a"].press = [&](Runtime& rt, Instance&) { log.push_back("press@" + std::to_string(rt.frame_count())); };
  hooks()["t_a"].release = [&](Runtime& rt, Instance&) { log.push_back("release@" + std::to_string(rt.frame_count())); };
  start();
  // Both arrive before any frame has run. The release is held back a frame, so a quick tap is not
  // lost to objects that look for the press.
  rt().pointer_down(5, 5);
  rt().pointer_up(5, 5);
  frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"press@1", "release@2"}));
}

TEST_F(FrameRules, AlarmRunsOutNFramesAfterItIsSetAndRestartsWhenSetAgain) {
  place("R_first", "t_a", 0, 0);
  auto& a = hooks()["t_a"];
  a.create = [](Runtime&, Instance& i) { i.set_alarm(0, 3); };
  a.step = [](Runtime& rt, Instance& i) {
    if (rt.frame_count() == 5 || rt.frame_count() == 6) i.set_alarm(1, 4);  // set again at 6: runs out at 10
  };
  a.alarm = [&](Runtime& rt, Instance&, int k) {
    log.push_back(std::to_string(k) + "@" + std::to_string(rt.frame_count()));
  };
  start();
  frames(12);
  // Alarm 0, set to 3 before the first frame, runs out in frame 3. Alarm 1, set in frame 5, would
  // run out at 9, but setting it again in frame 6 replaces that with 6 + 4 = 10.
  EXPECT_EQ(log, (std::vector<std::string>{"0@3", "1@10"}));
}

TEST_F(FrameRules, ReArmedFractionalAlarmKeepsItsFraction) {
  place("R_first", "t_a", 0, 0);
  std::vector<uint64_t> fired;
  auto& a = hooks()["t_a"];
  a.create = [](Runtime&, Instance& i) {
    static_cast<Scripted&>(i).a = 20;  // a charge of 20 units, 2.5 a run
    i.set_alarm(0, 2.5);
  };
  a.alarm = [&](Runtime& rt, Instance& i, int) {
    fired.push_back(rt.frame_count());
    auto& s = static_cast<Scripted&>(i);
    s.a -= 2.5;
    // Set again from within its own alarm, the countdown goes on from the exact time it was due,
    // not from the frame that noticed it. It is due at 2.5, 5, 7.5 and 10, which frames 3, 5, 8
    // and 10 see. Counting from frame 3 would give 5.5 and so frame 6.
    if (s.a > 0) i.set_alarm(0, 2.5);
  };
  start();
  frames(30);
  EXPECT_EQ(fired, (std::vector<uint64_t>{3, 5, 8, 10, 13, 15, 18, 20}));  // 20 units in 20 frames
}

TEST_F(FrameRules, ACountdownShorterThanAFrameRunsOutOnceAFrameAndGathersNoDebt) {
  place("R_first", "t_a", 0, 0);
  std::vector<uint64_t> fired;
  auto& a = hooks()["t_a"];
  a.create = [](Runtime&, Instance& i) { i.set_alarm(0, 0.5); };
  a.alarm = [&](Runtime& rt, Instance& i, int) {
    fired.push_back(rt.frame_count());
    // The first 19 runs ask for half a frame again, the 20th for 30 frames.
    i.set_alarm(0, fired.size() < 20 ? 0.5 : 30);
  };
  start();
  frames(60);
  ASSERT_EQ(fired.size(), 21u);
  EXPECT_EQ(fired[19], 20u);  // once a frame
  // Twenty halves add up to only 10 frames. If that lag were carried along, the long countdown
  // would end at frame 40 instead of 50.
  EXPECT_EQ(fired[20], 50u);  // then the full 30 frames
}

TEST_F(FrameRules, TheFrameThatLeavesARoomShowsItAsItWas) {
  place("R_map", "t_hero", 800, 800);
  place("R_map", "t_a", 0, 0);
  std::vector<double> camera;
  hooks()["t_a"].draw = [&](Runtime& rt, Instance&, const eng::ViewInfo& v) {
    if (v.index == 1) camera.push_back(rt.view(1).x);
  };
  hooks()["t_hero"].step = [](Runtime& rt, Instance& i) {
    if (rt.frame_count() == 3) {
      // This would pull the camera along if the views were still updated after the room change was
      // asked for.
      i.x = 100;  // arrives elsewhere in the next room
      rt.goto_room("R_kept");
    }
  };
  start();
  rt().goto_room("R_map");
  frames(3);
  // R_map is entered after frame 1, so the two entries come from frames 2 and 3, the last being
  // the frame that leaves.
  ASSERT_EQ(camera.size(), 2u);
  EXPECT_EQ(camera[1], camera[0]);
}

// Ids follow the order of making: t_a is 1, the placed t_b's are 2 and 3, and the created one is
// 4. find() gives the first that is alive and awake, so the same call reaches 2 and, once that is
// destroyed, 3.
TEST_F(FrameRules, MadeDuringAPhaseJoinsFromTheNextAndDestroyedIsSkipped) {
  place("R_first", "t_a", 0, 0);
  place("R_first", "t_b", 64, 0);
  place("R_first", "t_b", 128, 0);
  auto& a = hooks()["t_a"];
  a.step = [&](Runtime& rt, Instance&) {
    // The changes are made once, or frame 2 would make and destroy again.
    if (rt.frame_count() != 1) return;
    rt.create("t_b", 0, 64);                    // steps from frame 2
    rt.destroy(*rt.find("t_b"));                // the first t_b never steps
    rt.deactivate(*rt.find("t_b"));             // the second (now first) neither
  };
  hooks()["t_b"].step = [&](Runtime& rt, Instance& i) {
    log.push_back(std::to_string(i.id()) + "@" + std::to_string(rt.frame_count()));
  };
  hooks()["t_b"].step_late = [&](Runtime& rt, Instance& i) {
    log.push_back("late" + std::to_string(i.id()) + "@" + std::to_string(rt.frame_count()));
  };
  start();
  frames(2);
  // The new one (id 4) already takes the late step of frame 1: a new phase.
  EXPECT_EQ(log, (std::vector<std::string>{"late4@1", "4@2", "late4@2"}));
}

TEST_F(FrameRules, NothingMadeOrWokenByATapReceivesThatTap) {
  place("R_first", "t_a", 0, 0);
  place("R_first", "t_b", 0, 0);  // under the same point, asleep
  hooks()["t_b"].create = [](Runtime& rt, Instance& i) {
    // Only the placed t_b goes to sleep, before the first frame. Those made later by a tap stay
    // awake, so sleep is not what keeps the tap from them.
    if (rt.frame_count() == 0) rt.deactivate(i);
  };
  hooks()["t_a"].release = [&](Runtime& rt, Instance&) {
    // Wakes id 2 and makes id 3, both under the pointer and both before release_anywhere is given
    // out.
    rt.activate_object("t_b");
    rt.create("t_b", 0, 0);
  };
  hooks()["t_b"].release = [&](Runtime&, Instance& i) { log.push_back("release" + std::to_string(i.id())); };
  hooks()["t_b"].release_anywhere = [&](Runtime&, Instance& i) { log.push_back("anywhere" + std::to_string(i.id())); };
  start();
  drv().tap(5, 5);
  EXPECT_TRUE(log.empty());
  drv().tap(5, 5);  // the next tap reaches both (and makes a third that it does not reach)
  // All releases on the point come before the first release_anywhere. The t_b made by this second
  // tap is missing from both.
  EXPECT_EQ(log, (std::vector<std::string>{"release2", "release3", "anywhere2", "anywhere3"}));
}

TEST_F(FrameRules, AReleaseThatFreezesTheWorldIsNotAlsoTakenBeneath) {
  place("R_first", "t_a", 0, 0);  // a page over ...
  place("R_first", "t_b", 0, 0);  // ... something that listens anywhere
  // Puts everything but the page to sleep. This happens between the two release phases, so t_b,
  // awake when the tap began, is asleep when its turn would come.
  hooks()["t_a"].release = [](Runtime& rt, Instance& self) { rt.deactivate_all({&self}); };
  hooks()["t_b"].release_anywhere = [&](Runtime&, Instance&) { log.push_back("beneath"); };
  start();
  drv().tap(5, 5);
  EXPECT_TRUE(log.empty());
}

TEST_F(FrameRules, AnimationCounterKeepsCountingPastTheLastFrame) {
  place("R_first", "t_a", 0, 0);
  int ends = 0;
  hooks()["t_a"].create = [](Runtime&, Instance& i) { i.image_speed = 0.5; };
  hooks()["t_a"].animation_end = [&](Runtime&, Instance&) { ++ends; };
  start();
  frames(17);  // spr_tile has 4 frames
  // 17 frames at 0.5 give 8.5, as the index is not wrapped at 4. It passes 4 and 8 on the way,
  // hence two ends.
  EXPECT_DOUBLE_EQ(rt().find("t_a")->image_index, 8.5);
  EXPECT_EQ(ends, 2);
}

TEST_F(FrameRules, PathMovesAtItsSpeedAndStopsAtTheEnd) {
  place("R_first", "t_a", 100, 100);
  reg.path("up", {{0, 0}, {0, -20}});
  int ended = 0;
  hooks()["t_a"].create = [](Runtime& rt, Instance& i) { rt.start_path(i, "up", 2, 0, true); };
  // The path is followed from where the instance stands, so its 20 pixels upwards lead from y 100
  // to y 80.
  hooks()["t_a"].path_end = [&](Runtime&, Instance&) { ++ended; };
  start();
  frames(3);
  // Three frames at speed 2 cover 6 pixels. The whole path takes 10 frames, and the 3 left of the
  // 13 neither move the instance nor end the path again.
  EXPECT_DOUBLE_EQ(rt().find("t_a")->y, 94);
  frames(10);
  EXPECT_DOUBLE_EQ(rt().find("t_a")->y, 80);
  EXPECT_EQ(ended, 1);
}

}  // namespace

namespace {

using eng::Instance;
using eng::Runtime;
using testing_support::hooks;

class DialogRules : public testing_support::TestWorld {};

TEST_F(DialogRules, NoFrameRunsWhileOpenAndAHeldPressEndsWithIt) {
  place("R_first", "t_a", 0, 0);
  int presses = 0;
  hooks()["t_a"].press = [&](Runtime& rt, Instance&) {
    // Only the first press opens the message, so a later one would show up in the count and not as
    // another dialog.
    if (++presses == 1) rt.message("Not enough Luxury!");
  };
  start();
  rt().pointer_down(5, 5);
  frames(1);
  const auto at = rt().frame_count();
  // frame() returns false and the count stands still for as long as the message is open.
  EXPECT_FALSE(rt().frame());  // the message holds the game
  EXPECT_EQ(rt().frame_count(), at);
  rt().pointer_up(5, 5);  // the release goes to the message
  rt().dismiss_message();
  frames(3);
  // A button still taken as held would press again in each of the three frames and bring the count
  // to 4.
  EXPECT_EQ(presses, 1);
}

}  // namespace

namespace {

class DrawnFrames : public testing_support::TestWorld {};

// A window shows a frame again only when its draw list differs.
TEST_F(DrawnFrames, AStillRoomDrawsTheSameListEveryFrameAndAnAnimationChangesIt) {
  place("R_first", "t_a", 10, 10);
  start();
  rt().frame();
  // A copy, so that the next frame's list can be compared with it.
  const eng::DrawList first = rt().draw_list();
  rt().frame();
  EXPECT_EQ(rt().draw_list(), first);
  // At one picture a frame, the very next frame shows another one, and the list has to differ.
  rt().find("t_a")->image_speed = 1;  // four pictures
  rt().frame();
  EXPECT_NE(rt().draw_list(), first);
}

}  // namespace
