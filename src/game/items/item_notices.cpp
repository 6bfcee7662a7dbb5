#include "game/items/item_notices.hpp"

#include <string>

#include "game/core/game_state.hpp"
#include "game/core/map_windows.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"
#include "game/items/card_groups.hpp"

namespace game {
namespace {

enum class Closes { Cards, LootLuxury };

struct NoticeRow {
  const char* text;  // nullptr: the luxury just taken
  Closes closes;
};
const NoticeRow kInvFull{"Inventory is full!", Closes::Cards};
const NoticeRow kNotLux{"Not enough Luxury!", Closes::Cards};
const NoticeRow kLuxTaken{nullptr, Closes::LootLuxury};

// Drawn, and closed by a tap, once armed.
class Notice : public MapMessage {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    if (view.index != 0) return;
    // The HUD that draws the frame over a map is frozen under the notice.
    if (rt.view_enabled(1)) draw_screen_frame(rt, view);
    if (!armed()) return;
    rt.draw_sprite("spr_msg_fr", 0, view.x + 55, view.y + 400);
    draw_centred(rt, "font_msg_2", view.x + 180, view.y + 450, text(rt), kYellow);
  }

 protected:
  void tapped(eng::Runtime& rt) override {
    close(rt);
    switch (row().closes) {
      case Closes::Cards:
        // Whichever card led here: the loot card, the worn piece's window or
        // the trade card.
        for (const char* card : {kLootCardGroup, kEqWindowGroup, kTradeCardGroup}) rt.destroy_all(card);
        break;
      case Closes::LootLuxury:
        G(rt).loot_lux = 0;
        rt.destroy_all("o_loot_slot_lux");
        break;
    }
  }
  std::string text(eng::Runtime& rt) const override {
    if (row().text) return row().text;
    return "You earned " + whole_text(G(rt).loot_lux) + " luxury";
  }

 private:
  const NoticeRow& row() const { return type().row_as<NoticeRow>(); }
};

}  // namespace

void make_notice(eng::Runtime& rt, const char* notice, double x, double y) { rt.create(notice, x, y); }

void register_item_notices(eng::Registry& reg) {
  reg.object<Notice>("o_inv_full_msg").depth(-1500).row(&kInvFull);
  reg.object<Notice>("o_not_lux_msg").depth(-1500).row(&kNotLux);
  reg.object<Notice>("o_loot_lux_msg").depth(-1500).row(&kLuxTaken);
}

}  // namespace game
