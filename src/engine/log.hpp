// One-line messages for developers, on standard error. Tests can silence them.
#pragma once

#include <string>

namespace eng {

void log_line(const std::string& line);
void set_log_quiet(bool quiet);

}  // namespace eng
