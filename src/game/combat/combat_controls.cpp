#include "game/combat/combat_controls.hpp"

#include "game/skills/skill_drawing.hpp"
#include "game/ui.hpp"

namespace game {
namespace {

// Attack and Block: buttons with a flag of their own name.
struct ButtonRow {
  const char* flag;
  const char* caption;
};
constexpr ButtonRow kAttack{"can_att", "Attack"};
constexpr ButtonRow kBlock{"can_block", "Block"};

class FightButton : public eng::Instance {
 public:
  double on = 0;  // 1 while it can be used
  void fields(eng::FieldVisitor& v) override { v.field(row().flag, on); }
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

class FightSlot : public eng::Instance {
 public:
  double a = 0, active = 0, cooldown = 0;
  void fields(eng::FieldVisitor& v) override {
    v.field("a", a);
    v.field("active", active);
    if (type().row_as<SlotRow>().skill) v.field("cooldown", cooldown);
  }
  void on_create(eng::Runtime&) override { a = type().row_as<SlotRow>().a; }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    if (type().row_as<SlotRow>().skill) {
      scr_sk_comb_slots_draw(rt, x, y, a, active, cooldown);
      return;
    }
    rt.draw_sprite(sprite, 0, x, y);
    if (active != 1) rt.draw_sprite("spr_48_trans", 0, x, y);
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

void set_controls(eng::Runtime& rt, bool on) {
  const double v = on ? 1 : 0;
  for (const char* b : {"o_att_but_comb", "o_bl_butt_comb"})
    rt.with(b, [&](eng::Instance& in) {
      if (auto* f = dynamic_cast<FightButton*>(&in)) f->on = v;
    });
  for (const char* group : {"o_sk_comb_par", "o_inv_comb_par"})
    rt.with(group, [&](eng::Instance& in) {
      if (auto* s = dynamic_cast<FightSlot*>(&in)) s->active = v;
    });
}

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
