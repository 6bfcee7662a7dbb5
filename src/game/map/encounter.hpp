#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// The window that offers a fight against a map enemy ("Fight", "Cancel"),
// its large variant with a third button for two quests, and the group o_msg
// of the message windows.
void register_encounter(eng::Registry& reg);

// The name and level of an enemy number as the window shows them, or
// nullptr outside 1 to 45.
const char* enemy_window_text(double enemy);

// Opens `window` (o_e_see_draw or o_e_see_draw_special) at (x, y) for the
// enemy number, remembering the map enemy it came from.
void open_encounter(eng::Runtime& rt, const char* window, double x, double y, double enemy, eng::InstId source);

// What a map enemy whose row names a quest check makes in place of the
// window: handed the enemy number and the map enemy, the check opens the
// window of its choice.
class EncounterCheck {
 public:
  virtual ~EncounterCheck() = default;
  virtual void check(double enemy, eng::InstId source) = 0;
};

// scr_del_msg_e: releases the world, closes every message window, forgets
// the enemy number and removes the instance that runs it.
void close_encounter(eng::Runtime& rt, eng::Instance& runner);

}  // namespace game
