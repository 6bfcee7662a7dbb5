/*
 * Runs a game in fixed frames over one vector of instances kept sorted by id. frame() goes from
 * phase to phase; a phase raises phase_ and walks the vector by index, passing over what
 * eligible() turns down. Handlers act back on the runtime: creation appends to the vector at once,
 * destruction only sets a flag, and room switches, restarts, loads and the game's end wait as
 * requests for end_of_frame(), which also frees the flagged instances. Draw handlers fill
 * draw_list_ through the draw methods, which record only while run_draw() is at work. Until
 * start() has entered a room, frame() does nothing.
 */
#include "engine/runtime.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "engine/log.hpp"
#include "engine/numeric.hpp"
#include "engine/utf8.hpp"

namespace eng {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Ids are handed out in rising order, so sorting by id restores creation order.
bool by_id(const std::unique_ptr<Instance>& a, const std::unique_ptr<Instance>& b) { return a->id() < b->id(); }
}  // namespace

// ---------------------------------------------------------------------------------------------
// Instance

const std::string& Instance::object_name() const { return type_->name; }

// An unregistered name, or an instance not yet tied to a runtime, gives index -1 and so false.
bool Instance::is(std::string_view object_or_group) const {
  const int ix = rt_ ? rt_->registry().type_index(object_or_group) : -1;
  return ix >= 0 && type_->kind_of[ix] != 0;
}

// Unlike Runtime::matches(), this checks the index against the table, so any int may be passed.
bool Instance::is_type(int type_index) const {
  return type_index >= 0 && static_cast<size_t>(type_index) < type_->kind_of.size() && type_->kind_of[type_index];
}

// Zero or fewer frames switch the alarm off. An alarm that re-arms itself from its own handler
// carries over the part of a frame by which it overshot, so fractional periods hold on average.
// With 2.5 frames it counts 1.5, 0.5, -0.5 and fires on the third frame; re-armed it starts from
// 2.0 and fires two frames later, which makes two firings in five frames.
void Instance::set_alarm(int index, double frames) {
  if (index < 0 || index >= kAlarmCount) return;
  if (frames <= 0) {
    alarms_[index] = kOff;
    return;
  }
  double v = frames;
  if (firing_alarm_ == index) v += firing_residual_;
  alarms_[index] = v;
}

// Gives the box in whole room pixels with both edges included. An own box from -8 to 7 at x 100
// spans 92 to 108 as an interval, so left is 92 and right is 107. At x 100.5 the result is 92 to
// 108, every pixel touched. Rotation plays no part.
Box Instance::bbox() const {
  // Its own box's edges from the instance's place, unscaled.
  Box own;
  // The type's own box wins over the mask, and the mask over the sprite. With none of them the
  // default Box is returned.
  if (type_ && !type_->box.empty()) {
    own = type_->box;
  } else {
    const int s = mask >= 0 ? mask : sprite;
    if (s < 0 || !rt_) return Box{};
    const SpriteInfo& si = rt_->assets().sprite_info(s);
    own.left = si.bbox_left - si.xorig;
    own.top = si.bbox_top - si.yorig;
    own.right = si.bbox_right - si.xorig;
    own.bottom = si.bbox_bottom - si.yorig;
  }
  // The far edge is inclusive, so 1 is added before scaling and taken off again after rounding. A
  // negative scale swaps the two ends, which is why min and max pick them below. kEps keeps
  // rounding noise from widening the box by a pixel.
  const double a = x + own.left * image_xscale;
  const double b = x + (own.right + 1) * image_xscale;
  const double c = y + own.top * image_yscale;
  const double d = y + (own.bottom + 1) * image_yscale;
  Box box;
  box.left = std::floor(std::min(a, b) + kEps);
  box.right = std::ceil(std::max(a, b) - kEps) - 1;
  box.top = std::floor(std::min(c, d) + kEps);
  box.bottom = std::ceil(std::max(c, d) - kEps) - 1;
  return box;
}

// The drawn width without rotation; a mirrored instance still has a positive one.
double Instance::width() const {
  if (sprite < 0 || !rt_) return 0;
  return rt_->assets().sprite_info(sprite).width * std::fabs(image_xscale);
}

double Instance::height() const {
  if (sprite < 0 || !rt_) return 0;
  return rt_->assets().sprite_info(sprite).height * std::fabs(image_yscale);
}

void Instance::on_draw(Runtime& rt, const ViewInfo&) {
  if (sprite >= 0) rt.draw_self(*this);
}

// ---------------------------------------------------------------------------------------------
// Set-up

Runtime::Runtime(const Registry& registry, AssetCatalog& assets, Audio& audio, std::unique_ptr<GlobalState> globals,
                 RuntimeConfig config)
    : registry_(registry), assets_(assets), audio_(audio), config_(std::move(config)), data_(config_.data_dir) {
  world_.globals = std::move(globals);
  // Without a configured seed the generator still starts from a fixed value, so runs repeat until
  // randomize() is called.
  rng_.seed_with(config_.seed.value_or(1));
  unknown_type_.name = "o_unknown";
  // The table needs an entry for each registered type because matches() indexes it unchecked. All
  // zeros means that no query by name finds such an instance.
  unknown_type_.kind_of.assign(registry_.type_count(), 0);
  unknown_type_.handlers = kOnDraw;
  unknown_type_.make = [] { return std::unique_ptr<Instance>(new PlainInstance()); };
}

Runtime::~Runtime() = default;

