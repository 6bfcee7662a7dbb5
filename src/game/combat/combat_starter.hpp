// The battle's controller o_combat_starter: the enemy's current values, which
// everything that fights reads and changes; both stat rows and the portrait;
// and the judgement of the fight. It is the first of the battle room's own
// instances, so its step judges what the frame before left before anything
// else of the fight steps: the blow or hit that decides the fight is drawn in
// its own frame, and the fight ends in the next.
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
  void on_step(eng::Runtime& rt) override;
  void on_step_late(eng::Runtime& rt) override;
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override;
};

// The controller of the fight under way, or nullptr (none, or frozen).
CombatStarter* combat_starter(eng::Runtime& rt);

void register_combat_starter(eng::Registry& reg);

}  // namespace game
