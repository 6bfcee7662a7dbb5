/*
 * Builds the fixture's world in two stages. SetUp() fills the asset catalog and the registry;
 * start() finalizes the registry, creates the runtime and driver over it and starts the runtime.
 * Calls to place() belong between the two, when the rooms exist and are not yet finalized.
 */
#include "support/test_world.hpp"

#include "engine/log.hpp"
#include "support/strict_log.hpp"

namespace testing_support {

std::map<std::string, Hooks>& hooks() {
  static std::map<std::string, Hooks> h;
  return h;
}

void TestWorld::SetUp() {
  strict_log();
  hooks().clear();
  eng::SpriteInfo tile;
  tile.name = "spr_tile";
  tile.frames = 4;
  assets.add_sprite(tile);
  // Copied from tile, so what is not set below keeps tile's values.
  eng::SpriteInfo hero = tile;
  hero.name = "spr_hero";
  hero.frames = 1;
  hero.xorig = hero.yorig = 16;
  assets.add_sprite(hero);
  eng::SoundInfo s;
  s.name = "snd_short";
  s.frames = 3;
  assets.add_sound(s);

  reg.group("t_group");
  reg.object<Scripted>("t_a").parent("t_group").sprite("spr_tile");
  reg.object<Scripted>("t_b").parent("t_group").sprite("spr_tile");
  reg.object<Scripted>("t_block").sprite("spr_tile");
  reg.object<Scripted>("t_mover").sprite("spr_tile").collides("t_block");
  reg.object<Scripted>("t_hero").sprite("spr_hero").persistent();
  reg.room("R_first");
  reg.room("R_kept", eng::RoomKind::Kept);
  auto& map = reg.room("R_map", eng::RoomKind::Kept);
  map.width = 1600;
  map.height = 1600;
  map.views[1] = eng::ViewDef{true, 322, 336, 19, 16, "t_hero"};
  reg.room("R_other");
}

void TestWorld::place(const std::string& room, const std::string& object, double x, double y) {
  eng::PlacedInstance p;
  p.object = object;
  p.x = x;
  p.y = y;
  // The room must already be registered, as the result is dereferenced directly.
  reg.find_room(room)->placed.push_back(p);
}

void TestWorld::start() {
  const auto problems = reg.finalize();
  // A failed ASSERT leaves start() here, so rt_ and drv_ stay null; front() is read only when a
  // problem exists.
  ASSERT_TRUE(problems.empty()) << problems.front();
  audio = std::make_unique<eng::RecordingAudio>(assets);
  eng::RuntimeConfig cfg;
  cfg.data_dir = dir.path();
  cfg.seed = 7;
  rt_ = std::make_unique<eng::Runtime>(reg, assets, *audio, std::make_unique<TestGlobals>(), cfg);
  drv_ = std::make_unique<eng::Driver>(*rt_);
  rt_->start();
}

}  // namespace testing_support
