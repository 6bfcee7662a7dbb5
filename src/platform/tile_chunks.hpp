// The tile layers of a map, baked into pictures of 16 x 16 tiles each, made
// the first time they come into sight. Only so many are kept; the ones seen
// longest ago go first. A whole map would take too much memory as one picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/room.hpp"
#include "platform/canvas.hpp"

namespace plat {

class TileChunks {
 public:
  TileChunks(Canvas& canvas, std::filesystem::path assets_dir);

  // Draws the visible layers so that room point (room_x, room_y) lands at the
  // top-left corner of `clip`, covering at least the clip.
  void draw(const eng::TileMap& map, float room_x, float room_y, const SDL_Rect& clip);

  void next_frame() { ++frame_; }
  size_t live_chunks() const { return live_; }
  uint64_t builds() const { return builds_; }

  static constexpr int kChunkTiles = 16;
  static constexpr size_t kMaxChunks = 32;

 private:
  struct Chunk {
    Picture pic;  // empty when no tile is in it (or not built)
    bool built = false;
    uint64_t used = 0;
  };
  struct MapCache {
    // What the map looked like when cached; another map at the same address
    // (or the same one refilled) starts afresh.
    const void* first_layer = nullptr;
    int cols = 0, rows = 0;
    size_t layers = 0, tilesets = 0;
    int chunk_cols = 0, chunk_rows = 0;
    std::vector<Chunk> chunks;
  };
  struct Image {
    SurfacePtr surface;  // null when it cannot be loaded
  };

  MapCache& cache_for(const eng::TileMap& map);
  void build(const eng::TileMap& map, int cx, int cy, Chunk& chunk);
  SDL_Surface* tileset_image(const std::string& file);
  SDL_Surface* flipped(SDL_Surface* image, const SDL_Rect& src, uint32_t flags);
  void make_room();

  Canvas& canvas_;
  std::filesystem::path dir_;
  std::unordered_map<const eng::TileMap*, MapCache> maps_;
  std::unordered_map<std::string, Image> images_;
  SurfacePtr flip_;  // one tile, turned
  std::vector<uint8_t> covered_;
  size_t live_ = 0;
  uint64_t frame_ = 1;
  uint64_t builds_ = 0;
};

}  // namespace plat
