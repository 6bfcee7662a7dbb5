// Whole-game snapshots: what comes back, and what is refused.
#include <gtest/gtest.h>

#include <fstream>

#include "support/test_world.hpp"

namespace {

using eng::Instance;
using eng::Runtime;
using testing_support::hooks;
using testing_support::Scripted;
using testing_support::TestWorld;

class Snapshots : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    place("R_first", "t_hero", 48, 48);
    place("R_kept", "t_a", 0, 0);
    place("R_kept", "t_b", 64, 0);
    hooks()["t_a"].create = [this](Runtime&, Instance&) { ++made; };
    hooks()["t_a"].alarm = [this](Runtime& rt, Instance&, int) { fired.push_back(rt.frame_count()); };
  }
  int made = 0;
  std::vector<uint64_t> fired;
};

TEST_F(Snapshots, RoundTripBringsBackGlobalsRoomsInstancesAndIds) {
  start();
  globals().score = 12.5;
  globals().name = "Ann";
  globals().arr = {1, 2, 3};
  rt().goto_room("R_kept");
  rt().frame();
  auto* a = static_cast<Scripted*>(rt().find("t_a"));
  a->a = 3;
  a->s = "hello";
  a->list = {4, 5};
  a->set_alarm(0, 5);
  rt().deactivate(*rt().find("t_b"));
  const auto a_id = a->id();
  rt().goto_room("R_map");
  rt().frame();
  rt().find("t_hero")->x = 400;
  ASSERT_TRUE(rt().save_snapshot("1"));

  // Change everything, then load.
  globals().score = 0;
  globals().name = "Bob";
  rt().find("t_hero")->x = 0;
  rt().goto_room("R_kept");
  rt().frame();
  static_cast<Scripted*>(rt().find("t_a"))->a = 99;
  rt().create("t_b", 0, 0);
  std::string err;
  ASSERT_TRUE(rt().load_snapshot("1", &err)) << err;
  EXPECT_EQ(rt().room(), "R_kept");  // swapped in at the end of the frame
  rt().frame();
  EXPECT_EQ(rt().room(), "R_map");
  EXPECT_EQ(globals().score, 12.5);
  EXPECT_EQ(globals().name, "Ann");
  EXPECT_EQ(globals().arr[2], 3);
  EXPECT_EQ(rt().find("t_hero")->x, 400);
  rt().goto_room("R_kept");
  rt().frame();
  auto* back = static_cast<Scripted*>(rt().find("t_a"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->id(), a_id);
  EXPECT_EQ(back->a, 3);
  EXPECT_EQ(back->s, "hello");
  EXPECT_EQ(back->list, (std::vector<double>{4, 5}));
  EXPECT_EQ(rt().count("t_b"), 0u);  // still asleep
  EXPECT_EQ(rt().instances().size(), 3u);  // hero, a, b, and nothing from after the save
  EXPECT_EQ(made, 1);                      // loading made nothing anew
  EXPECT_GT(rt().create("t_b", 0, 0).id(), a_id);
  const uint64_t f = rt().frame_count();
  frames(5);
  EXPECT_EQ(fired, std::vector<uint64_t>{f + 4});  // saved with 4 frames left, counting only in its room
}

TEST_F(Snapshots, AnInstanceBeingDestroyedIsNotSaved) {
  start();
  rt().goto_room("R_kept");
  rt().frame();
  rt().destroy(*rt().find("t_b"));
  ASSERT_TRUE(rt().save_snapshot("1"));
  ASSERT_TRUE(rt().load_snapshot("1"));
  rt().frame();
  EXPECT_FALSE(rt().exists("t_b"));
}

TEST_F(Snapshots, DamagedFilesAreRefusedAndTheGameGoesOnUntouched) {
  start();
  globals().score = 5;
  ASSERT_TRUE(rt().save_snapshot("good"));
  const std::string bytes = rt().encode_snapshot();
  auto write = [&](const std::string& name, const std::string& data) {
    std::ofstream(dir.path() / name, std::ios::binary) << data;
  };
  std::string flipped = bytes;
  flipped[flipped.size() / 2] ^= 0x40;
  write("flipped", flipped);
  write("cut", bytes.substr(0, bytes.size() / 2));
  write("header", bytes.substr(0, 10));
  write("garbage", std::string(4096, 'x'));
  write("empty", "");
  std::string longer = bytes + "extra";
  write("longer", longer);

  globals().score = 6;
  for (const char* name : {"flipped", "cut", "header", "garbage", "empty", "longer", "missing", "../escape"}) {
    std::string err;
    EXPECT_FALSE(rt().load_snapshot(name, &err)) << name;
    EXPECT_FALSE(err.empty()) << name;
  }
  rt().frame();
  EXPECT_EQ(globals().score, 6);
  EXPECT_EQ(rt().room(), "R_first");
  EXPECT_TRUE(rt().exists("t_hero"));
  ASSERT_TRUE(rt().load_snapshot("good"));
  rt().frame();
  EXPECT_EQ(globals().score, 5);
}

TEST_F(Snapshots, AFailedWriteKeepsTheOldFileAndSaysSo) {
  start();
  globals().score = 1;
  ASSERT_TRUE(rt().save_snapshot("1"));
  // The temporary file's place is taken by a folder, so the write fails even
  // for a user who may write anywhere.
  std::filesystem::create_directory(dir.path() / ".1.tmp");
  globals().score = 2;
  std::string err;
  EXPECT_FALSE(rt().save_snapshot("1", &err));
  EXPECT_FALSE(err.empty());
  ASSERT_TRUE(rt().load_snapshot("1"));
  rt().frame();
  EXPECT_EQ(globals().score, 1);
}

}  // namespace
