// The fields of an instance's own (a charge, a count, a flag), by name, as
// the snapshot sees them.
#pragma once

#include <cmath>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/dump.hpp"
#include "engine/instance.hpp"

namespace testing_support {

// The named real field of the instance, or nullptr when it has none.
inline double* own_field(eng::Instance& in, std::string_view name) {
  struct Finder : eng::FieldVisitor {
    std::string_view name;
    double* found = nullptr;
    void field(std::string_view n, double& v) override {
      if (n == name) found = &v;
    }
    void field(std::string_view, int64_t&) override {}
    void field(std::string_view, bool&) override {}
    void field(std::string_view, std::string&) override {}
    void field(std::string_view, std::span<double>) override {}
    void field(std::string_view, std::vector<double>&) override {}
  } f;
  f.name = name;
  in.fields(f);
  return f.found;
}

// Its value, NaN when it has none.
inline double own(eng::Instance& in, std::string_view name) {
  const double* v = own_field(in, name);
  return v ? *v : NAN;
}

// Every field of its own, by name, as the dump shows them.
inline nlohmann::json own_fields(eng::Instance& in) {
  return eng::fields_to_json([&](eng::FieldVisitor& v) { in.fields(v); });
}

// Writes it; stops the test when the instance has no such field.
inline void set_own(eng::Instance& in, std::string_view name, double value) {
  double* v = own_field(in, name);
  if (!v) throw std::runtime_error("no field " + std::string(name) + " in " + in.object_name());
  *v = value;
}

}  // namespace testing_support
