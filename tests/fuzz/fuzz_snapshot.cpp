// Saved games as anything: a damaged file is refused, never a crash or a hang.
#include <cstdint>

#include "fuzz_game.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzzing::Game g;
  g.feed(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
