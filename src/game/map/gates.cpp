// A gate only explains itself; the switch of its room, or its lever (a
// one-page message of the world's, with its pulled picture, in
// game/world/messages.cpp), removes every gate there for good.
#include "game/map/gates.hpp"

#include "game/core/game_state.hpp"
#include "game/core/map_picture.hpp"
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
    // Every small message goes, and the world runs again.
    rt.activate_all();
    rt.destroy_all("o_msg");
  }

 private:
  const SmallMessageRow& row() const { return type().row_as<SmallMessageRow>(); }
};

}  // namespace

void register_gates(eng::Registry& reg) {
  reg.object<Gate>("o_gate_1").parent("o_b_parent").sprite("spr_gate_1").trait(&kGateLook);
  reg.object<Switch>("o_switch_1").sprite("spr_switch_1").trait(&kOnLook);
  reg.object<SmallMessage>("o_draw_gate_1").parent("o_msg").depth(-1000).row(&kGateMessage);
  reg.object<SmallMessage>("o_switch_1_draw").parent("o_msg").depth(-1000).row(&kSwitchMessage);
}

}  // namespace game
