/*
 * Bakes the visible tile layers of a map into square pictures and copies the ones that meet the
 * clip. draw() finds the map's cache, stamps each chunk in sight with the current frame, has it
 * built if need be and copies its picture. build() paints the tiles on a surface, layer by layer,
 * from tileset images kept by file name, and lets make_room() look for an old picture to free
 * before it adds its own. Eviction goes by the frame stamps, so it can tell old chunks from
 * current ones only if next_frame() is called between frames.
 */
#include "platform/tile_chunks.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "platform/image_file.hpp"

namespace plat {
namespace {

constexpr uint32_t kFlipH = 0x80000000u, kFlipV = 0x40000000u, kFlipD = 0x20000000u;

// Picks the tileset with the highest firstgid not above gid, whatever order the tilesets are in.
// With firstgids 1 and 101, gid 150 belongs to the second, as its local tile 49. Null when every
// tileset starts above gid.
const eng::Tileset* tileset_of(const eng::TileMap& map, uint32_t gid) {
  const eng::Tileset* best = nullptr;
  for (const auto& ts : map.tilesets)
    if (static_cast<uint32_t>(std::max(ts.firstgid, 0)) <= gid && (!best || ts.firstgid > best->firstgid)) best = &ts;
  return best;
}

// Rounds down, not towards zero: -1 over 256 gives -1, so a point left of the map is not taken for
// one in chunk 0.
int floor_div(float v, int d) { return static_cast<int>(std::floor(v / static_cast<float>(d))); }

}  // namespace

TileChunks::TileChunks(Canvas& canvas, std::filesystem::path assets_dir)
    : canvas_(canvas), dir_(std::move(assets_dir)) {}

TileChunks::MapCache& TileChunks::cache_for(const eng::TileMap& map) {
  MapCache& mc = maps_[&map];
  const void* first = map.layers.empty() ? nullptr : map.layers.front().gids.data();
  // Only the address of the first layer's gids and the sizes are compared, not the gids
  // themselves. An entry just made has no chunks and falls through to be filled.
  if (mc.first_layer == first && mc.cols == map.cols && mc.rows == map.rows && mc.layers == map.layers.size() &&
      mc.tilesets == map.tilesets.size() && !mc.chunks.empty())
    return mc;
  // live_ counts the pictures of all maps together, so those about to be cleared have to be taken
  // off first.
  for (const Chunk& c : mc.chunks)
    if (c.pic) --live_;
  mc.first_layer = first;
  mc.cols = map.cols;
  mc.rows = map.rows;
  mc.layers = map.layers.size();
  mc.tilesets = map.tilesets.size();
  // Rounded up, so a part chunk at the edge counts: 40 columns make (40 + 15) / 16 = 3 chunks, the
  // last 8 tiles wide.
  mc.chunk_cols = (map.cols + kChunkTiles - 1) / kChunkTiles;
  mc.chunk_rows = (map.rows + kChunkTiles - 1) / kChunkTiles;
  mc.chunks.clear();
  mc.chunks.resize(static_cast<size_t>(mc.chunk_cols) * static_cast<size_t>(mc.chunk_rows));
  return mc;
}

void TileChunks::draw(const eng::TileMap& map, float room_x, float room_y, const SDL_Rect& clip) {
  // Past this point the chunk sizes are divisors and must not be zero.
  if (map.cols <= 0 || map.rows <= 0 || map.tile_w <= 0 || map.tile_h <= 0) return;
  MapCache& mc = cache_for(map);
  const int cw = kChunkTiles * map.tile_w, ch = kChunkTiles * map.tile_h;
  const int cx0 = std::max(0, floor_div(room_x, cw));
  const int cy0 = std::max(0, floor_div(room_y, ch));
  // The last pixel in sight decides, hence the - 1: with 256-pixel chunks, a clip 256 wide at
  // room_x 0 ends at pixel 255, still in chunk 0.
  const int cx1 = std::min(mc.chunk_cols - 1, floor_div(room_x + static_cast<float>(clip.w) - 1, cw));
  const int cy1 = std::min(mc.chunk_rows - 1, floor_div(room_y + static_cast<float>(clip.h) - 1, ch));
  // Screen place of the room's origin, whole pixels so chunks meet exactly.
  const int ox = static_cast<int>(std::lround(static_cast<float>(clip.x) - room_x));
  const int oy = static_cast<int>(std::lround(static_cast<float>(clip.y) - room_y));
  for (int cy = cy0; cy <= cy1; ++cy) {
    for (int cx = cx0; cx <= cx1; ++cx) {
      Chunk& c = mc.chunks[static_cast<size_t>(cy) * static_cast<size_t>(mc.chunk_cols) + static_cast<size_t>(cx)];
      // Stamped before any build, so that make_room() spares the chunks already met in this frame.
      c.used = frame_;
      if (!c.built) build(map, cx, cy, c);
      if (c.pic) canvas_.copy(c.pic, ox + cx * cw, oy + cy * ch, 255);
    }
  }
}

// Frees the chunk seen longest ago (not one seen in this frame) when the
// budget is spent.
void TileChunks::make_room() {
  // If every picture was seen in this frame nothing is freed, and live_ may pass kMaxChunks.
  if (live_ < kMaxChunks) return;
  Chunk* oldest = nullptr;
  for (auto& [map, mc] : maps_)
    for (Chunk& c : mc.chunks)
      if (c.pic && c.used != frame_ && (!oldest || c.used < oldest->used)) oldest = &c;
  if (!oldest) return;
  oldest->pic = Picture{};
  // Lets draw() build the chunk again when it next comes into sight.
  oldest->built = false;
  --live_;
}

// A failed load is kept too, as a null surface, so each file is tried and logged once.
SDL_Surface* TileChunks::tileset_image(const std::string& file) {
  auto it = images_.find(file);
  if (it != images_.end()) return it->second.surface.get();
  Image img;
  const std::string path = (dir_ / file).string();
  std::string error;
  img.surface = load_argb(path, &error);
  if (!img.surface) eng::log_line("tiles: cannot load " + path + " (" + error + "); drawing placeholder tiles");
  return images_.emplace(file, std::move(img)).first->second.surface.get();
}

// The tile at `src` turned as Tiled's flip bits say: first across the
// diagonal (square tiles only), then horizontally, then vertically.
SDL_Surface* TileChunks::flipped(SDL_Surface* image, const SDL_Rect& src, uint32_t flags) {
  // The scratch surface is kept while the tile size stays the same. The next call overwrites it,
  // so the result must be copied out before then.
  if (!flip_ || flip_->w != src.w || flip_->h != src.h)
    flip_.reset(SDL_CreateRGBSurfaceWithFormat(0, src.w, src.h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!flip_) return nullptr;
  const SDL_Rect whole{0, 0, image->w, image->h};
  SDL_Rect s{};
  if (!SDL_IntersectRect(&src, &whole, &s)) return nullptr;
  const bool d = (flags & kFlipD) && src.w == src.h;
  SDL_FillRect(flip_.get(), nullptr, 0);
  for (int v = 0; v < src.h; ++v) {
    auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(flip_->pixels) + v * flip_->pitch);
    for (int u = 0; u < src.w; ++u) {
      // Works backwards, from each output pixel to its source, so the flips are undone before the
      // diagonal. In a 16 x 16 tile with H and D set, output (0, 0) gives uu 15, vv 0 and reads
      // source (0, 15): a quarter turn clockwise.
      const int uu = (flags & kFlipH) ? src.w - 1 - u : u;
      const int vv = (flags & kFlipV) ? src.h - 1 - v : v;
      const int su = d ? vv : uu, sv = d ? uu : vv;
      // Source pixels past the image's edge are left transparent.
      if (su >= s.w || sv >= s.h) continue;
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(image->pixels) +
                                                          (s.y + sv) * image->pitch);
      out[u] = row[s.x + su];
    }
  }
  return flip_.get();
}

