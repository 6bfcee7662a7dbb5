// The canvas of an SDL renderer (a window's, usually).
#pragma once

#include "platform/canvas.hpp"

namespace plat {

class SdlCanvas : public Canvas {
 public:
  explicit SdlCanvas(SDL_Renderer* r) : r_(r) {}

  Picture picture(SurfacePtr argb) override;
  void clip(const SDL_Rect* r) override { SDL_RenderSetClipRect(r_, r); }
  void fill(const SDL_FRect& r, eng::Colour c, Uint8 alpha) override;
  void outline(const SDL_FRect& r, eng::Colour c, Uint8 alpha) override;
  void line(float x1, float y1, float x2, float y2, eng::Colour c, Uint8 alpha) override;
  void copy(const Picture& p, const SDL_Rect& src, const SDL_FRect& dst, eng::Colour tint, Uint8 alpha, bool flip_x,
            bool flip_y, float angle, SDL_FPoint centre) override;
  void copy(const Picture& p, int x, int y, Uint8 alpha) override;

 private:
  void colour(eng::Colour c, Uint8 alpha);
  SDL_Renderer* r_;
};

}  // namespace plat
