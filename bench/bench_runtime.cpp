// The runtime under load: a room of 2,000 active instances that move, count
// alarms and draw, stepped headless, drawn into the software picture, saved
// and loaded.
#include <cstdio>
#include <filesystem>

#include "bench_timer.hpp"
#include "engine/log.hpp"
#include "engine/recording_audio.hpp"
#include "engine/runtime.hpp"
#include "platform/screenshot.hpp"

namespace {

struct NoGlobals : eng::GlobalState {
  double counter = 0;
  void fields(eng::FieldVisitor& v) override { v.field("counter", counter); }
  std::unique_ptr<eng::GlobalState> fresh() const override { return std::make_unique<NoGlobals>(); }
};

// Walks back and forth and re-arms an alarm, like a busy map object.
class Walker : public eng::Instance {
 public:
  double dir = 1, turns = 0;
  void fields(eng::FieldVisitor& v) override {
    v.field("dir", dir);
    v.field("turns", turns);
  }
  // Arms alarm 0 for the first time; on_alarm() sets it again each time it fires, so a walker has
  // an alarm running throughout the benchmark.
  void on_create(eng::Runtime&) override { set_alarm(0, 2.5); }
  void on_step(eng::Runtime&) override {
    x += dir;
    if (x < 0 || x > 3000) dir = -dir;
  }
  void on_alarm(eng::Runtime&, int) override {
    turns += 1;
    set_alarm(0, 2.5);
  }
};

}  // namespace

// Builds its object types and its room in code, so of the game's data just the art is used. The
// registry is filled and finalized before the runtime is made on it. Frame rates are measured
// first, so the snapshots timed afterwards hold the walkers as those runs left them.
int main() {
  eng::set_log_quiet(true);
  const std::filesystem::path assets_dir = SHIMAL_ASSETS_DIR;
  eng::AssetCatalog assets;
  assets.load(assets_dir);
  // If the manifest gave no sprites, sprite_info(0) would index an empty vector, so a made-up name
  // takes its place.
  const std::string sprite = assets.sprite_count() > 0 ? assets.sprite_info(0).name : "spr_bench";

  eng::Registry reg;
  reg.object<Walker>("b_walker").sprite(sprite).image_speed(0.25);
  reg.object<eng::PlainInstance>("b_hero").sprite(sprite).persistent();
  eng::RoomDef& room = reg.room("B_room", eng::RoomKind::Kept);
  room.width = 3200;
  room.height = 3200;
  room.views[1] = eng::ViewDef{true, 322, 336, 19, 16, "b_hero"};
  room.placed.push_back({"b_hero", 1600, 1600, 1, 1, {}});
  // With the hero this makes 2,000 placed instances. Every fourth walker falls in 1450 to 1749 on
  // both axes, around the hero at 1600: i = 4 gives (1478, 1502), while i = 5 gives (185, 265).
  for (int i = 0; i < 1999; ++i) {
    // Spread over the room, a quarter of them around the camera.
    const double x = i % 4 == 0 ? 1450 + (i * 7) % 300 : (i * 37) % 3200;
    const double y = i % 4 == 0 ? 1450 + (i * 13) % 300 : (i * 53) % 3200;
    room.placed.push_back({"b_walker", x, y, 1, 1, {}});
  }
  reg.finalize();

  eng::RecordingAudio audio(assets);
  eng::RuntimeConfig cfg;
  cfg.data_dir = std::filesystem::temp_directory_path() / "shimal-bench";
  cfg.seed = 1;
  eng::Runtime rt(reg, assets, audio, std::make_unique<NoGlobals>(), cfg);
  rt.start();
  // One frame runs before the count and the timers, so the work of the very first frame stays out
  // of the rates.
  rt.frame();
  std::printf("instances: %zu active\n", rt.instances().size());

  plat::Screenshotter shots(assets, assets_dir);
  bench::report_frame_rates(rt, shots, 3000, 300);
  std::string err;

  // Declared outside the lambdas because the load timing below decodes what the encode timing left
  // here; the two must stay in this order.
  std::string bytes;
  const double save_ms = bench::milliseconds([&] { bytes = rt.encode_snapshot(); });
  const double write_ms = bench::milliseconds([&] { rt.save_snapshot("bench", &err); }, 5);
  // Decoding only queues the snapshot and the frame swaps it in, so the time includes one ordinary
  // frame. Each run loads the same bytes.
  const double load_ms = bench::milliseconds([&] {
    rt.decode_and_queue_snapshot(bytes, &err);
    rt.frame();
  });
  std::printf("snapshot:         %8zu bytes\n", bytes.size());
  std::printf("save (encode):    %8.2f ms      (target 20)\n", save_ms);
  std::printf("save (to disk):   %8.2f ms\n", write_ms);
  std::printf("load (+1 frame):  %8.2f ms      (target 20)\n", load_ms);
  return 0;
}