void TileChunks::build(const eng::TileMap& map, int cx, int cy, Chunk& chunk) {
  // Set before anything can fail, so a chunk with no tiles or no surface is not tried again in
  // every frame.
  chunk.built = true;
  ++builds_;
  const int tw = map.tile_w, th = map.tile_h;
  const int c0 = cx * kChunkTiles, r0 = cy * kChunkTiles;
  const int nc = std::min(kChunkTiles, map.cols - c0), nr = std::min(kChunkTiles, map.rows - r0);
  SurfacePtr surf(SDL_CreateRGBSurfaceWithFormat(0, nc * tw, nr * th, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surf) return;
  SDL_FillRect(surf.get(), nullptr, 0);
  covered_.assign(static_cast<size_t>(nc) * static_cast<size_t>(nr), 0);
  bool any = false;
  for (const eng::TileLayer& layer : map.layers) {
    if (!layer.visible) continue;
    for (int r = 0; r < nr; ++r) {
      for (int c = 0; c < nc; ++c) {
        const size_t at = static_cast<size_t>(r0 + r) * static_cast<size_t>(map.cols) + static_cast<size_t>(c0 + c);
        if (at >= layer.gids.size()) continue;
        const uint32_t raw = layer.gids[at];
        const uint32_t gid = raw & eng::TileMap::kGidMask;
        if (gid == 0) continue;
        const eng::Tileset* ts = tileset_of(map, gid);
        if (!ts || ts->tile_w <= 0 || ts->tile_h <= 0) continue;
        const int local = static_cast<int>(gid - static_cast<uint32_t>(ts->firstgid));
        if (ts->count > 0 && local >= ts->count) continue;
        // Tiles taller than the map's stand on the bottom of their cell.
        SDL_Rect dst{c * tw, r * th + th - ts->tile_h, ts->tile_w, ts->tile_h};
        uint8_t& cov = covered_[static_cast<size_t>(r) * static_cast<size_t>(nc) + static_cast<size_t>(c)];
        any = true;
        SDL_Surface* img = tileset_image(ts->image);
        if (!img) {
          // Odd and even gids get different colours, so neighbouring tiles can be told apart.
          SDL_FillRect(surf.get(), &dst, (gid & 1) ? 0xFFFF00FFu : 0xFF800080u);
          cov = 1;
          continue;
        }
        const int columns = ts->columns > 0 ? ts->columns : std::max(1, img->w / ts->tile_w);
        // Tiles are numbered row by row: with 8 columns of 16-pixel tiles, local 10 is column 2,
        // row 1, at (32, 16).
        SDL_Rect src{(local % columns) * ts->tile_w, (local / columns) * ts->tile_h, ts->tile_w, ts->tile_h};
        SDL_Surface* from = img;
        SDL_Rect* from_rect = &src;
        if (raw & (kFlipH | kFlipV | kFlipD)) {
          from = flipped(img, src, raw);
          from_rect = nullptr;
          if (!from) continue;
        }
        // The first tile in a cell is copied as it is, later ones blend over it.
        SDL_SetSurfaceBlendMode(from, cov ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_BlitSurface(from, from_rect, surf.get(), &dst);
        cov = 1;
      }
    }
  }
  // A chunk without tiles leaves before make_room(), so it pushes no other picture out.
  if (!any) return;
  make_room();
  chunk.pic = canvas_.picture(std::move(surf));
  if (chunk.pic) ++live_;
}

}  // namespace plat
