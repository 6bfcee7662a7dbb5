/*
 * Rebuilds parts of a saved snapshot as raw bytes and makes it consistent again. with_own_fields
 * serialises the instance's key and its current fields, searches for those exact bytes, swaps in
 * the other block and hands the result to reseal, which rewrites the length and checksum in the
 * header.
 */
#include "support/saved_bytes.hpp"

#include <bit>

#include <zlib.h>

namespace testing_support {
namespace {

// Lowest byte first: put(out, 258, 4) appends 2, 1, 0, 0.
void put(std::string& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

void put_name(std::string& out, std::string_view s) {
  put(out, s.size(), 4);
  out.append(s);
}

// A block of fields: its count, then each name, kind and value.
std::string block(const std::vector<SavedField>& fields) {
  std::string out;
  put(out, fields.size(), 4);
  for (const SavedField& f : fields) {
    put_name(out, f.name);
    if (const double* d = std::get_if<double>(&f.value)) {
      out.push_back(1);
      // The bit pattern is copied, so the search also matches negative zero and NaN exactly.
      put(out, std::bit_cast<uint64_t>(*d), 8);
    } else if (const int64_t* i = std::get_if<int64_t>(&f.value)) {
      out.push_back(2);
      put(out, static_cast<uint64_t>(*i), 8);
    } else {
      const auto& list = std::get<std::vector<double>>(f.value);
      out.push_back(5);
      put(out, list.size(), 4);
      for (double x : list) put(out, std::bit_cast<uint64_t>(x), 8);
    }
  }
  return out;
}

}  // namespace

std::string reseal(std::string bytes) {
  constexpr size_t kHeader = 24;
  std::string len;
  // Needs at least the 24 header bytes; a shorter string would wrap the subtraction.
  put(len, bytes.size() - kHeader, 8);
  bytes.replace(12, 8, len);
  const std::string_view payload = std::string_view(bytes).substr(kHeader);
  const auto crc = static_cast<uint32_t>(
      crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(payload.data()), static_cast<uInt>(payload.size())));
  for (int i = 0; i < 4; ++i) bytes[20 + i] = static_cast<char>(crc >> (8 * i));
  return bytes;
}

std::string with_own_fields(std::string bytes, std::string_view object, eng::InstId id,
                            const std::vector<SavedField>& now, const std::vector<SavedField>& before) {
  std::string head;
  put_name(head, object);
  put(head, static_cast<uint64_t>(id), 8);
  const size_t at = bytes.find(head);
  if (at == std::string::npos) return {};
  // The built-in fields come first, the own ones right after them.
  const std::string was = block(now);
  // The match includes the field count, so `now` must list every own field in stored order.
  const size_t own = bytes.find(was, at + head.size());
  if (own == std::string::npos) return {};
  bytes.replace(own, was.size(), block(before));
  return reseal(std::move(bytes));
}

}  // namespace testing_support
