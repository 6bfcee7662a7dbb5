// A text's edge: dark pixels round (or under) the glyphs, the glyphs and the
// layout as without it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/pixel_runs.hpp"
#include "platform/soft_canvas.hpp"
#include "platform/text_painter.hpp"

namespace {

constexpr int kW = 120, kH = 40;
constexpr eng::Colour kField = 0x808080;  // mid grey, as bright as the text is dark

Uint32 at(const plat::SoftCanvas& c, int x, int y) { return plat::pixel_row(c.surface(), y)[x] & 0xFFFFFF; }

int brightest_channel(Uint32 p) { return std::max({p & 0xFF, (p >> 8) & 0xFF, p >> 16}); }

void draw(plat::SoftCanvas& canvas, plat::TextPainter& text, eng::TextEdge edge, eng::Colour colour, int dx = 0) {
  plat::TextStyle st;
  st.halign = eng::HAlign::Center;
  st.valign = eng::VAlign::Middle;
  st.colour = colour;
  st.edge = edge;
  text.draw(plat::Font{10, true}, "Quest 38", static_cast<float>(kW / 2 + dx), static_cast<float>(kH / 2 + dx), st);
}

TEST(TextEdge, TheGlyphsKeepTheirPixelsOverADarkEdgeRoundOrUnderThem) {
  plat::SoftCanvas plain(kW, kH), edged(kW, kH), by_hand(kW, kH);
  plat::TextPainter text(plain), edged_text(edged), hand_text(by_hand);
  const eng::Colour lime = 65280;
  plain.clear(kField);
  draw(plain, text, eng::TextEdge::None, lime);
  struct Case {
    eng::TextEdge edge;
    int from, to;  // the neighbours (x and y from..to) of a glyph pixel that the edge darkens
  } cases[] = {{eng::TextEdge::Outline, -1, 1}, {eng::TextEdge::Shadow, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.edge));
    edged.clear(kField);
    draw(edged, edged_text, c.edge, lime);
    int glyph_pixels = 0, dark = 0, beside = 0;
    for (int y = 1; y < kH - 1; ++y)
      for (int x = 1; x < kW - 1; ++x) {
        if (at(plain, x, y) != 0x00FF00) continue;  // wholly inside a glyph
        ++glyph_pixels;
        EXPECT_EQ(at(edged, x, y), 0x00FF00u) << x << "," << y;
        for (int j = c.from; j <= c.to; ++j)
          for (int i = c.from; i <= c.to; ++i) {
            if (at(plain, x + i, y + j) != kField) continue;  // not clear of the glyphs
            ++beside;
            dark += brightest_channel(at(edged, x + i, y + j)) < 0x20;
          }
      }
    ASSERT_GT(glyph_pixels, 20) << "no font to draw with";
    EXPECT_GT(beside, 0);
    EXPECT_EQ(dark, beside);
    if (c.edge == eng::TextEdge::Shadow) {
      // As drawn by hand: the text in black a pixel right and below, then the
      // text over it.
      by_hand.clear(kField);
      draw(by_hand, hand_text, eng::TextEdge::None, eng::kBlack, 1);
      draw(by_hand, hand_text, eng::TextEdge::None, lime);
      int differ = 0;  // by more than a level of rounding
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
          for (int shift : {0, 8, 16})
            differ += std::abs(static_cast<int>((at(edged, x, y) >> shift) & 0xFF) -
                               static_cast<int>((at(by_hand, x, y) >> shift) & 0xFF)) > 1;
      EXPECT_EQ(differ, 0);
    }
  }
  // The edge does not move the text or change its size.
  plat::TextStyle st;
  const SDL_Point bare = text.measure(plat::Font{10, true}, "Quest 38", st);
  st.edge = eng::TextEdge::Outline;
  const SDL_Point outlined = text.measure(plat::Font{10, true}, "Quest 38", st);
  EXPECT_EQ(bare.x, outlined.x);
  EXPECT_EQ(bare.y, outlined.y);
}

}  // namespace
