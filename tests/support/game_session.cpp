#include "support/game_session.hpp"

#include <sstream>

#include "engine/log.hpp"
#include "game/game.hpp"

namespace testing_support {
namespace {

struct Shared {
  eng::AssetCatalog assets;
  eng::Registry registry;
  Shared() {
    eng::set_log_quiet(true);
    assets.load(SHIMAL_ASSETS_DIR);
    const auto problems = game::register_game(registry, SHIMAL_ASSETS_DIR);
    // The maps are checked by their own tests; anything else is a fault here.
    for (const auto& p : problems)
      if (p.rfind("map ", 0) != 0) ADD_FAILURE() << p;
  }
};

Shared& shared() {
  static Shared s;
  return s;
}

}  // namespace

void GameTest::boot() {
  drv_.reset();
  rt_.reset();
  audio_ = std::make_unique<eng::RecordingAudio>(shared().assets);
  eng::RuntimeConfig cfg;
  cfg.data_dir = dir.path();
  cfg.seed = 1;
  rt_ = std::make_unique<eng::Runtime>(shared().registry, shared().assets, *audio_, game::make_globals(), cfg);
  drv_ = std::make_unique<eng::Driver>(*rt_);
  rt_->start();
}

void GameTest::run(const std::string& script) {
  std::istringstream in(script);
  std::string line;
  while (std::getline(in, line)) {
    const auto r = drv_->run(line);
    ASSERT_TRUE(r.ok) << line << "\n  " << r.output;
  }
}

std::string GameTest::run_failing(const std::string& line) {
  const auto r = drv_->run(line);
  EXPECT_FALSE(r.ok) << line;
  return r.output;
}

eng::Instance* GameTest::any(const std::string& object) {
  for (const auto& up : rt_->instances())
    if (!up->destroyed() && up->is(object)) return up.get();
  return nullptr;
}

size_t GameTest::count_all(const std::string& object) {
  size_t n = 0;
  for (const auto& up : rt_->instances()) n += !up->destroyed() && up->is(object);
  return n;
}

double GameTest::gain(const std::string& sound) { return audio_->gain(shared().assets.sound(sound)); }

}  // namespace testing_support
