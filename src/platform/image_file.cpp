/*
 * Reads a whole file into memory, checks the size its PNG header declares, and only then decodes
 * it and converts it to ARGB where needed.
 */
#include "platform/image_file.hpp"

#include <SDL_image.h>

#include "engine/regular_file.hpp"

namespace plat {

bool png_size(std::string_view b, int64_t& w, int64_t& h) {
  static constexpr char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
  // 24 bytes reach just past the height: signature, chunk length, IHDR, then width at 16 and
  // height at 20.
  if (b.size() < 24 || b.substr(0, 8) != std::string_view(kSignature, 8) || b.substr(12, 4) != "IHDR") return false;
  auto be32 = [&](size_t at) {
    int64_t v = 0;
    // Highest byte first: 0, 0, 1, 0 gives 256.
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
  };
  w = be32(16);
  h = be32(20);
  return true;
}

SurfacePtr load_argb(const std::string& file, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return nullptr;
  };
  eng::FileProblem problem;
  const auto bytes = eng::read_regular_file(file, 256u << 20, &problem);
  if (!bytes) return fail(problem.reason);
  int64_t w = 0, h = 0;
  if (!png_size(*bytes, w, h)) return fail("not a PNG picture");
  // Both limits count: 8192 x 2048 just fits, while 8192 x 8192 has allowed sides but too many
  // pixels.
  if (w < 1 || h < 1 || w > kMaxPictureSide || h > kMaxPictureSide || w * h > kMaxPicturePixels)
    return fail("a picture of " + std::to_string(w) + " x " + std::to_string(h) +
                " pixels is larger than the game draws");
  // The stream reads straight from bytes, which must outlive it.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  SurfacePtr raw(rw ? IMG_LoadPNG_RW(rw) : nullptr);
  if (rw) SDL_RWclose(rw);
  if (!raw) return fail(IMG_GetError());
  if (raw->format->format == SDL_PIXELFORMAT_ARGB8888) return raw;
  SurfacePtr argb(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb && error) *error = SDL_GetError();
  return argb;
}

}  // namespace plat
