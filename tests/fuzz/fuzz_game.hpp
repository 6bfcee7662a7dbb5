// The whole game, started once per fuzzer process, to feed saved games to.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/headless_game.hpp"

namespace fuzzing {

struct Game : game::HeadlessGame {
  Game() : HeadlessGame(SHIMAL_ASSETS_DIR, std::filesystem::temp_directory_path() / "shimal-fuzz") {}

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
