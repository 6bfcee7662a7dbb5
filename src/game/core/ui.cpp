/*
 * Each text helper fills in a style and ends in one draw_text call, so what sets them apart is the
 * style alone: wrapping, edge, literal text or fit. Button draws its picture first and then its
 * caption through draw_centred.
 */
#include "game/core/ui.hpp"

#include "engine/utf8.hpp"
#include "game/core/settings.hpp"

namespace game {

namespace {

eng::Runtime::TextStyle centred() {
  eng::Runtime::TextStyle st;
  st.halign = eng::HAlign::Center;
  st.valign = eng::VAlign::Middle;
  return st;
}

}  // namespace

void draw_centred(eng::Runtime& rt, std::string_view font, double x, double y, std::string_view text,
                  eng::Colour colour, double wrap, double line_sep, bool literal) {
  eng::Runtime::TextStyle st = centred();
  st.wrap = wrap;
  st.line_sep = line_sep;
  st.literal = literal;
  rt.draw_text(font, x, y, text, colour, st);
}

void draw_centred(eng::Runtime& rt, std::string_view font, double x, double y, std::string_view text,
                  eng::Colour colour, eng::TextEdge edge) {
  eng::Runtime::TextStyle st = centred();
  st.edge = edge;
  rt.draw_text(font, x, y, text, colour, st);
}

void draw_notice(eng::Runtime& rt, double x, double y, std::string_view text, eng::Colour colour,
                 std::string_view font) {
  // Starts from a plain style rather than centred(), whose vertical middle would put half the text
  // above y.
  eng::Runtime::TextStyle st;
  st.halign = eng::HAlign::Center;
  st.edge = kOverMap;
  rt.draw_text(font, x, y, text, colour, st);
}

void draw_name(eng::Runtime& rt, std::string_view font, double x, double y, std::string_view name,
               eng::Colour colour, double width) {
  eng::Runtime::TextStyle st = centred();
  st.literal = true;
  st.fit = width;
  // The name is cut to 24 characters before the fit is applied, so `width` only has to deal with
  // what is left.
  rt.draw_text(font, x, y, eng::printable_only(name, settings::kMaxNameLength), colour, st);
}

void Button::on_draw(eng::Runtime& rt, const eng::ViewInfo&) {
  // A negative sprite means no picture, but the caption is still drawn.
  if (sprite >= 0)
    rt.draw_sprite_ext(sprite, image_index, x, y, image_xscale, image_yscale, 0, greyed(rt) ? kGrey : kWhite,
                       image_alpha);
  const std::string c = caption(rt);
  if (c.empty()) return;
  const eng::Box b = bbox();
  // An empty box gives no middle to centre on, so the caption falls back to the instance's own
  // position.
  draw_centred(rt, caption_font(), b.empty() ? x : b.cx(), b.empty() ? y : b.cy(), c, caption_colour());
}

}  // namespace game