void Runtime::start() {
  if (started_) return;
  started_ = true;
  const std::string& first = registry_.first_room();
  // With no room to enter, room_def_ stays null and the phases could not run, so the game is
  // marked as ended and frame() refuses from the start.
  if (!registry_.find_room(first)) {
    log_line("no first room registered");
    ended_ = true;
    return;
  }
  enter_room(first);
}

int Runtime::type_ix(std::string_view object) const { return registry_.type_index(object); }

// Ties the instance to its type and runtime as well as copying the defaults: matches(), bbox() and
// the handler checks all read these two pointers.
void Runtime::set_type_defaults(Instance& in, const ObjectType& t) {
  in.type_ = &t;
  in.rt_ = this;
  in.sprite = assets_.sprite(t.sprite_name);
  in.mask = assets_.sprite(t.mask_name);
  in.depth = t.depth;
  in.image_speed = t.image_speed;
  in.visible = t.visible;
  in.persistent = t.persistent;
}

void Runtime::init_instance(Instance& in, const ObjectType& t, double x, double y) {
  set_type_defaults(in, t);
  // Raised before use, so a new id is greater than all those handed out before it.
  in.id_ = ++world_.last_id;
  in.x = in.xstart = x;
  in.y = in.ystart = y;
  // eligible() asks for a joined phase below the current one, so the instance stays out until the
  // next begin_phase().
  in.joined_phase_ = phase_;
}

// The instance enters the live list before `init` and its creation handler run, so both can
// already find it by id or name. Appending keeps the list sorted because the id is the newest. The
// returned reference survives further creation: the vector may move its pointers, but not the
// instances they own.
Instance& Runtime::create_typed(const ObjectType& t, double x, double y, const std::function<void(Instance&)>& init) {
  std::unique_ptr<Instance> up = t.make();
  init_instance(*up, t, x, y);
  Instance& ref = *up;
  world_.live.push_back(std::move(up));
  if (init) init(ref);
  if (t.handlers & kOnCreate) ref.on_create(*this);
  return ref;
}

void Runtime::adopt_stand_in(std::unique_ptr<Instance> in) {
  in->type_ = &unknown_type_;
  in->rt_ = this;
  in->destroyed_ = true;
  stand_ins_.push_back(std::move(in));
}

Instance& Runtime::create(std::string_view object, double x, double y, const std::function<void(Instance&)>& init) {
  const ObjectType* t = registry_.find_type(object);
  if (!t) {
    // A programming error: every name the game makes is registered.
    fault("create: unknown object " + std::string(object));
    // The caller gets a real instance in the room, of a type whose only handler is drawing.
    t = &unknown_type_;
  }
  return create_typed(*t, x, y, init);
}

// ---------------------------------------------------------------------------------------------
// Queries

Instance* Runtime::get(InstId id) const {
  // The binary search depends on the live list being sorted by id. An instance destroyed in this
  // frame is still in the list, hence the flag check; a deactivated one is returned.
  auto it = std::lower_bound(world_.live.begin(), world_.live.end(), id,
                             [](const std::unique_ptr<Instance>& a, InstId v) { return a->id() < v; });
  if (it == world_.live.end() || (*it)->id() != id || (*it)->destroyed_) return nullptr;
  return it->get();
}

Instance* Runtime::find(std::string_view object, size_t n) const {
  const int t = type_ix(object);
  if (t < 0) return nullptr;
  // Only active matches use up n: with three of them, n = 2 gives the third and n = 3 gives
  // nullptr.
  for (const auto& up : world_.live) {
    if (up->alive() && matches(up.get(), t)) {
      if (n == 0) return up.get();
      --n;
    }
  }
  return nullptr;
}

size_t Runtime::count(std::string_view object) const {
  const int t = type_ix(object);
  if (t < 0) return 0;
  size_t c = 0;
  for (const auto& up : world_.live) c += up->alive() && matches(up.get(), t);
  return c;
}

// The list is taken once, so callers may create or destroy while walking it. Its pointers hold
// until the end of the frame, because destroy() only sets a flag; callers recheck alive() before
// using an entry.
std::vector<Instance*> Runtime::all(std::string_view object) const {
  std::vector<Instance*> out;
  const int t = type_ix(object);
  if (t < 0) return out;
  for (const auto& up : world_.live)
    if (up->alive() && matches(up.get(), t)) out.push_back(up.get());
  return out;
}

Instance* Runtime::nearest(std::string_view object, double x, double y) const {
  const int t = type_ix(object);
  if (t < 0) return nullptr;
  Instance* best = nullptr;
  double best_d = 0;
  for (const auto& up : world_.live) {
    if (!up->alive() || !matches(up.get(), t)) continue;
    const double d = point_distance(x, y, up->x, up->y);
    // A later instance must be closer by more than kEps to win, so rounding noise cannot break a
    // tie in its favour.
    if (!best || d < best_d - kEps) {
      best = up.get();
      best_d = d;
    }
  }
  return best;
}

Instance* Runtime::at_point(std::string_view object, double x, double y) const {
  const int t = type_ix(object);
  if (t < 0) return nullptr;
  // Boxes are computed afresh for the test, so a move made earlier in the same frame already
  // counts.
  for (const auto& up : world_.live)
    if (up->alive() && matches(up.get(), t) && point_in_box(up->bbox(), x, y)) return up.get();
  return nullptr;
}

