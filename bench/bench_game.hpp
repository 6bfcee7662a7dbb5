// The whole game for a benchmark: its assets, every object type and room, a
// recording audio and a throwaway data folder, started at its first room.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/log.hpp"
#include "engine/recording_audio.hpp"
#include "engine/runtime.hpp"
#include "game/game.hpp"

namespace bench {

struct BenchGame {
  std::filesystem::path assets_dir = SHIMAL_ASSETS_DIR;
  eng::AssetCatalog assets;
  eng::Registry reg;
  std::unique_ptr<eng::RecordingAudio> audio;
  std::unique_ptr<eng::Runtime> rt;

  explicit BenchGame(const std::string& data_name) {
    eng::set_log_quiet(true);
    assets.load(assets_dir);
    game::register_game(reg, assets_dir);
    audio = std::make_unique<eng::RecordingAudio>(assets);
    eng::RuntimeConfig cfg;
    cfg.data_dir = std::filesystem::temp_directory_path() / data_name;
    cfg.seed = 1;
    rt = std::make_unique<eng::Runtime>(reg, assets, *audio, game::make_globals(), cfg);
    rt->start();
  }
};

}  // namespace bench
