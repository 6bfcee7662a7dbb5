// The battle room as it stands until the real battle is built: the enemy's
// name, and the two ways a fight ends. The way back is the real one: the
// victory flag, the map room in `position`, the frozen map released there.
#include "game/combat/combat_room.hpp"

#include "game/map/encounter.hpp"
#include "game/shell/game_state.hpp"
#include "game/ui.hpp"

namespace game {
namespace {

class CombatStarter : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    draw_centred(rt, "font_profile_title", 180, 60, "Battle", kRed);
    if (const char* text = enemy_window_text(G(rt).enemy))
      draw_centred(rt, "font_msg_2", 180, 200, text, kSilver, 300, 18);
  }
};

struct OutcomeRow {
  const char* caption;
  bool won;
};
constexpr OutcomeRow kWin{"Win", true};
constexpr OutcomeRow kLose{"Lose", false};

class OutcomeButton : public Button {
 public:
  void on_release(eng::Runtime& rt) override {
    GameState& g = G(rt);
    if (row().won) {
      g.combat_helper = 1;
      rt.goto_room(g.position);
    } else {
      g.cur_hp = 0;
      rt.goto_room("L_GO");
    }
  }

 protected:
  std::string caption(eng::Runtime&) const override { return row().caption; }

 private:
  const OutcomeRow& row() const { return type().row_as<OutcomeRow>(); }
};

}  // namespace

void register_combat_room(eng::Registry& reg) {
  reg.object<CombatStarter>("o_combat_starter");
  reg.object<OutcomeButton>("o_combat_win_butt").sprite("spr_empty_button").row(&kWin);
  reg.object<OutcomeButton>("o_combat_lose_butt").sprite("spr_empty_button").row(&kLose);
  eng::RoomDef& room = reg.room("Combat_Room");
  room.background = 0x101020;
  room.placed.push_back({"o_combat_starter", 0, 0, 1, 1, {}});
  // Away from where the encounter window's buttons stand on the screen, so
  // the release of the tap on "Fight" does not land on one of these.
  room.placed.push_back({"o_combat_win_butt", 180, 420, 1, 1, {}});
  room.placed.push_back({"o_combat_lose_butt", 180, 520, 1, 1, {}});
  room.creation_code = [](eng::Runtime& rt) {
    GameState& g = G(rt);
    g.PBlock = 0;
    g.PAttack = 0;
    g.EBlock = 0;
  };
}

}  // namespace game
