// Profile_Room: name, choose, load and delete the three save profiles.
#include "game/shell/profile_room.hpp"

#include "game/core/game_state.hpp"
#include "game/core/settings.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"

namespace game {
namespace {

constexpr double kNameY[] = {128, 208, 288};
constexpr double kNameWidth = 128;  // inside the button's frame

// Reads the names and the chosen profile from data.ini into the globals.
class ProfileCtrl : public eng::Instance {
 public:
  void on_create(eng::Runtime& rt) override {
    settings::load_profiles(rt);
    rt.destroy(*this);
  }
};

class DrawProfiles : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    draw_centred(rt, "font_profile_title", 176, 48, "Profiles", kRed);
    for (int n = 1; n <= 3; ++n)
      draw_name(rt, "font_mainUI", 176, kNameY[n - 1], profile_global(G(rt), n), kRed, kNameWidth);
  }
};

struct ProfileRow {
  int n;
};
constexpr ProfileRow kProfile1{1}, kProfile2{2}, kProfile3{3};

// A profile button, behind its name.
class ProfileButton : public eng::Instance {
 public:
  void on_create(eng::Runtime& rt) override {
    sprite = rt.assets().sprite("spr_empty_button");
    const auto& si = rt.assets().sprite_info(sprite);
    x = 176 - si.width / 2.0 + si.xorig;
    y = kNameY[n() - 1] - si.height / 2.0 + si.yorig;
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    rt.draw_sprite(chosen_profile(G(rt)) == n() ? "spr_butt_selected" : "spr_empty_button", 0, x, y);
  }
  void on_release(eng::Runtime& rt) override {
    if (profile_global(G(rt), n()) == settings::kEmpty) {
      const eng::InstId me = id();
      rt.prompt(
          "Please Name Your Profile", settings::kEmpty,
          [me](eng::Runtime& r, const std::string& name) {
            auto* self = dynamic_cast<ProfileButton*>(r.get(me));
            if (self && settings::set_profile_name(r, self->n(), name)) self->set_alarm(0, 2);
          },
          settings::kMaxNameLength);
    } else {
      choose(rt);
    }
  }
  void on_alarm(eng::Runtime& rt, int) override {
    if (settings::profile_name(rt, n()) != settings::kEmpty) choose(rt);
  }

 private:
  int n() const { return type().row_as<ProfileRow>().n; }
  void choose(eng::Runtime& rt) {
    if (settings::set_chosen(rt, n())) rt.create("o_profile_ctrl", 0, 0);
  }
};

// Load and Delete: grey while no profile is chosen.
class ProfileAction : public Button {
 protected:
  bool greyed(eng::Runtime& rt) const override { return G(rt).profile_chosen == 0; }
};

class LoadButton : public ProfileAction {
 public:
  void on_release(eng::Runtime& rt) override {
    // The chosen profile, if it has a name: its saved game, or a new game
    // where it has none.
    const int n = chosen_profile(G(rt));
    if (n == 0 || profile_global(G(rt), n) == settings::kEmpty) return;
    rt.goto_room(rt.data().exists(settings::snapshot_name(n)) ? "L_Loading_Room" : "L_1");
  }

 protected:
  std::string caption(eng::Runtime&) const override { return "Load"; }
};

class DeleteButton : public ProfileAction {
 public:
  void on_release(eng::Runtime& rt) override {
    // The question whether to delete the chosen profile, over the stopped room.
    if (chosen_profile(G(rt)) == 0) return;
    rt.deactivate_all({this});
    rt.create("o_delete_draws", x, y);
    rt.create("o_del_yes", 44, 220);
    rt.create("o_del_no", 252, 220);
  }

 protected:
  std::string caption(eng::Runtime&) const override { return "Delete"; }
};

class DeleteDraws : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    rt.draw_sprite("spr_msg_frame", 0, 21, 80);
    draw_centred(rt, "font_msg", 176, 120, "Delete this profile?", kRed, 300, 16);
  }
};

void close_question(eng::Runtime& rt) {
  rt.destroy_all("o_delete_draws");
  rt.destroy_all("o_del_yes");
  rt.destroy_all("o_del_no");
}

class DeleteYes : public Button {
 public:
  double profile = 0;  // the profile chosen at the tap
  void fields(eng::FieldVisitor& v) override { v.field("profile", profile); }

  void on_release(eng::Runtime& rt) override {
    rt.play_sound("snd_click_2");
    rt.activate_all();
    profile = G(rt).profile_chosen;
    set_alarm(0, 2);
  }
  void on_alarm(eng::Runtime& rt, int) override {
    int n = 0;
    if (whole_in(profile, 1, 3, &n)) {
      // The saved game goes first: a name is never freed while its old game
      // could still be loaded into a new profile in its place.
      std::string err;
      if (!rt.data().remove(settings::snapshot_name(n), &err)) {
        settings::report(rt, "The saved game of this profile could not be deleted.", err);
        close_question(rt);
        return;
      }
      settings::set_profile_name(rt, n, settings::kEmpty);
      settings::set_chosen(rt, 0);
    }
    close_question(rt);
    rt.create("o_profile_ctrl", 0, 0);
  }
};

class DeleteNo : public Button {
 public:
  void on_release(eng::Runtime& rt) override {
    rt.play_sound("snd_click_2");
    rt.activate_all();
    set_alarm(0, 2);
  }
  void on_alarm(eng::Runtime& rt, int) override {
    G(rt).profile_chosen = 0;
    close_question(rt);
  }
};

class BackButton : public Button {
 public:
  void on_release(eng::Runtime& rt) override {
    // Keeps the profiles as they are now and starts again at the main menu.
    rt.play_sound("snd_book_closed");
    std::string err;
    if (!rt.save_snapshot("profiles", &err)) settings::report(rt, "The profiles could not be saved.", err);
    rt.restart();
  }

 protected:
  std::string caption(eng::Runtime&) const override { return "Back"; }
};


}  // namespace

void register_profile_room(eng::Registry& reg) {
  reg.object<ProfileCtrl>("o_profile_ctrl");
  reg.object<DrawProfiles>("o_draw_profiles").depth(-1);  // names over their buttons
  reg.object<ProfileButton>("o_profile_butt_1").sprite("spr_empty_button").row(&kProfile1);
  reg.object<ProfileButton>("o_profile_butt_2").sprite("spr_empty_button").row(&kProfile2);
  reg.object<ProfileButton>("o_profile_butt_3").sprite("spr_empty_button").row(&kProfile3);
  reg.object<LoadButton>("o_profile_load_butt").sprite("spr_empty_button");
  reg.object<DeleteButton>("o_prof_delete_butt").sprite("spr_empty_button");
  reg.object<BackButton>("o_profile_butt_back").sprite("spr_empty_button");
  reg.object<DeleteDraws>("o_delete_draws").depth(-10);
  reg.object<DeleteYes>("o_del_yes").sprite("spr_butt_yes").depth(-11);
  reg.object<DeleteNo>("o_del_no").sprite("spr_butt_no").depth(-11);

  eng::RoomDef& room = reg.room("Profile_Room");
  room.background = 0x201010;
  // The names are read before anything draws them.
  room.place("o_profile_ctrl", 0, 0);
  room.place("o_draw_profiles", 0, 0);
  room.place("o_profile_butt_1", 0, 0);
  room.place("o_profile_butt_2", 0, 0);
  room.place("o_profile_butt_3", 0, 0);
  room.place("o_profile_load_butt", 96, 400);
  room.place("o_prof_delete_butt", 264, 400);
  room.place("o_profile_butt_back", 180, 560);
}

}  // namespace game
