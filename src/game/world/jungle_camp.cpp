// The border camp's two traders, who stand in the camp as persons: the
// quartermaster refuses all help until Captain Vellios has briefed the hero,
// then offers a tent (the inns' Rest) and his stock; Silva the alchemist
// introduces herself at the first visit and greets the hero shortly after.
#include "game/world/jungle_camp.hpp"

#include "game/core/map_trigger.hpp"
#include "game/core/quest_table.hpp"
#include "game/world/shops.hpp"
#include "game/world/talk_window.hpp"

namespace game {
namespace {

bool briefed(const GameState& g) { return !quest::is(g, quest::trail::kNotStarted); }
bool not_briefed(const GameState& g) { return !briefed(g); }

const TriggerRow kQuartermaster{"o_jungle_inn", kTalkerClick, "o_jungle_inn_talk", "spr_npc_v6", true};
const TalkRow kQuartermasterTalk{
    "Miarionian Quartermaster",
    {{not_briefed,
      "Speak to the Captain first. Without his permission I can't help you, whoever you are.",
      "Miaronian Quartermaster"},
     {briefed,
      "The Captain has ordered us to help you as one of our own. Supplies, or a tent to rest in: whenever you need "
      "them."}},
    // Back keeps the lowest place even alone.
    {{briefed, "o_inn_butt", 416}, {briefed, "o_jungle_shop2_butt", 496}, {nullptr, "o_shop_4_bbutt", 576}}};
const TradeRow kQuartermasterTrade{9};

// Silva keeps whether the hero has met her.
class Silva : public MapTrigger {
 public:
  double a = 0;  // 1 once her window has been closed
  void fields(eng::FieldVisitor& v) override {
    MapTrigger::fields(v);
    v.field("a", a);
  }
};

void met_silva(eng::Runtime& rt) {
  if (auto* s = rt.find_as<Silva>("o_jungle_shop")) s->a = 1;
}

const TriggerRow kSilva{"o_jungle_shop", kTalkerClick, "o_jungle_shop_talk", "spr_npc_alch4", true};
const std::vector<TalkButton> kSilvaButtons{{nullptr, "o_jungle_shop_butt", 416}, {nullptr, "o_jungle_shop_bk", 512}};
const TalkRow kSilvaFirst{
    "Silva, the Alchemist",
    {{nullptr,
      "A new face at the camp! I am Silva, an alchemist from far away. I work here as a trader and supply the "
      "camp's guards with potions and powders. Have a look at my stock!"}},
    kSilvaButtons};
const TalkRow kSilvaAgain{"Silva, the Alchemist",
                          {{nullptr, "Hello again! Have you come for potions, or for alchemical powders?"}},
                          kSilvaButtons};
const TradeRow kSilvaTrade{8, met_silva};

// Her page follows whether she had met the hero when it opened.
class SilvaTalk : public TalkWindow {
 public:
  double a = 0;
  void fields(eng::FieldVisitor& v) override {
    TalkWindow::fields(v);
    v.field("a", a);
  }
  void on_create(eng::Runtime& rt) override {
    // Read before the world stops: a stopped Silva cannot be found.
    if (auto* s = rt.find_as<Silva>("o_jungle_shop")) a = s->a;
    TalkWindow::on_create(rt);
  }

 protected:
  const TalkRow& talk() const override { return a == 1 ? kSilvaAgain : kSilvaFirst; }
};

// Back: the world runs at once, the window goes a frame later.
class SilvaBack : public WindowButton {
 public:
  void on_release(eng::Runtime& rt) override {
    if (alarm_running(0)) return;
    rt.play_sound("snd_door_closed");
    rt.activate_all();
    set_alarm(0, 1);
  }
  void on_alarm(eng::Runtime& rt, int) override {
    met_silva(rt);
    if (MapWindow* w = owner(rt)) w->dismiss(rt, this);
    rt.destroy(*this);
  }

 protected:
  std::string caption(eng::Runtime&) const override { return "Back"; }
};

}  // namespace

void register_jungle_camp(eng::Registry& reg) {
  register_trigger(reg, kQuartermaster);
  register_talk_window(reg, kQuartermaster.window, kQuartermasterTalk);
  register_trade(reg, "o_jungle_shop2_butt", kQuartermasterTrade);
  register_trigger<Silva>(reg, kSilva);
  reg.object<SilvaTalk>(kSilva.window).depth(-1000).row(&kSilvaFirst);
  register_trade(reg, "o_jungle_shop_butt", kSilvaTrade);
  reg.object<SilvaBack>("o_jungle_shop_bk").sprite("spr_empty_button").depth(-1100);
}

}  // namespace game
