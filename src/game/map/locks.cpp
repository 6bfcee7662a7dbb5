// A locked entrance opens its window when the hero stands on it and taps the
// centre; with the key in the inventory the window's closing tap spends the
// key and leaves the open passage in the lock's place for good.
#include "game/map/locks.hpp"

#include "game/core/game_state.hpp"
#include "game/core/map_trigger.hpp"
#include "game/core/map_windows.hpp"
#include "game/items/item_catalogue.hpp"
#include "game/items/item_places.hpp"

namespace game {
namespace {

struct LockRow {
  TriggerRow lock;
  double key;  // item code
  const char* title;
  const char* locked;
  const char* unlocked;
  const char* passage;  // made in the lock's place once it opens
};

// Stood on; drawn as a locked entrance.
constexpr TriggerKind kLock(const char* icon) { return TriggerKind{kOnLook, icon, "snd_click_2"}; }

const LockRow kLocks[] = {
    {{"o_entrance_l3_l5_lcked", kLock("spr_stairs_icon"), "o_ratcave_quest", "spr_entrance_locked"}, item::kRatKey,
     "Rat Cave", "The door to Rat Cave is locked...", "You unlocked the door with the Rat Key...",
     "o_entrance_l3_l5_open"},
    {{"o_ent_Hil_Tow_lcked", kLock("spr_door_icon"), "o_liz_quest", "spr_entrance_locked"}, item::kTowerKey,
     "Occupied Tower", "The door to Occupied Tower is locked...", "You unlocked the door with the Tower Key...",
     "o_ent_Hill_Tow_open"},
    {{"o_jung_lair_lcked", kLock("spr_stairs_icon"), "o_lair_locked_txt", "spr_entrance_locked"}, item::kChaosKey,
     "Ealeth's Hideout", "The door is locked with a strange magical mechanism...",
     "You unlocked the door with the Chaos Key...", "o_trav_j1_hide"},
};

// Made on the lock; tells whether the key is carried.
class LockWindow : public MapMessage {
 public:
  double key = 0;  // 1 when the key was in the inventory at the opening
  void fields(eng::FieldVisitor& v) override {
    MapMessage::fields(v);
    v.field("key", key);
  }

  void on_create(eng::Runtime& rt) override {
    MapMessage::on_create(rt);
    key = carries(G(rt).inv_slot, row().key) ? 1 : 0;
  }

 protected:
  std::string title(eng::Runtime&) const override { return row().title; }
  std::string text(eng::Runtime&) const override { return key == 1 ? row().unlocked : row().locked; }
  void tapped(eng::Runtime& rt) override {
    rt.activate_all();
    if (key == 1) {
      const LockRow& r = row();
      rt.create(r.passage, x, y);
      take_every(G(rt).inv_slot, r.key);
      rt.destroy_all(r.lock.object);
    }
    close(rt);
  }

 private:
  const LockRow& row() const { return type().row_as<LockRow>(); }
};

}  // namespace

void register_locks(eng::Registry& reg) {
  for (const LockRow& r : kLocks) {
    register_trigger(reg, r.lock);
    reg.object<LockWindow>(r.lock.window).depth(-1000).row(&r);
  }
}

}  // namespace game
