#include "game/combat/victory_msg.hpp"

#include "engine/log.hpp"
#include "engine/utf8.hpp"
#include "game/combat/enemy_table.hpp"
#include "game/combat/victory_effects.hpp"
#include "game/core/game_state.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"

namespace game {
namespace {

constexpr double kX = 55, kY = 229;

// What beating the enemy changes in the story, or nullptr: for an enemy
// without any, or for a number that is no enemy.
const VictoryEffects* victory_of(double enemy) {
  const EnemyRow* r = enemy_row(enemy);
  return r ? r->victory : nullptr;
}

class VictoryMessage : public eng::Instance {
 public:
  double lp = 0;  // the learning points to pay
  double dr = 0;  // 1 from the frame after it was made: drawn
  void fields(eng::FieldVisitor& v) override {
    v.field("lp", lp);
    v.field("dr", dr);
  }

  void on_create(eng::Runtime& rt) override {
    rt.stop_all_sounds();  // the combat music ends here
    GameState& g = G(rt);
    if (const EnemyRow* r = enemy_row(g.enemy)) rt.play_sound(r->sounds.death);
    apply_victory_when_shown(g, victory_of(g.enemy));
    dr = 0;
    rt.deactivate_all({this});
    set_alarm(0, 1);
  }
  // Every frame the pointer is held down on it; the return waits until the
  // press has ended.
  void on_press(eng::Runtime& rt) override {
    G(rt).combat_helper = 1;
    rt.stop_all_sounds();
    set_alarm(1, 2.5);
  }
  void on_alarm(eng::Runtime& rt, int index) override {
    if (index == 0) {
      dr = 1;
      return;
    }
    GameState& g = G(rt);
    g.lp += lp;
    apply_victory_when_paid(g, victory_of(g.enemy));
    if (rt.registry().find_room(g.position)) {
      rt.goto_room(g.position);
      return;
    }
    // A damaged save: rather than a battle frozen for good, the main menu,
    // the saved games untouched.
    eng::log_line("the map to go back to after the fight is unknown: " + eng::escaped(g.position, 64));
    rt.restart();
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    if (dr != 1) return;
    rt.draw_sprite("spr_msg_fr", 0, x, y);
    draw_centred(rt, "font_big_vic", x + 125, y + 75, "Victory!", kYellow);
    draw_centred(rt, "font_msg_3", x + 125, y + 105, "+ " + whole_text(lp) + " Learning Points", kGreen);
  }
};

}  // namespace

void open_victory_message(eng::Runtime& rt, double lp) {
  rt.create_as<VictoryMessage>("o_victory_msg", kX, kY).lp = lp;
}

void register_victory_msg(eng::Registry& reg) {
  // A press counts on the frame's place, (55, 229) to (304, 368), whatever
  // the size of its picture.
  reg.object<VictoryMessage>("o_victory_msg").box(0, 0, 249, 139).depth(-100);
}

}  // namespace game
