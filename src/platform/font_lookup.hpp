// Finds the game's typeface (DejaVu Sans) through fontconfig.
#pragma once

#include <string>

namespace plat {

// Path of the regular or bold face; "" when none is installed.
std::string find_font_file(bool bold);

}  // namespace plat