Instance* Runtime::overlapping(std::string_view object, const Box& box, const Instance* self) const {
  const int t = type_ix(object);
  if (t < 0) return nullptr;
  for (const auto& up : world_.live)
    if (up.get() != self && up->alive() && matches(up.get(), t) && boxes_overlap(up->bbox(), box)) return up.get();
  return nullptr;
}

Instance* Runtime::on_segment(std::string_view object, double x1, double y1, double x2, double y2) const {
  const int t = type_ix(object);
  if (t < 0) return nullptr;
  for (const auto& up : world_.live)
    if (up->alive() && matches(up.get(), t) && segment_meets_box(up->bbox(), x1, y1, x2, y2)) return up.get();
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Destruction and activation

void Runtime::destroy(Instance& inst) {
  // The flag goes up before the handler runs, so a handler that destroys its own instance again
  // ends here instead of recursing. The memory is kept until the end of the frame, so pointers to
  // it held by a running phase stay valid.
  if (inst.destroyed_) return;
  inst.destroyed_ = true;
  if (inst.type_->handlers & kOnDestroy) inst.on_destroy(*this);
}

void Runtime::destroy(InstId id) {
  if (Instance* in = get(id)) destroy(*in);
}

// The second alive() check is needed because one instance's destroy handler may destroy or
// deactivate another in the list. Instances already deactivated are not in the list and survive.
void Runtime::destroy_all(std::string_view object) {
  for (Instance* in : all(object))
    if (in->alive()) destroy(*in);
}

void Runtime::deactivate(Instance& inst) { inst.active_ = false; }

void Runtime::deactivate_all(std::initializer_list<const Instance*> except) {
  for (auto& up : world_.live) {
    if (std::find(except.begin(), except.end(), up.get()) != except.end()) continue;
    up->active_ = false;
  }
}

void Runtime::activate(Instance& inst) {
  // Without this return, an instance that is already active would get a new joined phase and miss
  // the rest of the running one.
  if (inst.active_) return;
  inst.active_ = true;
  inst.joined_phase_ = phase_;
}

void Runtime::activate_all() {
  for (auto& up : world_.live) activate(*up);
}

void Runtime::activate_object(std::string_view object) {
  const int t = type_ix(object);
  if (t < 0) return;
  // Tests matches() alone: alive() would turn down the very instances that are to be woken.
  for (auto& up : world_.live)
    if (matches(up.get(), t)) activate(*up);
}

// ---------------------------------------------------------------------------------------------
// The frame

bool Runtime::frame() {
  // The dialog is looked at only here, so one opened by a handler lets the current frame finish
  // and holds back the next.
  if (!started_ || ended_ || dialog_) return false;
  ++frames_;
  if (dialog_callback_) {
    // The callback is moved out and the member cleared before the call, so it runs once and
    // anything it queues is not overwritten. It runs before the first phase, so instances it makes
    // already take part in this frame's alarms.
    auto cb = std::move(dialog_callback_);
    dialog_callback_ = nullptr;
    cb(*this);
  }
  run_alarms();
  run_pointer();
  run_steps();
  run_motion();
  run_collisions();
  run_draw();
  end_of_frame();
  return true;
}

void Runtime::run_alarms() {
  begin_phase();
  // Handlers may append to the live list, and that can move its storage: the count is fixed first
  // and entries are reached by index, not by iterator. Nothing is erased during a phase, so
  // indexes keep their meaning. The other phases do the same.
  const size_t n = world_.live.size();
  // All alarms count down before any fires. In a single pass, an alarm set by an early instance's
  // handler on a later instance would lose a frame at once.
  for (size_t i = 0; i < n; ++i) {
    Instance* in = world_.live[i].get();
    if (!eligible(in)) continue;
    for (double& a : in->alarms_)
      if (a > Instance::kOff) a -= 1;
  }
  for (size_t i = 0; i < n; ++i) {
    Instance* in = world_.live[i].get();
    for (int k = 0; k < kAlarmCount; ++k) {
      // Checked again for each alarm, since the handler of the last one may have destroyed or
      // deactivated the instance.
      if (!eligible(in)) break;
      double& a = in->alarms_[k];
      if (a <= Instance::kOff || a > kEps) continue;
      in->firing_alarm_ = k;
      // The overshoot is less than a frame; a countdown shorter than a frame
      // runs out at most once a frame instead of gathering debt.
      in->firing_residual_ = std::max(a, -1 + 2 * kEps);
      // Switched off before the handler, which may then arm it again; done afterwards, this would
      // wipe the new value. An alarm also runs out when the type has no alarm handler.
      a = Instance::kOff;
      if (in->type_->handlers & kOnAlarm) in->on_alarm(*this, k);
      in->firing_alarm_ = -1;
    }
  }
}

void Runtime::run_pointer() {
  pointer_ = pointer_q_.take(pointer_);
  begin_phase();
  const size_t n = world_.live.size();
  // A negative coordinate means the pointer is nowhere: no press or release is delivered, and
  // nothing counts as under it.
  const bool present = pointer_.x >= 0 && pointer_.y >= 0;
  // Taken once for the whole phase, so a handler that moves the camera does not shift the point
  // for those after it.
  const double rx = to_room_x(pointer_.x), ry = to_room_y(pointer_.y);

  // Finds all receivers before any of them runs, so a handler that moves or resizes something does
  // not change who else is hit. Callers still test eligible() before each call, as an earlier
  // handler may have removed a receiver.
  auto gather = [&](uint32_t handler, bool need_point) {
    scratch_.clear();
    for (size_t i = 0; i < n; ++i) {
      Instance* in = world_.live[i].get();
      if (!eligible(in) || !(in->type_->handlers & handler)) continue;
      if (need_point && !point_in_box(in->bbox(), rx, ry)) continue;
      scratch_.push_back(in);
    }
    return scratch_;  // a copy: handlers may gather again
  };

  if (pointer_.down && present)
    for (Instance* in : gather(kOnPress, true))
      if (eligible(in)) in->on_press(*this);
  if (pointer_.released && present) {
    for (Instance* in : gather(kOnRelease, true))
      if (eligible(in)) in->on_release(*this);
    for (Instance* in : gather(kOnReleaseAnywhere, false))
      if (eligible(in)) in->on_release_anywhere(*this);
  }
  // The under_pointer_ flags are all brought up to date before any leave handler runs. Only types
  // with a leave handler keep the flag, and a pointer that vanishes counts as having left.
  std::vector<Instance*> left;
  for (size_t i = 0; i < n; ++i) {
    Instance* in = world_.live[i].get();
    if (!eligible(in) || !(in->type_->handlers & kOnLeave)) continue;
    const bool under = present && point_in_box(in->bbox(), rx, ry);
    if (in->under_pointer_ && !under) left.push_back(in);
    in->under_pointer_ = under;
  }
  for (Instance* in : left)
    if (eligible(in)) in->on_leave(*this);
}

void Runtime::run_steps() {
  // The camera catches up with a hero moved by a tap before anything steps,
  // so what keeps to the screen (the pad) is where this frame draws it.
  update_views();
  begin_phase();
  size_t n = world_.live.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* in = world_.live[i].get();
    if (eligible(in) && (in->type_->handlers & kOnStep)) in->on_step(*this);
  }
  // A new phase of its own, so an instance made during the steps already gets its late step in
  // this frame.
  begin_phase();
  n = world_.live.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* in = world_.live[i].get();
    if (eligible(in) && (in->type_->handlers & kOnStepLate)) in->on_step_late(*this);
  }
}

