#include "engine/log.hpp"

#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {
bool g_quiet = false;
LogHook& hook() {
  static LogHook h;
  return h;
}
}  // namespace

void log_line(const std::string& line) {
  if (hook()) {
    hook()(line, false);
    return;
  }
  if (!g_quiet) std::fprintf(stderr, "shimal: %s\n", line.c_str());
}

void fault(const std::string& line) {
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
