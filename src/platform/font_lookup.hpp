// Finds the game's typeface (DejaVu Sans) through fontconfig.
#pragma once

#include <string>

namespace plat {

// Path of the regular or bold face; "" when none is installed.
std::string find_font_file(bool bold);

// For the tests' pictures, which must not change with the fonts a machine
// has installed: while set, find_font_file answers these files instead of
// asking fontconfig. Two empty paths ask fontconfig again.
void use_font_files(const std::string& regular, const std::string& bold);

}  // namespace plat
