// The game itself under load: the largest map room (or the one named on the
// command line) with everything placed, stepped headless and drawn into the
// software picture; a room switch and a save.
#include <cstdio>
#include <filesystem>

#include "bench_game.hpp"
#include "bench_timer.hpp"
#include "game/map/map_rooms.hpp"
#include "platform/screenshot.hpp"

int main(int argc, char** argv) {
  bench::BenchGame app("shimal-bench-map");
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
  return 0;
}
