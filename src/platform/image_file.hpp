// Reading pictures from the assets folder.
#pragma once

#include <string>

#include "platform/sdl_handles.hpp"

namespace plat {

// The image as 32-bit ARGB (the format every blit here is fastest with), or
// nullptr with the reason in *error.
SurfacePtr load_argb(const std::string& file, std::string* error);

}  // namespace plat
