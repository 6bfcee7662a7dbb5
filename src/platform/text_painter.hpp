// Text with SDL_ttf: the faces by size and weight, and the rendered lines of
// each text kept as pictures, so a text drawn again costs one copy a line
// (its edge, if any, is in the same picture).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/colour.hpp"
#include "engine/draw_list.hpp"
#include "platform/canvas.hpp"

namespace plat {

struct Font {
  int size = 12;  // pixels
  bool bold = false;
};

struct TextStyle {
  eng::HAlign halign = eng::HAlign::Left;
  eng::VAlign valign = eng::VAlign::Top;
  float wrap = -1;      // width to wrap at; <= 0 none
  float line_sep = -1;  // pixels from line to line; <= 0 the face's own
  bool literal = false;  // '#' is drawn, not a line break
  float fit = -1;        // one line at most this wide: smaller, then cut short; <= 0 any
  eng::Colour colour = eng::kWhite;
  float alpha = 1;
  // A one-pixel edge under the glyphs; the glyphs and the layout stay as
  // without it.
  eng::TextEdge edge = eng::TextEdge::None;
  eng::Colour edge_colour = eng::kBlack;
};

class TextPainter {
 public:
  explicit TextPainter(Canvas& canvas);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  void draw(Font font, std::string_view text, float x, float y, const TextStyle& style);
  // Width and height of the block as draw() would lay it out.
  SDL_Point measure(Font font, std::string_view text, const TextStyle& style);

  // Marks the start of a frame; texts not drawn for a while may be dropped.
  void next_frame() { ++frame_; }

  size_t cached_blocks() const { return blocks_.size(); }
  uint64_t renders() const { return renders_; }  // lines rendered so far

 private:
  struct Line {
    Picture pic;  // empty for an empty line
    int w = 0, h = 0;  // of the glyphs, the edge not counted
    int dx = 0, dy = 0;  // the picture's corner from the glyphs' (an edge reaches past them)
  };
  struct Block {
    std::vector<Line> lines;
    int width = 0;
    int skip = 0;  // the face's own line skip
    size_t pixels = 0;
    uint64_t used = 0;
  };

  TTF_Font* face(Font font);
  // The font and text that draw `text` within style.fit pixels.
  const std::pair<Font, std::string>& fitted(Font font, std::string_view text, float fit);
  int width(Font font, std::string_view text);
  const Block* block(Font font, std::string_view text, const TextStyle& style);
  void evict();

  Canvas& canvas_;
  bool ttf_ok_ = false;
  bool paths_looked_up_ = false;
  bool no_font_logged_ = false;
  std::string regular_path_, bold_path_;
  std::unordered_map<std::string, std::string> font_files_;  // the bytes the faces read, by path
  std::unordered_map<int, FontPtr> faces_;  // by size * 2 + bold; null when it would not open
  std::unordered_map<std::string, Block> blocks_;
  std::string key_;
  std::unordered_map<std::string, std::pair<Font, std::string>> fits_;  // by font, width and text
  std::vector<std::string> lines_;
  size_t pixels_ = 0;
  uint64_t frame_ = 1;
  uint64_t renders_ = 0;
};

}  // namespace plat
