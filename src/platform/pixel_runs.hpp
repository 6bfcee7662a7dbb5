// A picture's pixels indexed for fast copies: each row as runs of opaque
// pixels and of partly transparent ones, clear pixels left out. Pixel art is
// mostly opaque or clear, so copying it is mostly memcpy.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>

namespace plat {

struct PixelRuns {
  struct Run {
    int x, n;
    bool opaque;
  };
  std::vector<uint32_t> row_start;  // h + 1 entries into runs
  std::vector<Run> runs;
};

// Of a 32-bit ARGB surface.
std::shared_ptr<const PixelRuns> index_pixels(const SDL_Surface* s);

inline const Uint32* pixel_row(const SDL_Surface* s, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
}
inline Uint32* pixel_row(SDL_Surface* s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}

}  // namespace plat
