// An instance of an object type. Game objects derive from it and override the
// handlers they need; the runtime calls each handler at its place in the frame.
// Instances refer to each other by id or by object name, never by pointer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/colour.hpp"
#include "engine/fields.hpp"
#include "engine/geometry.hpp"

namespace eng {

class Runtime;
struct ObjectType;

using InstId = int64_t;  // 0: no instance
inline constexpr InstId kNoInstance = 0;
inline constexpr int kAlarmCount = 12;

// Bits of the handlers a type overrides; the runtime only calls those.
enum Handler : uint32_t {
  kOnCreate = 1u << 0,
  kOnStep = 1u << 1,
  kOnStepLate = 1u << 2,
  kOnAlarm = 1u << 3,
  kOnDraw = 1u << 4,
  kOnPress = 1u << 5,
  kOnRelease = 1u << 6,
  kOnReleaseAnywhere = 1u << 7,
  kOnLeave = 1u << 8,
  kOnCollision = 1u << 9,
  kOnRoomStart = 1u << 10,
  kOnRoomEnd = 1u << 11,
  kOnDestroy = 1u << 12,
  kOnAnimationEnd = 1u << 13,
  kOnPathEnd = 1u << 14,
};

// What the view being drawn shows: a room rectangle at a port on the screen.
struct ViewInfo {
  int index = 0;
  double x = 0, y = 0;  // room point at the port's top-left (the view's origin)
  double w = 360, h = 640;
  double port_x = 0, port_y = 0;
};

class Instance {
 public:
  virtual ~Instance() = default;

  // --- handlers ------------------------------------------------------------
  virtual void on_create(Runtime&) {}
  virtual void on_step(Runtime&) {}
  // After every other step of the frame.
  virtual void on_step_late(Runtime&) {}
  virtual void on_alarm(Runtime&, int /*index*/) {}
  // Once per view. Without an override the instance draws its sprite.
  virtual void on_draw(Runtime& rt, const ViewInfo& view);
  // In every frame the pointer is held down on the instance.
  virtual void on_press(Runtime&) {}
  // The pointer was released over the instance.
  virtual void on_release(Runtime&) {}
  // The pointer was released, wherever it was.
  virtual void on_release_anywhere(Runtime&) {}
  // The pointer left the instance's box.
  virtual void on_leave(Runtime&) {}
  // Overlapping an instance of a type this type was registered to collide with.
  virtual void on_collision(Runtime&, Instance& /*other*/) {}
  virtual void on_room_start(Runtime&) {}
  virtual void on_room_end(Runtime&) {}
  virtual void on_destroy(Runtime&) {}
  // The sprite's animation has played once more.
  virtual void on_animation_end(Runtime&) {}
  virtual void on_path_end(Runtime&) {}

  // The type's own fields, for snapshots and dumps.
  virtual void fields(FieldVisitor&) {}

  // --- identity ------------------------------------------------------------
  InstId id() const { return id_; }
  const ObjectType& type() const { return *type_; }
  const std::string& object_name() const;
  // Of this object type, or a member of this group (at any depth).
  bool is(std::string_view object_or_group) const;
  bool is_type(int type_index) const;
  bool active() const { return active_; }
  bool destroyed() const { return destroyed_; }
  bool alive() const { return active_ && !destroyed_; }

  // --- built-in fields ---------------------------------------------------------
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  int sprite = -1;  // catalogue index, -1 none
  int mask = -1;    // collision box from this sprite instead, -1: the sprite's
  // Sub-image counter; it keeps counting past the last frame (the frame drawn
  // wraps), so "above 5" means the sixth advance whatever the frame count.
  double image_index = 0;
  double image_speed = 0;
  double image_xscale = 1, image_yscale = 1;
  double image_angle = 0;
  double image_alpha = 1;
  Colour image_blend = kWhite;
  bool visible = true;
  double depth = 0;  // greater depth draws first (further back)
  bool persistent = false;
  double speed = 0;      // pixels a frame
  double direction = 0;  // degrees, 0 right, 90 up

  // Motion along a stored path.
  struct PathState {
    int path = -1;  // index in the registry, -1 none
    double position = 0;  // 0 .. 1 of its length
    double speed = 0;     // pixels a frame
    double ox = 0, oy = 0;  // where the path's first point is placed
    int end_action = 0;     // 0 stop, 1 restart, 2 continue from the start, 3 reverse
  } path;

  // --- alarms ------------------------------------------------------------------
  // A countdown of n frames runs out n frames after it is set. Set again, it
  // starts over. Re-armed from its own handler, it keeps its fraction, so a
  // countdown of 2.5 re-armed each time runs out after 3, 2, 3, 2, ... frames.
  void set_alarm(int index, double frames);
  void stop_alarm(int index) { alarms_[index] = kOff; }
  // Frames left, or -1 when not running.
  double alarm(int index) const { return alarms_[index] > kOff ? alarms_[index] : -1; }
  bool alarm_running(int index) const { return alarms_[index] > kOff; }

  // --- geometry ------------------------------------------------------------------
  // The box that taps and collisions go by, at the current place and scale:
  // the one its type declares, else the mask's (or the sprite's); empty
  // without any of them.
  Box bbox() const;
  double width() const;
  double height() const;


 protected:
  Instance() = default;

 private:
  friend class Runtime;
  friend class SnapshotCodec;
  friend void visit_builtins(Instance& in, FieldVisitor& v, Runtime& rt);
  static constexpr double kOff = -1e300;

  InstId id_ = kNoInstance;
  const ObjectType* type_ = nullptr;
  Runtime* rt_ = nullptr;  // for the catalogue in bbox()
  bool active_ = true;
  bool destroyed_ = false;
  bool under_pointer_ = false;
  uint64_t joined_phase_ = 0;  // phase in which it was made or woken
  int placed_ = -1;            // its place in its room's list of placed instances; -1 made otherwise
  std::array<double, kAlarmCount> alarms_{kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff};
  int firing_alarm_ = -1;      // the alarm whose handler runs now
  double firing_residual_ = 0;  // its overshoot, kept if re-armed
};

}  // namespace eng
