// Where the rasterizer draws: a picture in memory, drawn by the CPU (the
// window's frame and the pictures of frames alike). Positions are screen
// pixels.
#pragma once

#include <memory>

#include "engine/colour.hpp"
#include "platform/sdl_handles.hpp"

namespace plat {

// 0..1 as 0..255.
inline Uint8 alpha_byte(float a) {
  if (!(a > 0)) return 0;
  if (a >= 1) return 255;
  return static_cast<Uint8>(a * 255.0f + 0.5f);
}

struct PixelRuns;  // the software canvas's index of a picture's pixels

// An image ready to draw on the canvas that made it.
struct Picture {
  SurfacePtr surf;  // 32-bit ARGB
  std::shared_ptr<const PixelRuns> runs;
  int w = 0, h = 0;
  explicit operator bool() const { return surf != nullptr; }
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Takes a 32-bit ARGB surface (straight alpha) as a picture.
  virtual Picture picture(SurfacePtr argb) = 0;

  // Later drawing stays inside r (null: the whole target).
  virtual void clip(const SDL_Rect* r) = 0;
  virtual void fill(const SDL_FRect& r, eng::Colour c, Uint8 alpha) = 0;
  virtual void outline(const SDL_FRect& r, eng::Colour c, Uint8 alpha) = 0;
  virtual void line(float x1, float y1, float x2, float y2, eng::Colour c, Uint8 alpha) = 0;

  // The `src` rectangle of the picture stretched over `dst`, tinted, mirrored within
  // dst, then turned counter-clockwise by `angle` degrees about `centre`
  // (relative to dst's corner).
  virtual void copy(const Picture& p, const SDL_Rect& src, const SDL_FRect& dst, eng::Colour tint, Uint8 alpha,
                    bool flip_x, bool flip_y, float angle, SDL_FPoint centre) = 0;
  // The whole picture, unscaled, at a whole-pixel place.
  virtual void copy(const Picture& p, int x, int y, Uint8 alpha) = 0;
};

}  // namespace plat
