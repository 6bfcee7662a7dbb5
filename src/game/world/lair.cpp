#include "game/world/lair.hpp"

#include "game/combat/enter_fight.hpp"
#include "game/core/confirm_box.hpp"
#include "game/core/game_state.hpp"
#include "game/core/map_windows.hpp"
#include "game/core/quest_table.hpp"
#include "game/core/reach.hpp"

namespace game {
namespace {

// Stepping onto it brings up her challenge, no tap needed.
class EalethTrigger : public eng::Instance {
 public:
  void on_collision(eng::Runtime& rt, eng::Instance&) override {
    rt.destroy(*this);
    rt.create("o_ealeth_txt", x, y);
  }
};

// Her speech, closed by a tap on the window itself; the tap starts the fight.
class EalethSpeech : public MapMessage {
 public:
  // Back from the won fight: the map runs again, and the window goes.
  void on_step(eng::Runtime& rt) override {
    if (G(rt).combat_helper != 1) return;
    rt.activate_all();
    rt.destroy(*this);
  }

 protected:
  bool closes_on_itself() const override { return true; }
  void tapped(eng::Runtime& rt) override {
    rt.activate_all();
    rt.destroy_all("o_ealeth");  // she leaves the map now, not after the fight
    // The map stays stopped while the fight runs, as behind the encounter
    // window; this window stays awake to learn of the victory.
    enter_fight(rt, 40);
  }
  std::string title(eng::Runtime&) const override { return "Ealeth the Slaver"; }
  std::string text(eng::Runtime&) const override {
    return "So my scouts were right: you are still alive. It changes nothing. The age of chaos is coming, and "
           "no one will stand in its way. You will die here!";
  }
  LargeLayout layout() const override { return LargeLayout{162, 165, false}; }
};

// The ending offer, asked by Captain Vellios once she is dead.
const ConfirmRow kEndingOffer{
    "You will finish the game if you complete this quest!##If you wish to view your ending again later save your "
    "game first!",
    "o_end_yes", "o_end_no", 106};

// Yes: the ending pages 3 frames after the last tap; the world stays as it is.
class EndingYes : public ConfirmButton {
 public:
  void on_release(eng::Runtime&) override { set_alarm(0, 3); }
  void on_alarm(eng::Runtime& rt, int) override {
    rt.play_sound("snd_click_2");
    rt.goto_room("ending_room");
  }
};

void jungle_lair_setup(eng::Runtime& rt) {
  GameState& g = G(rt);
  quest::set(g, quest::trail::kHideoutFound);
  quest::announce(g, quest::chaos_lair::kFindSlaver);
}

}  // namespace

void register_lair(eng::Registry& reg) {
  reg.object<EalethTrigger>("o_eal_activate").mask("spr_tile_mask").invisible().collides("o_Player").trait(&kTouchLook);
  // A message window: the hero's step after the won fight clears it away
  // even when it steps before the window does.
  reg.object<EalethSpeech>("o_ealeth_txt").parent("o_msg").mask("spr_msg_fr_lrg").depth(-1000);
  reg.object<ConfirmBox>("o_ending_quest").depth(-1000).row(&kEndingOffer);
  reg.object<EndingYes>(kEndingOffer.yes).sprite("spr_butt_yes").depth(-1100);
  // No: back on the map, the captain's window closed; he asks again next time.
  register_no(reg, kEndingOffer.no, kNoClick);
  reg.room_setup("L_jungle_lair", jungle_lair_setup);
}

}  // namespace game
