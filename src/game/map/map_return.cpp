#include "game/map/map_return.hpp"

#include "engine/log.hpp"

namespace game {
namespace {

// Goes along into the next room and acts there once it is current.
class MapReturnHelper : public eng::Instance {
 public:
  bool save = false;
  void fields(eng::FieldVisitor& v) override { v.field("save", save); }

  void on_room_start(eng::Runtime& rt) override {
    // Gone first, so that a snapshot taken now does not hold it.
    rt.destroy(*this);
    eng::Instance* p = rt.find("o_Player");
    if (!p) return;
    p->visible = true;
    if (save) rt.create("o_save", p->x, p->y);
  }
};

}  // namespace

void return_to_map(eng::Runtime& rt, const std::string& room, MapReturn what) {
  if (!rt.registry().find_room(room)) {
    eng::log_line("return_to_map: no room named '" + room + "'; staying here");
    return;
  }
  auto& helper = rt.create_as<MapReturnHelper>("o_map_return", 0, 0);
  helper.save = what == MapReturn::ShowAndSave;
  rt.goto_room(room);
}

void await_next_room(eng::Runtime& rt) { rt.create("o_map_return", 0, 0); }

bool between_rooms(eng::Runtime& rt) { return rt.exists("o_map_return"); }

void register_map_return(eng::Registry& reg) { reg.object<MapReturnHelper>("o_map_return").persistent(); }

}  // namespace game
