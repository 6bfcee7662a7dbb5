// Reading pictures from the assets folder: PNG files only, whose size is read
// from their header and refused before decoding when larger than any picture
// the game draws.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sdl_handles.hpp"

namespace plat {

inline constexpr int kMaxPictureSide = 8192;
inline constexpr int64_t kMaxPicturePixels = 16 << 20;

// The width and height a PNG's header declares; false when the bytes do not
// begin as a PNG.
bool png_size(std::string_view bytes, int64_t& w, int64_t& h);

// The image as 32-bit ARGB (the format every blit here is fastest with), or
// nullptr with the reason in *error.
SurfacePtr load_argb(const std::string& file, std::string* error);

}  // namespace plat
