// The battle's controller o_combat_starter: the enemy's current values, which
// everything that fights reads and changes; both stat rows and the portrait;
// and, after every other step of a frame, the judgement of that frame.
#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

struct EnemyRow;

class CombatStarter : public eng::Instance {
 public:
  double e_att = 0, e_def = 0, e_mag = 0, e_hp = 0, e_max_hp = 0, e_lp = 0;
  // 1 when the room was entered with no enemy to fight: it goes back at once.
  double no_enemy = 0;
  void fields(eng::FieldVisitor& v) override;

  void on_create(eng::Runtime& rt) override;
  void on_step_late(eng::Runtime& rt) override;
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override;
};

// The controller of the fight under way, or nullptr (none, or frozen).
CombatStarter* combat_starter(eng::Runtime& rt);

void register_combat_starter(eng::Registry& reg);

}  // namespace game
