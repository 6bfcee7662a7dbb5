#include "platform/sdl_raster.hpp"

#include <algorithm>
#include <cmath>


namespace plat {

Rasterizer::Rasterizer(Canvas& canvas, eng::AssetCatalog& assets, const std::filesystem::path& assets_dir)
    : canvas_(canvas), assets_(assets), sprites_(canvas_, assets, assets_dir), text_(canvas_),
      tiles_(canvas_, assets_dir) {}

Rasterizer::~Rasterizer() = default;

void Rasterizer::draw(const eng::DrawList& list) {
  text_.next_frame();
  tiles_.next_frame();
  clip_ = {0, 0, kScreenW, kScreenH};
  canvas_.clip(&clip_);
  for (const eng::DrawCmd& c : list.cmds) {
    switch (c.kind) {
      case eng::DrawCmd::Kind::Sprite: sprite(c); break;
      case eng::DrawCmd::Kind::Rect: rect(c); break;
      case eng::DrawCmd::Kind::Text: text(c, list); break;
      case eng::DrawCmd::Kind::Clip: clip(c); break;
      case eng::DrawCmd::Kind::Tiles:
        if (c.tiles) tiles_.draw(*c.tiles, c.x, c.y, clip_);
        break;
    }
  }
  canvas_.clip(nullptr);
}

void Rasterizer::clip(const eng::DrawCmd& c) {
  const int x = static_cast<int>(std::lround(std::min(c.x, c.x2)));
  const int y = static_cast<int>(std::lround(std::min(c.y, c.y2)));
  const int x2 = static_cast<int>(std::lround(std::max(c.x, c.x2)));
  const int y2 = static_cast<int>(std::lround(std::max(c.y, c.y2)));
  clip_ = {x, y, x2 - x, y2 - y};
  canvas_.clip(&clip_);
}

// x2, y2 lie just outside: (0, 0)-(360, 640) is the whole screen.
void Rasterizer::rect(const eng::DrawCmd& c) {
  const Uint8 a = alpha_byte(c.alpha);
  if (a == 0) return;
  const SDL_FRect r{std::min(c.x, c.x2), std::min(c.y, c.y2), std::fabs(c.x2 - c.x), std::fabs(c.y2 - c.y)};
  if (c.outline)
    canvas_.outline(r, c.colour, a);
  else
    canvas_.fill(r, c.colour, a);
}

void Rasterizer::sprite(const eng::DrawCmd& c) {
  const Uint8 a = alpha_byte(c.alpha);
  if (c.xscale == 0 || c.yscale == 0 || a == 0) return;
  const bool known = c.asset >= 0 && static_cast<size_t>(c.asset) < assets_.sprite_count();
  int fw = 32, fh = 32, xo = 0, yo = 0;
  if (known) {
    const eng::SpriteInfo& info = assets_.sprite_info(c.asset);
    fw = info.width;
    fh = info.height;
    xo = info.xorig;
    yo = info.yorig;
  }
  // The frame is scaled (a negative scale mirrors it) about its origin, which
  // lands on (x, y), then turned about that point.
  const float sx = std::fabs(c.xscale), sy = std::fabs(c.yscale);
  const float ox = static_cast<float>(c.xscale > 0 ? xo : fw - xo) * sx;
  const float oy = static_cast<float>(c.yscale > 0 ? yo : fh - yo) * sy;
  const SDL_FRect dst{c.x - ox, c.y - oy, static_cast<float>(fw) * sx, static_cast<float>(fh) * sy};

  const SpriteSheets::Sheet& sh = sprites_.get(c.asset);
  if (!sh.pic) {
    placeholder(dst, a);
    return;
  }
  const int frame = ((c.frame % sh.frames) + sh.frames) % sh.frames;
  const SDL_Rect src{frame * fw, 0, fw, fh};
  canvas_.copy(sh.pic, src, dst, c.colour, a, c.xscale < 0, c.yscale < 0, c.angle, SDL_FPoint{ox, oy});
}

// A magenta box with a dark cross: art that is missing.
void Rasterizer::placeholder(const SDL_FRect& box, Uint8 alpha) {
  const eng::Colour dark = eng::make_colour(40, 0, 40);
  canvas_.fill(box, eng::make_colour(255, 0, 255), alpha);
  canvas_.outline(box, dark, alpha);
  const float x2 = box.x + box.w - 1, y2 = box.y + box.h - 1;
  canvas_.line(box.x, box.y, x2, y2, dark, alpha);
  canvas_.line(box.x, y2, x2, box.y, dark, alpha);
}

void Rasterizer::text(const eng::DrawCmd& c, const eng::DrawList& list) {
  if (c.text < 0 || static_cast<size_t>(c.text) >= list.texts.size()) return;
  Font font;
  if (c.asset >= 0 && static_cast<size_t>(c.asset) < assets_.font_count()) {
    const eng::FontInfo& info = assets_.font_info(c.asset);
    font = {info.size, info.bold};
  }
  TextStyle style;
  style.halign = c.halign;
  style.valign = c.valign;
  style.wrap = c.wrap;
  style.line_sep = c.line_sep;
  style.literal = c.literal;
  style.fit = c.fit;
  style.colour = c.colour;
  style.alpha = c.alpha;
  style.edge = c.edge;
  style.edge_colour = c.edge_colour;
  text_.draw(font, list.texts[static_cast<size_t>(c.text)], c.x, c.y, style);
}

}  // namespace plat
