/*
 * Runs the skill room's purchase dialogue: a skill window leads through Upgrade to a question, and
 * its Yes or No settles the matter. The skill number is handed from window to button to the next
 * window, while rank and points are read afresh from the game state when a decision is due. A
 * window puts the room beneath it to sleep, so No and Back must wake what they return to. Yes is
 * the one step here that changes the game state.
 */
#include "game/skills/skill_windows.hpp"

#include "engine/numeric.hpp"
#include "game/core/armed_button.hpp"
#include "game/core/game_state.hpp"
#include "game/skills/skill_drawing.hpp"
#include "game/skills/skill_table.hpp"

namespace game {

void SkillWindow::fields(eng::FieldVisitor& v) {
  v.field("skill", skill);
  RoomCard::fields(v);
}

// The array is static because a span only points at its elements; a local array would be gone by
// the time the caller read it.
std::span<const char* const> SkillWindow::keep_awake() const {
  static constexpr const char* kUnderEveryWindow[] = {kBottomPanel, kBarPlaceGroup};
  return kUnderEveryWindow;
}

void SkillWindow::paint(eng::Runtime& rt) { scr_skilldraws_1(rt, skill); }

void LateButton::fields(eng::FieldVisitor& v) {
  SkillButton::fields(v);
  v.field("dr", dr);
}

// Alarm 0 rings after one step. Until then dr is 0 and shown() is false, which a derived button
// tests to ignore a tap that comes too early.
void LateButton::on_create(eng::Runtime&) {
  visible = false;
  set_alarm(0, 1);
}

// Alarm 0 is the first showing; alarm 1, set by close_soon(), asks for the closing. decide() runs
// only once, so a state it sets holds for the button's life unless the derived class changes it.
void LateButton::on_alarm(eng::Runtime& rt, int index) {
  if (index == 0) {
    visible = true;
    dr = 1;
    decide(rt);
  } else {
    close(rt);
  }
}

SkillButton& make_skill_button(eng::Runtime& rt, const char* object, double x, double y, double skill) {
  return rt.create_as<SkillButton>(object, x, y, [&](SkillButton& b) { b.skill = skill; });
}

namespace {

void destroy_kinds(eng::Runtime& rt, std::initializer_list<const char*> kinds) {
  for (const char* k : kinds) rt.destroy_all(k);
}

// The skill window opened from a tile.
class TileWindow : public SkillWindow {
 protected:
  // An active skill gets Equip and Upgrade side by side at x 90 and 270. A passive one cannot go
  // on the bar, so Upgrade stands alone in the middle at 180; an unknown skill number takes that
  // branch too.
  void make_buttons(eng::Runtime& rt) override {
    if (const SkillRow* row = skill_row(skill); row && is_active(*row)) {
      make_skill_button(rt, kEquipButton, 90, kButtonRow, skill);
      make_skill_button(rt, kUpgradeButton, 270, kButtonRow, skill);
    } else {
      make_skill_button(rt, kUpgradeButton, 180, kButtonRow, skill);
    }
    rt.create(kBackButton, 180, kBackRow);
  }
};

class UpgradeButton : public LateButton {
 public:
  double maxed = 0;  // 1: an active skill at its top rank
  void fields(eng::FieldVisitor& v) override {
    LateButton::fields(v);
    v.field("maxed", maxed);
  }
  // The skill travels on to the question, which in turn hands it to Yes.
  void on_release(eng::Runtime& rt) override {
    if (!shown() || maxed == 1) return;
    rt.create_as<SkillWindow>(kQuestion, x, y, [&](SkillWindow& q) { q.skill = skill; });
  }

