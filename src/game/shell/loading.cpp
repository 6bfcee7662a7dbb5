/*
 * Restores the chosen profile's snapshot in a room of its own, and prepares a new game when L_1 is
 * entered. LoadCtrl waits on an alarm, then tries the load; if that fails it keeps the reason in
 * failure and creates the Back button. LoadDraw looks the controller up at each draw and changes
 * from "Loading..." to the error once failure is filled.
 */
#include "game/shell/loading.hpp"

#include "game/core/game_state.hpp"
#include "game/core/settings.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"

namespace game {
namespace {

class LoadCtrl : public eng::Instance {
 public:
  std::string failure;  // why the saved game could not be loaded, or ""
  void fields(eng::FieldVisitor& v) override { v.field("failure", failure); }

  void on_create(eng::Runtime& rt) override {
    // Fills in profile_chosen, so it must come before the check below.
    settings::load_profiles(rt);
    if (whole_in(G(rt).profile_chosen, 1, 3)) {
      set_alarm(0, 30);
    } else {
      rt.restart();  // nothing to load: back to the main menu
    }
  }
  void on_alarm(eng::Runtime& rt, int) override {
    int n = 0;
    // The result is not tested because on_create sets the alarm only after the same check has
    // passed.
    whole_in(G(rt).profile_chosen, 1, 3, &n);
    std::string err;
    if (rt.load_snapshot(settings::snapshot_name(n), &err)) return;
    // LoadDraw takes an empty failure to mean that loading is still going on, so an empty err is
    // replaced by a text.
    failure = err.empty() ? "unknown reason" : err;
    rt.create("o_load_back", 180, 420);
  }
};

class LoadDraw : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    auto* ctrl = rt.find_as<LoadCtrl>("o_load_ctrl");
    if (ctrl && !ctrl->failure.empty()) {
      draw_centred(rt, "font_msg_2", 180, 280, "The saved game could not be loaded.", kRed, 300, 18);
      draw_centred(rt, "font_msg_3", 180, 330, ctrl->failure, kSilver, 300, 16, true);
      return;
    }
    draw_centred(rt, "font_big_vic", 180, 320, "Loading...", kWhite);
  }
};

class LoadBack : public Button {
 public:
  void on_release(eng::Runtime& rt) override {
    rt.play_sound("snd_click_2");
    rt.restart();
  }

 protected:
  std::string caption(eng::Runtime&) const override { return "Back"; }
};

// The snapshot is taken before the popup is created, so the popup is not part of it. A failed save
// is reported and the game goes on; with no profile chosen only the popup opens.
void start_new_game(eng::Runtime& rt) {
  int n = 0;
  if (whole_in(G(rt).profile_chosen, 1, 3, &n)) {
    std::string err;
    if (!rt.save_snapshot(settings::snapshot_name(n), &err))
      settings::report(rt, "The new game could not be saved.", err);
  }
  rt.create("o_tutorial_1", 0, 0);
}

}  // namespace

void register_loading_room(eng::Registry& reg) {
  reg.object<LoadCtrl>("o_load_ctrl");
  reg.object<LoadDraw>("o_load_draw");
  reg.object<LoadBack>("o_load_back").sprite("spr_empty_button");
  eng::RoomDef& room = reg.room("L_Loading_Room");
  room.place("o_load_ctrl", 0, 0);
  room.place("o_load_draw", 0, 0);
  reg.room_setup("L_1", start_new_game);
}

}  // namespace game
