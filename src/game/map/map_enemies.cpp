// A map enemy stands where it was placed and never moves. While the hero is
// next to it, it shows the swords on the centre button, and the pulse opens
// the window that offers its fight. Shooters fire a bolt whenever the hero is
// in range and they are ready; the plant fires two volleys of four.
#include "game/map/map_enemies.hpp"

#include "game/map/encounter.hpp"
#include "game/map/reach.hpp"
#include "game/shell/game_state.hpp"
#include "game/world/scroll_quests.hpp"

namespace game {
namespace {

enum class Fires { None, Bolt, Volleys };

struct EnemyRow {
  const char* name;
  int enemy;
  const char* sprite;
  Fires fires = Fires::None;
  const char* bolt = nullptr;
  double range = 0;
  double pause = 0;
  // The two quest enemies open a quest check instead of the window.
  const char* check = nullptr;
  bool mirrored = false;
};

constexpr double kSight = 10;
constexpr double kVolleyRange = 200;

const EnemyRow kEnemies[] = {
    {"o_ratman", 1, "spr_e_ratman"},
    {"o_ratman_w", 2, "spr_e_ratman_war"},
    {"o_ratman_w_mir", 2, "spr_e_ratman_war", Fires::None, nullptr, 0, 0, nullptr, true},
    {"o_ratman_br", 3, "spr_e_ratman_brute"},
    {"o_large_spider", 4, "spr_spider_2"},
    {"o_forest_spider", 5, "spr_e_spider_1", Fires::Bolt, "o_poison_bolt", 96, 120},
    {"o_spider_queen", 6, "spr_spider_queen", Fires::None, nullptr, 0, 0, "o_sp_queen_quest_check"},
    {"o_ratman_shaman", 7, "spr_ratman_shaman", Fires::Bolt, "o_poison_bolt", 96, 120},
    {"o_fwolf", 8, "spr_fwolf"},
    {"o_swolf", 9, "spr_swolf"},
    {"o_skeleton", 10, "spr_skeleton"},
    {"o_skele_war", 11, "spr_sk_war"},
    {"o_gscorp", 12, "spr_scrop_1"},
    {"o_virn", 13, "spr_virn", Fires::None, nullptr, 0, 0, "o_virn_quest_check"},
    {"o_fskull", 14, "spr_fskull", Fires::Bolt, "o_fire_bolt", 96, 120},
    {"o_grs", 15, "spr_sc_red"},
    {"o_skele_kgh", 16, "spr_sk_kgh"},
    {"o_necro", 17, "spr_necro", Fires::Bolt, "o_shadow_bolt", 130, 90},
    {"o_gbat", 18, "spr_gbat"},
    {"o_vbat", 19, "spr_vbat"},
    {"o_viper_1", 20, "spr_viper_1", Fires::Bolt, "o_tf", 96, 100},
    {"o_viper_2", 21, "spr_viper_2", Fires::Bolt, "o_tf", 96, 100},
    {"o_viper_l", 22, "spr_viper_l", Fires::Bolt, "o_tf", 96, 100},
    {"o_forest_naga", 23, "spr_f_naga"},
    {"o_skele_beast", 24, "spr_sk_beast"},
    {"o_lizard_1", 25, "spr_lizard_1"},
    {"o_lizard_2", 26, "spr_lizard_2"},
    {"o_lizard_3", 27, "spr_lizard_3", Fires::Bolt, "o_shadow_bolt", 96, 100},
    {"o_thorn_beast", 28, "spr_thorn_beast"},
    {"o_lizard_leader", 29, "spr_lizard_leader", Fires::Bolt, "o_shadow_bolt", 96, 100},
    {"o_f_beast", 30, "spr_for_beast"},
    {"o_ghoul", 31, "spr_ghoul"},
    {"o_pskull", 32, "spr_plague_skull", Fires::Bolt, "o_pskull_bolt", 96, 120},
    {"o_lich", 33, "spr_lich", Fires::Bolt, "o_shadow_bolt", 130, 90},
    {"o_cor_plant", 34, "spr_cor_plant", Fires::Volleys, nullptr, kVolleyRange, 0},
    {"o_chaos_spawn", 35, "spr_chaos_spawn"},
    {"o_chaos_hunter", 36, "spr_chaos_hunter"},
    {"o_chaos_priest", 37, "spr_chaos_priest"},
    {"o_chaos_avatar", 38, "spr_chaos_avatar", Fires::Bolt, "o_shadow_bolt", 129, 90},
    {"o_chaos_pred", 39, "spr_chaos_pred", Fires::Bolt, "o_shadow_bolt", 129, 90},
    {"o_ealeth", 40, "spr_ealeth"},
    {"o_chaos_demon", 41, "spr_chaos_demon", Fires::Bolt, "o_shadow_bolt", 129, 60},
    {"o_cor_wolf", 42, "spr_cor_wolf"},
    {"o_sk_naga", 43, "spr_sk_naga", Fires::Bolt, "o_fire_bolt", 96, 120},
    {"o_chaos_abom", 44, "spr_chaos_abom"},
    {"o_chaos_hav", 45, "spr_chaos_hav", Fires::Bolt, "o_shadow_bolt", 129, 70},
};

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
    if (r.mirrored) image_xscale = -1;
    look = 0;  // scr_e_create
    enemy = r.enemy;
    if (r.fires != Fires::None) shoot = 1;
  }

  void on_step(eng::Runtime& rt) override {
    // scr_e_step_icon
    if (take_pulse(rt, look, hero_around(rt, *this, kSight))) {
      if (const char* check = row().check) {
        set_quest_check(rt.create(check, x, y), enemy, id());
      } else {
        open_encounter(rt, "o_e_see_draw", x, y, enemy, id());
      }
    }
    fire(rt);
  }

  void on_alarm(eng::Runtime& rt, int index) override {
    if (row().fires == Fires::Bolt) {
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
    const EnemyRow& r = row();
    if (r.fires == Fires::None || shoot != 1) return;
    const eng::Instance* h = hero(rt);  // a window just opened: he is frozen
    if (!h || eng::box_distance(h->bbox(), bbox()) >= r.range) return;
    shoot = 0;
    if (r.fires == Fires::Bolt) {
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
  for (const EnemyRow& r : kEnemies)
    reg.object<MapEnemy>(r.name).parent("o_e_p1").sprite(r.sprite).depth(-150).row(&r);
}

}  // namespace game
