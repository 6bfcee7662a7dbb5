#include "engine/log.hpp"

#include <cstdio>

namespace eng {
namespace {
bool g_quiet = false;
}

void log_line(const std::string& line) {
  if (!g_quiet) std::fprintf(stderr, "shimal: %s\n", line.c_str());
}

void set_log_quiet(bool quiet) { g_quiet = quiet; }

}  // namespace eng
