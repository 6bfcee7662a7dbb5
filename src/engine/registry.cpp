/*
 * Collects types, rooms and paths by name, in any order, then resolves the names to pointers and
 * indices in finalize. Types refer to parents and collision targets by name until then, so parent,
 * kind_of and collide_types mean nothing earlier. A type registered twice throws at once; other
 * mistakes are gathered as text and returned by finalize.
 */
#include "engine/registry.hpp"

#include <algorithm>
#include <stdexcept>

namespace eng {

ObjectType& Registry::add_type(std::string name) {
  auto it = type_ix_.find(name);
  if (it != type_ix_.end()) throw std::logic_error("object registered twice: " + name);
  auto t = std::make_unique<ObjectType>();
  t->name = name;
  t->index = static_cast<int>(types_.size());
  type_ix_.emplace(std::move(name), t->index);
  // Held by pointer, so the reference returned here, which a TypeBuilder keeps, stays valid when
  // the vector grows.
  types_.push_back(std::move(t));
  return *types_.back();
}

RoomDef& Registry::room(std::string name, RoomKind kind) {
  auto& slot = rooms_[name];
  if (!slot) {
    slot = std::make_unique<RoomDef>();
    slot->name = name;
    room_order_.push_back(name);
    if (first_room_.empty()) first_room_ = name;
    // A set-up that came before its room is handed over here and leaves the waiting list, so
    // whatever finalize still finds there has no room.
    if (auto it = room_setups_.find(name); it != room_setups_.end()) {
      slot->creation_code = std::move(it->second);
      room_setups_.erase(it);
    }
  }
  // Runs for a known room too: asking again gives the same definition, but with the kind passed
  // this time.
  slot->kind = kind;
  return *slot;
}

void Registry::room_setup(std::string name, std::function<void(Runtime&)> setup) {
  if (RoomDef* def = find_room(name)) {
    if (def->creation_code) setup_problems_.push_back("room " + name + ": a set-up for a room with creation code");
    else def->creation_code = std::move(setup);
    return;
  }
  // emplace keeps the first set-up when two wait for one room; the second is dropped and reported.
  if (!room_setups_.emplace(name, std::move(setup)).second)
    setup_problems_.push_back("room " + name + ": two set-ups");
}

int Registry::path(std::string name, std::vector<std::pair<double, double>> points) {
  paths_.push_back({std::move(name), std::move(points)});
  return static_cast<int>(paths_.size()) - 1;
}

std::vector<std::string> Registry::finalize() {
  std::vector<std::string> problems = setup_problems_;
  std::vector<std::string> waiting;
  for (const auto& [name, setup] : room_setups_) waiting.push_back(name);
  // The map has no fixed order; sorting keeps the report the same from run to run.
  std::sort(waiting.begin(), waiting.end());
  for (const std::string& name : waiting) problems.push_back("room " + name + ": set up, but never defined");
  const size_t n = types_.size();
  for (auto& t : types_) {
    t->parent = nullptr;
    if (!t->parent_name.empty()) {
      if (const ObjectType* p = find_type(t->parent_name)) t->parent = p;
      else problems.push_back(t->name + ": unknown parent " + t->parent_name);
    }
  }
  // A second pass, because a parent may be registered after its member and the walk up needs every
  // link in place.
  for (auto& t : types_) {
    t->kind_of.assign(n, 0);
    const ObjectType* p = t.get();
    size_t depth = 0;
    // A chain without a loop holds at most n types, so n + 1 steps always reach its end. With two
    // types that are each other's parent, the walk stops after three steps with p still set, and
    // both are reported.
    while (p && depth++ <= n) {
      t->kind_of[p->index] = 1;
      p = p->parent;
    }
    if (p) problems.push_back(t->name + ": its groups form a loop");
    if (t->fixed) {
      class Counter : public FieldVisitor {
       public:
        using FieldVisitor::field;
        int n = 0;
        void field(std::string_view, double&) override { ++n; }
        void field(std::string_view, int64_t&) override { ++n; }
        void field(std::string_view, bool&) override { ++n; }
        void field(std::string_view, std::string&) override { ++n; }
        void field(std::string_view, std::span<double>) override { ++n; }
        void field(std::string_view, std::vector<double>&) override { ++n; }
      } own;
      // Makes a throwaway instance just to have it name its fields to the counter.
      t->make()->fields(own);
      if (own.n > 0 || t->persistent)
        problems.push_back(t->name + ": fixed scenery with fields of its own or persistent");
    }
    t->collide_types.clear();
    for (const auto& c : t->collides_with) {
      const int ix = type_index(c);
      if (ix < 0) problems.push_back(t->name + ": collides with unknown " + c);
      else t->collide_types.push_back(ix);
    }
  }
  return problems;
}

const ObjectType* Registry::find_type(std::string_view name) const {
  const int i = type_index(name);
  return i < 0 ? nullptr : types_[i].get();
}

int Registry::type_index(std::string_view name) const {
  // The map is keyed by std::string, so the view is copied for the lookup.
  auto it = type_ix_.find(std::string(name));
  return it == type_ix_.end() ? -1 : it->second;
}

const RoomDef* Registry::find_room(std::string_view name) const {
  auto it = rooms_.find(std::string(name));
  return it == rooms_.end() ? nullptr : it->second.get();
}

RoomDef* Registry::find_room(std::string_view name) {
  auto it = rooms_.find(std::string(name));
  return it == rooms_.end() ? nullptr : it->second.get();
}

int Registry::path_index(std::string_view name) const {
  // Path names are not checked for repeats; the first one registered is found.
  for (size_t i = 0; i < paths_.size(); ++i)
    if (paths_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace eng
