// A map trigger: a person, sign, body, altar, door, lock or travel point on
// one tile that notices the hero by its look, shows its icon over the centre
// button while he is in reach, and on the interaction pulse opens its window
// at its own place. One class for all of them, driven by a row each:
//
//   const TriggerRow kGuard{"o_npc_guard4", kTalker, "o_npc_guard4_talk", "spr_npc_1", true};
//   register_trigger(reg, kGuard);
//
// The row's kind (look, icon, opening sound) is one of the constants below,
// or one of the map's own. People and signs draw their sprite and stand in the
// way (`blocks`); bodies, altars, circles and doors are part of the room's art
// and draw only the icon. A trigger with something to check of its own
// (giving way to another, leaving) names a `check`, run after the pulse in
// the same step.
#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"
#include "game/core/reach.hpp"

namespace game {

struct TriggerKind {
  Look look;
  const char* icon;
  const char* sound = nullptr;  // played as the window opens
};

// The kinds of the world's triggers.
inline constexpr TriggerKind kTalker{kSideLook, "spr_talk_icon"};
inline constexpr TriggerKind kTalkerClick{kSideLook, "spr_talk_icon", "snd_click_2"};
inline constexpr TriggerKind kSign{kSideLook, "spr_qmark_icon"};
inline constexpr TriggerKind kSideDoor{kSideLook, "spr_door_icon", "snd_door_open"};
inline constexpr TriggerKind kDoor{kBelowLook, "spr_door_icon", "snd_door_open"};
inline constexpr TriggerKind kBody{kOnLook, "spr_qmark_icon"};
inline constexpr TriggerKind kCircle{kOnLook, "spr_qmark_icon", "snd_click_2"};
inline constexpr TriggerKind kCrystals{near_look(2), "spr_qmark_icon", "snd_click_2"};
inline constexpr TriggerKind kAltar{near_look(17), "spr_qmark_icon"};

class MapTrigger;

struct TriggerRow {
  const char* object;
  TriggerKind kind;
  const char* window;            // made at the trigger's place on the pulse
  const char* sprite = nullptr;  // its own picture on the map, if any
  bool blocks = false;           // stands in the way of the pad
  void (*check)(eng::Runtime&, MapTrigger&) = nullptr;
  bool mirrored = false;         // its picture faces the other way
};

class MapTrigger : public eng::Instance {
 public:
  double look = 0;  // 1 while the hero is in reach
  void fields(eng::FieldVisitor& v) override { v.field("look", look); }

  void on_step(eng::Runtime& rt) override;
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override;

  const TriggerRow& trigger_row() const { return type().row_as<TriggerRow>(); }
};

// Registers the row's object, its look kept with the type as a trait; as a
// class of its own (derived from MapTrigger) for a trigger with fields of
// its own.
eng::TypeBuilder trigger_type(eng::TypeBuilder b, const TriggerRow& row);
template <class T = MapTrigger>
eng::TypeBuilder register_trigger(eng::Registry& reg, const TriggerRow& row) {
  return trigger_type(reg.object<T>(row.object), row);
}

}  // namespace game
