/*
 * Lays out the in-game menu room and carries out what its buttons ask for. Save and Load share one
 * path: the tap stops the world and creates a Yes, a No and a panel, the answer wakes the world
 * and sets alarm 0, and the outcome follows in on_alarm. Neither Yes touches a snapshot itself:
 * saving is left to o_save on the map, loading to the main menu after a restart. Types that share
 * a class get their texts from the row given at registration, or compare their own type name.
 */
#include "game/shell/ingame_menu.hpp"

#include "game/core/game_state.hpp"
#include "game/core/settings.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"
#include "game/map/map_return.hpp"

namespace game {
namespace {

struct MenuRow {
  const char* caption;
  double x, y;
};
// x and y are read only when the room is laid out, not by the buttons; the rows stand 80 apart,
// from 180 down to 420.
constexpr MenuRow kSave{"Save Game", 180, 180}, kLoad{"Load Game", 180, 260}, kExit{"Exit to Menu", 180, 340},
    kQuit{"Quit Game", 180, 420};

class MenuButton : public Button {
 protected:
  std::string caption(eng::Runtime&) const override { return type().row_as<MenuRow>().caption; }
};

// Save Game and Load Game: stop the world and ask.
struct QuestionRow {
  const char* yes;
  const char* no;
  const char* draws;
};
// These names must match the ones registered below, as they are used both to create a question and
// to destroy it.
constexpr QuestionRow kSaveQuestion{"o_save_yes", "o_save_no", "o_save_draws"},
    kLoadQuestion{"o_load_yes", "o_load_no", "o_load_draws"};

class AskButton : public MenuButton {
 public:
  void on_release(eng::Runtime& rt) override {
    // Asks to save or to load, over the stopped menu.
    rt.play_sound("snd_click_2");
    // The three objects of the question are created after this call, so it does not stop them.
    rt.deactivate_all({this});
    // Any type name other than o_save_butt gets the load question, so a further type on this class
    // would ask to load.
    const QuestionRow& q = *(type().name == "o_save_butt" ? &kSaveQuestion : &kLoadQuestion);
    rt.create(q.yes, 44, 220);
    rt.create(q.no, 252, 220);
    // The position has no effect on the picture, since QuestionDraws draws at fixed coordinates.
    rt.create(q.draws, x, y);
  }
};

class ExitButton : public MenuButton {
 public:
  void on_release(eng::Runtime& rt) override {
    rt.play_sound("snd_click_2");
    // The main menu is reached by restarting the game, not by changing rooms, and nothing is saved
    // on the way.
    rt.restart();
  }
};

class QuitButton : public MenuButton {
 public:
  void on_release(eng::Runtime& rt) override { rt.end_game(); }
};

struct DrawsRow {
  const char* text;
};
constexpr DrawsRow kSaveText{"Save Game? Older save wil be replaced!"},
    kLoadText{"Load last saved game? Unsaved progress will be lost!"};

class QuestionDraws : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    rt.draw_sprite("spr_msg_frame", 0, 21, 80);
    draw_centred(rt, "font_msg", 176, 120, type().row_as<DrawsRow>().text, kRed, 300, 16);
  }
};

// The No button whose alarm calls this is itself among the instances destroyed, and its alarm does
// nothing afterwards.
void close_question(eng::Runtime& rt, const QuestionRow& q) {
  rt.destroy_all(q.draws);
  rt.destroy_all(q.yes);
  rt.destroy_all(q.no);
}

// Yes and No act two frames after the tap that releases the world.
class Answer : public Button {
 public:
  void on_release(eng::Runtime& rt) override {
    rt.play_sound("snd_click_2");
    // Undoes the deactivate_all of AskButton. The question itself stays until the alarm, which
    // either closes it or leaves the menu.
    rt.activate_all();
    set_alarm(0, 2);
  }
};

class SaveYes : public Answer {
 public:
  void on_alarm(eng::Runtime& rt, int) override {
    // scr_save_butt: back to the map; the save is taken there (o_save).
    return_to_map(rt, G(rt).roomid, MapReturn::ShowAndSave);
  }
};

