// A name drawn within a width: smaller first, then cut short, never past it.
#include <gtest/gtest.h>

#include "platform/soft_canvas.hpp"
#include "platform/text_painter.hpp"

namespace {

// The leftmost and rightmost columns with any drawn pixel, -1 when none.
std::pair<int, int> drawn_columns(SDL_Surface* s) {
  // -1 stands for nothing drawn yet, so lo takes the first lit column whatever it is, while hi can
  // rely on the maximum alone.
  int lo = -1, hi = -1;
  for (int y = 0; y < s->h; ++y) {
    // The pitch counts bytes and may exceed the visible width, so it is added before the cast to
    // pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & 0xFFFFFF) != 0) {
        if (lo < 0 || x < lo) lo = x;
        hi = std::max(hi, x);
      }
  }
  return {lo, hi};
}

TEST(TextFit, ALongNameStaysInsideItsWidthAndAShortOneIsDrawnAsItIs) {
  plat::SoftCanvas canvas(360, 80);
  ASSERT_NE(canvas.surface(), nullptr);
  plat::TextPainter text(canvas);
  plat::TextStyle st;
  st.halign = eng::HAlign::Center;
  st.valign = eng::VAlign::Middle;
  st.literal = true;
  const plat::Font font{13, true};
  struct Case {
    const char* name;
    bool cut;
  } cases[] = {{"WWWWWWWWWWWWWWWWWWWWWWWW", true}, {"Annabelle of Westmarch", true}, {"Ann", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    canvas.clear(eng::kBlack);
    st.fit = -1;
    text.draw(font, c.name, 180, 40, st);
    const auto [free_lo, free_hi] = drawn_columns(canvas.surface());
    ASSERT_GE(free_lo, 0) << "no font to draw with";
    canvas.clear(eng::kBlack);
    st.fit = 128;
    text.draw(font, c.name, 180, 40, st);
    const auto [lo, hi] = drawn_columns(canvas.surface());
    // Centred on 180, a width of 128 reaches 64 either way, so the drawn columns must lie within
    // 116 to 244.
    EXPECT_GE(lo, 180 - 64);
    EXPECT_LE(hi, 180 + 64);
    if (!c.cut) {
      // A name that fits must cover the same columns as it did without a limit, which catches a
      // needless shrink.
      EXPECT_EQ(lo, free_lo);
      EXPECT_EQ(hi, free_hi);
    } else {
      EXPECT_GT(free_hi - free_lo, 128);  // it would not have fitted
    }
  }
}

}  // namespace
