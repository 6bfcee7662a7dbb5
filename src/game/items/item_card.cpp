#include "game/items/item_card.hpp"

#include "game/items/item_catalogue.hpp"
#include "game/ui.hpp"

namespace game {
namespace {

constexpr double kTextWrap = 300, kTextLineSep = 17;

void draw_card_text(eng::Runtime& rt, double y, std::string_view text) {
  draw_centred(rt, "font_msg_2", 180, y, text, kGrey, kTextWrap, kTextLineSep);
}

}  // namespace

std::string stat_line(const char* label, double bonus) {
  return std::string(label) + " : " + (bonus != 0 ? "+ " + whole_text(bonus) : std::string("-"));
}

void scr_invdraws_1(eng::Runtime& rt, double code) {
  rt.draw_sprite("spr_msg_frame", 0, 20, 20);
  const ItemRow* r = find_item(code);
  if (!r) return;
  if (r->kind == ItemKind::Quest) {
    draw_centred(rt, "font_msg_2", 180, 45, std::string(r->name) + "#(Quest Item)", kWhite);
    // The crystal, the scrolls, the mushroom and the keys carry their text lower.
    draw_card_text(rt, r->code >= item::kGreenCrystal ? 115 : 95, r->text);
    return;
  }
  draw_centred(rt, "font_msg_2", 180, 40, r->name, kWhite);
  draw_card_text(rt, 95, r->text);
  if (r->kind != ItemKind::Equipment) return;
  draw_centred(rt, "font_msg_2", 120, 162, stat_line("Attack", r->bonus.att), kOrange);
  draw_centred(rt, "font_msg_2", 240, 162, stat_line("Defence", r->bonus.def), kSilver);
  draw_centred(rt, "font_msg_2", 240, 190, stat_line("Magic", r->bonus.mag), kTeal);
  draw_centred(rt, "font_msg_2", 120, 190, stat_line("Hit Points", r->bonus.hp), kMaroon);
}

void scr_recycle_draws(eng::Runtime& rt, const std::string& name, double lux) {
  rt.draw_sprite("spr_msg_frame", 0, 20, 20);
  draw_centred(rt, "font_msg_2", 180, 40, name, kWhite);
  draw_card_text(rt, 95, "Recycle " + name + " for " + whole_text(lux) + " Luxury?");
}

}  // namespace game
