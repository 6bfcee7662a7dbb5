// The runtime: one room at a time, full of instances, run in fixed frames.
//
// A frame runs, in this order:
//   1. alarms that run out,
//   2. pointer handlers: press (every frame held), release over an instance,
//      release anywhere, leaving,
//   3. step, then the late step (the camera follows its target first),
//   4. motion (speed and direction, paths) and animation,
//   5. collisions,
//   6. drawing, once per view (view 0, then view 1),
//   7. what was asked for at the end of the frame: ending the game beats a
//      restart, which beats loading a snapshot, which beats a room switch; of
//      several room switches the last one asked for wins.
// Each phase works on the instances that existed when it began, in creation
// order. One destroyed or deactivated during a phase is skipped from then on;
// one made or woken during a phase joins from the next phase, so nothing a
// tap makes receives that same tap.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets.hpp"
#include "engine/audio.hpp"
#include "engine/data_dir.hpp"
#include "engine/draw_list.hpp"
#include "engine/global_state.hpp"
#include "engine/ini.hpp"
#include "engine/input.hpp"
#include "engine/instance.hpp"
#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/rng.hpp"

namespace eng {

struct RuntimeConfig {
  std::filesystem::path data_dir;
  std::optional<uint64_t> seed;  // fixed seed: randomize() re-seeds with it
};

// A modal system dialog. While one is open no frame runs.
struct Dialog {
  enum class Kind { Prompt, Message } kind = Kind::Message;
  std::string caption;  // prompt: the question; message: the text
  std::string text;     // prompt: the answer being typed
  size_t max_length = 24;
  std::function<void(Runtime&, const std::string&)> done;  // a prompt's
  std::function<void(Runtime&)> dismissed;                 // a message's
};

class Runtime;
class SnapshotCodec;
void visit_builtins(Instance& in, FieldVisitor& v, Runtime& rt);

class Runtime {
 public:
  Runtime(const Registry& registry, AssetCatalog& assets, Audio& audio, std::unique_ptr<GlobalState> globals,
          RuntimeConfig config);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Enters the first room. Call once before the first frame.
  void start();
  // Runs one frame; returns false (and runs nothing) while a dialog is open or
  // after the game has ended.
  bool frame();

  // --- input, in screen pixels ----------------------------------------------------
  void pointer_down(double x, double y) { pointer_q_.push({PointerEvent::Kind::Down, x, y}); }
  void pointer_up(double x, double y) { pointer_q_.push({PointerEvent::Kind::Up, x, y}); }
  void pointer_move(double x, double y) { pointer_q_.push({PointerEvent::Kind::Move, x, y}); }
  const PointerState& pointer() const { return pointer_; }
  // The pointer in room coordinates.
  double pointer_room_x() const;
  double pointer_room_y() const;

  // --- status ------------------------------------------------------------------------
  uint64_t frame_count() const { return frames_; }
  const std::string& room() const { return world_.room; }
  const RoomDef& room_def() const { return *room_def_; }
  bool ended() const { return ended_; }
  const DrawList& draw_list() const { return draw_list_; }

  // --- instances -----------------------------------------------------------------------
  // Makes an instance and runs its creation handler at once. `init` runs
  // before the creation handler (for values placed in a room).
  Instance& create(std::string_view object, double x, double y,
                   const std::function<void(Instance&)>& init = nullptr);
  // The same, as the class the object is registered with (or one it derives
  // from). Asking for another class is a fault: the instance made is taken
  // back and a stand-in outside every room is returned, so nothing is written
  // past it.
  template <class T>
  T& create_as(std::string_view object, double x, double y, const std::function<void(T&)>& init = nullptr) {
    Instance& in = create(object, x, y, [&](Instance& made) {
      if (T* t = dynamic_cast<T*>(&made); t && init) init(*t);
    });
    if (T* t = dynamic_cast<T*>(&in)) return *t;
    fault("create_as: wrong type: " + std::string(object) + " is not made by the class asked for");
    destroy(in);
    auto up = std::make_unique<T>();
    T& stand_in = *up;
    adopt_stand_in(std::move(up));
    return stand_in;
  }
  void destroy(Instance& inst);
  void destroy(InstId id);
  void destroy_all(std::string_view object);

