// Whole-game snapshots: what comes back, and what is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <tuple>

#include "support/saved_bytes.hpp"
#include "support/test_world.hpp"

namespace {

using eng::Instance;
using eng::Runtime;
using testing_support::hooks;
using testing_support::Scripted;
using testing_support::TestWorld;

// Sets up a hero in the first room and two instances in a kept room, with hooks that count
// creations of t_a and note the frame of each of its alarms. Loading must not run create, and made
// is how the tests can tell.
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
  // Five frames are set here; the frame that switches to R_map uses one, and then the alarm stands
  // still with its room, so four are saved.
  a->set_alarm(0, 5);
  rt().deactivate(*rt().find("t_b"));
  const auto a_id = a->id();
  // Saving from a third room means the snapshot has to hold the current room and also a kept one
  // that is not on screen.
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
  // Made after the save, so it has no place in the loaded game and must be gone after the load.
  rt().create("t_b", 0, 0);
  std::string err;
  // A successful load is only queued: the decoded game waits and replaces the running one when the
  // frame ends, so the frame call must come before any check of the loaded state.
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
  // Looked up afresh, since the instances from before the load have been replaced and the old
  // pointer a must not be used.
  auto* back = static_cast<Scripted*>(rt().find("t_a"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->id(), a_id);
  EXPECT_EQ(back->a, 3);
  EXPECT_EQ(back->s, "hello");
  EXPECT_EQ(back->list, (std::vector<double>{4, 5}));
  EXPECT_EQ(rt().count("t_b"), 0u);  // still asleep
  EXPECT_EQ(rt().instances().size(), 3u);  // hero, a, b, and nothing from after the save
  EXPECT_EQ(made, 1);                      // loading made nothing anew
  // The counter for new ids is restored as well; if it began low again, a new instance could share
  // an id with a loaded one.
  EXPECT_GT(rt().create("t_b", 0, 0).id(), a_id);
  const uint64_t f = rt().frame_count();
  frames(5);
  EXPECT_EQ(fired, std::vector<uint64_t>{f + 4});  // saved with 4 frames left, counting only in its room
}

TEST_F(Snapshots, ALoadedGameDrawsWhatTheSavedOneWould) {
  start();
  // One draw before the save moves the generator off its starting point, so a load that merely
  // seeded it again would give other numbers.
  rt().rng().choose({1, 2, 3});
  ASSERT_TRUE(rt().save_snapshot("1"));
  std::vector<double> after_save;
  for (int i = 0; i < 20; ++i) after_save.push_back(rt().rng().choose({1, 2, 3, 4, 5, 6, 7, 8, 9}));
  ASSERT_TRUE(rt().load_snapshot("1"));
  // The generator's saved state comes in with the rest of the game at the end of this frame;
  // drawing before it would still use the old sequence.
  rt().frame();
  std::vector<double> after_load;
  for (int i = 0; i < 20; ++i) after_load.push_back(rt().rng().choose({1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(after_load, after_save);
}

TEST_F(Snapshots, AnInstanceBeingDestroyedIsNotSaved) {
  start();
  rt().goto_room("R_kept");
  rt().frame();
  // No frame runs between this and the save, so the instance is marked but the room has not yet
  // been through its clean-up.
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
  // Changes a single bit in the middle, leaving the length and the header as they were.
  flipped[flipped.size() / 2] ^= 0x40;
  write("flipped", flipped);
  write("cut", bytes.substr(0, bytes.size() / 2));
  write("header", bytes.substr(0, 10));
  write("garbage", std::string(4096, 'x'));
  write("empty", "");
  // A complete, valid snapshot with five bytes after it: leftover data must be refused as well,
  // not ignored.
  std::string longer = bytes + "extra";
  write("longer", longer);

  // Differs from the 5 in the good save, so even a partly applied file would be noticed.
  globals().score = 6;
  // The last two are not damaged files: one does not exist and the other is no valid name. They
  // too must fail with a reason.
  for (const char* name : {"flipped", "cut", "header", "garbage", "empty", "longer", "missing", "../escape"}) {
    std::string err;
    EXPECT_FALSE(rt().load_snapshot(name, &err)) << name;
    EXPECT_FALSE(err.empty()) << name;
  }
  rt().frame();
  EXPECT_EQ(globals().score, 6);
  EXPECT_EQ(rt().room(), "R_first");
  EXPECT_TRUE(rt().exists("t_hero"));
  // A row of refusals must leave nothing queued or half-read that gets in the way of a proper
  // load.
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
  // The score of 1 proves that the old save is still whole: the new data goes to the temporary
  // name first and does not touch the real file until it is complete.
  ASSERT_TRUE(rt().load_snapshot("1"));
  rt().frame();
  EXPECT_EQ(globals().score, 1);
}

}  // namespace

namespace {

using testing_support::reseal;
using testing_support::TestWorld;

class SnapshotLimits : public TestWorld {};

TEST_F(SnapshotLimits, SavingChangesNothingAndCamerasAndIdsComeBack) {
  place("R_map", "t_hero", 800, 800);
  place("R_map", "t_a", 0, 0);
  // A running alarm and a following camera give the game state that a careless save could disturb,
  // which the two dumps would then show.
  testing_support::hooks()["t_a"].create = [](eng::Runtime&, eng::Instance& i) { i.set_alarm(0, 7); };
  start();
  rt().goto_room("R_map");
  frames(2);
  const auto before = drv().dump();
  const std::string bytes = rt().encode_snapshot();
  EXPECT_EQ(drv().dump(), before);
  const double cam = rt().view(1).x;
  // Moves the hero so that the view is somewhere else by the time of the load; otherwise the
  // camera check would pass without anything being restored.
  rt().find("t_hero")->x = 100;
  frames(1);
  // This id is handed out after the snapshot was taken, so the counter in the snapshot is behind
  // it. After the load the next id must still be higher, which means that the counter may go up
  // but not back.
  const eng::InstId newest = rt().create("t_b", 0, 0).id();
  std::string err;
  ASSERT_TRUE(rt().decode_and_queue_snapshot(bytes, &err)) << err;
  frames(1);
  EXPECT_EQ(rt().view(1).x, cam);
  EXPECT_GT(rt().create("t_b", 0, 0).id(), newest);  // no id is handed out twice in a run
}

TEST_F(SnapshotLimits, NonNumbersAndHugeCountsAreRefusedEvenWithAGoodChecksum) {
  start();
  globals().score = 12.5;
  const std::string good = rt().encode_snapshot();
  std::string err;
  // Resealing gives the changed bytes a matching checksum, so the refusals below have to come from
  // checks on the content. First the unchanged bytes are resealed to show that this step alone
  // breaks nothing.
  ASSERT_TRUE(rt().decode_and_queue_snapshot(reseal(good), &err)) << err;  // resealing alone is harmless
  frames(1);

  std::string nan = good;
  const double v = 12.5;
  // Finds the score by its eight raw bytes, and puts a NaN of the same size there, so no other
  // position in the file shifts.
  const std::string needle(reinterpret_cast<const char*>(&v), 8);
  const size_t at = nan.find(needle);
  ASSERT_NE(at, std::string::npos);
  const double q = std::numeric_limits<double>::quiet_NaN();
  nan.replace(at, 8, std::string(reinterpret_cast<const char*>(&q), 8));
  EXPECT_FALSE(rt().decode_and_queue_snapshot(reseal(nan), &err));

  std::string huge = good;
  // The count becomes 0xF0F0F0F0, over four thousand million fields. It has to be refused against
  // the data that is really there, before anything is read or reserved by it.
  for (int i = 0; i < 4; ++i) huge[24 + i] = static_cast<char>(0xF0);  // the globals' field count
  EXPECT_FALSE(rt().decode_and_queue_snapshot(reseal(huge), &err));

  // A room name of the file's own is shown escaped and cut short.
  std::string odd = good;
  // Text is stored as a four-byte length and then its characters. The explicit 4 is needed because
  // the literal holds zero bytes.
  const std::string room = std::string("\x07\0\0\0", 4) + "R_first";
  const size_t r = odd.find(room);
  ASSERT_NE(r, std::string::npos);
  const std::string name = "R_\nquit\r" + std::string(60000, 'x');
  // The new length must match the longer name, or the file would be refused as damaged before the
  // room name was ever looked up.
  const auto n = static_cast<uint32_t>(name.size());
  odd.replace(r, room.size(), std::string(reinterpret_cast<const char*>(&n), 4) + name);
  EXPECT_FALSE(rt().decode_and_queue_snapshot(reseal(odd), &err));
  // The limit of 64 counts characters before they are escaped: "R_", the line break, "quit" and
  // the carriage return make 8, which leaves room for 56 of the x's.
  EXPECT_EQ(err, "the saved game is in an unknown room: R_\\nquit\\r" + std::string(56, 'x') + "...");

  // A game that made a non-number still saves something that loads.
  globals().score = std::numeric_limits<double>::infinity();
  // Loading refuses non-numbers, so saving must not write any; the infinity goes into the snapshot
  // as 0. Otherwise the player would hold a save that cannot be opened.
  ASSERT_TRUE(rt().decode_and_queue_snapshot(rt().encode_snapshot(), &err)) << err;
  frames(1);
  EXPECT_EQ(globals().score, 0);
}

}  // namespace

namespace {

using testing_support::TestWorld;

// Walls placed by a room's definition, as the maps place theirs.
class LeanSnapshots : public TestWorld {
 protected:
  // The wall is fixed scenery, which a snapshot may leave out while it is as placed. t_shy has a
  // depth and visibility unlike a plain instance, for the test of built-in fields.
  void SetUp() override {
    TestWorld::SetUp();
    reg.object<eng::PlainInstance>("t_wall").sprite("spr_tile").fixed();
    reg.object<eng::PlainInstance>("t_shy").sprite("spr_tile").depth(5).invisible();
  }
  void place_walls(int n) {
    // Rows of 40 tiles, 32 apart: wall 41 stands at 32, 32. No two walls share a place, so a
    // mix-up between them shows.
    for (int i = 0; i < n; ++i) place("R_kept", "t_wall", 32.0 * (i % 40), 32.0 * (i / 40));
  }
  // Every instance of the current room as (id, object, x, y, active).
  std::vector<std::tuple<eng::InstId, std::string, double, double, bool>> room_list() {
    std::vector<std::tuple<eng::InstId, std::string, double, double, bool>> out;
    // Instances already marked as destroyed are passed over, since a snapshot leaves them out too.
    // The list keeps the order of the room, so comparing two lists also compares the order.
    for (const auto& up : rt().instances())
      if (!up->destroyed()) out.emplace_back(up->id(), up->object_name(), up->x, up->y, up->active());
    return out;
  }
};

TEST_F(LeanSnapshots, WallsAsPlacedAreLeftOutAndComeBackWithTheirIds) {
  place("R_kept", "t_a", 0, 0);
  place_walls(2000);
  // Placed after the walls, so ordinary instances stand on both sides of them and get ids on both
  // sides; the order must survive although the walls have no record of their own.
  place("R_kept", "t_b", 64, 0);
  start();
  // Taken before R_kept was ever entered, so it is the size of a save without that room's
  // instances.
  const size_t bare = rt().encode_snapshot().size();
  rt().goto_room("R_kept");
  frames(1);
  const std::string bytes = rt().encode_snapshot();
  EXPECT_LT(bytes.size(), bare + 600);  // two thousand walls cost a few bytes, not a record each
  const auto before = room_list();
  rt().goto_room("R_first");
  frames(1);
  std::string err;
  ASSERT_TRUE(rt().decode_and_queue_snapshot(bytes, &err)) << err;
  frames(1);
  EXPECT_EQ(room_list(), before);
  // Wall 1999 is in column 39 of row 49, so its corner is at 1248, 1568 and the point lies five
  // pixels inside.
  EXPECT_TRUE(rt().at_point("t_wall", 32 * 39 + 5, 32 * 49 + 5));  // the last wall stands where it was placed
}

TEST_F(LeanSnapshots, AWallChangedInPlayIsSavedAsItIs) {
  place_walls(100);
  start();
  rt().goto_room("R_kept");
  frames(1);
  // Four kinds of change: gone, moved, asleep and stretched. None of these walls is as the map
  // placed it any more, so none may be rebuilt from the map alone.
  rt().destroy(*rt().find("t_wall", 3));
  rt().find("t_wall", 10)->x += 7;
  rt().deactivate(*rt().find("t_wall", 20));
  rt().find("t_wall", 30)->image_xscale = 3;
  frames(1);
  const auto before = room_list();
  // Only the destroyed wall is missing; the sleeping one still belongs to the room and is listed
  // as not active.
  ASSERT_EQ(before.size(), 99u);
  const std::string bytes = rt().encode_snapshot();
  rt().goto_room("R_first");
  frames(1);
  ASSERT_TRUE(rt().decode_and_queue_snapshot(bytes, nullptr));
  frames(1);
  rt().goto_room("R_kept");
  frames(1);
  EXPECT_EQ(room_list(), before);
  // room_list does not carry the scale, so the stretched wall needs a check of its own.
  bool wide = false;
  for (const auto& up : rt().instances()) wide = wide || up->image_xscale == 3;
  EXPECT_TRUE(wide);
  // Saved again after loading, nothing drifts.
  EXPECT_EQ(rt().encode_snapshot().size(), bytes.size());
}

TEST_F(LeanSnapshots, BuiltInFieldsComeBackAlsoWhereTheyDifferFromTheTypeOnlyByBeingPlain) {
  start();
  auto& shy = rt().create("t_shy", 10, 20);
  // These three values are what a plain instance starts with. If the save left them out for that
  // reason, loading would bring back the type's 5, invisible and spr_tile instead, so a field may
  // be left out only when it equals the type's own value.
  shy.depth = 0;         // the type's is 5
  shy.visible = true;    // the type's is invisible
  shy.sprite = -1;       // the type's is spr_tile
  shy.image_alpha = 0.25;
  shy.set_alarm(3, 9);
  auto& plain = rt().create("t_shy", 30, 40);  // as its type made it
  // The ids are kept because the load replaces the instances, and after the frame the two
  // references no longer lead anywhere.
  const eng::InstId shy_id = shy.id(), plain_id = plain.id();
  ASSERT_TRUE(rt().decode_and_queue_snapshot(rt().encode_snapshot(), nullptr));
  frames(1);
  const eng::Instance* a = rt().get(shy_id);
  const eng::Instance* b = rt().get(plain_id);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->depth, 0);
  EXPECT_TRUE(a->visible);
  EXPECT_EQ(a->sprite, -1);
  EXPECT_EQ(a->image_alpha, 0.25);
  EXPECT_EQ(a->alarm(3), 9);  // swapped in at the end of the frame, before it counts
  // The second instance was left as its type made it, so its fields must come back from the type
  // and not from the plain defaults.
  EXPECT_EQ(b->depth, 5);
  EXPECT_FALSE(b->visible);
  EXPECT_EQ(b->sprite, rt().assets().find_sprite("spr_tile"));
  EXPECT_EQ(b->x, 30);
  EXPECT_EQ(b->ystart, 40);
}

TEST_F(LeanSnapshots, ASaveWhoseRoomNoLongerHoldsItsWallsIsRefused) {
  place_walls(10);
  start();
  rt().goto_room("R_kept");
  frames(1);
  rt().goto_room("R_first");
  frames(1);
  const std::string bytes = rt().encode_snapshot();
  // The save speaks of ten walls taken from the map and the room now places four. Filling in what
  // is left would give a room that never existed, so the whole save is refused and the room is
  // named.
  reg.find_room("R_kept")->placed.resize(4);  // the map changed since
  std::string err;
  EXPECT_FALSE(rt().decode_and_queue_snapshot(bytes, &err));
  EXPECT_NE(err.find("does not fit the maps of R_kept"), std::string::npos) << err;
}

TEST_F(LeanSnapshots, ARunOfWallsWithIdsNeverHandedOutIsRefused) {
  place_walls(10);
  start();
  rt().goto_room("R_kept");
  frames(1);
  const std::string good = rt().encode_snapshot();
  std::string err;
  ASSERT_TRUE(rt().decode_and_queue_snapshot(good, &err)) << err;  // the walls hold the newest ids
  // Gives the raw bytes of a value, to find numbers in the snapshot and to put others of the same
  // size in their place.
  auto bytes_of = [](auto v) { return std::string(reinterpret_cast<const char*>(&v), sizeof v); };
  // The run of the ten walls, and the newest id, which the room's name follows.
  const std::string run = bytes_of(uint32_t{0}) + bytes_of(rt().find("t_wall")->id()) + bytes_of(uint32_t{10});
  const size_t at_run = good.find(run);
  // The room's name is stored with its length, 6, in front; the eight bytes before that length are
  // the newest id.
  const size_t at_last = good.find(bytes_of(uint32_t{6}) + "R_kept") - 8;
  ASSERT_NE(at_run, std::string::npos);
  const int64_t top = std::numeric_limits<int64_t>::max();
  const struct {
    int64_t last_id, first_wall;
  } cases[] = {{top, top - 3}, {-5, 1}, {20, 0}, {20, -4}, {20, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first_wall);
    std::string bad = good;
    // Both replacements are eight bytes for eight, so the positions found in the good bytes hold
    // for every case.
    bad.replace(at_last, 8, bytes_of(c.last_id));
    bad.replace(at_run + 4, 8, bytes_of(c.first_wall));
    EXPECT_FALSE(rt().decode_and_queue_snapshot(reseal(bad), &err));
    EXPECT_EQ(err, "the saved game is damaged");
  }
}

TEST_F(LeanSnapshots, AnOlderFormatIsRefusedWithTheUsualMessage) {
  start();
  std::string bytes = rt().encode_snapshot();
  // Byte 8 holds the format number. The bytes are not resealed, and the answer must still speak of
  // the version: a player with an old save should not be told that it is damaged.
  bytes[8] = 2;  // the format before walls were left out
  std::string err;
  EXPECT_FALSE(rt().decode_and_queue_snapshot(bytes, &err));
  EXPECT_EQ(err, "saved by an unknown version of the game");
}

TEST(LeanSnapshotTypes, FixedSceneryWithStateOfItsOwnIsAProblem) {
  // A registry of its own, without the test world, so that the list holds the problems of these
  // two types and nothing else.
  eng::Registry reg;
  // A wall as placed is rebuilt from the map, so fields of its own class would be lost in a save,
  // and a persistent one would leave the room whose map is meant to bring it back. finalize
  // reports both, in the order they were registered.
  reg.object<testing_support::Scripted>("t_stateful").fixed();
  reg.object<eng::PlainInstance>("t_travels").fixed().persistent();
  const auto problems = reg.finalize();
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("t_stateful"), std::string::npos);
  EXPECT_NE(problems[1].find("t_travels"), std::string::npos);
}

}  // namespace
