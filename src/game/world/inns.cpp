// Inns: 6 Luxury for a night, 30 hit points back (never above the most).
// The one Rest button serves every inn window and the jungle quartermaster's.
#include "game/world/inns.hpp"

#include "game/core/map_trigger.hpp"
#include "game/core/quest_table.hpp"
#include "game/items/item_notices.hpp"
#include "game/world/talk_window.hpp"

namespace game {
namespace {

// An inn door opens a talk window, and its Rest button compares the purse with the price, closes
// the window and creates either the rest message or the notice of too little Luxury. The message
// takes the price and heals as it is created, so the button must test first. Resting also settles
// the cellar quest, through the function that the Mermaid's Back button calls too.
constexpr double kRestPrice = 6, kRestHeal = 30;

const TalkRow kSpidersWeb{
    "Spider's Web Inn",
    {{nullptr,
      "Welcome, traveller! Sit by the fire and have a drink. You will find the best rooms in the area for resting "
      "here."}},
    {{nullptr, "o_inn_butt", 416}, {nullptr, "o_shop_4_bbutt", 512}}};
const TalkRow kTheRat{"\"The Rat\" Inn",
                      {{nullptr, "Welcome, traveller! If it's rest you need, this is the place."}},
                      {{nullptr, "o_inn_butt", 416}, {nullptr, "o_shop_finn_bbutt", 512}}};

const TriggerRow kInnDoors[] = {{"o_shimal_inn", kDoor, "o_shop_4_talk"}, {"o_forest_inn", kDoor, "o_shop_finn_talk"}};

struct RestRow {
  Caption caption;
};
// The caption spells out the price and the healing, so it must change together with kRestPrice and
// kRestHeal.
const RestRow kRest{{"Rest : 6 Luxury#+ 30 H.Points", "font_msg_3", kYellow}};

class RestButton : public CaptionButton<RestRow> {
 public:
  void on_release(eng::Runtime& rt) override {
    GameState& g = G(rt);
    // Tested before the settlement below can change the purse.
    const bool paid = g.luxury > kRestPrice - 1;
    rt.play_sound("snd_door_closed");
    close_window(rt);
    if (paid) rt.create("o_inn_rest_1", x, y);
    else make_notice(rt, "o_not_lux_msg", x, y);
    // Runs whether or not the night was paid for. A reward paid here counts only from the next
    // rest on: with 5 Luxury and the cellar cleared, the notice comes up, then the purse rises to
    // 25.
    cellar_settlement(g);
    rt.destroy(*this);
  }
};

// Closed by a tap on itself, from 2 frames on.
class RestMessage : public MapMessage {
 public:
  void on_create(eng::Runtime& rt) override {
    MapMessage::on_create(rt);
    rt.play_sound("snd_inn_rest");
    GameState& g = G(rt);
    // No check here: whoever creates this message must have made sure of the price.
    g.luxury -= kRestPrice;
    heal(g, kRestHeal);
  }

 protected:
  bool closes_on_itself() const override { return true; }
  std::string text(eng::Runtime&) const override {
    return "You had a nice and confortable sleep. You feel rested!##You restored 30 Hit Points.";
  }
  LargeLayout layout() const override { return kStandardPage; }
};

}  // namespace

// Both paying branches end in kRewarded, so a later call pays nothing more. In states not named
// here it changes nothing.
void cellar_settlement(GameState& g) {
  using quest::cellar;
  if (quest::is(g, cellar::kTaskTold)) quest::set(g, cellar::kClearing);
  if (quest::is(g, cellar::kCleared)) {
    quest::announce(g, cellar::kRewarded);
    // The amounts are also written in the innkeeper's words in the cellar talk.
    g.luxury += 20;
    g.lp += 10;
  }
  if (quest::is(g, cellar::kClearedChestRobbed)) {
    quest::announce(g, cellar::kRewarded);
    g.lp += 5;
  }
}

void register_inns(eng::Registry& reg) {
  for (const TriggerRow& d : kInnDoors) register_trigger(reg, d);
  // The window names must match those in kInnDoors.
  register_talk_window(reg, "o_shop_4_talk", kSpidersWeb);
  register_talk_window(reg, "o_shop_finn_talk", kTheRat);
  register_back(reg, "o_shop_4_bbutt", kPlainBack);
  register_back(reg, "o_shop_finn_bbutt", kPlainBack);
  reg.object<RestButton>("o_inn_butt").sprite("spr_empty_button").depth(-1100).row(&kRest);
  reg.object<RestMessage>("o_inn_rest_1").mask("spr_msg_fr_lrg").depth(-1000);
}

}  // namespace game
