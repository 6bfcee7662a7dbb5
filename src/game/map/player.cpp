#include "game/map/player.hpp"

#include "game/core/game_state.hpp"
#include "game/core/ui.hpp"
#include "game/map/encounter_source.hpp"
#include "game/map/map_return.hpp"

namespace game {
namespace {

// The hero: one instance for the whole game, carried into every room. Its
// step turns what screens and fights left behind into their effects on the map.
class Player : public eng::Instance {
 public:
  // Only the map shows the hero; the screen rooms carry him along unseen.
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    if (view.index == 1) rt.draw_self(*this);
  }
  void on_step(eng::Runtime& rt) override {
    // What the rooms left for the hero to settle on the map: the fight won,
    // the loot found, a quest changed, his death.
    GameState& g = G(rt);
    if (g.combat_helper == 1) {
      // The beaten enemy is the one whose window opened the fight.
      for (eng::Instance* w : rt.all("o_msg"))
        if (auto* src = dynamic_cast<EncounterSource*>(w))
          if (eng::Instance* e = rt.get(src->encounter_enemy()); e && e->is("o_e_p1")) rt.destroy(*e);
      rt.destroy_all("o_e_fight_butt");
      rt.destroy_all("o_e_canf_butt");
      rt.destroy_all("o_msg");
      g.combat_helper = 0;
    }
    if (g.loot_lux_helper == 1 && visible) {
      rt.create("o_loot_lux_helper", x, y);
      g.loot_lux_helper = 0;
    }
    if (g.loot_item_helper == 1 && visible) {
      rt.create("o_loot_item_helper", x, y);
      g.loot_item_helper = 0;
    }
    // A quest changed on the way into another room is told there.
    if (g.quest_helper == 1 && visible && !between_rooms(rt)) {
      rt.create("o_quest_updated", x, y);
      g.quest_helper = 0;
    }
    if (g.cur_hp < 1) {
      g.cur_hp = 1000;  // keeps this from firing again on the way out
      rt.deactivate_all({this});
      rt.goto_room("L_GO");
    }
  }
};

// "Quest", rising over the hero for two seconds.
class QuestNotice : public eng::Instance {
 public:
  void on_create(eng::Runtime& rt) override {
    rt.play_sound("snd_quest");
    speed = 0.5;
    direction = 90;
    set_alarm(0, 60);
  }
  void on_step(eng::Runtime& rt) override {
    if (!rt.view_enabled(1)) return;
    const eng::ViewInfo v = rt.view(1);
    if (x < v.x || y < v.y || x >= v.x + v.w || y >= v.y + v.h) {
      if (eng::Instance* p = rt.find("o_Player")) {
        x = p->x;
        y = p->y;
      }
    }
  }
  void on_alarm(eng::Runtime& rt, int) override { rt.destroy(*this); }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    if (!rt.view_enabled(1)) return;  // only in map rooms
    draw_notice(rt, x, y, "Quest", kLime);
  }
};

}  // namespace

void register_player(eng::Registry& reg) {
  // In front of the map objects, which draw their icons over the pad at
  // depths in front of it.
  reg.object<Player>("o_Player").sprite("spr_Player").persistent().depth(-200);
  reg.object<QuestNotice>("o_quest_updated").persistent().depth(-500);
}

}  // namespace game
