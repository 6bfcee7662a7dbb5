// A window that opened a fight remembers the map enemy it came from, so the
// enemy removed after the victory is that one and no other.
#pragma once

#include "engine/instance.hpp"

namespace game {

class EncounterSource {
 public:
  virtual ~EncounterSource() = default;
  virtual eng::InstId encounter_enemy() const = 0;
};

}  // namespace game
