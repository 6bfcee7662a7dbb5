// The 45 enemies, by enemy number: what the map shows of each, what the
// encounter window says, and what it fights with. The map enemies, the
// encounter window and the battle all read this one table.
#pragma once

#include <span>

namespace game {

// What a map enemy does besides watching for the hero.
enum class MapShot { None, Bolt, Volleys };

struct MapFigure {
  const char* object;    // the map enemy
  const char* mirrored;  // a second map enemy drawn facing the other way, or nullptr
  MapShot shot = MapShot::None;
  const char* bolt = nullptr;  // Bolt: what it fires
  double range = 0;            // how near the hero must be for it to fire
  double pause = 0;            // frames between two bolts
  // The two quest enemies make this check in place of the window.
  const char* quest_check = nullptr;
};

struct EnemyStats {
  double att, def, mag, max_hp, hp, lp;  // hp: what the fight opens with
};

struct EnemySounds {
  const char* death;
  const char* hurt;
};

// What a victory over the enemy changes in the story (victory_effects.hpp).
// Enemies without any have none.
struct VictoryEffects;

struct EnemyRow {
  int number;
  const char* sprite;  // the map figure, and the battle portrait (its frame 0)
  bool large_portrait;  // 128 x 128 instead of 64 x 64
  MapFigure map;
  const char* window_text;  // name and level; '#' breaks the line
  EnemyStats stats;
  const char* behaviour;  // made by the Start press
  EnemySounds sounds;
  const VictoryEffects* victory = nullptr;
};

// The row of an enemy number, or nullptr when it is not one of 1 to 45.
const EnemyRow* enemy_row(double enemy);
std::span<const EnemyRow> enemy_rows();

}  // namespace game
