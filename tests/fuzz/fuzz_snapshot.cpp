// Saved games as anything: a damaged file is refused, never a crash or a hang.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/log.hpp"
#include "engine/recording_audio.hpp"
#include "engine/runtime.hpp"
#include "game/game.hpp"

namespace {

struct Game {
  eng::AssetCatalog assets;
  eng::Registry registry;
  std::unique_ptr<eng::RecordingAudio> audio;
  std::unique_ptr<eng::Runtime> rt;
  Game() {
    eng::set_log_quiet(true);
    assets.load(SHIMAL_ASSETS_DIR);
    game::register_game(registry, SHIMAL_ASSETS_DIR);
    audio = std::make_unique<eng::RecordingAudio>(assets);
    eng::RuntimeConfig cfg;
    cfg.data_dir = std::filesystem::temp_directory_path() / "shimal-fuzz";
    cfg.seed = 1;
    rt = std::make_unique<eng::Runtime>(registry, assets, *audio, game::make_globals(), cfg);
    rt->start();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Game g;
  std::string err;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (g.rt->decode_and_queue_snapshot(bytes, &err)) {
    g.rt->frame();  // swap it in and run it once
    g.rt->frame();
  } else if (err.empty()) {
    std::abort();  // a refusal always says why
  }
  return 0;
}
