/*
 * Places the screen in a window and copies its pixels there. fit_screen chooses the scale and the
 * rectangle; copy_scaled takes that result and either repeats pixels a whole number of times or
 * averages them with weights worked out per axis. Both ways write raw 32-bit pixels, so a window
 * they cannot fill directly gets its picture by way of a temporary surface and an SDL blit.
 */
#include "platform/screen_fit.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/sdl_handles.hpp"

namespace plat {
namespace {

inline Uint32* row_of(SDL_Surface* s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
}

// Each source pixel k times across and down.
void copy_whole(SDL_Surface* src, SDL_Surface* dst, const SDL_Rect& at, int k) {
  for (int y = 0; y < src->h; ++y) {
    const Uint32* in = row_of(src, y);
    Uint32* first = row_of(dst, at.y + y * k) + at.x;
    Uint32* out = first;
    for (int x = 0; x < src->w; ++x)
      for (int i = 0; i < k; ++i) *out++ = in[x] | 0xFF000000u;
    // The first of the k rows is finished, so the rest are copied from it. This relies on at.w
    // being src->w * k, which copy_scaled checks before coming here.
    for (int r = 1; r < k; ++r) std::memcpy(row_of(dst, at.y + y * k + r) + at.x, first, sizeof(Uint32) * at.w);
  }
}

// The source pixels a window pixel covers along one axis, with the share of
// the window pixel each one takes (out of 256).
struct Tap {
  int first = 0, count = 0;
  // With a step of at most 4, a window pixel touches five source pixels at the most: 360 shrunk to
  // 100 has step 3.6, and window pixel 1 spans 3.6 to 7.2, touching 3 to 7.
  int weight[5] = {0, 0, 0, 0, 0};
};

std::vector<Tap> taps(int src_n, int dst_n) {
  std::vector<Tap> out(static_cast<size_t>(dst_n));
  const double step = static_cast<double>(src_n) / dst_n;  // source pixels per window pixel, 1 to 4
  for (int d = 0; d < dst_n; ++d) {
    const double a = d * step, b = std::min<double>(src_n, (d + 1) * step);
    Tap& t = out[static_cast<size_t>(d)];
    t.first = static_cast<int>(std::floor(a));
    int given = 0;
    for (int s = t.first; s < b && t.count < 5; ++s) {
      const double cover = std::min<double>(b, s + 1) - std::max<double>(a, s);
      t.weight[t.count++] = static_cast<int>(std::lround(cover / step * 256));
      given += t.weight[t.count - 1];
    }
    // Rounding can leave the sum off 256, which would shift the brightness. At step 3 each share
    // rounds to 85, 255 together, so the first becomes 86.
    if (t.count > 0) t.weight[0] += 256 - given;  // the shares add up exactly
  }
  return out;
}

void copy_shrunk(SDL_Surface* src, SDL_Surface* dst, const SDL_Rect& at) {
  const std::vector<Tap> across = taps(src->w, at.w), down = taps(src->h, at.h);
  for (int y = 0; y < at.h; ++y) {
    const Tap& ty = down[static_cast<size_t>(y)];
    Uint32* out = row_of(dst, at.y + y) + at.x;
    for (int x = 0; x < at.w; ++x) {
      const Tap& tx = across[static_cast<size_t>(x)];
      unsigned r = 0, g = 0, b = 0;
      for (int j = 0; j < ty.count; ++j) {
        const Uint32* in = row_of(src, std::min(src->h - 1, ty.first + j));
        unsigned rr = 0, gg = 0, bb = 0;
        for (int i = 0; i < tx.count; ++i) {
          const Uint32 p = in[std::min(src->w - 1, tx.first + i)];
          const unsigned w = static_cast<unsigned>(tx.weight[i]);
          rr += (p >> 16 & 0xFF) * w;
          gg += (p >> 8 & 0xFF) * w;
          bb += (p & 0xFF) * w;
        }
        const unsigned w = static_cast<unsigned>(ty.weight[j]);
        r += rr * w;
        g += gg * w;
        b += bb * w;
      }
      // The weights of both axes multiply to 65536 in total, so adding half of that and shifting
      // by 16 rounds to nearest; a full 255 stays 255. The source's alpha is ignored and the
      // result is opaque.
      out[x] = 0xFF000000u | ((r + 32768) >> 16) << 16 | ((g + 32768) >> 16) << 8 | ((b + 32768) >> 16);
    }
  }
}

}  // namespace

ScreenFit fit_screen(int window_w, int window_h, int screen_w, int screen_h) {
  ScreenFit f;
  if (window_w <= 0 || window_h <= 0) return f;
  const double fits = std::min(static_cast<double>(window_w) / screen_w, static_cast<double>(window_h) / screen_h);
  // Below a quarter no label can be read whatever the filter; the screen is
  // then cut at the window's edges.
  f.smooth = fits < 1;
  // An 800 x 1400 window fits 2.18 screens, so the scale is 2 and the picture 720 x 1280 at (40,
  // 60). A 72 x 128 window would need 0.2, gets 0.25, and the 90 x 160 picture starts at (-9,
  // -16).
  f.scale = f.smooth ? std::max(fits, 0.25) : std::floor(fits);
  const int w = std::max(1, static_cast<int>(std::lround(screen_w * f.scale)));
  const int h = std::max(1, static_cast<int>(std::lround(screen_h * f.scale)));
  f.dst = {(window_w - w) / 2, (window_h - h) / 2, w, h};
  return f;
}

void copy_scaled(SDL_Surface* screen, SDL_Surface* window, const ScreenFit& fit) {
  if (!screen || !window || screen->format->format != SDL_PIXELFORMAT_ARGB8888) return;
  const Uint32 f = window->format->format;
  // RGB888 keeps its colours in the same bits as ARGB8888 and ignores the top byte, so both take
  // the same writes.
  const bool direct = f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888;
  SDL_Rect at = fit.dst;
  const SDL_Rect inside{0, 0, window->w, window->h};
  SDL_Rect clipped;
  if (!SDL_IntersectRect(&at, &inside, &clipped)) return;
  // Drawn into a picture of its own first where the window's format differs
  // or the window cuts it.
  SurfacePtr own;
  SDL_Surface* target = window;
  if (!direct || !SDL_RectEquals(&at, &clipped)) {
    own.reset(SDL_CreateRGBSurfaceWithFormat(0, at.w, at.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!own) return;
    target = own.get();
    at.x = at.y = 0;
  }
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  const int k = static_cast<int>(fit.scale);
  if (fit.smooth || k < 1 || at.w != screen->w * k || at.h != screen->h * k)
    copy_shrunk(screen, target, at);
  else
    copy_whole(screen, target, at, k);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (own) {
    // SDL_BlitSurface writes the clipped rectangle back into its argument, so it gets a copy of
    // the const fit.
    SDL_Rect to = fit.dst;
    SDL_SetSurfaceBlendMode(own.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(own.get(), nullptr, window, &to);
  }
}

}  // namespace plat
