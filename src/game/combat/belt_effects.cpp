#include "game/combat/belt_effects.hpp"

#include "engine/runtime.hpp"
#include "game/combat/enemy_actions.hpp"
#include "game/combat/hit_marks.hpp"
#include "game/combat/timed_effect.hpp"
#include "game/core/game_state.hpp"
#include "game/core/ui.hpp"
#include "game/items/item_catalogue.hpp"

namespace game {
namespace {

struct BeltEffectRow {
  const char* name;
  double code;  // the item; its dearer twin acts as it
  double def, att;
  const char* sound;  // on use
  const char* mark;   // shown over the enemy's portrait on use
};

const BeltEffectRow kBeltEffects[] = {
    {"o_prot_scroll_cslot", item::kScrollOfProtection, 2, 0, "snd_scroll", nullptr},
    {"o_guard_scroll_cslot", item::kScrollOfGuardian, 4, 0, "snd_scroll", nullptr},
    {"o_smoke_cslot", item::kSmokePowder, 5, -3, nullptr, "o_smoke_eff"},
};
constexpr const char* kFlash = "o_flash_cslot";

// Ten seconds from its use, shown over the belt place it was used from; it
// ends in the step of the frame they run out.
class TimedBeltEffect : public TimedEffect {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    if (const char* icon = item_icon(row().code)) rt.draw_sprite(icon, 0, x + 8, y + 8);
    rt.draw_sprite("spr_48_frame1", 0, x, y);
    draw_count(rt, "font_msg", x + 24, y + 24, kBlack);
  }

 protected:
  std::optional<double> begin(eng::Runtime& rt) override {
    const BeltEffectRow& r = row();
    if (r.sound) rt.play_sound(r.sound);
    if (r.mark) show_mark(rt, r.mark, MarkSide::Enemy);
    return 10;
  }
  std::string_view count_name() const override { return "time"; }
  void apply(eng::Runtime& rt) override { change(rt, 1); }
  void undo(eng::Runtime& rt) override { change(rt, -1); }
  bool ends_in_step() const override { return true; }

 private:
  const BeltEffectRow& row() const { return type().row_as<BeltEffectRow>(); }
  void change(eng::Runtime& rt, double sign) {
    GameState& g = G(rt);
    g.def += sign * row().def;
    g.att += sign * row().att;
  }
};

// Acts once when used; its words stay for two seconds.
class FlashPowder : public eng::Instance {
 public:
  void on_create(eng::Runtime& rt) override {
    show_mark(rt, "o_flash_eff", MarkSide::Enemy);
    interrupt_enemy(rt);
    set_alarm(0, 60);
  }
  void on_alarm(eng::Runtime& rt, int) override { rt.destroy(*this); }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    draw_centred(rt, "font_combat_ui", 180, 280, "Action Interrupted!", kGreen);
  }
};

}  // namespace

const char* belt_effect(double code) {
  const double base = twin_base(code);
  if (base == item::kFlashPowder) return kFlash;
  for (const BeltEffectRow& r : kBeltEffects)
    if (r.code == base) return r.name;
  return nullptr;
}

void register_belt_effects(eng::Registry& reg) {
  for (const BeltEffectRow& r : kBeltEffects) reg.object<TimedBeltEffect>(r.name).depth(-20).row(&r);
  reg.object<FlashPowder>(kFlash).depth(-20);
}

}  // namespace game
