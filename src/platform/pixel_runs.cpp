/*
 * Walks every row once from left to right and cuts it into runs by alpha: 0, 255 or anything
 * between, storing all but the first kind.
 */
#include "platform/pixel_runs.hpp"

namespace plat {

std::shared_ptr<const PixelRuns> index_pixels(const SDL_Surface* s) {
  auto pr = std::make_shared<PixelRuns>();
  pr->row_start.reserve(static_cast<size_t>(s->h) + 1);
  for (int y = 0; y < s->h; ++y) {
    pr->row_start.push_back(static_cast<uint32_t>(pr->runs.size()));
    const Uint32* in = pixel_row(s, y);
    for (int x = 0; x < s->w;) {
      const uint32_t a = in[x] >> 24;
      int e = x + 1;
      if (a == 0) {
        while (e < s->w && (in[e] >> 24) == 0) ++e;
      } else if (a == 255) {
        while (e < s->w && (in[e] >> 24) == 255) ++e;
        pr->runs.push_back({x, e - x, true});
      } else {
        while (e < s->w && (in[e] >> 24) != 0 && (in[e] >> 24) != 255) ++e;
        pr->runs.push_back({x, e - x, false});
      }
      x = e;
    }
  }
  // The closing entry lets row y span row_start[y] to row_start[y + 1] even when y is last.
  pr->row_start.push_back(static_cast<uint32_t>(pr->runs.size()));
  return pr;
}

}  // namespace plat