  // Live instance by id (active or not), nullptr when gone.
  Instance* get(InstId id) const;
  // The n-th active instance of the object or group, in creation order.
  Instance* find(std::string_view object, size_t n = 0) const;
  // nullptr also when the instance is of another class.
  template <class T>
  T* find_as(std::string_view object, size_t n = 0) const {
    return dynamic_cast<T*>(find(object, n));
  }
  size_t count(std::string_view object) const;
  bool exists(std::string_view object) const { return find(object) != nullptr; }
  // The active instances of the object or group as they are now.
  std::vector<Instance*> all(std::string_view object) const;
  // Runs f on every active instance of the object or group; those destroyed or
  // deactivated on the way are skipped.
  template <class F>
  void with(std::string_view object, F&& f) {
    for (Instance* in : all(object))
      if (in->alive()) f(*in);
  }
  // By distance between positions; ties go to the earliest made.
  Instance* nearest(std::string_view object, double x, double y) const;
  // Active instances whose box holds the point.
  Instance* at_point(std::string_view object, double x, double y) const;
  // The first active instance whose box overlaps `box` (other than `self`).
  Instance* overlapping(std::string_view object, const Box& box, const Instance* self = nullptr) const;
  // The first active instance whose box meets the segment.
  Instance* on_segment(std::string_view object, double x1, double y1, double x2, double y2) const;
  // Every instance of the room, in creation order, active or not.
  const std::vector<std::unique_ptr<Instance>>& instances() const { return world_.live; }

  // --- deactivation ----------------------------------------------------------------------
  // A deactivated instance runs no handler, is not drawn or hit, is skipped by
  // every query, and its alarms wait.
  void deactivate(Instance& inst);
  void deactivate_all(std::initializer_list<const Instance*> except = {});
  void activate(Instance& inst);
  void activate_all();
  void activate_object(std::string_view object);

  // --- rooms and the whole game --------------------------------------------------------------
  // Each of these takes effect at the end of the frame.
  void goto_room(std::string_view name);
  // The game afresh from the first room: every sound stops but those started
  // in this frame (the click of the button that asked for it).
  void restart();
  void end_game();
  // Writes the whole game now; false with the reason when it could not.
  bool save_snapshot(std::string_view file, std::string* error = nullptr);
  // Reads and checks the file now and swaps it in at the end of the frame;
  // false with the reason (and nothing changed) when it cannot be used.
  bool load_snapshot(std::string_view file, std::string* error = nullptr);
  // The snapshot as bytes, and back (tests, tools).
  std::string encode_snapshot() const;
  bool decode_and_queue_snapshot(std::string_view bytes, std::string* error);

  double room_width() const { return room_def_->width; }
  double room_height() const { return room_def_->height; }
  ViewInfo view(int index) const;
  bool view_enabled(int index) const { return room_def_->views[index].enabled; }
  // Screen point to room point, and back.
  double to_room_x(double sx) const { return sx + world_.views[0].x; }
  double to_room_y(double sy) const { return sy + world_.views[0].y; }
  double to_screen_x(double rx) const { return rx - world_.views[0].x; }
  double to_screen_y(double ry) const { return ry - world_.views[0].y; }

  // --- services ------------------------------------------------------------------------------
  const Registry& registry() const { return registry_; }
  AssetCatalog& assets() { return assets_; }
  Audio& audio() { return audio_; }
  Rng& rng() { return rng_; }
  const DataDir& data() const { return data_; }
  IniFile ini(std::string name) const { return IniFile(data_, std::move(name)); }
  // Seeds from the clock, or with the fixed seed when there is one.
  void randomize();

  GlobalState& global_state() { return *world_.globals; }
  template <class G>
  G& globals() {
    return static_cast<G&>(*world_.globals);
  }

  void play_sound(std::string_view name, bool loop = false);
  void stop_sound(std::string_view name);
  void stop_all_sounds();
  void set_gain(std::string_view name, double gain);
  bool sound_playing(std::string_view name);

  // A modal text prompt; `done` runs at the start of the first frame after it
  // is answered. Typed text keeps printable characters only, up to max_length.
  void prompt(std::string caption, std::string initial, std::function<void(Runtime&, const std::string&)> done,
              size_t max_length = 24);
  // A modal message, closed by a tap; `done` runs at the start of the first
  // frame after it is dismissed.
  void message(std::string text, std::function<void(Runtime&)> done = nullptr);
  const Dialog* dialog() const { return dialog_ ? &*dialog_ : nullptr; }
  void answer_prompt(std::string text);
  void dismiss_message();
  static std::string clean_typed_text(std::string_view text, size_t max_length);

  // Opens a web page through the platform (never through a shell).
  void open_url(const std::string& url);
  void set_url_opener(std::function<bool(const std::string&)> f) { url_opener_ = std::move(f); }
  const std::string& last_url() const { return last_url_; }

