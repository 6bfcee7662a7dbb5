// Saved games whose header and checksum are right and whose contents are
// anything: the reader behind the checksum, which the plain snapshot fuzzer
// almost never gets past.
#include <zlib.h>

#include <cstdint>
#include <string>

#include "fuzz_game.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzzing::Game g;
  // The magic and the format version as the game writes them now.
  static const std::string head = g.rt->encode_snapshot().substr(0, 12);
  std::string bytes = head;
  const uint64_t len = size;
  for (int i = 0; i < 8; ++i) bytes += static_cast<char>(len >> (8 * i));
  const uint32_t crc = static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), data, static_cast<uInt>(size)));
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(crc >> (8 * i));
  bytes.append(reinterpret_cast<const char*>(data), size);
  g.feed(bytes);
  return 0;
}
