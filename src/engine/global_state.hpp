// The game's global variables, as the runtime sees them: something it can
// walk for snapshots and dumps, and replace with a value-initialised copy on
// restart.
#pragma once

#include <memory>

#include "engine/fields.hpp"

namespace eng {

class GlobalState {
 public:
  virtual ~GlobalState() = default;
  virtual void fields(FieldVisitor& v) = 0;
  // A new state with every global at its zero value.
  virtual std::unique_ptr<GlobalState> fresh() const = 0;
};

}  // namespace eng