  // --- drawing: only inside a draw handler, in room coordinates of its view -------------------
  void draw_sprite(int sprite, double frame, double x, double y);
  void draw_sprite(std::string_view sprite, double frame, double x, double y) {
    draw_sprite(assets_.sprite(sprite), frame, x, y);
  }
  void draw_sprite_ext(int sprite, double frame, double x, double y, double xscale, double yscale, double angle,
                       Colour colour, double alpha);
  void draw_sprite_stretched(int sprite, double frame, double x, double y, double w, double h,
                             Colour colour = kWhite, double alpha = 1);
  void draw_self(const Instance& inst);
  struct TextStyle {
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    double wrap = -1;      // width to wrap at, -1 none
    double line_sep = -1;  // pixels from line to line, -1 the font's
    double alpha = 1;
    bool literal = false;  // typed text: '#' is not a line break
    // The widest a one-line text may be drawn, -1 any: a wider one is drawn
    // smaller, and cut short with an ellipsis if it still does not fit.
    double fit = -1;
    // A one-pixel edge under the glyphs, so that the text reads over any art.
    TextEdge edge = TextEdge::None;
    Colour edge_colour = kBlack;
  };
  void draw_text(std::string_view font, double x, double y, std::string_view text, Colour colour,
                 const TextStyle& style);
  void draw_text(std::string_view font, double x, double y, std::string_view text, Colour colour) {
    draw_text(font, x, y, text, colour, TextStyle{});
  }
  void draw_rect(double x1, double y1, double x2, double y2, Colour colour, double alpha = 1, bool outline = false);
  const ViewInfo& drawing_view() const { return draw_view_; }

  // Moves the instance along a stored path at `speed` pixels a frame, from its
  // place (relative) or from the path's own points. end_action: 0 stop,
  // 1 restart, 2 continue from the end point, 3 reverse.
  void start_path(Instance& inst, std::string_view path, double speed, int end_action, bool relative);

  // For tests: the number of phases begun so far.
  uint64_t phase() const { return phase_; }

 private:
  friend class SnapshotCodec;
  struct ViewState {
    double x = 0, y = 0;
  };
  struct RoomState {
    bool created = false;
    std::vector<std::unique_ptr<Instance>> stored;
    std::array<ViewState, 2> views{};
  };
  struct World {
    std::unique_ptr<GlobalState> globals;
    std::unordered_map<std::string, RoomState> rooms;
    std::vector<std::unique_ptr<Instance>> live;  // the current room, sorted by id
    std::string room;
    InstId last_id = 0;
    std::array<ViewState, 2> views{};
    std::optional<Rng::State> rng;  // a loaded game's generator
  };

  void begin_phase() { ++phase_; }
  void adopt_stand_in(std::unique_ptr<Instance> in);
  bool eligible(const Instance* in) const {
    return !in->destroyed_ && in->active_ && in->joined_phase_ < phase_;
  }
  int type_ix(std::string_view object) const;
  bool matches(const Instance* in, int type) const { return in->type_->kind_of[type] != 0; }
  void set_type_defaults(Instance& in, const ObjectType& t);
  void init_instance(Instance& in, const ObjectType& t, double x, double y);
  Instance& create_typed(const ObjectType& t, double x, double y, const std::function<void(Instance&)>& init);

  void run_alarms();
  void run_pointer();
  void run_steps();
  void run_motion();
  void run_collisions();
  void run_draw();
  void end_of_frame();
  void update_views();
  void enter_room(const std::string& name);
  void leave_room();
  void do_restart();
  void compact();
  void forget_pointer();
  void apply_property(Instance& in, const std::string& name, const std::string& value);

  // snapshot.cpp
  bool decode_world(std::string_view bytes, World& out, std::string* error) const;

  const Registry& registry_;
  AssetCatalog& assets_;
  Audio& audio_;
  RuntimeConfig config_;
  DataDir data_;
  Rng rng_;
  World world_;
  const RoomDef* room_def_ = nullptr;

  uint64_t frames_ = 0;
  uint64_t phase_ = 1;
  bool ended_ = false;
  bool started_ = false;

  bool want_end_ = false;
  bool want_restart_ = false;
  std::unique_ptr<World> pending_load_;
  std::optional<std::string> room_request_;

  PointerQueue pointer_q_;
  PointerState pointer_;
  std::optional<Dialog> dialog_;
  std::function<void(Runtime&)> dialog_callback_;

  std::function<bool(const std::string&)> url_opener_;
  std::string last_url_;

  DrawList draw_list_;
  ViewInfo draw_view_;
  bool drawing_ = false;
  std::vector<Instance*> scratch_;
  ObjectType unknown_type_;  // stands in for a name that is not registered
  std::vector<std::unique_ptr<Instance>> stand_ins_;  // what create_as gave back instead of a wrong type
};

}  // namespace eng
