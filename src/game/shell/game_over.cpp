/*
 * Shows a still picture until a tap restarts the game. Creation starts a 15-frame wait and the
 * alarm ends it; taps before that are ignored, so one made as the room opens cannot skip the
 * screen.
 */
#include "game/shell/game_over.hpp"

#include "game/core/tap_arming.hpp"
#include "game/core/ui.hpp"

namespace game {
namespace {

class GameOverCtrl : public eng::Instance {
 public:
  TapArming arming;
  void fields(eng::FieldVisitor& v) override { arming.field(v); }

  void on_create(eng::Runtime&) override { arming.start(*this, 15); }
  void on_alarm(eng::Runtime&, int index) override { arming.ends(index); }
  void on_release_anywhere(eng::Runtime& rt) override {
    if (arming.armed()) rt.restart();
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    rt.draw_sprite("spr_game_over", 0, 0, 0);
    // Same test as the tap handler, so the prompt shows only when a tap works.
    if (arming.armed()) draw_centred(rt, "font_msg_3", 180, 360, "TAP TO CONTINUE", kSilver);
  }
};

}  // namespace

void register_game_over(eng::Registry& reg) {
  reg.object<GameOverCtrl>("o_go_lc");
  eng::RoomDef& room = reg.room("L_GO");
  room.place("o_go_lc", 0, 0);
  room.creation_code = [](eng::Runtime& rt) {
    rt.stop_all_sounds();
    rt.play_sound("mus_go");
  };
}

}  // namespace game
