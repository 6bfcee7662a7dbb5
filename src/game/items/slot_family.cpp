/*
 * Names each family's instance group, and refreshes a family by walking the live instances,
 * passing over destroyed ones and any group member that is no FamilySlot.
 */
#include "game/items/slot_family.hpp"

namespace game {

const char* family_parent(SlotFamily f) {
  switch (f) {
    case SlotFamily::Equipment: return "o_eq_slot_par";
    case SlotFamily::Inventory: return "o_inv_slot_par";
    case SlotFamily::Belt: return "o_belt_slot_par";
  }
  return "";
}

void refresh_slots(eng::Runtime& rt, SlotFamily family) {
  for (const auto& up : rt.instances())
    if (!up->destroyed() && up->is(family_parent(family)))
      if (auto* s = dynamic_cast<FamilySlot*>(up.get())) s->refresh(rt);
}

}  // namespace game
