// The whole game, started once per fuzzer process, to feed saved games to.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/log.hpp"
#include "engine/recording_audio.hpp"
#include "engine/runtime.hpp"
#include "game/game.hpp"

namespace fuzzing {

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

  // Loads the bytes as a saved game and runs it a little; a refusal must say
  // why.
  void feed(std::string_view bytes) {
    std::string err;
    if (rt->decode_and_queue_snapshot(bytes, &err)) {
      rt->frame();  // swap it in and run it once
      rt->frame();
    } else if (err.empty()) {
      std::abort();
    }
  }
};

}  // namespace fuzzing
