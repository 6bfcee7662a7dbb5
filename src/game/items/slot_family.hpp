// The three families of item slots (the six worn places, the fifteen of the
// inventory, the four of the belt), each a group of the slot grid
// (slot_grid.hpp). Slots never read their arrays by themselves: whoever
// changes an array refreshes that array's slots in the same event.
#pragma once

#include "engine/runtime.hpp"

namespace game {

enum class SlotFamily { Equipment, Inventory, Belt };

// The group of a family's slots.
const char* family_parent(SlotFamily f);

// A slot that shows the code of its place in its family's array.
class FamilySlot {
 public:
  virtual ~FamilySlot() = default;
  virtual void refresh(eng::Runtime& rt) = 0;
};

void refresh_slots(eng::Runtime& rt, SlotFamily family);

}  // namespace game
