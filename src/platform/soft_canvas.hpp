// A canvas in plain memory: a 32-bit ARGB picture drawn by the CPU, with the
// same blending as SDL's (straight alpha, tint multiplies). Needs no display
// and no SDL renderer, and draws thousands of sprites in a few milliseconds.
#pragma once

#include <vector>

#include "platform/canvas.hpp"

namespace plat {

namespace blend {
struct BlitMod;
}

class SoftCanvas : public Canvas {
 public:
  SoftCanvas(int w, int h);

  // Null when the memory could not be had.
  SDL_Surface* surface() const { return target_.get(); }
  void clear(eng::Colour c);

  Picture picture(SurfacePtr argb) override;
  void clip(const SDL_Rect* r) override;
  void fill(const SDL_FRect& r, eng::Colour c, Uint8 alpha) override;
  void outline(const SDL_FRect& r, eng::Colour c, Uint8 alpha) override;
  void line(float x1, float y1, float x2, float y2, eng::Colour c, Uint8 alpha) override;
  void copy(const Picture& p, const SDL_Rect& src, const SDL_FRect& dst, eng::Colour tint, Uint8 alpha, bool flip_x,
            bool flip_y, float angle, SDL_FPoint centre) override;
  void copy(const Picture& p, int x, int y, Uint8 alpha) override;

 private:
  // Pixels whose centres lie inside a rectangle, within the clip.
  struct Span {
    int x0, y0, x1, y1;  // x1, y1 just outside
  };
  bool cover(const SDL_FRect& r, Span& s) const;
  void fill_span(const Span& s, uint32_t argb, Uint8 alpha);
  void copy_runs(const Picture& p, const SDL_Rect& src, const SDL_FRect& dst, const blend::BlitMod& m, bool flip_x,
                 bool flip_y);
  Uint32* row(int y) const {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) + y * target_->pitch);
  }

  SurfacePtr target_;
  SDL_Rect clip_{};
  std::vector<int> cols_;  // source column of each target column, reused
};

}  // namespace plat
