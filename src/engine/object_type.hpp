// An object type: its name, its group, its defaults and the handlers it has.
// A family listed by a table is one class registered under many names, each
// with its row.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/instance.hpp"
#include "engine/log.hpp"

namespace eng {

struct ObjectType {
  std::string name;
  int index = -1;
  std::string parent_name;
  const ObjectType* parent = nullptr;
  // kind_of[i] is 1 when this type is type i or one of its members.
  std::vector<uint8_t> kind_of;
  uint32_t handlers = 0;
  std::function<std::unique_ptr<Instance>()> make;

  // Defaults for new instances.
  std::string sprite_name;
  std::string mask_name;
  // The box of a type whose taps land on something it draws itself rather
  // than on a sprite of its own (a frame drawn at a fixed place, say): from
  // the instance's place, both edges inclusive, in place of the mask's or the
  // sprite's. Taps, collisions, the dump and the driver's tapobj all use it.
  // Empty: none.
  Box box;
  double depth = 0;
  double image_speed = 0;
  bool visible = true;
  bool persistent = false;
  // Scenery of the maps (walls): an instance that a room's definition placed
  // and that is still just as placed is left out of a snapshot and made again
  // from the definition on load. Such a type has no fields of its own and is
  // not persistent; one changed in play is saved like any other.
  bool fixed = false;
  std::vector<std::string> collides_with;
  std::vector<int> collide_types;

  // A family member's row of its table, and the kind of row it is.
  const void* row = nullptr;
  std::type_index row_type = typeid(void);
  template <class R>
  const R& row_as() const {
    if (row && row_type == typeid(R)) return *static_cast<const R*>(row);
    fault("row_as: wrong type: " + name + " has no row of the kind asked for");
    static const R none{};
    return none;
  }

  // Facts about the type that other code asks for by their kind (how a map
  // object notices the hero, say), at most one of each kind; nullptr when the
  // type has none of that kind.
  std::vector<std::pair<std::type_index, const void*>> traits;
  template <class T>
  const T* trait() const {
    for (const auto& [kind, p] : traits)
      if (kind == typeid(T)) return static_cast<const T*>(p);
    return nullptr;
  }
};

template <class T>
uint32_t handler_bits() {
  static_assert(std::is_base_of_v<Instance, T>);
  uint32_t b = kOnDraw;
#define ENG_HAS(fn, bit) \
  if constexpr (!std::is_same_v<decltype(&T::fn), decltype(&Instance::fn)>) b |= bit;
  ENG_HAS(on_create, kOnCreate)
  ENG_HAS(on_step, kOnStep)
  ENG_HAS(on_step_late, kOnStepLate)
  ENG_HAS(on_alarm, kOnAlarm)
  ENG_HAS(on_press, kOnPress)
  ENG_HAS(on_release, kOnRelease)
  ENG_HAS(on_release_anywhere, kOnReleaseAnywhere)
  ENG_HAS(on_leave, kOnLeave)
  ENG_HAS(on_collision, kOnCollision)
  ENG_HAS(on_room_start, kOnRoomStart)
  ENG_HAS(on_room_end, kOnRoomEnd)
  ENG_HAS(on_destroy, kOnDestroy)
  ENG_HAS(on_animation_end, kOnAnimationEnd)
  ENG_HAS(on_path_end, kOnPathEnd)
#undef ENG_HAS
  return b;
}

// A type with no behaviour of its own: groups, markers, plain pictures.
class PlainInstance : public Instance {};

}  // namespace eng
