// Blending 32-bit ARGB pixels the way SDL blends (straight alpha; a tint
// multiplies), one at a time or four at a time in the compiler's portable
// vectors (SSE2, NEON) where it has them. Both give the same pixels.
#pragma once

#include <cstdint>
#include <cstring>

#include <SDL.h>

#include "engine/colour.hpp"

#if defined(__GNUC__) && !defined(SHIMAL_NO_VECTORS)
#define SHIMAL_VECTORS 1
#endif

namespace plat {
namespace blend {

// x / 255, rounded, for x in 0..65535.
inline uint32_t div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// A tint and an alpha for a copy.
struct BlitMod {
  uint32_t r = 255, g = 255, b = 255, alpha = 255;
  bool tinted = false;
  BlitMod(eng::Colour c, Uint8 a) : alpha(a) {
    const eng::Rgb rgb = eng::to_rgb(c);
    r = rgb.r;
    g = rgb.g;
    b = rgb.b;
    tinted = (r & g & b) != 255;
  }
  uint32_t tint(uint32_t p) const {
    return (div255(((p >> 16) & 0xFFu) * r) << 16) | (div255(((p >> 8) & 0xFFu) * g) << 8) | div255((p & 0xFFu) * b);
  }
  // The pixel's colour and its coverage after the mods.
  uint32_t apply(uint32_t p, uint32_t& a) const {
    a = div255((p >> 24) * alpha);
    return tinted ? tint(p) : p;
  }
};

// Colour s over d with coverage a (0..255); the result is opaque.
inline uint32_t over(uint32_t d, uint32_t s, uint32_t a) {
  const uint32_t ia = 255 - a;
  uint32_t rb = (s & 0xFF00FFu) * a + (d & 0xFF00FFu) * ia + 0x800080u;
  rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
  const uint32_t g = div255(((s >> 8) & 0xFFu) * a + ((d >> 8) & 0xFFu) * ia);
  return 0xFF000000u | rb | (g << 8);
}

inline void put(uint32_t& d, uint32_t s, uint32_t a) {
  if (a == 255)
    d = s | 0xFF000000u;
  else if (a != 0)
    d = over(d, s, a);
}

#ifdef SHIMAL_VECTORS
// Four pixels at a time in the compiler's portable vectors (SSE2, NEON). The
// 16-bit lanes hold two channels of a pixel each: blue and red, or green and
// alpha, so one multiply scales both.
using V32 = uint32_t __attribute__((vector_size(16)));
using V16 = uint16_t __attribute__((vector_size(16)));

inline V16 div255(V16 x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// Factor lo for blue (or green), hi for red (or alpha).
inline V16 pair16(uint32_t lo, uint32_t hi) { return reinterpret_cast<V16>(V32{} + ((hi << 16) | lo)); }

inline V32 over4(V32 d, V32 s, V16 a, V16 ia) {
  const uint32_t m = 0xFF00FFu;
  const V16 rb = reinterpret_cast<V16>(s & m) * a + reinterpret_cast<V16>(d & m) * ia;
  const V16 ga = reinterpret_cast<V16>((s >> 8) & m) * a + reinterpret_cast<V16>((d >> 8) & m) * ia;
  return reinterpret_cast<V32>(div255(rb)) | (reinterpret_cast<V32>(div255(ga)) << 8) | 0xFF000000u;
}

inline V32 tint4(V32 p, V16 f_br, V16 f_ga) {
  const uint32_t m = 0xFF00FFu;
  return reinterpret_cast<V32>(div255(reinterpret_cast<V16>(p & m) * f_br)) |
         (reinterpret_cast<V32>(div255(reinterpret_cast<V16>((p >> 8) & m) * f_ga)) << 8);
}

// out[i] = f(out[i], pixel i of in), four at a time, the last few one by
// one with g; in steps by `step`.
template <class F, class G>
void by_fours(Uint32* out, const Uint32* in, int step, int n, F f, G g) {
  int i = 0;
  for (; i + 4 <= n; i += 4, in += 4 * step) {
    V32 d, s;
    std::memcpy(&d, out + i, sizeof d);
    if (step == 1)
      std::memcpy(&s, in, sizeof s);
    else
      s = V32{in[0], in[step], in[2 * step], in[3 * step]};
    d = f(d, s);
    std::memcpy(out + i, &d, sizeof d);
  }
  for (; i < n; ++i, in += step) out[i] = g(out[i], *in);
}

template <bool kTint>
void mod_run(Uint32* out, const Uint32* in, int step, int n, bool opaque, const BlitMod& m) {
  const V16 f_br = pair16(m.b, m.r), f_ga = pair16(m.g, 255), a_mod = pair16(m.alpha, m.alpha);
  auto colour = [&](V32 s) { return kTint ? tint4(s, f_br, f_ga) : s; };
  auto colour1 = [&](uint32_t s) { return kTint ? m.tint(s) : s; };
  if (opaque && m.alpha == 255) {
    by_fours(
        out, in, step, n, [&](V32, V32 s) { return colour(s) | 0xFF000000u; },
        [&](uint32_t, uint32_t s) { return colour1(s) | 0xFF000000u; });
  } else if (opaque) {
    const V16 ia = 255 - a_mod;
    by_fours(
        out, in, step, n, [&](V32 d, V32 s) { return over4(d, colour(s), a_mod, ia); },
        [&](uint32_t d, uint32_t s) { return over(d, colour1(s), m.alpha); });
  } else {
    by_fours(
        out, in, step, n,
        [&](V32 d, V32 s) {
          const V32 sa = s >> 24;
          V16 a = reinterpret_cast<V16>(sa | (sa << 16));
          if (m.alpha != 255) a = div255(a * a_mod);
          return over4(d, colour(s), a, 255 - a);
        },
        [&](uint32_t d, uint32_t s) {
          const uint32_t a = m.alpha != 255 ? div255((s >> 24) * m.alpha) : s >> 24;
          return over(d, colour1(s), a);
        });
  }
}
#endif

// n pixels from in (stepping by `step`: 1, or -1 when mirrored) onto out.
template <bool kMod>
void run_row(Uint32* out, const Uint32* in, int step, int n, bool opaque, const BlitMod& m) {
  if (!kMod && opaque) {
    if (step == 1)
      std::memcpy(out, in, static_cast<size_t>(n) * sizeof(Uint32));
    else
      for (int i = 0; i < n; ++i, in += step) out[i] = *in;
    return;
  }
#ifdef SHIMAL_VECTORS
  if (m.tinted)
    mod_run<true>(out, in, step, n, opaque, m);
  else
    mod_run<false>(out, in, step, n, opaque, m);
#else
  for (int i = 0; i < n; ++i, in += step) {
    uint32_t p = *in;
    uint32_t a = p >> 24;
    if constexpr (kMod) p = m.apply(p, a);
    put(out[i], p, a);
  }
#endif
}

// n pixels onto out, pixel i from in[cols[i]].
template <bool kMod>
void blend_row(Uint32* out, const Uint32* in, const int* cols, int n, const BlitMod& m) {
  for (int i = 0; i < n; ++i) {
    uint32_t p = in[cols[i]];
    uint32_t a = p >> 24;
    if constexpr (kMod) p = m.apply(p, a);
    put(out[i], p, a);
  }
}

}  // namespace blend
}  // namespace plat
