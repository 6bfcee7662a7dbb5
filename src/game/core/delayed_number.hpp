// A number that shows a few frames after it is made, for a while, and then
// goes: the hits and heals floating over a fight's portrait, the hero's
// poison and heals over his hit points, a hazard's damage over the hero on
// the map. Each object is a row: its timing, how it moves, how it is drawn.
#pragma once

#include <string_view>

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

struct DelayedNumberRow {
  double hidden;  // frames from its making before it shows
  double shown;   // frames it shows before it goes
  const char* sound = nullptr;  // as it is made
  // Once shown it follows `path` from its place at `speed` pixels a frame,
  // or, without a path, rises straight up at `speed`.
  const char* path = nullptr;
  double speed = 0;
  const char* font = "font_picolo";
  eng::Colour colour = 0;
  // Outlined and hanging from its place, as the notices over the hero are,
  // and drawn in the map view only; else centred on its place in every view.
  bool over_map = false;
  const char* before = "";  // the text around the number
  const char* after = "";
  // The names it saves the number and whether it shows under.
  const char* number_field = "a";
  const char* shown_field = "help";
};

eng::TypeBuilder register_delayed_number(eng::Registry& reg, const char* object, const DelayedNumberRow& row);

// `object`, a delayed number, made at (x, y) to show `number`.
void show_delayed_number(eng::Runtime& rt, std::string_view object, double x, double y, double number);

}  // namespace game
