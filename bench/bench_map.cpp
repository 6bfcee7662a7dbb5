// The game itself under load: the largest map room (or the one named on the
// command line) with everything placed, stepped headless and drawn into the
// software picture, also with a value of the top bar changing every frame; a
// room switch and a save; then a game that has visited every map room, saved
// and loaded.
#include <cstdio>
#include <filesystem>

#include "bench_timer.hpp"
#include "game/core/game_state.hpp"
#include "game/headless_game.hpp"
#include "game/map/map_rooms.hpp"
#include "platform/screenshot.hpp"

int main(int argc, char** argv) {
  game::HeadlessGame app(SHIMAL_ASSETS_DIR, std::filesystem::temp_directory_path() / "shimal-bench-map");
  eng::Runtime& rt = *app.rt;
  eng::Registry& reg = app.reg;

  std::string largest;
  double area = 0;
  for (const auto& name : game::map_room_names()) {
    const eng::RoomDef* r = reg.find_room(name);
    if (r->width * r->height > area) area = r->width * r->height, largest = name;
  }
  if (argc > 1) {
    if (!reg.find_room(argv[1])) {
      std::fprintf(stderr, "bench_map: no map room named %s\n", argv[1]);
      return 2;
    }
    largest = argv[1];
  }
  // A new game on the first map room, the opening popup closed, then the hero
  // carried into the largest room.
  rt.goto_room("L_1");
  rt.frame();
  rt.activate_all();
  rt.destroy_all("o_tutorial_1");
  rt.frame();
  rt.destroy_all("o_tutorial_2");
  rt.activate_all();
  eng::Instance* hero = rt.find("o_Player");
  const eng::RoomDef* big = reg.find_room(largest);
  hero->x = 32 * static_cast<int>(big->width / 64) + 16;
  hero->y = 32 * static_cast<int>(big->height / 64) + 16;
  rt.goto_room(largest);
  const double first_ms = bench::milliseconds([&] { rt.frame(); }, 1);  // the room is made from its map
  std::printf("room %s: %.0f x %.0f px, %zu instances\n", largest.c_str(), big->width * 1.0, big->height * 1.0,
              rt.instances().size());

  plat::Screenshotter shots(app.assets, app.assets_dir);
  bench::report_frame_rates(rt, shots, 3000, 500);
  std::string err;
  // The same with the top bar's hit points changing every frame: their text
  // is laid out, rendered and outlined afresh each time.
  game::GameState& g = game::G(rt);
  const double new_text_fps = bench::per_second([&] {
    g.cur_hp = g.cur_hp >= 999 ? 1 : g.cur_hp + 1;
    rt.frame();
    shots.draw(rt.draw_list(), &err);
  });
  std::printf("  a new HUD text: %8.0f frames/s  (target 500)\n", new_text_fps);

  const double switch_ms = bench::milliseconds([&] {
    rt.goto_room("L_1");
    rt.frame();
    rt.goto_room(largest);
    rt.frame();
  }) / 2;
  std::printf("first entry:      %8.2f ms      (target 20)\n", first_ms);
  std::printf("room switch:      %8.2f ms      (target 20)\n", switch_ms);
  const double save_ms = bench::milliseconds([&] { rt.save_snapshot("bench", &err); }, 10);
  std::printf("save:             %8.2f ms      (target 20), %zu bytes\n", save_ms, rt.encode_snapshot().size());

  // Every map room made and kept, as in a game played to its end.
  for (const auto& name : game::map_room_names()) {
    rt.goto_room(name);
    rt.frame();
  }
  size_t kept = 0;
  const std::string bytes = rt.encode_snapshot();
  for (const auto& name : game::map_room_names()) kept += reg.find_room(name)->placed.size();
  std::printf("every room visited: %zu rooms, %zu placed instances\n", game::map_room_names().size(), kept);
  const double encode_ms = bench::milliseconds([&] { (void)rt.encode_snapshot(); });
  const double all_save_ms = bench::milliseconds([&] { rt.save_snapshot("bench", &err); }, 10);
  const double load_ms = bench::milliseconds([&] {
    if (!rt.load_snapshot("bench", &err)) std::printf("load failed: %s\n", err.c_str());
    rt.frame();  // swapped in at the end of it
  });
  std::printf("  snapshot:       %8.1f KB      (target 400)\n", bytes.size() / 1024.0);
  std::printf("  encode:         %8.2f ms\n", encode_ms);
  std::printf("  save:           %8.2f ms      (target 8, written and flushed to disk)\n", all_save_ms);
  std::printf("  load:           %8.2f ms      (target 8, read, checked and swapped in)\n", load_ms);
  return 0;
}
