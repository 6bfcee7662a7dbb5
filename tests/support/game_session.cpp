/*
 * Plays the game in a runtime through the driver's text commands, so that a test reaches a screen
 * by taps and waits. The assets and registries are built once and shared, while boot replaces the
 * audio recorder, runtime and driver and must come before the calls that use them. The longer
 * moves, such as starting a game or walking, go through run, which fails the test at the first
 * refused line. The queries read the live instances, the draw list or the audio log.
 */
#include "support/game_session.hpp"

#include <map>
#include <sstream>

#include "engine/log.hpp"
#include "game/combat/combat_starter.hpp"
#include "support/game_sources.hpp"
#include "support/ground.hpp"
#include "support/strict_log.hpp"
#include "game/game.hpp"

namespace testing_support {
namespace {

struct Shared {
  eng::AssetCatalog assets;
  eng::Registry registry;
  // The game's registry with the fixtures of a test, one per set.
  std::map<Fixtures, std::unique_ptr<eng::Registry>> with_fixtures;
  Shared() {
    strict_log();
    assets.load(SHIMAL_ASSETS_DIR);
    fill(registry, nullptr);
  }
  // Problems are added as failures without stopping, and count against whichever test first causes
  // this registry to be built.
  static void fill(eng::Registry& reg, Fixtures fixtures) {
    const auto problems = game::register_game(reg, SHIMAL_ASSETS_DIR, fixtures);
    // The maps are checked by their own tests; anything else is a fault here.
    for (const auto& p : problems)
      if (p.rfind("map ", 0) != 0) ADD_FAILURE() << p;
  }
  const eng::Registry& registry_for(Fixtures fixtures) {
    if (!fixtures) return registry;
    // Indexing inserts an empty pointer for a new set, so the registry is filled on first use and
    // found ready afterwards.
    auto& r = with_fixtures[fixtures];
    if (!r) {
      r = std::make_unique<eng::Registry>();
      fill(*r, fixtures);
    }
    return *r;
  }
};

Shared& shared() {
  static Shared s;
  return s;
}

}  // namespace

void GameTest::boot() {
  // The driver was built on the runtime and the runtime on the audio, so both go before the
  // recorder under them is replaced.
  drv_.reset();
  rt_.reset();
  audio_ = std::make_unique<eng::RecordingAudio>(shared().assets);
  eng::RuntimeConfig cfg;
  // A second boot in the same test gets the same folder, and so finds what the first one saved.
  cfg.data_dir = dir.path();
  cfg.seed = 1;
  rt_ = std::make_unique<eng::Runtime>(shared().registry_for(fixtures_), shared().assets, *audio_, game::make_globals(), cfg);
  drv_ = std::make_unique<eng::Driver>(*rt_);
  rt_->start();
}

void GameTest::run(const std::string& script) {
  std::istringstream in(script);
  std::string line;
  while (std::getline(in, line)) {
    const auto r = drv_->run(line);
    // A failed assertion leaves only this method; a caller that must not go on has to check
    // HasFatalFailure itself.
    ASSERT_TRUE(r.ok) << line << "\n  " << r.output;
  }
}

std::string GameTest::run_failing(const std::string& line) {
  const auto r = drv_->run(line);
  EXPECT_FALSE(r.ok) << line;
  return r.output;
}

void GameTest::new_game(const std::string& name) {
  run("tapobj o_start_game\nwait 1\ntapobj o_profile_butt_1");
  drv_->type(name);
  run("wait 3\ntapobj o_profile_load_butt\nwait 2\ntapobj o_tutorial_1\nwait 3\ntapobj o_tutorial_2\nwait 2");
  ASSERT_EQ(rt_->room(), "L_1");
}

void GameTest::walk_to(double x, double y) {
  eng::Instance* p = player();
  ASSERT_NE(p, nullptr);
  const Ground gr = ground(*rt_);
  const Paths paths = paths_from(gr, gr.tile_at(p->x, p->y));
  const int goal = gr.tile_at(x, y);
  // Tiles are 32 pixels wide, so (880, 496) is column 27, row 15. The bounds are tested first, so
  // a goal off the map is never looked up in the paths.
  ASSERT_TRUE(gr.inside(static_cast<int>(x) / 32, static_cast<int>(y) / 32) && paths.reached(goal))
      << "no way to (" << x << ", " << y << ") in " << rt_->room();
  step_along(paths.to(goal), gr.cols);
}

void GameTest::step_along(const std::vector<int>& way, int cols) {
  for (const int next : way) {
    // A tile's index is row * cols + column: with 40 columns, 627 to 628 is a step right and 627
    // to 667 a step down.
    const int at = static_cast<int>(player()->y) / 32 * cols + static_cast<int>(player()->x) / 32;
    const int dc = next % cols - at % cols, dr = next / cols - at / cols;
    run(std::string("tapobj ") + (dc > 0 ? "o_butt_right" : dc < 0 ? "o_butt_left" : dr > 0 ? "o_butt_down" : "o_butt_up"));
    if (HasFatalFailure()) return;
    // At most four popups are closed for a step, so one that stays open cannot hang the test.
    for (int guard = 0; guard < 4; ++guard) {
      // A popup opened by a trigger on the way: read it, close it.
      eng::Instance* popup = nullptr;
      for (const auto& up : rt_->instances())
        if (!up->destroyed() && up->active() && up->object_name().rfind("o_tutorial_", 0) == 0) popup = up.get();
      if (!popup) break;
      run("wait 3\ntapobj " + popup->object_name() + "\nwait 1");
      if (HasFatalFailure()) return;
    }
    ASSERT_EQ(static_cast<int>(player()->y) / 32 * cols + static_cast<int>(player()->x) / 32, next)
        << "the hero did not step where the way goes, in " << rt_->room();
  }
}

void GameTest::go_through(const std::string& passage) {
  const eng::Instance* p = rt_->find(passage);
  ASSERT_NE(p, nullptr) << passage << " in " << rt_->room();
  // Half a tile is added to aim at the middle of the passage's tile, not its corner.
  walk_to(p->x + 16, p->y + 16);
  run("wait 1");
  centre_tap();
  run("wait 1");
}

void GameTest::open_cell_gate() {
  const eng::Instance* sw = rt_->find("o_switch_1");
  ASSERT_NE(sw, nullptr);
  walk_to(sw->x + 16, sw->y + 16);
  run("wait 1");
  centre_tap();
  run("wait 5\ntap 180 150\nwait 1\nexpect count.o_gate_1 == 0");
}

void GameTest::win_fight() {
  auto* c = rt_->find_as<game::CombatStarter>("o_combat_starter");
  ASSERT_NE(c, nullptr) << "not in a fight: " << rt_->room();
  // The fight is ended by setting the enemy's health, and c is not used after the run below, which
  // may leave the room.
  c->e_hp = 0;
  run("wait 1\ntap 180 300");
  for (int i = 0; i < 5 && rt_->room() == "Combat_Room"; ++i) run("wait 1");
  ASSERT_NE(rt_->room(), "Combat_Room");
}

// Inactive instances count here, unlike in the popup search of step_along.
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

bool GameTest::drawn_text(const std::string& text) {
  for (const auto& t : rt_->draw_list().texts)
    if (t == text) return true;
  return false;
}

bool GameTest::drawn_text_containing(const std::string& part) {
  for (const auto& t : rt_->draw_list().texts)
    if (t.find(part) != std::string::npos) return true;
  return false;
}

// Gives the first match, with an empty font matching any. The pointer leads into the draw list, so
// read it before running further.
const eng::DrawCmd* GameTest::text_cmd(const std::string& text, const std::string& font) {
  const eng::DrawList& dl = rt_->draw_list();
  for (const auto& c : dl.cmds)
    if (c.kind == eng::DrawCmd::Kind::Text && c.text >= 0 && dl.texts[static_cast<size_t>(c.text)] == text &&
        (font.empty() || rt_->assets().font_info(c.asset).name == font))
      return &c;
  return nullptr;
}

// No value means the text was not drawn, which differs from text drawn without an edge.
std::optional<eng::TextEdge> GameTest::edge_of(const std::string& text, const std::string& font) {
  const eng::DrawCmd* c = text_cmd(text, font);
  return c ? std::optional(c->edge) : std::nullopt;
}

// The kind is tested first because the same asset field names a font in text commands.
int GameTest::times_drawn(const std::string& sprite) {
  int n = 0;
  for (const auto& c : rt_->draw_list().cmds)
    n += c.kind == eng::DrawCmd::Kind::Sprite && rt_->assets().sprite_info(c.asset).name == sprite;
  return n;
}

bool GameTest::drawn_sprite(const std::string& sprite) { return times_drawn(sprite) > 0; }

// The recorder is new at each boot, so earlier plays are not counted.
int GameTest::times_played(const std::string& sound) {
  int n = 0;
  for (const auto& e : audio_->log())
    n += e.kind == eng::RecordingAudio::Event::Kind::Play && rt_->assets().sound_info(e.sound).name == sound;
  return n;
}

std::string GameTest::saved_file(const std::string& name) { return read_text(dir.path() / name); }

const eng::Registry& game_registry() { return shared().registry; }

double GameTest::gain(const std::string& sound) { return audio_->gain(shared().assets.sound(sound)); }

}  // namespace testing_support
