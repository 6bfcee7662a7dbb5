// Pieces every screen uses: a button that acts on a release, captions, text.
#pragma once

#include <string>
#include <string_view>

#include "engine/runtime.hpp"
#include "game/core/colours.hpp"

namespace game {

// Text centred on a point, both ways; '#' breaks lines unless literal.
void draw_centred(eng::Runtime& rt, std::string_view font, double x, double y, std::string_view text,
                  eng::Colour colour, double wrap = -1, double line_sep = -1, bool literal = false);
// The same over a black edge, one pixel round the glyphs or under them.
void draw_centred(eng::Runtime& rt, std::string_view font, double x, double y, std::string_view text,
                  eng::Colour colour, eng::TextEdge edge);

// Text drawn straight over the map's art (the top bar's values, the notices
// rising over the hero) is outlined in black, so that it reads over any tile.
inline constexpr eng::TextEdge kOverMap = eng::TextEdge::Outline;

// A notice rising over the hero ("Quest", "Game Saved!", a hazard's damage):
// small, centred on x, hanging from y, over the map.
void draw_notice(eng::Runtime& rt, double x, double y, std::string_view text, eng::Colour colour,
                 std::string_view font = "font_picolo");

// A profile name centred on a point, as typed ('#' is no line break) but
// without control characters and at most the longest name long, within
// `width` pixels: a longer one is drawn smaller, then cut short.
void draw_name(eng::Runtime& rt, std::string_view font, double x, double y, std::string_view name,
               eng::Colour colour, double width);

// A picture with a caption over its middle that does something on a release.
class Button : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override;

 protected:
  virtual std::string caption(eng::Runtime&) const { return {}; }
  virtual eng::Colour caption_colour() const { return kRed; }
  virtual std::string_view caption_font() const { return "font_msg_2"; }
  // Grey while it cannot be used.
  virtual bool greyed(eng::Runtime&) const { return false; }
};

}  // namespace game
