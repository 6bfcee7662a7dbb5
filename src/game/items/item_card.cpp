/*
 * Paints item cards from the top down: frame, title, text, then a two by two grid of bonuses. The
 * catalogue row decides how far scr_invdraws_1 gets: an unknown code leaves the bare frame, and
 * only equipment reaches the grid.
 */
#include "game/items/item_card.hpp"

#include "game/core/room_card.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"
#include "game/items/item_catalogue.hpp"

namespace game {

// A bonus of 5 under "Attack" gives "Attack : + 5", and 0 gives "Attack : -".
std::string stat_line(const char* label, double bonus) {
  return std::string(label) + " : " + (bonus != 0 ? "+ " + whole_text(bonus) : std::string("-"));
}

void scr_invdraws_1(eng::Runtime& rt, double code) {
  draw_card_frame(rt);
  const ItemRow* r = find_item(code);
  if (!r) return;
  if (r->kind == ItemKind::Quest) {
    // The '#' breaks the title into two lines, so it is centred on 45 instead of the default 40.
    draw_card_title(rt, std::string(r->name) + "#(Quest Item)", kWhite, 45);
    // The crystal, the scrolls, the mushroom and the keys carry their text lower.
    draw_card_text(rt, r->code >= item::kGreenCrystal ? 115 : 95, r->text);
    return;
  }
  draw_card_title(rt, r->name, kWhite);
  draw_card_text(rt, 95, r->text);
  if (r->kind != ItemKind::Equipment) return;
  draw_centred(rt, "font_msg_2", 120, 162, stat_line("Attack", r->bonus.att), kOrange);
  draw_centred(rt, "font_msg_2", 240, 162, stat_line("Defence", r->bonus.def), kSilver);
  draw_centred(rt, "font_msg_2", 240, 190, stat_line("Magic", r->bonus.mag), kTeal);
  draw_centred(rt, "font_msg_2", 120, 190, stat_line("Hit Points", r->bonus.hp), kMaroon);
}

void scr_recycle_draws(eng::Runtime& rt, const std::string& name, double lux) {
  draw_card_frame(rt);
  draw_card_title(rt, name, kWhite);
  draw_card_text(rt, 95, "Recycle " + name + " for " + whole_text(lux) + " Luxury?");
}

}  // namespace game
