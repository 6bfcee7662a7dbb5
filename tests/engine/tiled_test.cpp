/*
 * Writes malformed Tiled maps to a temporary directory and checks that the loader rejects each
 * with an error message.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/tiled.hpp"
#include "support/temp_dir.hpp"

namespace {

TEST(TiledMaps, ABrokenMapIsRefusedWithAReason) {
  testing_support::TempDir dir;
  // All but the last are valid JSON; short_layer gives 3 tiles where 12 x 20 needs 240.
  const std::pair<const char*, const char*> maps[] = {
      {"wrong_kind", R"({"width": 12, "height": 20, "layers": [{"type": "objectgroup", "objects": [{"name": 5}]}]})"},
      {"short_layer", R"({"width": 12, "height": 20, "layers": [{"type": "tilelayer", "data": [1, 2, 3]}]})"},
      {"huge", R"({"width": 1e300, "height": 20})"},
      {"not_json", "{"},
  };
  for (auto [name, text] : maps) {
    const auto file = dir.path() / (std::string(name) + ".tmj");
    // The temporary stream closes at the semicolon, flushing the text before the loader opens the
    // file.
    std::ofstream(file) << text;
    eng::RoomDef room;
    // Fresh for each map, so an earlier message cannot satisfy the check below.
    std::string err;
    EXPECT_FALSE(eng::load_tiled_room(file, eng::TiledOptions{}, room, &err)) << name;
    EXPECT_FALSE(err.empty()) << name;
  }
}

}  // namespace
