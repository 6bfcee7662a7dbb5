/*
 * Brings the game up in a fixed order: the audio is made from the loaded assets, and the runtime
 * from the filled registry, the assets and that audio, before it starts.
 */
#include "game/headless_game.hpp"

#include "engine/log.hpp"
#include "game/game.hpp"

namespace game {

HeadlessGame::HeadlessGame(const std::filesystem::path& assets_at, const std::filesystem::path& data_dir,
                           uint64_t seed)
    : assets_dir(assets_at) {
  eng::set_log_quiet(true);
  assets.load(assets_dir);
  register_game(reg, assets_dir);
  audio = std::make_unique<eng::RecordingAudio>(assets);
  eng::RuntimeConfig cfg;
  cfg.data_dir = data_dir;
  cfg.seed = seed;
  rt = std::make_unique<eng::Runtime>(reg, assets, *audio, make_globals(), cfg);
  rt->start();
}

}  // namespace game
