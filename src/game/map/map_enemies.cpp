// A map enemy stands where it was placed and never moves. While the hero is
// next to it, it shows the swords on the centre button, and the pulse opens
// the window that offers its fight. Shooters fire a bolt whenever the hero is
// in range and they are ready; the plant fires two volleys of four.
#include "game/map/map_enemies.hpp"

#include "game/combat/enemy_table.hpp"
#include "game/core/game_state.hpp"
#include "game/core/reach.hpp"
#include "game/map/encounter.hpp"

namespace game {
namespace {

constexpr double kSight = 10;
constexpr Look kSightLook = near_look(kSight);

// The plant's volleys: the straight bolts first, the diagonal ones later.
const char* const kStraightVolley[] = {"o_cp_bolt_right", "o_cp_bolt_left", "o_cp_bolt_down", "o_cp_bolt_top"};
const char* const kDiagonalVolley[] = {"o_cp_bolt_r2", "o_cp_bolt_l2", "o_cp_bolt_d2", "o_cp_bolt_t2"};

// Alarms: a shooter's pause; the plant's three steps of a cycle.
constexpr int kPause = 0;
constexpr int kStraight = 0, kDiagonal = 1, kRested = 2;

class MapEnemy : public eng::Instance {
 public:
  double enemy = 0;
  double look = 0;   // 1 while the hero is in sight
  double shoot = 0;  // 1 when ready to fire
  void fields(eng::FieldVisitor& v) override {
    v.field("enemy", enemy);
    v.field("look", look);
    v.field("shoot", shoot);
  }

  void on_create(eng::Runtime&) override {
    const EnemyRow& r = row();
    if (r.map.mirrored && object_name() == r.map.mirrored) image_xscale = -1;
    look = 0;  // it has not seen the hero yet
    enemy = r.number;
    if (r.map.shot != MapShot::None) shoot = 1;
  }

  void on_step(eng::Runtime& rt) override {
    // The hero in sight and a centre tap: its window (or its quest's check)
    // opens.
    if (take_pulse(rt, look, hero_in_reach(rt, *this, kSightLook))) {
      if (const char* check = row().map.quest_check) {
        if (auto* c = dynamic_cast<EncounterCheck*>(&rt.create(check, x, y))) c->check(enemy, id());
      } else {
        open_encounter(rt, "o_e_see_draw", x, y, enemy, id());
      }
    }
    fire(rt);
  }

  void on_alarm(eng::Runtime& rt, int index) override {
    if (row().map.shot == MapShot::Bolt) {
      shoot = 1;
      return;
    }
    switch (index) {
      case kStraight:
        for (const char* b : kStraightVolley) rt.create(b, x, y);
        set_alarm(kDiagonal, 40);
        break;
      case kDiagonal:
        for (const char* b : kDiagonalVolley) rt.create(b, x, y);
        set_alarm(kRested, 90);
        break;
      case kRested: shoot = 1; break;
    }
  }

  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    if (view.index == 1) {
      // The figure unmirrored, also for the mirrored member.
      if (sprite >= 0) rt.draw_sprite(sprite, image_index, x, y);
      return;
    }
    double ix, iy;
    if (look == 1 && centre_icon_place(rt, ix, iy)) rt.draw_sprite("spr_attack_butt", 0, ix - 16, iy - 16);
  }

 private:
  const EnemyRow& row() const { return type().row_as<EnemyRow>(); }

  void fire(eng::Runtime& rt) {
    const MapFigure& r = row().map;
    if (r.shot == MapShot::None || shoot != 1) return;
    const eng::Instance* h = hero(rt);  // a window just opened: he is frozen
    if (!h || eng::box_distance(h->bbox(), bbox()) >= r.range) return;
    shoot = 0;
    if (r.shot == MapShot::Bolt) {
      rt.create(r.bolt, x, y);
      set_alarm(kPause, r.pause);
    } else {
      set_alarm(kStraight, 3);
    }
  }
};

}  // namespace

void register_map_enemies(eng::Registry& reg) {
  reg.group("o_e_p1");
  for (const EnemyRow& r : enemy_rows())
    for (const char* name : {r.map.object, r.map.mirrored})
      if (name) reg.object<MapEnemy>(name).parent("o_e_p1").sprite(r.sprite).depth(-150).row(&r).trait(&kSightLook);
}

}  // namespace game