// Only records the path; the instance first moves in run_motion(). An unknown or empty path leaves
// the current one running. For a relative start the offset carries the first point to the
// instance: at (50, 20) with a first point of (10, 10) it is (40, 10), so a path point (30, 10)
// falls on (70, 20).
void Runtime::start_path(Instance& inst, std::string_view path, double speed, int end_action, bool relative) {
  const int p = registry_.path_index(path);
  if (p < 0 || registry_.path_at(p).points.empty()) {
    log_line("start_path: unknown path " + std::string(path));
    return;
  }
  const auto& first = registry_.path_at(p).points.front();
  inst.path.path = p;
  inst.path.position = 0;
  inst.path.speed = speed;
  inst.path.end_action = end_action;
  inst.path.ox = relative ? inst.x - first.first : 0;
  inst.path.oy = relative ? inst.y - first.second : 0;
}

namespace {
// The length of the open line through the points; the last is not joined to the first. A single
// point gives 0.
double path_length(const PathDef& p) {
  double len = 0;
  for (size_t i = 1; i < p.points.size(); ++i)
    len += point_distance(p.points[i - 1].first, p.points[i - 1].second, p.points[i].first, p.points[i].second);
  return len;
}

// Finds the place at fraction t of the length, not of the number of points. For (0,0), (30,0),
// (30,10) the total is 40, so t = 0.875 wants 35: the first segment uses up 30, and the remaining
// 5 of 10 give (30, 5). The path must have at least one point.
std::pair<double, double> path_point(const PathDef& p, double t) {
  const double total = path_length(p);
  if (total <= 0) return p.points.front();
  double want = std::clamp(t, 0.0, 1.0) * total;
  for (size_t i = 1; i < p.points.size(); ++i) {
    const auto& a = p.points[i - 1];
    const auto& b = p.points[i];
    const double seg = point_distance(a.first, a.second, b.first, b.second);
    // The last segment takes whatever is left, so a remainder from rounding cannot run past the
    // end.
    if (want <= seg || i + 1 == p.points.size()) {
      const double f = seg > 0 ? std::min(1.0, want / seg) : 1.0;
      return {a.first + (b.first - a.first) * f, a.second + (b.second - a.second) * f};
    }
    want -= seg;
  }
  return p.points.back();
}
}  // namespace

