// Two unique enemies can be dealt with by a scroll instead of a fight: the
// Spider Queen with the Rat Scroll and Virn with the Fairy Scroll. The green
// crystals in the queen's chamber tell which way her threat ended.
#include "game/world/scroll_quests.hpp"

#include "game/core/game_state.hpp"
#include "game/core/map_trigger.hpp"
#include "game/core/map_windows.hpp"
#include "game/core/quest_table.hpp"
#include "game/core/ui.hpp"
#include "game/items/item_catalogue.hpp"
#include "game/items/item_places.hpp"
#include "game/map/encounter.hpp"

namespace game {
namespace {

enum class Quest { SpiderQueen, Virn };

struct ScrollRow {
  Quest quest;
  double scroll;        // the item that offers the third button
  const char* enemy;    // the map enemy it removes
  const char* caption;  // of the third button
  const char* message;  // made by the third button
  const char* text;     // of that message
};

const ScrollRow kQueen{Quest::SpiderQueen, item::kRatScroll, "o_spider_queen",
                       "Use Scroll to#Dispel Crystals", "o_sp_queen_scroll_msg",
                       "You read the Rat Scroll aloud and the spell of the crystals breaks. The Spider Queen looks "
                       "at you for a long while, then leaps into a crack in the roof of the cave. Most of the "
                       "spiders will follow her: the area is safe now.###+15 Learning Points"};
const ScrollRow kVirn{Quest::Virn, item::kFairyScroll, "o_virn", "Use Scroll to#Dispel Curse",
                      "o_virn_scroll_msg",
                      "A cheerful song rises from the scroll and fills Virn's cave. The great wolf sits down and "
                      "closes his eyes. When the song ends his eyes are free of the Shadow Curse; he howls and "
                      "runs deeper into the forest caves.##+25 Learning Points"};

// Made by the map enemy in place of the window; one frame later it opens the
// large window if the scroll is carried, the plain one otherwise.
class QuestCheck : public eng::Instance, public EncounterCheck {
 public:
  double enemy = 0;
  double found = 0;  // 1 when the scroll was in the inventory
  eng::InstId source = eng::kNoInstance;
  void fields(eng::FieldVisitor& v) override {
    v.field("enemy", enemy);
    v.field("found", found);
    v.field("source", source);
  }

  void on_create(eng::Runtime& rt) override {
    found = carries(G(rt).inv_slot, row().scroll) ? 1 : 0;
    set_alarm(0, 1);
  }
  void check(double e, eng::InstId from) override {
    enemy = e;
    source = from;
  }
  void on_alarm(eng::Runtime& rt, int) override {
    open_encounter(rt, found == 1 ? "o_e_see_draw_special" : "o_e_see_draw", x, y, enemy, source);
    // Its work is done: left standing it would pile up one per approach.
    rt.destroy(*this);
  }

 private:
  const ScrollRow& row() const { return type().row_as<ScrollRow>(); }
};

// The third button of the large window.
class ScrollButton : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    if (view.index != 1) return;
    rt.draw_sprite("spr_empty_button", 0, x, y);
    draw_centred(rt, "font_msg_3", x, y, row().caption, kTeal);
  }
  void on_release(eng::Runtime& rt) override {
    const ScrollRow& r = row();
    GameState& g = G(rt);
    rt.activate_all();
    if (r.quest == Quest::SpiderQueen) {
      quest::set(g, quest::spiders::kSpellBroken);
      quest::announce(g, quest::spider_report::kDue);
      g.lp += 15;
    } else {
      quest::announce(g, quest::wolves::kVirnSaved);  // the curse broken
      g.lp += 25;
    }
    rt.destroy_all(r.enemy);
    const double mx = x, my = y;
    close_encounter(rt, *this);  // removes this button too
    rt.create(r.message, mx, my);
  }

 private:
  const ScrollRow& row() const { return type().row_as<ScrollRow>(); }
};

// What happened, one page without a title.
class ScrollMessage : public MapMessage {
 protected:
  std::string text(eng::Runtime&) const override { return type().row_as<ScrollRow>().text; }
  LargeLayout layout() const override { return LargeLayout{162, 165, true}; }
};

// The crystals go dark once the queen's spell is broken, and stay so after
// the report; until then, and after she was slain, they glow.
bool crystals_harmless(const GameState& g) {
  return quest::is(g, quest::spiders::kSpellBroken) ||
         (quest::is(g, quest::spiders::kReported) && g.help_spider == 2);
}

void crystals_look(eng::Runtime& rt, MapTrigger& crystals) {
  crystals.sprite = rt.assets().sprite(crystals_harmless(G(rt)) ? "spr_crystals_off" : "spr_green_crystals");
}

const TriggerRow kCrystalsRow{"o_crystals_mq3", kCrystals, "o_gcrystals_msg", "spr_green_crystals", true,
                              crystals_look};

class CrystalsMessage : public MapMessage {
 protected:
  std::string text(eng::Runtime& rt) const override {
    if (crystals_harmless(G(rt)))
      return "The ratmen used these crystals to drive the Spider Queen mad. Now they are disenchanted and "
             "harmless.";
    return "These crystals are enchanted with sinister magic. Near them you feel horrific shadows dancing in your "
           "mind... Perhaps this is why the forest spiders went mad and swarmed the woods.";
  }
  LargeLayout layout() const override { return kStandardPage; }
};

}  // namespace

void register_scroll_quests(eng::Registry& reg) {
  reg.object<QuestCheck>("o_sp_queen_quest_check").invisible().row(&kQueen);
  reg.object<QuestCheck>("o_virn_quest_check").invisible().row(&kVirn);
  reg.object<ScrollButton>("o_qspider_quest_butt").sprite("spr_empty_button").depth(-1100).row(&kQueen);
  reg.object<ScrollButton>("o_virn_quest_butt").sprite("spr_empty_button").depth(-1100).row(&kVirn);
  reg.object<ScrollMessage>("o_sp_queen_scroll_msg").depth(-1000).row(&kQueen);
  reg.object<ScrollMessage>("o_virn_scroll_msg").depth(-1000).row(&kVirn);
  register_trigger(reg, kCrystalsRow);
  reg.object<CrystalsMessage>("o_gcrystals_msg").depth(-1000);
}

}  // namespace game
