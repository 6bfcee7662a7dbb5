// Bolts, thrown knives and trap spikes. A hit comes straight off the hero's
// hit points and floats its number over him; the hero's own step ends the
// game when they run out.
#include "game/map/hazards.hpp"

#include <cstdio>
#include <span>

#include "game/core/colours.hpp"
#include "game/core/delayed_number.hpp"
#include "game/core/game_state.hpp"
#include "game/core/map_picture.hpp"
#include "game/core/reach.hpp"

namespace game {
namespace {

enum class Aim { Hero, Point, Sideways };
enum class OnHero { Burst, Remove };
enum class OnWall {
  Burst,        // bursts and is spent
  BurstArmed,   // bursts, but still hurts a hero who touches it before it is gone
  Remove,       // gone at once
  Break,        // breaks, flying on until its picture has played
};

struct BoltRow {
  const char* name;
  const char* sound;  // at creation, or none
  double dmg[3];      // one picked at creation
  int dmg_count;
  double speed;
  Aim aim;
  double dx, dy;  // Point: the offset it flies toward
  double anim;
  const char* flight;
  const char* burst;
  OnHero on_hero;
  OnWall on_wall;
};

const BoltRow kBolts[] = {
    {"o_pskull_bolt", "snd_fireb", {2, 3, 4}, 3, 1.5, Aim::Hero, 0, 0, 0.35, "spr_pskull_bolt", "spr_poison_hit",
     OnHero::Burst, OnWall::Burst},
    {"o_fire_bolt", "snd_fireb", {1, 2}, 2, 1.5, Aim::Hero, 0, 0, 0.35, "spr_fire_bolt", "spr_fire_hit",
     OnHero::Burst, OnWall::Burst},
    {"o_shadow_bolt", "snd_fireb", {2, 3}, 2, 1.5, Aim::Hero, 0, 0, 0.35, "spr_shadow_bolt", "spr_shadow_hit",
     OnHero::Burst, OnWall::Burst},
    {"o_poison_bolt", "snd_spider_hit", {1}, 1, 1.5, Aim::Hero, 0, 0, 0.35, "spr_poison_bolt", "spr_poison_hit",
     OnHero::Burst, OnWall::BurstArmed},
    {"o_tf", "snd_dagger_throw", {1, 2, 3}, 3, 1.8, Aim::Hero, 0, 0, 0.65, "spr_tf", nullptr, OnHero::Remove,
     OnWall::Remove},
    {"o_cp_bolt_right", "snd_pspit", {2, 3, 4}, 3, 2.5, Aim::Point, 32, 0, 0.35, "spr_cp_bolt", "spr_poison_hit",
     OnHero::Burst, OnWall::Burst},
    {"o_cp_bolt_r2", "snd_pspit", {2, 3, 4}, 3, 2.5, Aim::Point, 32, -32, 0.35, "spr_cp_bolt", "spr_poison_hit",
     OnHero::Burst, OnWall::Burst},
    {"o_cp_bolt_left", nullptr, {2, 3, 4}, 3, 2.5, Aim::Point, -32, 0, 0.35, "spr_cp_bolt", "spr_poison_hit",
     OnHero::Burst, OnWall::Burst},
    {"o_cp_bolt_l2", nullptr, {2, 3, 4}, 3, 2.5, Aim::Point, -32, -32, 0.35, "spr_cp_bolt", "spr_poison_hit",
     OnHero::Burst, OnWall::Burst},
    {"o_cp_bolt_down", nullptr, {2, 3, 4}, 3, 2.5, Aim::Point, 0, 32, 0.35, "spr_cp_bolt", "spr_poison_hit",
     OnHero::Burst, OnWall::Burst},
    {"o_cp_bolt_d2", nullptr, {2, 3, 4}, 3, 2.5, Aim::Point, 32, 32, 0.35, "spr_cp_bolt", "spr_poison_hit",
     OnHero::Burst, OnWall::Burst},
    {"o_cp_bolt_top", nullptr, {2, 3, 4}, 3, 2.5, Aim::Point, 0, -32, 0.35, "spr_cp_bolt", "spr_poison_hit",
     OnHero::Burst, OnWall::Burst},
    {"o_cp_bolt_t2", nullptr, {2, 3, 4}, 3, 2.5, Aim::Point, -32, 32, 0.35, "spr_cp_bolt", "spr_poison_hit",
     OnHero::Burst, OnWall::Burst},
    {"o_wtrap_proj", "snd_trap_throw", {2}, 1, 2.5, Aim::Sideways, 0, 0, 0.35, "spr_spike_1", "spr_spike_destr",
     OnHero::Remove, OnWall::Break},
};

// What the bolts burst on, besides the hero.
const char* const kWalls[] = {"o_block", "o_gate_1"};

// A hit's number: from the frame after it, rising over the hero at half a
// pixel a frame for two seconds.
constexpr DelayedNumberRow kDamagePopup{.hidden = 1, .shown = 60, .sound = "snd_be_hited", .speed = 0.5,
                                        .colour = kRed, .over_map = true, .number_field = "dmg", .shown_field = "draw"};

class Projectile : public MapPicture {
 public:
  double dmg = 0;
  double can_dmg = 1;  // 0 once spent
  double a = 0;        // trap spike: 0 flies right, 1 left; set by the trap
  double bursting = 0;    // 1 once it shows its burst (or break) picture
  double burst_from = 0;  // the sub-image counter when it burst
  void fields(eng::FieldVisitor& v) override {
    v.field("dmg", dmg);
    v.field("can_dmg", can_dmg);
    v.field("a", a);
    v.field("bursting", bursting);
    v.field("burst_from", burst_from);
  }

