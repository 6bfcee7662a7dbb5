// What a room is before it runs: its size, views, placed instances, tiles and
// creation code.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/colour.hpp"

namespace eng {

class Runtime;

// Map rooms keep their state between visits; every other room starts afresh.
enum class RoomKind { Fresh, Kept };

struct ViewDef {
  bool enabled = false;
  double w = 360, h = 640;
  double port_x = 0, port_y = 0;
  std::string follow;  // object whose first active instance the view centres on
};

struct PlacedInstance {
  std::string object;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;
  // Field values set before the creation handler runs, by field name.
  std::vector<std::pair<std::string, std::string>> properties;
};

struct Tileset {
  int firstgid = 1;
  std::string image;  // relative to the assets folder
  int columns = 1;
  int count = 0;
  int tile_w = 32, tile_h = 32;
};

struct TileLayer {
  std::string name;
  std::vector<uint32_t> gids;  // cols * rows, 0 empty
  bool visible = true;
};

struct TileMap {
  int cols = 0, rows = 0;
  int tile_w = 32, tile_h = 32;
  std::vector<Tileset> tilesets;
  std::vector<TileLayer> layers;
  // Custom properties of tiles, by global tile id.
  std::map<uint32_t, std::map<std::string, std::string>> tile_props;

  static constexpr uint32_t kGidMask = 0x1FFFFFFFu;  // without the flip bits
  const std::map<std::string, std::string>* props(uint32_t gid) const {
    auto it = tile_props.find(gid & kGidMask);
    return it == tile_props.end() ? nullptr : &it->second;
  }
};

struct RoomDef {
  std::string name;
  RoomKind kind = RoomKind::Fresh;
  int width = 360, height = 640;
  Colour background = kBlack;
  // View 0 is the screen frame; view 1, when enabled, the camera on the map.
  std::array<ViewDef, 2> views{ViewDef{true, 360, 640, 0, 0, ""}, ViewDef{}};
  std::vector<PlacedInstance> placed;
  std::shared_ptr<const TileMap> tiles;
  std::function<void(Runtime&)> creation_code;
  std::string source;  // the file it was read from, for messages

  void place(std::string object, double x, double y) { placed.push_back({std::move(object), x, y, 1, 1, {}}); }
};

}  // namespace eng
