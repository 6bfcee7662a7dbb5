// One-line messages for developers, on standard error, and faults: mistakes
// of the game's own code found while it runs (an unknown object, room, sprite
// or sound name; an instance or row of the wrong type). A fault is logged and
// the faulty request refused; debug builds stop at once, and tests turn it into
// a failure through the hook.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {

void log_line(const std::string& line);
void set_log_quiet(bool quiet);

// A fault of the game's code. Returns (after logging) in release builds and
// when a hook lets it; aborts in debug builds without a hook.
void fault(const std::string& line);

// Sees every line before it is printed; `is_fault` for faults. A hook may
// throw to stop the caller. An empty hook restores the default.
using LogHook = std::function<void(const std::string& line, bool is_fault)>;
void set_log_hook(LogHook hook);

// Whether a logged line names something that does not exist (an object, room,
// sprite, sound, font or path): a mistake in the game's names.
bool names_a_missing_thing(std::string_view line);

}  // namespace eng
