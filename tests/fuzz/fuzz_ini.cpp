// data.ini as anything a hand or a broken disk could leave: the reader must
// never crash, and what it writes back must read back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/ini.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const eng::Ini first = eng::Ini::parse(text);
  const std::string once = first.serialize();
  const std::string twice = eng::Ini::parse(once).serialize();
  if (once != twice) std::abort();
  for (const char* key : {"profile_1", "profile_2", "profile_3", "profile_chosen"}) {
    auto v = first.get("save", key);
    if (v) (void)eng::Ini::parse_real(*v);
  }
  return 0;
}
