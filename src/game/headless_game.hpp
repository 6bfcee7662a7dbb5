// The whole game without a window or a player, for the benchmarks and the
// fuzzers: its assets, every object type and room, a recording audio and a
// runtime with a fixed seed, started at its first room, the log kept quiet.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/recording_audio.hpp"
#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

struct HeadlessGame {
  HeadlessGame(const std::filesystem::path& assets_dir, const std::filesystem::path& data_dir, uint64_t seed = 1);

  std::filesystem::path assets_dir;
  eng::AssetCatalog assets;
  eng::Registry reg;
  std::unique_ptr<eng::RecordingAudio> audio;
  std::unique_ptr<eng::Runtime> rt;
};

}  // namespace game
