#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/registry.hpp"

namespace game {

// The 27 map rooms, in the order of the world plan.
const std::vector<std::string>& map_room_names();

// Reads every map room from maps_dir/<room>.tmj (a missing or broken map is
// reported and replaced by an empty walled room). Call after every object
// type is registered. Returns the problems.
std::vector<std::string> register_map_rooms(eng::Registry& reg, const std::filesystem::path& assets_dir);

}  // namespace game
