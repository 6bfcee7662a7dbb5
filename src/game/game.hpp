// Everything the game registers with the runtime: object types, rooms, paths.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/global_state.hpp"
#include "engine/registry.hpp"

namespace game {

std::unique_ptr<eng::GlobalState> make_globals();
// Registers every object type and room, folder by folder from core up;
// map rooms are read from assets_dir/maps once every type is known. `more`
// registers objects besides the game's (a test's fixtures) before the maps
// are read and the types linked. Returns the problems found (none in a sound
// build).
std::vector<std::string> register_game(eng::Registry& reg, const std::filesystem::path& assets_dir,
                                       const std::function<void(eng::Registry&)>& more = nullptr);

}  // namespace game