class LoadYes : public Answer {
 public:
  // Only leaves a request: set_quick stores the profile number, and after the restart the main
  // menu's o_qload_ctrl reads it and loads that snapshot. Restarting without a stored number would
  // just end at the main menu.
  void on_alarm(eng::Runtime& rt, int) override {
    rt.play_sound("snd_click_2");
    // Without a profile chosen nothing more happens: the question stays.
    int n = 0;
    // With profile 2 chosen, n becomes 2, set_quick stores 2 and the game restarts. With 0 the
    // range check fails first and set_quick is not called.
    if (whole_in(settings::chosen(rt), 1, 3, &n) && settings::set_quick(rt, n)) rt.restart();
  }
};

class AnswerNo : public Answer {
 public:
  void on_alarm(eng::Runtime& rt, int) override {
    close_question(rt, type().name == "o_save_no" ? kSaveQuestion : kLoadQuestion);
  }
};

// Writes the profile's snapshot, on the map, once the menu is gone.
class SaveNow : public eng::Instance {
 public:
  void on_create(eng::Runtime& rt) override {
    // The rest of the function still reads x and y, so it relies on the object staying usable
    // until on_create returns.
    rt.destroy(*this);  // not part of the snapshot it takes
    int n = 0;
    // Without a profile from 1 to 3 there is neither a snapshot nor a notice.
    if (!whole_in(settings::chosen(rt), 1, 3, &n)) return;
    std::string err;
    // Taken before the notice is created, so the notice is not in the snapshot either.
    const bool ok = rt.save_snapshot(settings::snapshot_name(n), &err);
    // "Game Saved!" only when it was; else the same notice says it failed.
    rt.create_as<SavedText>("o_saved_txt", x, y, [&](SavedText& notice) {
      // SavedText::on_create reads failed to decide on the sound, so this has to be filled in
      // before that runs.
      notice.failed = !ok;
      notice.reason = err;
    });
  }

  class SavedText : public eng::Instance {
   public:
    bool failed = false;
    std::string reason;
    void fields(eng::FieldVisitor& v) override {
      v.field("failed", failed);
      v.field("reason", reason);
    }
    void on_create(eng::Runtime& rt) override {
      if (!failed) rt.play_sound("snd_save");
      // At 0.5 a frame for 60 frames the notice drifts 30 units before its alarm removes it.
      speed = 0.5;
      direction = 90;
      set_alarm(0, 60);
    }
    void on_alarm(eng::Runtime& rt, int) override { rt.destroy(*this); }
    void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
      // Drawn in one view only, so the notice does not appear a second time where a room has
      // several.
      if (view.index != 1) return;
      draw_notice(rt, x, y, failed ? "Save Failed!" : "Game Saved!", failed ? kRed : kLime);
    }
  };
};


}  // namespace

void register_ingame_menu(eng::Registry& reg) {
  reg.object<AskButton>("o_save_butt").sprite("spr_empty_button").row(&kSave);
  reg.object<AskButton>("o_qload_but").sprite("spr_empty_button").row(&kLoad);
  reg.object<ExitButton>("o_exit_butt").sprite("spr_empty_button").row(&kExit);
  reg.object<QuitButton>("o_quit_butt").sprite("spr_empty_button").row(&kQuit);
  // A lower depth is drawn on top: the panel at -10 lies under its Yes and No at -11.
  reg.object<QuestionDraws>("o_save_draws").depth(-10).row(&kSaveText);
  reg.object<QuestionDraws>("o_load_draws").depth(-10).row(&kLoadText);
  reg.object<SaveYes>("o_save_yes").sprite("spr_butt_yes").depth(-11);
  reg.object<AnswerNo>("o_save_no").sprite("spr_butt_no").depth(-11);
  reg.object<LoadYes>("o_load_yes").sprite("spr_butt_yes").depth(-11);
  reg.object<AnswerNo>("o_load_no").sprite("spr_butt_no").depth(-11);
  reg.object<SaveNow>("o_save");
  reg.object<SaveNow::SavedText>("o_saved_txt").depth(-500);

  eng::RoomDef& room = reg.room("call_menu_room");
  room.background = 0x201010;
  for (const auto* r : {&kSave, &kLoad, &kExit, &kQuit}) {
    // The object is recognised by the address of its row; a row added to the list without a branch
    // here would be placed as o_quit_butt.
    const char* name = r == &kSave ? "o_save_butt" : r == &kLoad ? "o_qload_but" : r == &kExit ? "o_exit_butt" : "o_quit_butt";
    room.place(name, r->x, r->y);
  }
  room.place("o_butt_eq_back", 180, 560);
}

}  // namespace game
