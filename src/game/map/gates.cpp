// A gate only explains itself; the switch or the lever of its room removes
// every gate there for good. The statues only have something to say.
#include "game/map/gates.hpp"

#include "game/core/game_state.hpp"
#include "game/core/map_picture.hpp"
#include "game/core/map_trigger.hpp"
#include "game/core/map_windows.hpp"
#include "game/core/reach.hpp"

namespace game {
namespace {

// Explains itself to a hero anywhere around it.
constexpr Look kGateLook = near_look(32);

// Closes the way (a member of the blocking group) while it stands.
class Gate : public MapPicture {
 public:
  // After the pointer handlers on the centre button, before any step.
  void on_release_anywhere(eng::Runtime& rt) override {
    GameState& g = G(rt);
    if (g.cyrcle_checking != 1 || !hero_in_reach(rt, *this, kGateLook)) return;
    rt.create("o_draw_gate_1", x, y);
    g.cyrcle_checking = 0;
  }
};

// Under a pile of bones; works once.
class Switch : public MapPicture {
 public:
  double a = 0;  // 1 once used
  void fields(eng::FieldVisitor& v) override { v.field("a", a); }

  void on_release_anywhere(eng::Runtime& rt) override {
    GameState& g = G(rt);
    if (g.cyrcle_checking != 1 || a != 0 || !hero_in_reach(rt, *this, kOnLook)) return;
    rt.create("o_switch_1_draw", x, y);
    a = 1;
    rt.play_sound("snd_click_1");
    g.cyrcle_checking = 0;
  }
};

struct SmallMessageRow {
  const char* text;
  bool opens_gates;
};
const SmallMessageRow kGateMessage{
    "This gate is closed and has no lock! Maybe there is a hidden mechanism inside this room that can open it...",
    false};
const SmallMessageRow kSwitchMessage{"Bellow the pile of bones you see a strange tile...", true};

// The gate's and the switch's messages: small, they stop the world again
// each time they draw and count taps from 5 frames on. Of their state only
// `a` is kept, 1 once taps count: they draw wherever the camera stands.
class SmallMessage : public MapMessage {
 public:
  void fields(eng::FieldVisitor& v) override {
    arming.field(v, "a");
    v.former("a", "help", arming.help);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    rt.deactivate_all({this});
    if (view.index == 0) draw_screen_frame(rt, view);
    else draw_small_message(rt, view.x, view.y, row().text);
  }

 protected:
  double arm_frames() const override { return 5; }
  void tapped(eng::Runtime& rt) override {
    if (row().opens_gates) {
      // Frozen gates cannot be reached: wake them first.
      rt.activate_object("o_gate_1");
      rt.destroy_all("o_gate_1");
    }
    // scr_delete_msg
    rt.activate_all();
    rt.destroy_all("o_msg");
  }

 private:
  const SmallMessageRow& row() const { return type().row_as<SmallMessageRow>(); }
};

// Used from the four tiles beside them.
const TriggerRow kLever{"o_lever_lt", {kSideLook, "spr_qmark_icon", "snd_click_1"}, "o_lever_lt_msg", "spr_lever_1",
                        true};
const TriggerRow kStatue1{"o_chaos_statue1", {kSideLook, "spr_qmark_icon"}, "o_statue_msg", "statue_1", true};
// The second statue faces the other way.
const TriggerRow kStatue2{"o_chaos_statue_2", {kSideLook, "spr_qmark_icon"}, "o_statue_msg", "statue_1", true,
                          nullptr, true};

class StatueMessage : public MapMessage {
 protected:
  std::string title(eng::Runtime&) const override { return "Chaos Statue"; }
  std::string text(eng::Runtime&) const override {
    return "A statue that represents a Chaos Lord! It is seems new crafted.";
  }
};

class LeverMessage : public MapMessage {
 protected:
  std::string title(eng::Runtime&) const override { return "Chaos Statue"; }
  std::string text(eng::Runtime&) const override {
    return "You hear the sound of irons moving from the distance...";
  }
  void tapped(eng::Runtime& rt) override {
    rt.activate_all();
    rt.create("o_lever_lt_2", x, y);  // made where the lever stands
    rt.destroy_all("o_lever_lt");
    rt.destroy_all("o_gate_1");
    close(rt);
  }
};

}  // namespace

void register_gates(eng::Registry& reg) {
  reg.object<Gate>("o_gate_1").parent("o_b_parent").sprite("spr_gate_1").trait(&kGateLook);
  reg.object<Switch>("o_switch_1").sprite("spr_switch_1").trait(&kOnLook);
  reg.object<SmallMessage>("o_draw_gate_1").parent("o_msg").depth(-1000).row(&kGateMessage);
  reg.object<SmallMessage>("o_switch_1_draw").parent("o_msg").depth(-1000).row(&kSwitchMessage);
  // Used from beside them, so they stand in the way like walls.
  for (const TriggerRow* r : {&kLever, &kStatue1, &kStatue2}) register_trigger(reg, *r);
  reg.object<MapPicture>("o_lever_lt_2").parent("o_b_parent").sprite("spr_lever_2");
  reg.object<LeverMessage>("o_lever_lt_msg").depth(-1000);
  reg.object<StatueMessage>("o_statue_msg").depth(-1000);
}

}  // namespace game
