#include "game/skills/action_bar.hpp"

#include <string>

#include "engine/numeric.hpp"
#include "game/core/game_state.hpp"
#include "game/core/whole_numbers.hpp"
#include "game/skills/skill_table.hpp"
#include "game/skills/skill_windows.hpp"

namespace game {
namespace {

struct BarPlaceRow {
  const char* name;
  int a;  // index into skill_slot
  double x, y;
};
constexpr std::array<BarPlaceRow, kBarPlaces> kPlaces{{
    {"o_ab_1_sk", 0, 36, 410},
    {"o_ab_2_sk", 1, 116, 410},
    {"o_ab_3_sk", 2, 196, 410},
    {"o_ab_4_sk", 3, 276, 410},
}};

// One place of the bar. It holds a copy of its place of skill_slot, taken
// when it is made and by every refresh.
class BarPlace : public eng::Instance {
 public:
  double a = 0, skill = 0;
  void fields(eng::FieldVisitor& v) override {
    v.field("a", a);
    v.field("skill", skill);
  }
  void on_create(eng::Runtime& rt) override {
    a = type().row_as<BarPlaceRow>().a;
    skill = bar_skill(G(rt), a);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    const SkillRow* row = active_skill_row(skill);
    if (!row) {
      rt.draw_sprite("spr_sk_emt", 0, x, y);
      return;
    }
    rt.draw_sprite(frame_sprite(row->kind), 0, x, y);
    rt.draw_sprite(row->icon, 0, x, y);
  }
  void on_release(eng::Runtime& rt) override;
};

// The skill window of a bar place, with Unequip in place of Equip and Upgrade.
class BarWindow : public SkillWindow {
 public:
  double a = 0;
  void fields(eng::FieldVisitor& v) override {
    SkillWindow::fields(v);
    v.field("a", a);
  }

 protected:
  void make_buttons(eng::Runtime& rt) override;
};

void BarPlace::on_release(eng::Runtime& rt) {
  if (eng::approx_zero(skill)) return;
  rt.create_as<BarWindow>(kBarWindow, x, y, [&](BarWindow& w) {
    w.skill = skill;
    w.a = a;
  });
}

enum EquipState { kCanEquip = 0, kAlreadyEquipped = 1, kNotLearned = 2 };

// Rank 0 wins over standing on the bar.
EquipState equip_state(const GameState& g, double skill) {
  if (eng::approx_lt(skill_rank_of(g, skill), 1) || !active_skill_row(skill)) return kNotLearned;
  for (int p = 0; p < kBarPlaces; ++p)
    if (eng::approx_eq(bar_skill(g, p), skill)) return kAlreadyEquipped;
  return kCanEquip;
}

// Puts the window's skill on the lowest free place. Its state is decided
// anew every frame, so the caption always tells what a tap would do: a button
// left standing by a window that closed beneath another cannot put a skill on
// the bar twice.
class EquipButton : public LateButton {
 public:
  int equip = kCanEquip;
  void fields(eng::FieldVisitor& v) override {
    LateButton::fields(v);
    v.field("equip", equip);
  }
  void on_step(eng::Runtime& rt) override {
    // Held while it closes, so the caption does not change for that frame.
    if (shown() && !closing()) decide(rt);
  }
  void on_release(eng::Runtime& rt) override {
    if (!shown() || closing()) return;
    decide(rt);
    if (equip != kCanEquip) return;
    GameState& g = G(rt);
    for (int p = 0; p < kBarPlaces; ++p) {
      if (!eng::approx_zero(bar_skill(g, p))) continue;
      g.skill_slot[static_cast<size_t>(p)] = skill;
      rt.create(kBarRefresh, 0, 0);
      close_soon();
      return;
    }
    // A full bar: nothing changes and the window stays.
  }

 protected:
  void decide(eng::Runtime& rt) override { equip = equip_state(G(rt), skill); }
  void close(eng::Runtime& rt) override {
    rt.activate_all();
    for (const char* k : {kTileWindow, kUpgradeButton, kBackButton}) rt.destroy_all(k);
    rt.destroy(*this);
  }
  std::string caption(eng::Runtime&) const override {
    return equip == kCanEquip ? "Equip" : equip == kAlreadyEquipped ? "Already#Equiped" : "Not#Learned";
  }
  eng::Colour caption_colour() const override { return equip == kCanEquip ? kRed : kGreen; }
};

class UnequipButton : public LateButton {
 public:
  double a = 0;
  void fields(eng::FieldVisitor& v) override {
    LateButton::fields(v);
    v.field("a", a);
  }
  void on_release(eng::Runtime& rt) override {
    if (!shown() || closing()) return;
    int p = 0;
    if (whole_in(a, 0, kBarPlaces - 1, &p)) G(rt).skill_slot[static_cast<size_t>(p)] = 0;
    rt.create(kBarRefresh, 0, 0);
    close_soon();
  }

 protected:
  void close(eng::Runtime& rt) override {
    rt.activate_all();
    for (const char* k : {kBarWindow, kBackButton}) rt.destroy_all(k);
    rt.destroy(*this);
  }
  std::string caption(eng::Runtime&) const override { return "Unequip"; }
};

void BarWindow::make_buttons(eng::Runtime& rt) {
  rt.create_as<UnequipButton>(kUnequipButton, 180, kButtonRow, [&](UnequipButton& b) {
    b.skill = skill;
    b.a = a;
  });
  rt.create(kBackButton, 180, kBackRow);
}

// Copies the bar into the four places and goes.
class BarRefresh : public eng::Instance {
 public:
  void on_create(eng::Runtime& rt) override {
    const GameState& g = G(rt);
    for (const BarPlaceRow& r : kPlaces)
      if (auto* place = rt.find_as<BarPlace>(r.name)) place->skill = bar_skill(g, r.a);
    rt.destroy(*this);
  }
};

}  // namespace

void make_bar_places(eng::Runtime& rt) {
  for (const BarPlaceRow& r : kPlaces) rt.create(r.name, r.x, r.y);
}

void register_action_bar(eng::Registry& reg) {
  reg.group(kBarPlaceGroup);
  for (const BarPlaceRow& r : kPlaces) reg.object<BarPlace>(r.name).parent(kBarPlaceGroup).sprite("spr_sk_emt").row(&r);
  reg.object<BarWindow>(kBarWindow).depth(-10);
  reg.object<EquipButton>(kEquipButton).sprite("spr_empty_button").depth(-11);
  reg.object<UnequipButton>(kUnequipButton).sprite("spr_empty_button").depth(-11);
  reg.object<BarRefresh>(kBarRefresh).invisible();
}

}  // namespace game