void Runtime::run_motion() {
  begin_phase();
  const size_t n = world_.live.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* in = world_.live[i].get();
    if (!eligible(in)) continue;
    if (in->speed != 0) {
      const double r = in->direction * kPi / 180.0;
      in->x += in->speed * std::cos(r);
      // Room y grows downwards while angles turn counter-clockwise, hence the minus: direction 90
      // at speed 4 lowers y by 4.
      in->y -= in->speed * std::sin(r);
    }
    if (in->path.path >= 0 && in->path.speed != 0) {
      const PathDef& p = registry_.path_at(in->path.path);
      const double len = path_length(p);
      bool ended = false;
      if (len > 0) {
        // Position is a fraction of the path and speed is in pixels, so 5 pixels a frame on a 200
        // pixel path add 0.025.
        in->path.position += in->path.speed / len;
        // Reaching 0 is an end too, for a path run backwards.
        if (in->path.position >= 1 || in->path.position <= 0) {
          ended = true;
          switch (in->path.end_action) {
            case 1: in->path.position = 0; break;
            case 2: {
              // The next lap starts where this one ended: the offset grows by the way from first
              // to last point, so a path from (0,0) to (50,0) moves on by 50 each lap.
              const auto last = p.points.back();
              const auto first = p.points.front();
              in->path.ox += last.first - first.first;
              in->path.oy += last.second - first.second;
              in->path.position = 0;
              break;
            }
            case 3:
              in->path.position = std::clamp(in->path.position, 0.0, 1.0);
              // The next end is then met at position 0, where the sign flips again, so the
              // instance goes back and forth.
              in->path.speed = -in->path.speed;
              break;
            default:
              in->path.position = std::clamp(in->path.position, 0.0, 1.0);
              // Speed 0 makes later frames skip the path, leaving the instance at its end and free
              // to be moved otherwise.
              in->path.speed = 0;
          }
        }
      }
      // The place is set outright, so a path overrides the move by speed and direction above. A
      // path of length 0 holds the instance on its point and never ends.
      const auto pt = path_point(p, in->path.position);
      in->x = in->path.ox + pt.first;
      in->y = in->path.oy + pt.second;
      if (ended && (in->type_->handlers & kOnPathEnd)) in->on_path_end(*this);
    }
    // Eligibility is checked again because the path-end handler may have destroyed or deactivated
    // the instance.
    if (in->image_speed != 0 && in->sprite >= 0 && eligible(in)) {
      const int frames = assets_.sprite_info(in->sprite).frames;
      // image_index is not wrapped here, so an animation ends when the count of whole loops rises.
      // With 4 frames and speed 0.5, going from 3.5 to 4 takes it from 0 to 1. Playing backwards
      // lowers the count and never reports an end.
      const double before = std::floor(in->image_index / frames + kEps);
      in->image_index += in->image_speed;
      const double after = std::floor(in->image_index / frames + kEps);
      if (after > before && (in->type_->handlers & kOnAnimationEnd)) in->on_animation_end(*this);
    }
  }
}

// Pairs are tested one way: `a` hears of `b` only if its own type lists b's type, and two types
// that list each other both get a call. Boxes are computed for each pair, so a handler that pushes
// its instance out of a wall affects the tests after it.
void Runtime::run_collisions() {
  begin_phase();
  const size_t n = world_.live.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* a = world_.live[i].get();
    if (!eligible(a) || !(a->type_->handlers & kOnCollision) || a->type_->collide_types.empty()) continue;
    for (size_t j = 0; j < n && eligible(a); ++j) {
      Instance* b = world_.live[j].get();
      if (b == a || !eligible(b)) continue;
      bool wanted = false;
      for (int t : a->type_->collide_types) wanted = wanted || matches(b, t);
      if (wanted && boxes_overlap(a->bbox(), b->bbox())) a->on_collision(*this, *b);
    }
  }
}

// Joins the moving camera position kept in the world with the fixed size and port from the room's
// definition. The index must be 0 or 1.
ViewInfo Runtime::view(int index) const {
  ViewInfo v;
  v.index = index;
  const ViewDef& d = room_def_->views[index];
  v.x = world_.views[index].x;
  v.y = world_.views[index].y;
  v.w = d.w;
  v.h = d.h;
  v.port_x = d.port_x;
  v.port_y = d.port_y;
  return v;
}

void Runtime::update_views() {
  const RoomDef& def = *room_def_;
  auto follow = [&](int i) {
    const ViewDef& d = def.views[i];
    if (d.follow.empty()) return;
    const Instance* t = find(d.follow);
    if (!t) return;  // a frozen or absent target: the camera stays
    // Centres the camera on the target in whole pixels and keeps it inside the room. With size 360
    // and room 1000, a target at 500 gives 320, and the limits are 0 and 640. A room of 300 is
    // narrower than the view, so the camera sits at -30 with an equal margin on both sides.
    auto axis = [](double centre, double size, double room) {
      if (room <= size) return std::floor((room - size) / 2);
      return std::clamp(std::floor(centre - size / 2), 0.0, room - size);
    };
    world_.views[i].x = axis(t->x, d.w, def.width);
    world_.views[i].y = axis(t->y, d.h, def.height);
  };
  // With view 1 on, view 0 is derived from it and its own follow target is ignored. The pointer
  // conversions read view 0 alone, so they depend on this link to be right for the map view as
  // well.
  if (def.views[1].enabled) {
    follow(1);
    // The screen frame keeps its offset from the map camera, so a room point
    // is at the same screen place in both views.
    world_.views[0].x = world_.views[1].x - def.views[1].port_x;
    world_.views[0].y = world_.views[1].y - def.views[1].port_y;
  } else {
    follow(0);
  }
}

