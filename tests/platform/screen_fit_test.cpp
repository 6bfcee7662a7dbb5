// The screen in windows of any size: whole factors where they fit, and a
// shrink that loses no stroke.
#include <gtest/gtest.h>

#include "platform/screen_fit.hpp"
#include "platform/sdl_handles.hpp"

namespace {

using plat::fit_screen;

TEST(ScreenFit, WholeFactorsCentredAndASmoothShrinkBelowOne) {
  struct Case {
    int w, h;
    SDL_Rect dst;
    double scale;
    bool smooth;
  } cases[] = {
      {720, 1280, {0, 0, 720, 1280}, 2, false},
      {1000, 1400, {140, 60, 720, 1280}, 2, false},  // 2.19 across: still two
      {1920, 1080, {780, 220, 360, 640}, 1, false},  // 1.69 down: one, with bars
      {360, 640, {0, 0, 360, 640}, 1, false},
      {180, 320, {0, 0, 180, 320}, 0.5, true},
      {200, 300, {15, 0, 169, 300}, 300.0 / 640, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    const plat::ScreenFit f = fit_screen(c.w, c.h);
    EXPECT_EQ(f.dst.x, c.dst.x);
    EXPECT_EQ(f.dst.y, c.dst.y);
    EXPECT_EQ(f.dst.w, c.dst.w);
    EXPECT_EQ(f.dst.h, c.dst.h);
    EXPECT_DOUBLE_EQ(f.scale, c.scale);
    EXPECT_EQ(f.smooth, c.smooth);
  }
  const plat::ScreenFit two = fit_screen(1000, 1400);
  EXPECT_EQ(two.screen_x(140), 0);
  EXPECT_EQ(two.screen_y(60 + 1279), 639.5);
  EXPECT_LT(two.screen_x(139), 0);  // on the bar
}

plat::SurfacePtr picture(int w, int h) {
  return plat::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}
Uint32 at(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}
void put(SDL_Surface* s, int x, int y, Uint32 v) {
  reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = v;
}

TEST(ScreenFit, TwiceTheSizeRepeatsEveryPixelAndKeepsTheBars) {
  auto screen = picture(360, 640);
  SDL_FillRect(screen.get(), nullptr, 0xFF000000);
  put(screen.get(), 10, 20, 0xFF123456);
  auto window = picture(1000, 1400);
  SDL_FillRect(window.get(), nullptr, 0xFFABCDEF);
  const auto f = fit_screen(1000, 1400);
  plat::copy_scaled(screen.get(), window.get(), f);
  for (auto [x, y] : {std::pair{160, 100}, std::pair{161, 100}, std::pair{160, 101}, std::pair{161, 101}})
    EXPECT_EQ(at(window.get(), x, y), 0xFF123456u);
  EXPECT_EQ(at(window.get(), 162, 100), 0xFF000000u);
  EXPECT_EQ(at(window.get(), 139, 100), 0xFFABCDEFu);  // the bar is left alone
}

TEST(ScreenFit, AShrunkScreenLosesNoOnePixelStroke) {
  // Thin white strokes one pixel wide on black, every third column: a nearest
  // pick at this size drops some of them whole.
  auto screen = picture(360, 640);
  SDL_FillRect(screen.get(), nullptr, 0xFF000000);
  for (int x = 0; x < 360; x += 3)
    for (int y = 0; y < 640; ++y) put(screen.get(), x, y, 0xFFFFFFFF);
  auto window = picture(200, 300);
  const auto f = fit_screen(200, 300);
  plat::copy_scaled(screen.get(), window.get(), f);
  const int cols = f.dst.w;
  int lit = 0;
  for (int x = 0; x < cols; ++x) {
    const Uint32 p = at(window.get(), f.dst.x + x, 150);
    lit += (p & 0xFF) > 40;
  }
  EXPECT_GE(lit, cols * 2 / 3);  // every stroke shows, as grey, in the columns it covers
  // The whole stays as bright as it was: a third of white.
  long sum = 0;
  for (int x = 0; x < cols; ++x) sum += at(window.get(), f.dst.x + x, 150) & 0xFF;
  EXPECT_NEAR(static_cast<double>(sum) / cols, 255.0 / 3, 6);
}

}  // namespace
