// Draws a frame's draw list onto a canvas of 360 x 640 screen pixels.
// Pictures and texts are kept between frames.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets.hpp"
#include "engine/draw_list.hpp"
#include "platform/canvas.hpp"
#include "platform/sprite_sheets.hpp"
#include "platform/text_painter.hpp"
#include "platform/tile_chunks.hpp"

namespace plat {

inline constexpr int kScreenW = 360, kScreenH = 640;

class Rasterizer {
 public:
  // Onto the canvas, which must outlive the rasterizer.
  Rasterizer(Canvas& canvas, eng::AssetCatalog& assets, const std::filesystem::path& assets_dir);
  ~Rasterizer();
  Rasterizer(const Rasterizer&) = delete;
  Rasterizer& operator=(const Rasterizer&) = delete;

  // Every command in order. Leaves the canvas unclipped.
  void draw(const eng::DrawList& list);

  Canvas& canvas() { return canvas_; }
  TextPainter& text() { return text_; }
  const TileChunks& tiles() const { return tiles_; }

 private:
  void sprite(const eng::DrawCmd& c);
  void rect(const eng::DrawCmd& c);
  void text(const eng::DrawCmd& c, const eng::DrawList& list);
  void clip(const eng::DrawCmd& c);
  void placeholder(const SDL_FRect& box, Uint8 alpha);

  Canvas& canvas_;
  eng::AssetCatalog& assets_;
  SpriteSheets sprites_;
  TextPainter text_;
  TileChunks tiles_;
  SDL_Rect clip_{0, 0, kScreenW, kScreenH};
};

}  // namespace plat