void Runtime::run_draw() {
  // A frame that leaves the room shows it as it was, not where the hero's
  // new coordinates would take its camera.
  if (!room_request_ && !pending_load_ && !want_restart_) update_views();
  draw_list_.clear();
  // The draw methods record nothing unless this is set, so a call from any other handler has no
  // effect.
  drawing_ = true;
  {
    // Comes first in the list and before any clip, so the views are painted over it.
    DrawCmd bg;
    bg.kind = DrawCmd::Kind::Rect;
    bg.x = 0;
    bg.y = 0;
    bg.x2 = 360;
    bg.y2 = 640;
    bg.colour = room_def_->background;
    draw_list_.cmds.push_back(bg);
  }
  // Tiles are drawn in one view only, the map view when there is one, and ahead of that view's
  // instances.
  const int tile_view = room_def_->views[1].enabled ? 1 : 0;
  std::vector<Instance*> order;
  for (int v = 0; v < 2; ++v) {
    if (!room_def_->views[v].enabled) continue;
    // Each view is a phase, so an instance made while view 0 draws can already appear in view 1.
    begin_phase();
    // Set before any handler runs, because the draw methods turn room coordinates into screen ones
    // with it.
    draw_view_ = view(v);
    DrawCmd clip;
    clip.kind = DrawCmd::Kind::Clip;
    clip.x = static_cast<float>(draw_view_.port_x);
    clip.y = static_cast<float>(draw_view_.port_y);
    clip.x2 = static_cast<float>(draw_view_.port_x + draw_view_.w);
    clip.y2 = static_cast<float>(draw_view_.port_y + draw_view_.h);
    draw_list_.cmds.push_back(clip);
    if (room_def_->tiles && v == tile_view) {
      DrawCmd t;
      t.kind = DrawCmd::Kind::Tiles;
      t.tiles = room_def_->tiles.get();
      t.x = static_cast<float>(draw_view_.x);
      t.y = static_cast<float>(draw_view_.y);
      draw_list_.cmds.push_back(t);
    }
    order.clear();
    for (const auto& up : world_.live)
      if (eligible(up.get()) && up->visible) order.push_back(up.get());
    // Greater depth is drawn first and so lies further back. The sort must be stable to keep
    // creation order among equal depths.
    std::stable_sort(order.begin(), order.end(), [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
    for (Instance* in : order)
      if (eligible(in) && in->visible) in->on_draw(*this, draw_view_);
  }
  drawing_ = false;
}

// ---------------------------------------------------------------------------------------------
// Rooms

void Runtime::goto_room(std::string_view name) {
  if (!registry_.find_room(name)) {
    log_line("goto_room: no room named " + std::string(name));
    return;
  }
  room_request_ = std::string(name);
}

void Runtime::restart() { want_restart_ = true; }

void Runtime::end_game() { want_end_ = true; }

void Runtime::end_of_frame() {
  // All requests are taken out and cleared before any is acted on. One made by a room-end,
  // creation or room-start handler below therefore waits for the end of the next frame, while
  // those that lose to a stronger one here are dropped.
  const bool end = want_end_, restart_now = want_restart_;
  std::unique_ptr<World> load = std::move(pending_load_);
  std::optional<std::string> room = std::move(room_request_);
  want_end_ = want_restart_ = false;
  pending_load_.reset();
  // Moving from an optional leaves it holding a value, so without the reset the same switch would
  // come round again next frame.
  room_request_.reset();

  if (end) {
    ended_ = true;
    audio_.stop_all();
  } else if (restart_now) {
    do_restart();
  } else if (load) {
    load->last_id = std::max(load->last_id, world_.last_id);  // ids stay unique in a run
    // The instances of the old world are freed here without their destroy or room-end handlers
    // running.
    world_ = std::move(*load);
    if (world_.rng) rng_.set_state(*world_.rng);
    world_.rng.reset();
    // The definition belongs to the old room until it is looked up again by the loaded room's
    // name.
    room_def_ = registry_.find_room(world_.room);
  } else if (room) {
    // A fresh phase lets instances made during drawing hear the room end too.
    begin_phase();
    const size_t n = world_.live.size();
    for (size_t i = 0; i < n; ++i) {
      Instance* in = world_.live[i].get();
      if (eligible(in) && (in->type_->handlers & kOnRoomEnd)) in->on_room_end(*this);
    }
    leave_room();
    enter_room(*room);
  }
  compact();
  audio_.end_frame();
}

// Sorts the instances three ways: persistent ones travel on, a Kept room stores the others, and
// any other room frees them. Destroy handlers do not run. Both lists keep their order by id, and
// deactivated instances are treated like active ones.
void Runtime::leave_room() {
  RoomState* st = nullptr;
  if (room_def_ && room_def_->kind == RoomKind::Kept) {
    st = &world_.rooms[world_.room];
    st->stored.clear();
    st->views = world_.views;
  }
  std::vector<std::unique_ptr<Instance>> keep;
  for (auto& up : world_.live) {
    if (up->destroyed_) continue;
    if (up->persistent) keep.push_back(std::move(up));
    else if (st) st->stored.push_back(std::move(up));
  }
  world_.live = std::move(keep);
}

// The name must be a registered room, as the definition is used unchecked. A Kept room that was
// built before gets its stored instances and cameras back, without placing anything or running its
// creation code again; other rooms are built anew on each visit. Room-start handlers run either
// way.
void Runtime::enter_room(const std::string& name) {
  const RoomDef* def = registry_.find_room(name);
  room_def_ = def;
  world_.room = name;
  RoomState* st = def->kind == RoomKind::Kept ? &world_.rooms[name] : nullptr;
  if (st && st->created) {
    for (auto& up : st->stored) world_.live.push_back(std::move(up));
    st->stored.clear();
    // Instances carried in and those stored interleave: carried 3 and 90 with stored 10 and 11
    // must become 3, 10, 11, 90, or the search in get() would fail.
    std::sort(world_.live.begin(), world_.live.end(), by_id);
    world_.views = st->views;
    update_views();
  } else {
    world_.views = {};
    // Places the camera on a target carried in from the last room, so creation handlers already
    // see a sensible view. It is done again below, once the placed instances exist and creation
    // code has run.
    update_views();
    for (size_t i = 0; i < def->placed.size(); ++i) {
      const PlacedInstance& p = def->placed[i];
      const ObjectType* t = registry_.find_type(p.object);
      if (!t) continue;  // reported when the room was read
      // Placed values go in through `init`, so the creation handler sees the scale and properties
      // from the room.
      create_typed(*t, p.x, p.y, [&](Instance& in) {
        in.placed_ = static_cast<int>(i);
        in.image_xscale = p.xscale;
        in.image_yscale = p.yscale;
        for (const auto& [k, v] : p.properties) apply_property(in, k, v);
      });
    }
    if (st) st->created = true;
    if (def->creation_code) def->creation_code(*this);
    update_views();
  }
  // Without a new phase the instances just made would not be eligible and would miss their room
  // start. Persistent ones that came along hear it too.
  begin_phase();
  const size_t n = world_.live.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* in = world_.live[i].get();
    if (eligible(in) && (in->type_->handlers & kOnRoomStart)) in->on_room_start(*this);
  }
}

void Runtime::do_restart() {
  // The click that asked for the restart is still heard.
  audio_.stop_all_but_new();
  // Ids go on from the old world, so an id remembered from before the restart cannot name a new
  // instance.
  const InstId last = world_.last_id;
  World fresh;
  // Made from the old globals, so this must come before the old world is replaced. Everything else
  // in it goes, persistent instances and Kept rooms included, without destroy or room-end
  // handlers.
  fresh.globals = world_.globals->fresh();
  fresh.last_id = last;
  world_ = std::move(fresh);
  room_def_ = nullptr;
  enter_room(registry_.first_room());
}

// Actually frees what destroy() marked. It runs after the phases, when no loop is on the list, and
// keeps the remaining order.
void Runtime::compact() {
  std::erase_if(world_.live, [](const std::unique_ptr<Instance>& up) { return up->destroyed_; });
}

// ---------------------------------------------------------------------------------------------
// Services

double Runtime::pointer_room_x() const { return to_room_x(pointer_.x); }
double Runtime::pointer_room_y() const { return to_room_y(pointer_.y); }

void Runtime::randomize() {
  // With a fixed seed each call restarts the same sequence.
  if (config_.seed) {
    rng_.seed_with(*config_.seed);
    return;
  }
  std::random_device rd;
  const uint64_t t = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // One draw from the device fills the upper 32 bits and another the lower, both mixed with the
  // clock.
  rng_.seed_with(t ^ (static_cast<uint64_t>(rd()) << 32) ^ rd());
}

void Runtime::play_sound(std::string_view name, bool loop) { audio_.play(assets_.sound(name), loop); }
void Runtime::stop_sound(std::string_view name) { audio_.stop(assets_.sound(name)); }
void Runtime::stop_all_sounds() { audio_.stop_all(); }
void Runtime::set_gain(std::string_view name, double gain) { audio_.set_gain(assets_.sound(name), gain); }
bool Runtime::sound_playing(std::string_view name) { return audio_.playing(assets_.sound(name)); }

std::string Runtime::clean_typed_text(std::string_view text, size_t max_length) {
  return printable_only(text, max_length);
}

// Returns at once; the answer arrives later through `done`. A dialog already open is replaced and
// its callback dropped. The initial text is cleaned by the same rule as typed text.
void Runtime::prompt(std::string caption, std::string initial, std::function<void(Runtime&, const std::string&)> done,
                     size_t max_length) {
  Dialog d;
  d.kind = Dialog::Kind::Prompt;
  d.caption = std::move(caption);
  d.text = clean_typed_text(initial, max_length);
  d.max_length = max_length;
  d.done = std::move(done);
  dialog_ = std::move(d);
}

void Runtime::message(std::string text, std::function<void(Runtime&)> done) {
  Dialog d;
  d.kind = Dialog::Kind::Message;
  d.caption = std::move(text);
  d.dismissed = std::move(done);
  dialog_ = std::move(d);
}

void Runtime::answer_prompt(std::string text) {
  if (!dialog_ || dialog_->kind != Dialog::Kind::Prompt) return;
  // The callback and the length limit are read before the dialog is reset, which destroys them.
  // The call itself waits for the next frame(), so `done` runs inside a frame whenever the
  // platform delivers the answer.
  auto done = std::move(dialog_->done);
  const std::string answer = clean_typed_text(text, dialog_->max_length);
  dialog_.reset();
  forget_pointer();
  if (done) dialog_callback_ = [done, answer](Runtime& rt) { done(rt, answer); };
}

void Runtime::dismiss_message() {
  // Ignored while a prompt is open, which only answer_prompt() closes.
  if (dialog_ && dialog_->kind == Dialog::Kind::Message) {
    auto done = std::move(dialog_->dismissed);
    dialog_.reset();
    forget_pointer();
    if (done) dialog_callback_ = std::move(done);
  }
}

void Runtime::forget_pointer() {
  // The dialog took the taps made while it was open, the release of the one
  // that opened it among them: nothing is held any more.
  pointer_q_.clear();
  // The pointer's position stays, so what is under it is still known.
  pointer_.down = pointer_.pressed = pointer_.released = false;
}

// The prefix must stand at the very start and in lower case; anything else is logged and dropped.
// The address is remembered even when no opener is set or the opener fails.
void Runtime::open_url(const std::string& url) {
  if (url.rfind("https://", 0) != 0) {
    log_line("open_url: refusing " + url);
    return;
  }
  last_url_ = url;
  if (url_opener_ && !url_opener_(url)) log_line("could not open " + url);
}

// ---------------------------------------------------------------------------------------------
// Drawing

void Runtime::draw_sprite(int sprite, double frame, double x, double y) {
  draw_sprite_ext(sprite, frame, x, y, 1, 1, 0, kWhite, 1);
}

void Runtime::draw_sprite_ext(int sprite, double frame, double x, double y, double xscale, double yscale,
                              double angle, Colour colour, double alpha) {
  // Values that are not finite are turned away because the frame is cast to int below, which is
  // undefined for them.
  if (!drawing_ || sprite < 0 || !std::isfinite(frame) || !std::isfinite(x) || !std::isfinite(y)) return;
  const SpriteInfo& si = assets_.sprite_info(sprite);
  // Room to screen: with the view at 320 and its port at 20, a room x of 500 becomes 200.
  const double sx = x - draw_view_.x + draw_view_.port_x, sy = y - draw_view_.y + draw_view_.port_y;
  // Only unrotated sprites are tested, as the extent computed here ignores the angle. A negative
  // scale swaps the edges, hence min and max.
  if (angle == 0) {
    // Not recorded when it lies wholly outside the view's port.
    const double a = sx - si.xorig * xscale, b = sx + (si.width - si.xorig) * xscale;
    const double c0 = sy - si.yorig * yscale, d = sy + (si.height - si.yorig) * yscale;
    if (std::max(a, b) < draw_view_.port_x || std::min(a, b) > draw_view_.port_x + draw_view_.w ||
        std::max(c0, d) < draw_view_.port_y || std::min(c0, d) > draw_view_.port_y + draw_view_.h)
      return;
  }
  DrawCmd c;
  c.kind = DrawCmd::Kind::Sprite;
  c.asset = sprite;
  const int frames = si.frames;
  // Wraps any frame number into range, negative ones included. With 4 frames, 5.5 becomes 1, and
  // -1 gives -1 from fmod and then 3.
  const double f = std::fmod(std::floor(frame + kEps), frames);
  c.frame = static_cast<int>(f < 0 ? f + frames : f);
  c.x = static_cast<float>(sx);
  c.y = static_cast<float>(sy);
  c.xscale = static_cast<float>(xscale);
  c.yscale = static_cast<float>(yscale);
  c.angle = static_cast<float>(angle);
  c.colour = colour;
  c.alpha = static_cast<float>(alpha);
  draw_list_.cmds.push_back(c);
}

void Runtime::draw_sprite_stretched(int sprite, double frame, double x, double y, double w, double h, Colour colour,
                                    double alpha) {
  if (sprite < 0) return;
  const SpriteInfo& si = assets_.sprite_info(sprite);
  // Sprites are placed by their origin, so the scaled origin is added to bring the top left corner
  // to (x, y). With width 40, origin 20 and w 80 the scale is 2: drawn at x + 40, the sprite
  // starts 40 to the left, at x.
  draw_sprite_ext(sprite, frame, x + si.xorig * w / si.width, y + si.yorig * h / si.height, w / si.width,
                  h / si.height, 0, colour, alpha);
}

void Runtime::draw_self(const Instance& in) {
  draw_sprite_ext(in.sprite, in.image_index, in.x, in.y, in.image_xscale, in.image_yscale, in.image_angle,
                  in.image_blend, in.image_alpha);
}

void Runtime::draw_text(std::string_view font, double x, double y, std::string_view text, Colour colour,
                        const TextStyle& style) {
  if (!drawing_) return;
  DrawCmd c;
  c.kind = DrawCmd::Kind::Text;
  c.asset = assets_.font(font);
  // The command refers to its text by index, taken before the append so that it names the new
  // entry.
  c.text = static_cast<int>(draw_list_.texts.size());
  draw_list_.texts.emplace_back(text);
  c.x = static_cast<float>(x - draw_view_.x + draw_view_.port_x);
  c.y = static_cast<float>(y - draw_view_.y + draw_view_.port_y);
  c.colour = colour;
  c.halign = style.halign;
  c.valign = style.valign;
  c.wrap = static_cast<float>(style.wrap);
  c.line_sep = static_cast<float>(style.line_sep);
  c.alpha = static_cast<float>(style.alpha);
  c.literal = style.literal;
  c.fit = static_cast<float>(style.fit);
  c.edge = style.edge;
  c.edge_colour = style.edge_colour;
  draw_list_.cmds.push_back(c);
}

// Both corners are shifted alike into the view's port. Nothing is left out for lying outside; the
// clip command of the view comes earlier in the list.
void Runtime::draw_rect(double x1, double y1, double x2, double y2, Colour colour, double alpha, bool outline) {
  if (!drawing_) return;
  DrawCmd c;
  c.kind = DrawCmd::Kind::Rect;
  c.x = static_cast<float>(x1 - draw_view_.x + draw_view_.port_x);
  c.y = static_cast<float>(y1 - draw_view_.y + draw_view_.port_y);
  c.x2 = static_cast<float>(x2 - draw_view_.x + draw_view_.port_x);
  c.y2 = static_cast<float>(y2 - draw_view_.y + draw_view_.port_y);
  c.colour = colour;
  c.alpha = static_cast<float>(alpha);
  c.outline = outline;
  draw_list_.cmds.push_back(c);
}

}  // namespace eng
