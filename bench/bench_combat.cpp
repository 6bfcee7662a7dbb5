// An idle fight against the Chaos Demon, its hexes and heals running, stepped
// headless and drawn into the software picture.
#include <cstdio>
#include <filesystem>

#include "bench_timer.hpp"
#include "game/core/game_state.hpp"
#include "game/headless_game.hpp"
#include "platform/screenshot.hpp"

int main() {
  game::HeadlessGame app(SHIMAL_ASSETS_DIR, std::filesystem::temp_directory_path() / "shimal-bench-combat");
  eng::Runtime& rt = *app.rt;

  game::GameState& g = game::G(rt);
  game::scr_global_varbs(g);
  g.cur_hp = 1e12;  // he only watches, for as long as it takes
  g.enemy = 41;
  g.position = "L_1";
  g.mus_chapter = 4;
  rt.goto_room("Combat_Room");
  rt.frame();
  rt.pointer_down(180, 300);  // Start
  rt.frame();
  rt.pointer_up(180, 300);
  for (int i = 0; i < 600; ++i) rt.frame();  // a hex, a regeneration, the first blows behind it
  std::printf("fight against enemy 41: %zu instances\n", rt.instances().size());

  plat::Screenshotter shots(app.assets, app.assets_dir);
  bench::report_frame_rates(rt, shots, 20000, 1000);
  std::printf("still fighting: %s\n", rt.room() == "Combat_Room" ? "yes" : "no");
  return 0;
}
