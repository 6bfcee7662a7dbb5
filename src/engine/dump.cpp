/*
 * Builds a JSON copy of a running game. The globals and each instance hand their own fields to a
 * visitor that files them in an object by name, while the other values are read straight from the
 * runtime. The result holds copies, so it keeps its values while the game runs on.
 */
#include "engine/dump.hpp"

#include "engine/runtime.hpp"

namespace eng {
namespace {

class JsonVisitor : public FieldVisitor {
 public:
  // The JSON value is held by reference and must outlive the visitor.
  explicit JsonVisitor(nlohmann::json& j) : j_(j) {}
  using FieldVisitor::field;
  void field(std::string_view name, double& v) override { j_[std::string(name)] = v; }
  void field(std::string_view name, int64_t& v) override { j_[std::string(name)] = v; }
  void field(std::string_view name, bool& v) override { j_[std::string(name)] = v; }
  void field(std::string_view name, std::string& v) override { j_[std::string(name)] = v; }
  void field(std::string_view name, std::span<double> v) override {
    j_[std::string(name)] = std::vector<double>(v.begin(), v.end());
  }
  void field(std::string_view name, std::vector<double>& v) override { j_[std::string(name)] = v; }

 private:
  nlohmann::json& j_;
};

}  // namespace

std::string to_json_line(const nlohmann::json& j) {
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json fields_to_json(const std::function<void(FieldVisitor&)>& visit) {
  // Starting from an object makes a type that visits no fields come out as {} rather than null.
  nlohmann::json j = nlohmann::json::object();
  JsonVisitor v(j);
  visit(v);
  return j;
}

nlohmann::json dump_state(Runtime& rt) {
  nlohmann::json d;
  d["frame"] = rt.frame_count();
  d["room"] = rt.room();
  // The views' origins in the room: a room point (an instance's x, y, bbox)
  // less view 0's origin is the screen point that tap and shot use.
  nlohmann::json views = nlohmann::json::array();
  for (int i = 0; i < 2; ++i) {
    const ViewInfo v = rt.view(i);
    // A disabled view leaves a null in its place, so the position in the array is still the view's
    // number.
    views.push_back(rt.view_enabled(i) ? nlohmann::json{{"x", v.x}, {"y", v.y}} : nlohmann::json(nullptr));
  }
  d["views"] = std::move(views);
  d["globals"] = fields_to_json([&](FieldVisitor& v) { rt.global_state().fields(v); });
  nlohmann::json list = nlohmann::json::array();
  for (const auto& up : rt.instances()) {
    Instance& in = *up;
    // Inactive instances stay in the list, marked by their active flag; only destroyed ones are
    // left out.
    if (in.destroyed()) continue;
    nlohmann::json e;
    e["id"] = in.id();
    e["object"] = in.object_name();
    e["x"] = in.x;
    e["y"] = in.y;
    e["visible"] = in.visible;
    e["active"] = in.active();
    e["depth"] = in.depth;
    e["sprite"] = in.sprite >= 0 ? rt.assets().sprite_info(in.sprite).name : "";
    e["image_index"] = in.image_index;
    const Box b = in.bbox();
    // Edges are inclusive: a 32-pixel box at x = 64 gives 64 and 95.
    e["bbox"] = b.empty() ? nlohmann::json(nullptr) : nlohmann::json{b.left, b.top, b.right, b.bottom};
    // Nested under a key of their own, so a type's field named x cannot overwrite the built-in
    // one.
    e["fields"] = fields_to_json([&](FieldVisitor& v) { in.fields(v); });
    list.push_back(std::move(e));
  }
  d["instances"] = std::move(list);
  nlohmann::json sounds = nlohmann::json::array();
  for (int s : rt.audio().playing_list()) sounds.push_back(rt.assets().sound_info(s).name);
  d["sounds"] = std::move(sounds);
  if (const Dialog* dlg = rt.dialog()) {
    d["dialog"] = {{"kind", dlg->kind == Dialog::Kind::Prompt ? "prompt" : "message"},
                   {"caption", dlg->caption},
                   {"text", dlg->text}};
  } else {
    // The key is present without a dialog too, so a lookup finds null instead of nothing.
    d["dialog"] = nullptr;
  }
  d["url"] = rt.last_url();
  // The strings the last frame drew, in the order drawn, as given.
  d["texts"] = rt.draw_list().texts;
  return d;
}

}  // namespace eng