  void on_create(eng::Runtime& rt) override {
    const BoltRow& r = row();
    if (r.sound) rt.play_sound(r.sound);
    dmg = rt.rng().choose(std::span<const double>(r.dmg, static_cast<size_t>(r.dmg_count)));
    can_dmg = 1;
    image_speed = r.anim;
    switch (r.aim) {
      case Aim::Hero:
        // From its middle to the hero's: the pictures' corners are not
        // where they seem to be.
        if (const eng::Instance* h = hero(rt)) {
          const eng::Box mine = bbox(), his = h->bbox();
          direction = eng::point_direction(mine.cx(), mine.cy(), his.cx(), his.cy());
        }
        speed = r.speed;
        break;
      case Aim::Point:
        direction = eng::point_direction(x, y, x + r.dx, y + r.dy);
        speed = r.speed;
        break;
      case Aim::Sideways:
        speed = 0;  // it starts flying one frame later
        set_alarm(0, 1);
        break;
    }
  }
  void on_alarm(eng::Runtime&, int) override {
    direction = a == 1 ? 180 : 0;
    speed = row().speed;
  }
  void on_step(eng::Runtime& rt) override {
    // A burst is gone once its sub-image counter, which runs on from the
    // flight, is above 5, or once a short burst picture has played through.
    const int frames = sprite >= 0 ? rt.assets().sprite_info(sprite).frames : 1;
    if (bursting == 1 && (image_index > 5 || image_index - burst_from >= frames)) {
      rt.destroy(*this);
      return;
    }
    // Nothing else stops one that has left the room.
    const eng::Box b = bbox();
    if (b.right < 0 || b.bottom < 0 || b.left >= rt.room_width() || b.top >= rt.room_height()) rt.destroy(*this);
  }
  void on_collision(eng::Runtime& rt, eng::Instance& other) override {
    const BoltRow& r = row();
    if (other.is("o_Player")) {
      if (can_dmg != 1) return;
      hit(rt, other);
      if (r.on_hero == OnHero::Remove) rt.destroy(*this);
      else if (bursting == 0) burst(rt, r.burst, true);
      return;
    }
    if (bursting == 1) return;
    switch (r.on_wall) {
      case OnWall::Burst:
        can_dmg = 0;
        burst(rt, r.burst, true);
        break;
      case OnWall::BurstArmed: burst(rt, r.burst, true); break;
      case OnWall::Remove: rt.destroy(*this); break;
      case OnWall::Break:
        can_dmg = 0;
        rt.play_sound("snd_trap_break");
        burst(rt, r.burst, false);
        break;
    }
  }
 private:
  const BoltRow& row() const { return type().row_as<BoltRow>(); }

  void hit(eng::Runtime& rt, const eng::Instance& hero) {
    G(rt).cur_hp -= dmg;
    show_delayed_number(rt, "o_env_dmg_popup", hero.x, hero.y, dmg);
    can_dmg = 0;
  }
  void burst(eng::Runtime& rt, const char* picture, bool stop) {
    sprite = rt.assets().sprite(picture);
    burst_from = image_index;
    if (stop) speed = 0;
    bursting = 1;
  }
};

struct TrapRow {
  double a;  // the spike's way: 0 right, 1 left
};
constexpr TrapRow kTrapLeft{0}, kTrapRight{1};

// Shoots a spike along its row whenever the hero is within three tiles.
class WallTrap : public MapPicture {
 public:
  double shoot = 0;  // 0 ready, 0.5 while it waits
  void fields(eng::FieldVisitor& v) override { v.field("shoot", shoot); }

  void on_step(eng::Runtime& rt) override {
    const eng::Instance* h = hero(rt);
    if (shoot != 0 || !h || eng::box_distance(h->bbox(), bbox()) >= kWallTrapRange) return;
    auto& spike = rt.create_as<Projectile>("o_wtrap_proj", x, y);
    spike.a = type().row_as<TrapRow>().a;
    shoot = 0.5;
    set_alarm(0, 90);
  }
  void on_alarm(eng::Runtime&, int) override { shoot = 0; }
};

}  // namespace

void register_hazards(eng::Registry& reg) {
  for (const BoltRow& r : kBolts) {
    eng::TypeBuilder t = reg.object<Projectile>(r.name).sprite(r.flight).depth(-250).row(&r);
    t.collides("o_Player");
    for (const char* w : kWalls) t.collides(w);
  }
  register_delayed_number(reg, "o_env_dmg_popup", kDamagePopup).depth(-500);
  reg.object<WallTrap>("o_wall_trap_l").sprite("spr_wall_trap").row(&kTrapLeft);
  reg.object<WallTrap>("o_wall_trap_r").sprite("spr_wall_trap").row(&kTrapRight);
  reg.object<MapPicture>("o_fire_cosmetic").sprite("spr_fire_cosmetic").image_speed(0.1);
}

}  // namespace game
