#include "platform/image_file.hpp"

#include <SDL_image.h>

namespace plat {

SurfacePtr load_argb(const std::string& file, std::string* error) {
  SurfacePtr raw(IMG_Load(file.c_str()));
  if (!raw) {
    if (error) *error = IMG_GetError();
    return nullptr;
  }
  if (raw->format->format == SDL_PIXELFORMAT_ARGB8888) return raw;
  SurfacePtr argb(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb && error) *error = SDL_GetError();
  return argb;
}

}  // namespace plat
