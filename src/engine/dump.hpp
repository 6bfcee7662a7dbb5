// The running game as JSON: frame, room, views, globals, instances, sounds,
// dialog.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class Runtime;
class FieldVisitor;

nlohmann::json dump_state(Runtime& rt);

// One line of JSON; bytes that are not UTF-8 (a hand-edited settings file)
// come out as replacement characters instead of failing.
std::string to_json_line(const nlohmann::json& j);

// Writes every field a visitor reaches into a JSON object.
nlohmann::json fields_to_json(const std::function<void(FieldVisitor&)>& visit);

}  // namespace eng
