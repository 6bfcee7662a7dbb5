// The game in a window: one pointer (mouse or finger), 30 frames a second,
// the 360 x 640 screen letterboxed at any window size.
#pragma once

#include <filesystem>

#include "engine/assets.hpp"
#include "engine/runtime.hpp"

namespace plat {

// Opens the video subsystem; 0, or 2 after one line on standard error when
// there is no display to show a window on.
int open_display();

// Runs until the window is closed or the game ends; `rt` must have been
// started. Returns the exit code: 0, or 2 when there is no display.
int run_window(eng::Runtime& rt, eng::AssetCatalog& assets, const std::filesystem::path& assets_dir);

}  // namespace plat
