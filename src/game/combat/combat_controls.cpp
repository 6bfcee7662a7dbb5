#include "game/combat/combat_controls.hpp"

#include "engine/numeric.hpp"
#include "game/combat/belt_effects.hpp"
#include "game/combat/by_rank.hpp"
#include "game/combat/control_switch.hpp"
#include "game/combat/hit_marks.hpp"
#include "game/combat/player_actions.hpp"
#include "game/core/game_state.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"
#include "game/items/combat_belt.hpp"
#include "game/items/item_catalogue.hpp"
#include "game/skills/skill_drawing.hpp"
#include "game/skills/skill_table.hpp"

namespace game {
namespace {

// Attack and Block: buttons with a flag of their own name, each starting its
// action.
struct ButtonRow {
  const char* flag;
  const char* caption;
  const char* action;
};
constexpr ButtonRow kAttack{"can_att", "Attack", "o_attacking"};
constexpr ButtonRow kBlock{"can_block", "Block", "o_blocking"};

class FightButton : public SwitchedControl {
 public:
  void fields(eng::FieldVisitor& v) override { v.field(row().flag, on); }
  // In every frame it is held, so a held button acts again as soon as the
  // controls come back.
  void on_press(eng::Runtime& rt) override {
    if (on != 1) return;
    rt.play_sound("snd_click_2");
    rt.create(row().action, x, y);
    set_controls(rt, false);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    rt.draw_sprite_ext(sprite, 0, x, y, 1, 1, 0, on == 1 ? kWhite : kGrey, 1);
    draw_centred(rt, "font_msg_2", x, y, row().caption, on == 1 ? kGreen : kGrey);
  }

 private:
  const ButtonRow& row() const { return type().row_as<ButtonRow>(); }
};

// A skill slot or a belt slot: `a` is its place on the action bar or the belt.
struct SlotRow {
  double a;
  bool skill;
};
constexpr SlotRow kSkillSlots[] = {{0, true}, {1, true}, {2, true}, {3, true}};
constexpr SlotRow kBeltSlots[] = {{0, false}, {1, false}, {2, false}, {3, false}};

constexpr double kSecond = 30;  // frames

class FightSlot : public SwitchedControl {
 public:
  double a = 0, cooldown = 0;
  void fields(eng::FieldVisitor& v) override {
    v.field("a", a);
    v.field("active", on);
    if (skill()) v.field("cooldown", cooldown);
  }
  void on_create(eng::Runtime&) override { a = type().row_as<SlotRow>().a; }
  void on_press(eng::Runtime& rt) override {
    if (on != 1) return;
    if (skill()) cast(rt);
    else use(rt);
  }
  // The cooldown runs from the cast, whatever becomes of the cast.
  void on_alarm(eng::Runtime&, int) override {
    if (cooldown == 0) return;
    cooldown -= 1;
    set_alarm(0, kSecond);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    if (skill()) {
      scr_sk_comb_slots_draw(rt, x, y, a, on, cooldown);
      if (cooldown > 0) draw_centred(rt, "font_msg", x + 24, y + 24, whole_text(cooldown), kRed);
      return;
    }
    rt.draw_sprite(sprite, 0, x, y);
    scr_inv_comb_slots(rt, static_cast<int>(a), x, y, on == 1);
  }

 private:
  bool skill() const { return type().row_as<SlotRow>().skill; }

  // The skill on this bar place, if it has a rank to be cast with.
  void cast(eng::Runtime& rt) {
    if (cooldown != 0) return;
    const GameState& g = G(rt);
    const double skill = bar_skill(g, a);
    const char* action = cast_object(skill);
    if (!action || !rank_place(skill_rank_of(g, skill))) return;
    rt.create(action, x, y);
    cooldown = skill_cooldown(skill);
    set_alarm(0, kSecond);
  }

  // The item on this belt place, used up at once.
  void use(eng::Runtime& rt) {
    GameState& g = G(rt);
    int place = 0;
    if (!whole_in(a, 0, static_cast<int>(g.belt_slot.size()) - 1, &place)) return;
    double& code = g.belt_slot[static_cast<size_t>(place)];
    if (const double gain = potion_heal(rt.rng(), code); gain > 0) {
      rt.play_sound("snd_pot_use");
      code = item::kNone;
      heal(g, gain);
      show_hero_text(rt, "o_healing_mt", gain);
    } else if (const char* effect = belt_effect(code)) {
      code = item::kNone;
      rt.create(effect, x, y);
    }
  }
};

}  // namespace

// Below the hero's status icons, clear of the victory message.
const ControlPlace kControlPlaces[10] = {
    {"o_att_but_comb", 96, 460},   {"o_bl_butt_comb", 264, 460},  {"o_skill_1_comb", 36, 500},
    {"o_skill_2_comb", 116, 500},  {"o_skill_3_comb", 196, 500},  {"o_skill_4_comb", 276, 500},
    {"o_inv_1_comb", 36, 566},     {"o_inv_2_comb", 116, 566},    {"o_inv_3_comb", 196, 566},
    {"o_inv_4_comb", 276, 566},
};

void register_combat_controls(eng::Registry& reg) {
  reg.object<FightButton>("o_att_but_comb").sprite("spr_empty_button").row(&kAttack);
  reg.object<FightButton>("o_bl_butt_comb").sprite("spr_empty_button").row(&kBlock);
  reg.group("o_sk_comb_par");
  reg.group("o_inv_comb_par");
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    reg.object<FightSlot>("o_skill_" + n + "_comb").parent("o_sk_comb_par").sprite("spr_sk_emt").row(&kSkillSlots[i]);
    reg.object<FightSlot>("o_inv_" + n + "_comb").parent("o_inv_comb_par").sprite("spr_inv_emp").row(&kBeltSlots[i]);
  }
}

}  // namespace game
