// The first room: new-game defaults, the quick load, the menu and its music.
#include "game/shell/main_menu.hpp"

#include "engine/numeric.hpp"
#include "game/core/game_state.hpp"
#include "game/core/music_volume.hpp"
#include "game/core/settings.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"

namespace game {
namespace {

class GlobalVarbs : public eng::Instance {
 public:
  void on_create(eng::Runtime& rt) override { scr_global_varbs(G(rt)); }
};

// Finishes a quick load asked for before the restart: two frames after the
// menu starts, the pending profile's snapshot replaces the game.
class QuickLoadCtrl : public eng::Instance {
 public:
  double b = 0;
  void fields(eng::FieldVisitor& v) override { v.field("b", b); }

  void on_create(eng::Runtime& rt) override {
    settings::set_chosen(rt, 0);
    b = settings::quick(rt);
    if (b == 0) rt.destroy(*this);
    else set_alarm(0, 1);
  }
  void on_alarm(eng::Runtime& rt, int k) override {
    int n = 0;
    if (!whole_in(b, 1, 3, &n)) return;  // any other value is left alone
    if (k == 0) {
      // The key is cleared before the load, so a bad snapshot cannot make a
      // loop of restarts.
      settings::set_chosen(rt, n);
      settings::set_quick(rt, 0);
      set_alarm(1, 1);
    } else if (k == 1) {
      rt.stop_all_sounds();
      std::string err;
      if (!rt.load_snapshot(settings::snapshot_name(n), &err))
        settings::report(rt, "The saved game of profile " + std::to_string(n) + " could not be loaded.", err);
      rt.destroy(*this);
    }
  }
};

class MenuMusic : public eng::Instance {
 public:
  void on_create(eng::Runtime& rt) override { rt.play_sound("mus_main_menu"); }
  void on_room_end(eng::Runtime& rt) override { rt.stop_sound("mus_main_menu"); }
};

class MenuTitle : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    draw_centred(rt, "font_big_vic", 180, 120, "Shimal", kYellow);
    draw_centred(rt, "font_msg_2", 180, 170, "A tale of escape and vengeance", kSilver);
  }
};

// Each button's caption is part of its picture.
struct MenuButtonRow {
  double x, y;
};
constexpr MenuButtonRow kStart{120, 396}, kInfo{120, 471}, kExit{120, 546};

class MenuButton : public eng::Instance {
 public:
  void on_create(eng::Runtime&) override {
    x = type().row_as<MenuButtonRow>().x;
    y = type().row_as<MenuButtonRow>().y;
  }
};

class StartGame : public MenuButton {
 public:
  void on_release(eng::Runtime& rt) override {
    rt.play_sound("snd_click_2");
    rt.stop_sound("mus_main_menu");
    // Starting a game stops the menu's music once more, stopped just above.
    rt.stop_sound("mus_main_menu");
    rt.goto_room("Profile_Room");
  }
};

class GameInfo : public MenuButton {
 public:
  void on_release(eng::Runtime& rt) override {
    rt.stop_all_sounds();
    rt.goto_room("L_cred");
  }
};

class ExitGame : public MenuButton {
 public:
  void on_release(eng::Runtime& rt) override {
    rt.play_sound("snd_click_2");
    rt.end_game();
  }
};


}  // namespace

void register_main_menu(eng::Registry& reg) {
  reg.object<GlobalVarbs>("o_globalvarbs");
  reg.object<QuickLoadCtrl>("o_qload_ctrl");
  reg.object<MenuMusic>("o_mus_mmenu");
  reg.object<MenuTitle>("o_menu_title");
  reg.object<StartGame>("o_start_game").sprite("spr_mm_start").row(&kStart);
  reg.object<GameInfo>("o_game_info").sprite("spr_mm_credits").row(&kInfo);
  reg.object<ExitGame>("o_exit_game").sprite("spr_mm_exit").row(&kExit);

  eng::RoomDef& menu = reg.room("Main_Menu");
  reg.set_first_room("Main_Menu");
  menu.background = 0x201010;
  menu.place("o_globalvarbs", 0, 0);
  menu.place("o_qload_ctrl", 0, 0);
  menu.place("o_mus_mmenu", 0, 0);
  menu.place("o_menu_title", 0, 0);
  menu.place("o_start_game", kStart.x, kStart.y);
  menu.place("o_game_info", kInfo.x, kInfo.y);
  menu.place("o_exit_game", kExit.x, kExit.y);
  menu.place("o_music_normal", 76, 290);
  menu.place("o_music_low", 180, 290);
  menu.place("o_music_off", 284, 290);
  menu.creation_code = [](eng::Runtime& rt) {
    G(rt).profile_chosen = 0;
    apply_music_volume(rt, settings::volume(rt, 0), MusicTracks::All);
    rt.randomize();
  };
}

}  // namespace game
