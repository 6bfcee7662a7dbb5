// Quick travel: from open land, for 5 Luxury, straight from the journal to
// the one destination the story has reached (trav_loc). q_trav tells what
// kind of place the hero is in; only open land (2) offers the trip.
#include "game/map/quick_travel.hpp"

#include "game/core/confirm_box.hpp"
#include "game/core/game_state.hpp"
#include "game/core/map_windows.hpp"
#include "game/core/reach.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"
#include "game/map/map_return.hpp"

namespace game {
namespace {

struct Destination {
  const char* room;
  double x, y;
  const char* title;
};

// By trav_loc: the inns the hero has found, and the jungle quartermaster.
const Destination kDestinations[4] = {
    {"L_3", 1392, 3248, "o_area_l3_txt"},               // "The Rat", by the forest plaza
    {"L_6_Shimal", 848, 1232, "o_area_l6_txt"},         // the Spider's Web Inn
    {"L_13_Miaron", 1328, 1712, "o_l13_txt"},           // the Mermaid
    {"L_Jung_2", 752, 1040, "o_area_jungle2_txt"},      // the border camp's quartermaster
};

// The windows draw at fixed places of the journal's screen.
void draw_qt_window(eng::Runtime& rt, const eng::ViewInfo& view, std::string_view text, bool close_line) {
  rt.draw_sprite("spr_msg_frame", 0, 21, 80);
  draw_centred(rt, "font_msg_2", 176, 105, "Quick Travel", kGreen);
  draw_centred(rt, "font_msg_2", 176, 150, text, kSilver, 300, 18);
  if (close_line) draw_centred(rt, "font_msg_3", 176, 245, "TAP TO CLOSE", kRed);
  draw_screen_frame(rt, view);
}

class QuickTravelIcon : public eng::Instance {
 public:
  void on_create(eng::Runtime& rt) override {
    // Chosen once, each time the journal is shown.
    image_blend = G(rt).q_trav == 2 ? kWhite : kGrey;
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    if (sprite >= 0) rt.draw_sprite_ext(sprite, 0, x, y, 1, 1, 0, image_blend, 1);
  }
  void on_release(eng::Runtime& rt) override {
    int kind = 0;
    if (!whole_in(G(rt).q_trav, 0, 3, &kind)) return;
    static const char* const windows[] = {"o_qt_msg1", "o_qt_msg2", "o_qt_quest", "o_qt_msg3"};
    rt.create(windows[kind], x, y);
  }
};

struct RefusalRow {
  const char* text;
};
const RefusalRow kNotYet{"Quick Travel is not avaible yet!#Find a friendly place to enable it!"};
const RefusalRow kFriendly{"Quick Travel is not avaible here!#You are already in a friendly place."};
const RefusalRow kDungeon{"Quick Travel is not avaible here!#You can't use quick travel inside a dungeon."};

class Refusal : public MapMessage {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    draw_qt_window(rt, view, type().row_as<RefusalRow>().text, true);
  }
};

const ConfirmRow kOffer{"Spend 5 Luxury for travelling supplies?", "o_qt_yes", "o_qt_no"};

// The offer stands at fixed places of the journal's screen, its buttons too.
class Offer : public ConfirmBox {
 protected:
  void place_buttons(eng::Runtime& rt) override {
    add_button_at(rt, row().yes, 44, 220);
    add_button_at(rt, row().no, 252, 220);
  }
  void draw_box(eng::Runtime& rt, const eng::ViewInfo& view) override {
    draw_qt_window(rt, view, row().question, false);
  }
};

class QtYes : public ConfirmButton {
 public:
  void on_release(eng::Runtime& rt) override {
    if (alarm_running(0)) return;  // already on the way
    rt.play_sound("snd_click_2");
    if (G(rt).luxury > 4) {
      count_down(2);
      rt.activate_all();
    } else {
      // The message stops the game until it is dismissed; the question
      // stays behind it until then.
      const eng::InstId me = id();
      rt.message("Not enough Luxury!", [me](eng::Runtime& r) {
        auto* self = dynamic_cast<QtYes*>(r.get(me));
        if (!self) return r.activate_all();
        self->close_dialogue(r);
        r.destroy(*self);
      });
    }
  }
  void on_alarm(eng::Runtime& rt, int) override {
    GameState& g = G(rt);
    int n = 0;
    whole_in(g.trav_loc, 0, 3, &n);
    const Destination& d = kDestinations[n];
    if (eng::Instance* p = rt.find("o_Player")) {
      p->x = d.x;
      p->y = d.y;
    }
    // Shown again once the destination is current.
    return_to_map(rt, d.room, MapReturn::Show);
    g.luxury -= 5;
    g.q_trav = 1;
    // A centre tap made just before the journal was opened must not act at
    // the arrival.
    g.cyrcle_checking = 0;
    rt.create(d.title, d.x, d.y);
    close_dialogue(rt);
    rt.destroy(*this);
  }
};

class QtNo : public ConfirmButton {
 public:
  void on_release(eng::Runtime& rt) override {
    if (!count_down(2)) return;
    rt.play_sound("snd_click_2");
    rt.activate_all();
  }
  void on_alarm(eng::Runtime& rt, int) override {
    close_dialogue(rt);
    rt.destroy(*this);
  }
};

// Placed on the map: open land from here on.
class QtEnabled : public eng::Instance {
 public:
  void on_collision(eng::Runtime& rt, eng::Instance&) override {
    G(rt).q_trav = 2;
    rt.play_sound("snd_quest");
    rt.destroy_all("o_qt_enabled");
  }
};

void jungle_cave_setup(eng::Runtime& rt) { G(rt).trav_loc = 3; }

}  // namespace

void register_quick_travel(eng::Registry& reg, eng::RoomDef& journal) {
  reg.object<QuickTravelIcon>("o_q_tr_butt").sprite("spr_qt_icon").depth(-10);
  reg.object<Refusal>("o_qt_msg1").depth(-1000).row(&kNotYet);
  reg.object<Refusal>("o_qt_msg2").depth(-1000).row(&kFriendly);
  reg.object<Refusal>("o_qt_msg3").depth(-1000).row(&kDungeon);
  reg.object<Offer>("o_qt_quest").depth(-1000).row(&kOffer);
  reg.object<QtYes>("o_qt_yes").sprite("spr_butt_yes").depth(-1100);
  reg.object<QtNo>("o_qt_no").sprite("spr_butt_no").depth(-1100);
  reg.object<QtEnabled>("o_qt_enabled").mask("spr_tile_mask").invisible().collides("o_Player").trait(&kTouchLook);
  // At the journal's bottom right, made anew each time the journal is shown.
  journal.place("o_q_tr_butt", 288, 568);
  reg.room_setup("L_jung_cave", jungle_cave_setup);
}

}  // namespace game
