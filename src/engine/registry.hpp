// Every object type, room and path the game has, registered by name before
// the runtime starts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/object_type.hpp"
#include "engine/room.hpp"

namespace eng {

struct PathDef {
  std::string name;
  std::vector<std::pair<double, double>> points;  // relative to the path's origin
};

class Registry;

class TypeBuilder {
 public:
  TypeBuilder(ObjectType& t) : t_(t) {}
  TypeBuilder& parent(std::string name) { t_.parent_name = std::move(name); return *this; }
  TypeBuilder& sprite(std::string name) { t_.sprite_name = std::move(name); return *this; }
  TypeBuilder& mask(std::string name) { t_.mask_name = std::move(name); return *this; }
  // A box of its own, from the instance's place: see ObjectType::box.
  TypeBuilder& box(double left, double top, double right, double bottom) {
    t_.box = Box{left, top, right, bottom};
    return *this;
  }
  TypeBuilder& depth(double d) { t_.depth = d; return *this; }
  TypeBuilder& image_speed(double s) { t_.image_speed = s; return *this; }
  TypeBuilder& invisible() { t_.visible = false; return *this; }
  TypeBuilder& persistent() { t_.persistent = true; return *this; }
  TypeBuilder& fixed() { t_.fixed = true; return *this; }
  TypeBuilder& collides(std::string other) { t_.collides_with.push_back(std::move(other)); return *this; }
  template <class R>
  TypeBuilder& row(const R* r) {
    t_.row = r;
    t_.row_type = typeid(R);
    return *this;
  }
  // Replaces a trait of the same kind.
  template <class T>
  TypeBuilder& trait(const T* t) {
    for (auto& [kind, p] : t_.traits)
      if (kind == typeid(T)) {
        p = t;
        return *this;
      }
    t_.traits.emplace_back(typeid(T), t);
    return *this;
  }
  ObjectType& type() { return t_; }

 private:
  ObjectType& t_;
};

class Registry {
 public:
  template <class T>
  TypeBuilder object(std::string name) {
    ObjectType& t = add_type(std::move(name));
    t.handlers = handler_bits<T>();
    t.make = [] { return std::unique_ptr<Instance>(new T()); };
    return TypeBuilder(t);
  }
  // A name that only groups others (it may still be made, as a plain instance).
  TypeBuilder group(std::string name) { return object<PlainInstance>(std::move(name)); }

  RoomDef& room(std::string name, RoomKind kind = RoomKind::Fresh);
  int path(std::string name, std::vector<std::pair<double, double>> points);

  // The creation code of a room that another part of the game defines, maybe
  // later (a map read once every type is known): it is given to the room when
  // the room is defined, or at once when it already is.
  void room_setup(std::string name, std::function<void(Runtime&)> setup);

  // Links parents and collision targets; call once after registering the
  // types and rooms. Returns the problems found (an unknown parent, a loop, a
  // room set-up for a room that never came or that has creation code of its
  // own).
  std::vector<std::string> finalize();

  const ObjectType* find_type(std::string_view name) const;
  int type_index(std::string_view name) const;  // -1 unknown
  const ObjectType& type_at(int i) const { return *types_[i]; }
  size_t type_count() const { return types_.size(); }
  const RoomDef* find_room(std::string_view name) const;
  RoomDef* find_room(std::string_view name);
  const std::vector<std::string>& room_order() const { return room_order_; }
  int path_index(std::string_view name) const;
  const PathDef& path_at(int i) const { return paths_[i]; }

  // The room the game starts in and restarts to (the first one registered
  // unless set).
  void set_first_room(std::string name) { first_room_ = std::move(name); }
  const std::string& first_room() const { return first_room_; }

 private:
  ObjectType& add_type(std::string name);
  std::vector<std::unique_ptr<ObjectType>> types_;
  std::unordered_map<std::string, int> type_ix_;
  std::unordered_map<std::string, std::unique_ptr<RoomDef>> rooms_;
  std::vector<std::string> room_order_;
  // Set-ups waiting for their room, by room name.
  std::unordered_map<std::string, std::function<void(Runtime&)>> room_setups_;
  std::vector<std::string> setup_problems_;
  std::vector<PathDef> paths_;
  std::string first_room_;
};

}  // namespace eng
