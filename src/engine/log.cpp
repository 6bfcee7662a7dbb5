/*
 * Passes each message through escaped with a length limit, then hands it to the installed hook or,
 * without one, to standard error. The quiet flag is looked at only after the hook and only in
 * log_line, so a hook still sees quieted lines and faults print regardless.
 */
#include "engine/log.hpp"

#include <cstdio>
#include <cstdlib>

#include "engine/utf8.hpp"

namespace eng {
namespace {
bool g_quiet = false;
// Built on first use, so it is ready even while other globals are still being constructed.
LogHook& hook() {
  static LogHook h;
  return h;
}
}  // namespace

// A logged line stays one line of reasonable length, whatever names from
// files it holds.
constexpr size_t kMaxLogChars = 1000;

void log_line(const std::string& raw) {
  const std::string line = escaped(raw, kMaxLogChars);
  if (hook()) {
    hook()(line, false);
    return;
  }
  if (!g_quiet) std::fprintf(stderr, "shimal: %s\n", line.c_str());
}

void fault(const std::string& raw) {
  const std::string line = escaped(raw, kMaxLogChars);
  if (hook()) {
    hook()(line, true);
    return;
  }
  std::fprintf(stderr, "shimal: fault: %s\n", line.c_str());
#ifndef NDEBUG
  std::abort();
#endif
}

void set_log_quiet(bool quiet) { g_quiet = quiet; }

void set_log_hook(LogHook h) { hook() = std::move(h); }

bool names_a_missing_thing(std::string_view line) {
  for (std::string_view p : {"unknown object", "no sprite named", "no sound named", "no font named", "no room named",
                             "unknown path", "wrong type"})
    if (line.find(p) != std::string_view::npos) return true;
  return false;
}

}  // namespace eng
