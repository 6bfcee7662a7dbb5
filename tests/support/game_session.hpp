// The whole game, headless, in a data folder of its own: the way the tests
// play it, through the same commands as a script.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/driver.hpp"
#include "engine/recording_audio.hpp"
#include "engine/runtime.hpp"
#include "game/core/game_state.hpp"
#include "support/temp_dir.hpp"

namespace testing_support {

// Registers objects of a test's own besides the game's.
using Fixtures = void (*)(eng::Registry&);

// The game's registry as the tests use it.
const eng::Registry& game_registry();

class GameTest : public ::testing::Test {
 protected:
  // Set before SetUp: the game runs with these objects registered too.
  Fixtures fixtures_ = nullptr;

  void SetUp() override { boot(); }
  // Starts the game as a new launch would, keeping the data folder.
  void boot();
  // Runs driver commands, one a line; the test fails at the first that does.
  void run(const std::string& script);
  // The same, expecting the given line to fail.
  std::string run_failing(const std::string& line);

  game::GameState& g() { return game::G(*rt_); }
  eng::Runtime& rt() { return *rt_; }
  eng::Driver& drv() { return *drv_; }
  eng::RecordingAudio& audio() { return *audio_; }
  eng::IniFile ini() { return rt_->ini("data.ini"); }
  double gain(const std::string& sound);
  // From the main menu into a new game on profile 1, the opening popups closed:
  // the hero stands at his start in L_1.
  void new_game(const std::string& name = "Ann");
  // Walks the hero with the pad to the tile centre (x, y) of the current room,
  // closing any popup that opens on the way. Fails the test when there is no
  // way.
  void walk_to(double x, double y);
  // Steps the hero with the pad along the tiles of a way (tile numbers of the
  // room, `cols` to a row, each beside the one before and the first beside
  // his), closing any popup that opens on the way. Fails the test, and stops,
  // where he does not step where the way goes.
  void step_along(const std::vector<int>& way, int cols);
  // Walks onto the first instance of a passage in the current room and takes it.
  void go_through(const std::string& passage);
  // In the first room of a new game: the switch under the bones, and the
  // cell's gate open.
  void open_cell_gate();
  // In the battle room: the enemy falls (e_hp 0), the victory message comes,
  // a tap on it, and the frames until the map room is back.
  void win_fight();
  // Taps the centre button.
  void centre_tap() { run("tapobj o_butt_center"); }
  eng::Instance* player() { return any("o_Player"); }
  // What the last frame drew, and what has played.
  bool drawn_text(const std::string& text);
  bool drawn_text_containing(const std::string& part);
  // The first text the last frame drew with exactly these characters (in that
  // font, if one is named); nullptr when it did not draw it.
  const eng::DrawCmd* text_cmd(const std::string& text, const std::string& font = "");
  // The edge the last frame drew the text with (in that font, if one is
  // named) the first time it drew it; none when it did not draw it.
  std::optional<eng::TextEdge> edge_of(const std::string& text, const std::string& font = "");
  // How often the last frame drew the sprite.
  int times_drawn(const std::string& sprite);
  bool drawn_sprite(const std::string& sprite);
  bool played(const std::string& sound) { return times_played(sound) > 0; }
  int times_played(const std::string& sound);
  // The first instance of the object, asleep or not.
  eng::Instance* any(const std::string& object);
  size_t count_all(const std::string& object);
  bool has_file(const std::string& name) { return std::filesystem::exists(dir.path() / name); }
  // The bytes of a file of the data folder: by default the saved game of
  // profile 1.
  std::string saved_file(const std::string& name = "1");
  void frames(int n) { drv_->wait(n); }

  TempDir dir;
  std::unique_ptr<eng::RecordingAudio> audio_;
  std::unique_ptr<eng::Runtime> rt_;
  std::unique_ptr<eng::Driver> drv_;
};

}  // namespace testing_support