 protected:
  // An active skill at rank 5 gives 1; a passive skill gives 0 at any rank. The value need not be
  // refreshed while the button lives, because a purchase destroys the button and No leaves the
  // rank as it was.
  void decide(eng::Runtime& rt) override {
    const SkillRow* row = skill_row(skill);
    maxed = row && !can_rise(*row, skill_rank_of(G(rt), skill)) ? 1 : 0;
  }
  std::string caption(eng::Runtime&) const override { return maxed == 1 ? "Skill#Maxed" : "Upgrade"; }
  eng::Colour caption_colour() const override { return maxed == 1 ? kGreen : kRed; }
};

class UpgradeQuestion : public SkillWindow {
 protected:
  void make_buttons(eng::Runtime& rt) override {
    make_skill_button(rt, kYesButton, 180, kButtonRow, skill);
    rt.create(kNoButton, 180, kBackRow);
  }
  void paint(eng::Runtime& rt) override { scr_sk_upg_ques(rt, skill); }
};

// Every window and button a settled purchase closes, "Yes" among them.
void close_after_purchase(eng::Runtime& rt) {
  destroy_kinds(rt, {kTileWindow, kEquipButton, kUpgradeButton, kBackButton, kQuestion, kYesButton, kNoButton});
}

// Settles the purchase a frame after the tap that releases the room.
class YesButton : public ArmedButton<SkillButton> {
 protected:
  std::string caption(eng::Runtime&) const override { return "Yes"; }
  // Rank and price are read before anything changes, so the price is that of the rank held: going
  // from 2 to 3 costs 60. Having exactly 60 points is enough and leaves 0. Too few points bring a
  // message, and a skill that cannot rise brings none; either way the windows close with the game
  // state unchanged.
  void settle(eng::Runtime& rt) override {
    GameState& g = G(rt);
    const SkillRow* row = skill_row(skill);
    const double rank = skill_rank_of(g, skill);
    const double cost = upgrade_cost(rank);
    if (row && can_rise(*row, rank)) {
      if (eng::approx_le(cost, g.lp)) {
        g.lp -= cost;
        g.skill_rank[static_cast<size_t>(row->skill - 1)] += 1;
        // These additions need no test of the kind, since an active skill's gain is zero
        // throughout.
        g.main_att += row->gain.att;
        g.main_def += row->gain.def;
        g.main_mag += row->gain.mag;
        // Both hit point values rise together, so the wounds stay the same: 14 of 20 becomes 16 of
        // 22 with Body Building.
        g.max_hp += row->gain.hp;
        g.cur_hp += row->gain.hp;
        // The level counts purchases one by one, whatever the skill or its price.
        g.level += 1;
        close_after_purchase(rt);
        rt.create(kBarRefresh, 0, 0);
        return;
      }
      // The platform's message box: no frame runs until it is tapped away.
      rt.message("Not enought Learning Points");
    }
    close_after_purchase(rt);
  }
};

class NoButton : public SkillButton {
 public:
  void on_release(eng::Runtime& rt) override {
    // Back in the skill window as it was; the tiles stay stopped.
    for (const char* k : {kTileWindow, kEquipButton, kUpgradeButton, kBackButton}) rt.activate_object(k);
    // This button is not in the list because it is still running; it destroys itself last.
    destroy_kinds(rt, {kQuestion, kYesButton});
    rt.destroy(*this);
  }

 protected:
  std::string caption(eng::Runtime&) const override { return "No"; }
};

// Closes every skill window of both kinds, but no other Back button.
class BackButton : public SkillButton {
 public:
  // Wakes the whole room first, since the window had put the tiles to sleep and they must answer
  // taps again once it is gone.
  void on_release(eng::Runtime& rt) override {
    rt.activate_all();
    destroy_kinds(rt, {kTileWindow, kBarWindow, kUpgradeButton, kEquipButton, kUnequipButton});
    rt.destroy(*this);
  }

 protected:
  std::string caption(eng::Runtime&) const override { return "Back"; }
};

}  // namespace

// The buttons lie one depth in front of their windows (-11 against -10), so a window does not
// paint over them.
void register_skill_windows(eng::Registry& reg) {
  reg.object<TileWindow>(kTileWindow).depth(-10);
  reg.object<UpgradeQuestion>(kQuestion).depth(-10);
  reg.object<UpgradeButton>(kUpgradeButton).sprite("spr_empty_button").depth(-11);
  reg.object<YesButton>(kYesButton).sprite("spr_empty_button").depth(-11);
  reg.object<NoButton>(kNoButton).sprite("spr_empty_button").depth(-11);
  reg.object<BackButton>(kBackButton).sprite("spr_empty_button").depth(-11);
}

}  // namespace game
