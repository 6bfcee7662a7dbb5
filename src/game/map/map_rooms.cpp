/*
 * Builds the definition of each map room from its Tiled file. Once a map has loaded, its blocking
 * tiles are turned into o_block boxes; when loading fails, a walled room takes its place and a
 * message joins the returned list, so one bad map does not stop the others. Either way the room
 * gets its views last.
 */
#include "game/map/map_rooms.hpp"

#include "engine/tiled.hpp"
#include "game/core/map_view.hpp"

namespace game {
namespace {

// Tiles marked blocking become blocking boxes, one per run of neighbours in a
// row, so a wall costs one instance instead of one per tile.
void place_blocking(eng::RoomDef& room) {
  const eng::TileMap& m = *room.tiles;
  std::vector<uint8_t> solid(static_cast<size_t>(m.cols) * m.rows, 0);
  // One blocking layer is enough to make a cell solid: no other layer clears the mark. Cells are
  // indexed as row * cols + column.
  for (const auto& layer : m.layers)
    for (size_t i = 0; i < layer.gids.size(); ++i)
      if (const auto* p = m.props(layer.gids[i]))
        if (auto it = p->find("blocking"); it != p->end() && it->second == "true") solid[i] = 1;
  for (int r = 0; r < m.rows; ++r) {
    for (int c = 0; c < m.cols;) {
      if (!solid[static_cast<size_t>(r) * m.cols + c]) {
        ++c;
        continue;
      }
      int end = c;
      while (end < m.cols && solid[static_cast<size_t>(r) * m.cols + end]) ++end;
      // Goes in ahead of the objects read from the map. A run over columns 3 to 6 ends with end =
      // 7 and gives one box at x = 96 with a horizontal scale of 4.
      room.placed.insert(room.placed.begin(), eng::PlacedInstance{"o_block", 32.0 * c, 32.0 * r,
                                                                  static_cast<double>(end - c), 1, {}});
      c = end;
    }
  }
}

// A room the game can still run in when its map is missing: walls around.
void fallback_room(eng::RoomDef& room) {
  room.width = 12 * 32;
  room.height = 20 * 32;
  for (int c = 0; c < 12; ++c) {
    room.placed.push_back({"o_block", 32.0 * c, 0, 1, 1, {}});
    room.placed.push_back({"o_block", 32.0 * c, 19 * 32, 1, 1, {}});
  }
  // Rows 0 and 19 already have their boxes, corners included.
  for (int r = 1; r < 19; ++r) {
    room.placed.push_back({"o_block", 0, 32.0 * r, 1, 1, {}});
    room.placed.push_back({"o_block", 11 * 32, 32.0 * r, 1, 1, {}});
  }
  // These two make the pad buttons and draw the top bar, so the controls exist without a map.
  room.placed.push_back({"o_main_ui_gen", 0, 0, 1, 1, {}});
  room.placed.push_back({"o_draw1", 0, 0, 1, 1, {}});
}

}  // namespace

const std::vector<std::string>& map_room_names() {
  static const std::vector<std::string> names = {
      "L_1",           "L_2",           "L_3",             "L_4",           "L_5",
      "L_6_Shimal",    "L_7_WSF",       "L_8_wolf",        "L_9_cave1",     "L_10_cave2",
      "L_11_necrolair", "L_12_necrolair2", "L_13_Miaron",   "L_Inn_basement", "L_WMF",
      "L_VL",          "L_Lich_tower_1", "L_Lich_tower_2",  "L_Lich_tower_3", "L_Hilllands",
      "L_LT_1",        "L_LT_2",        "L_Jung_1",        "L_Jung_2",      "L_jung_cave",
      "L_jungle_lair", "L_jungle_champer"};
  return names;
}

std::vector<std::string> register_map_rooms(eng::Registry& reg, const std::filesystem::path& assets_dir) {
  std::vector<std::string> problems;
  eng::TiledOptions opts;
  opts.assets_dir = assets_dir;
  opts.known_object = [&reg](const std::string& name) { return reg.find_type(name) != nullptr; };
  for (const std::string& name : map_room_names()) {
    eng::RoomDef& room = reg.room(name, eng::RoomKind::Kept);
    room.placed.clear();
    std::string err;
    if (eng::load_tiled_room(assets_dir / "maps" / (name + ".tmj"), opts, room, &err)) {
      place_blocking(room);
    } else {
      problems.push_back("map " + name + ": " + err + "; using an empty room");
      fallback_room(room);
      // The hero stands at the middle of a tile inside the walls: 4 * 32 + 16 = 144.
      if (name == "L_1") room.placed.push_back({"o_Player", 144, 144, 1, 1, {}});
    }
    room.kind = eng::RoomKind::Kept;
    set_map_views(room);
  }
  return problems;
}

}  // namespace game
