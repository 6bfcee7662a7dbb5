// Reads a room from a map saved by the Tiled editor (.tmj, with .tsj tilesets).
// Object layers place instances: an object's name is its object type. Map
// properties: "kind" ("kept" or "fresh"), "background" (a colour number).
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/room.hpp"

namespace eng {

struct TiledOptions {
  std::filesystem::path assets_dir;  // tileset images are stored relative to it
  // Whether an object type exists; objects of other types are skipped (and
  // each unknown name is reported once).
  std::function<bool(const std::string&)> known_object;
};

// Fills out.width, height, kind, background, tiles and placed. False with the
// reason when the file cannot be used.
bool load_tiled_room(const std::filesystem::path& file, const TiledOptions& opts, RoomDef& out, std::string* error);

}  // namespace eng
