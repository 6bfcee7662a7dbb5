// The battle room: built afresh at every entry. The enemy waits until Start
// is pressed; the hero's figure, which goes along into every room, stays out
// of play here.
#include "game/combat/combat_room.hpp"

#include "game/combat/combat_controls.hpp"
#include "game/combat/control_switch.hpp"
#include "game/combat/enemy_table.hpp"
#include "game/core/game_state.hpp"
#include "game/core/music_volume.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"

namespace game {
namespace {

// The combat track of the story's chapter, looped until the fight ends.
class CombatMusic : public eng::Instance {
 public:
  void on_create(eng::Runtime& rt) override {
    int chapter = 0;
    const auto tracks = combat_tracks();
    if (whole_in(G(rt).mus_chapter, 1, static_cast<int>(tracks.size()), &chapter))
      rt.play_sound(tracks[static_cast<size_t>(chapter - 1)], true);
  }
  // Left with the fight still running (there was nothing to fight).
  void on_room_end(eng::Runtime& rt) override {
    for (const char* t : combat_tracks()) rt.stop_sound(t);
  }
};

// Acts in the first frame it is held down: the enemy's behaviour begins and
// the controls come on.
class StartButton : public eng::Instance {
 public:
  void on_press(eng::Runtime& rt) override {
    const EnemyRow* r = enemy_row(G(rt).enemy);
    if (!r) return;
    rt.create(r->behaviour, 0, 0);
    rt.destroy(*this);
    rt.play_sound("snd_click_2");
    set_controls(rt, true);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    rt.draw_sprite(sprite, 0, x, y);
    draw_centred(rt, "font_msg", x, y, "Start", kYellow);
  }
};

}  // namespace

void register_combat_room(eng::Registry& reg) {
  reg.object<CombatMusic>("o_music_combat").invisible();
  reg.object<StartButton>("o_start_but_comb").sprite("spr_empty_button");

  eng::RoomDef& room = reg.room("Combat_Room");
  room.background = 0x101020;
  // The controller first: of the room's own instances it steps before all
  // else of the fight, which is all made after it. Only what came along from
  // the map (the hero's figure and its notices, none of which touch a fight)
  // stands before it.
  room.place("o_combat_starter", 0, 0);
  room.place("o_music_combat", 0, 0);
  // Clear of where the encounter window's Fight and Cancel stood: Fight acts
  // on the press, and the finger is still down when the battle opens.
  room.place("o_start_but_comb", 180, 300);
  for (const ControlPlace& c : kControlPlaces) room.place(c.object, c.x, c.y);
  room.creation_code = [](eng::Runtime& rt) {
    GameState& g = G(rt);
    g.PBlock = 0;
    g.PAttack = 0;
    g.EBlock = 0;
    if (eng::Instance* hero = rt.find("o_Player")) rt.deactivate(*hero);
  };
}

}  // namespace game
