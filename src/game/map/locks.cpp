// A locked entrance opens its window when the hero stands on it and taps the
// centre; with the key in the inventory the window's closing tap spends the
// key and leaves the open passage in the lock's place for good.
#include "game/map/locks.hpp"

#include "game/items/item_catalogue.hpp"
#include "game/items/item_places.hpp"

#include "game/map/map_windows.hpp"
#include "game/map/reach.hpp"
#include "game/shell/game_state.hpp"

namespace game {
namespace {

struct LockRow {
  const char* lock;
  const char* window;
  double key;  // item code
  const char* icon;
  const char* title;
  const char* locked;
  const char* unlocked;
  const char* passage;  // made in the lock's place once it opens
};

const LockRow kLocks[] = {
    {"o_entrance_l3_l5_lcked", "o_ratcave_quest", item::kRatKey, "spr_stairs_icon", "Rat Cave",
     "The door to Rat Cave is locked...", "You unlocked the door with the Rat Key...", "o_entrance_l3_l5_open"},
    {"o_ent_Hil_Tow_lcked", "o_liz_quest", item::kTowerKey, "spr_door_icon", "Occupied Tower",
     "The door to Occupied Tower is locked...", "You unlocked the door with the Tower Key...",
     "o_ent_Hill_Tow_open"},
    {"o_jung_lair_lcked", "o_lair_locked_txt", item::kChaosKey, "spr_stairs_icon", "Ealeth's Hideout",
     "The door is locked with a strange magical mechanism...", "You unlocked the door with the Chaos Key...",
     "o_trav_j1_hide"},
};

class Lock : public eng::Instance {
 public:
  double look = 0;  // 1 while the hero stands on it
  void fields(eng::FieldVisitor& v) override { v.field("look", look); }

  void on_step(eng::Runtime& rt) override {
    if (!take_pulse(rt, look, hero_on(rt, *this))) return;
    rt.play_sound("snd_click_2");
    rt.create(row().window, x, y);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    if (view.index == 1) rt.draw_sprite("spr_entrance_locked", 0, x, y);
    else if (look == 1) draw_centre_icon(rt, view, row().icon);
  }

 private:
  const LockRow& row() const { return type().row_as<LockRow>(); }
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
  void close(eng::Runtime& rt) override {
    rt.activate_all();
    if (key == 1) {
      const LockRow& r = row();
      rt.create(r.passage, x, y);
      take_every(G(rt).inv_slot, r.key);
      rt.destroy_all(r.lock);
    }
    rt.destroy(*this);
  }

 private:
  const LockRow& row() const { return type().row_as<LockRow>(); }
};

}  // namespace

void register_locks(eng::Registry& reg) {
  for (const LockRow& r : kLocks) {
    reg.object<Lock>(r.lock).mask("spr_tile_mask").depth(-150).row(&r);
    reg.object<LockWindow>(r.window).depth(-1000).row(&r);
  }
}

}  // namespace game
