// The windows of the skill room and what they share. A window is a RoomCard
// that leaves the bottom panel and the bar places awake. A window's closing
// destroys its buttons by kind (every instance of the kind), so a window
// stacked over another can leave buttons of the one beneath.
#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"
#include "game/core/room_card.hpp"
#include "game/core/ui.hpp"

namespace game {

// Object names of the skill room.
inline constexpr const char* kTileWindow = "o_skill_dscr_draw";   // opened from a tile
inline constexpr const char* kBarWindow = "o_skill_dscr_draw_2";  // opened from a bar place
inline constexpr const char* kQuestion = "o_skill_upg_quest";
inline constexpr const char* kUpgradeButton = "o_butt_sk_upgrade";
inline constexpr const char* kEquipButton = "o_butt_sk_equn";
inline constexpr const char* kUnequipButton = "o_butt_sk_unbar";
inline constexpr const char* kYesButton = "o_upg_yes";
inline constexpr const char* kNoButton = "o_upg_no";
inline constexpr const char* kBackButton = "o_butt_skill_dscr_back";
inline constexpr const char* kBottomPanel = "o_dr_sr_bot";
inline constexpr const char* kBarPlaceGroup = "o_ab_sk_par";
inline constexpr const char* kBarRefresh = "o_skill_slot_refresh";

// Where the buttons of a window stand.
inline constexpr double kButtonRow = 250, kBackRow = 315;

class SkillWindow : public RoomCard {
 public:
  double skill = 0;
  void fields(eng::FieldVisitor& v) override;

 protected:
  std::span<const char* const> keep_awake() const override;
  // The skill window by default; the question draws itself otherwise.
  void paint(eng::Runtime& rt) override;
};

// A button of the skill room: its caption on spr_empty_button, centred on its
// place; red captions are live, green ones name a state that does nothing.
// The buttons of this room play no sound.
class SkillButton : public Button {
 public:
  double skill = 0;
  void fields(eng::FieldVisitor& v) override { v.field("skill", skill); }
};

// A button that stays hidden in its first frame and then decides its state;
// after a tap that acts it closes one frame later.
class LateButton : public SkillButton {
 public:
  double dr = 0;  // 1 once shown
  void fields(eng::FieldVisitor& v) override;

  void on_create(eng::Runtime& rt) override;
  void on_alarm(eng::Runtime& rt, int index) override;

 protected:
  virtual void decide(eng::Runtime&) {}
  virtual void close(eng::Runtime&) {}
  // Asks for the closing a frame from now.
  void close_soon() { set_alarm(1, 1); }
  bool closing() const { return alarm_running(1); }
  bool shown() const { return dr == 1; }
};

// Makes a button of a window, given the window's skill.
SkillButton& make_skill_button(eng::Runtime& rt, const char* object, double x, double y, double skill);

// The tile window, the question and its answers, Upgrade and Back.
void register_skill_windows(eng::Registry& reg);

}  // namespace game
