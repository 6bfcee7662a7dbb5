// One visitor walks the fields of the game state and of every instance: the
// snapshot writer and reader and the JSON dump all use it, so a field added to a
// type is saved, loaded and shown without further code.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void field(std::string_view name, double& v) = 0;
  virtual void field(std::string_view name, int64_t& v) = 0;
  virtual void field(std::string_view name, bool& v) = 0;
  virtual void field(std::string_view name, std::string& v) = 0;
  // A fixed-length array of reals.
  virtual void field(std::string_view name, std::span<double> v) = 0;
  // A growable list of reals.
  virtual void field(std::string_view name, std::vector<double>& v) = 0;

  // The real field `name` (visited just before) as saves of an earlier
  // version hold it, under `old_name`: only the reading of a snapshot looks
  // for it, and only in a file that lacks the current name.
  virtual void former(std::string_view name, std::string_view old_name, double& v) {
    (void)name;
    (void)old_name;
    (void)v;
  }

  template <size_t N>
  void field(std::string_view name, std::array<double, N>& a) {
    field(name, std::span<double>(a));
  }
  void field(std::string_view name, int& v) {
    int64_t w = v;
    field(name, w);
    v = static_cast<int>(w);
  }
};

}  // namespace eng
