// What one frame draws, in screen pixels, in the order drawn. The runtime fills
// it; a back end turns it into pixels (a window, or a PNG on request).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/colour.hpp"

namespace eng {

struct TileMap;

enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };
// A one-pixel edge under a text's glyphs, in a colour of its own: all round
// them, or only below and to the right of them (a drop shadow).
enum class TextEdge : uint8_t { None, Outline, Shadow };

struct DrawCmd {
  enum class Kind : uint8_t { Clip, Sprite, Rect, Text, Tiles };
  Kind kind = Kind::Sprite;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  bool outline = false;
  bool literal = false;  // text: '#' is drawn, not a line break
  TextEdge edge = TextEdge::None;  // text
  int asset = -1;        // sprite or font index
  int frame = 0;
  int text = -1;  // index into DrawList::texts
  float x = 0, y = 0, x2 = 0, y2 = 0;  // position; rect/clip: corners
  float xscale = 1, yscale = 1, angle = 0;
  float alpha = 1;
  float wrap = -1, line_sep = -1;
  float fit = -1;  // text: the widest it may be drawn, -1 any
  Colour colour = kWhite;
  Colour edge_colour = kBlack;  // text: its edge's colour
  const TileMap* tiles = nullptr;  // Tiles: the map; x, y: room point at the clip's top-left
  bool operator==(const DrawCmd&) const = default;
};

struct DrawList {
  std::vector<DrawCmd> cmds;
  std::vector<std::string> texts;
  void clear() {
    cmds.clear();
    texts.clear();
  }
  // The same pictures in the same places: a window need not show it again.
  bool operator==(const DrawList&) const = default;
};

}  // namespace eng
