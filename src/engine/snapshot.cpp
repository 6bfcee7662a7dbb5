// The whole-game snapshot: every global, every kept room that has been made
// (with its instances), the current room and its instances, the id counter and
// the random generator.
//
// File: "SHIMALSV", u32 format version, u64 payload length, u32 CRC-32 of the
// payload, payload. Every field is stored with its name and kind, so a field
// added later reads back as its default from older files. An instance's
// built-in fields are stored only where they differ from a fresh instance of
// its type, and scenery still as its room's definition placed it (the walls)
// is stored as runs of ids and is made again from the definition on load.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "engine/utf8.hpp"

namespace eng {
namespace {

// These are eight bare characters with no closing zero, so they are copied and compared by length,
// not as a C string.
constexpr char kMagic[8] = {'S', 'H', 'I', 'M', 'A', 'L', 'S', 'V'};
// The reader takes this version and no other. A field added inside a named block needs no new
// number, but a change to the layout around the blocks does.
constexpr uint32_t kVersion = 3;
// Magic, version, length and checksum, 24 bytes in all. The payload starts right after them.
constexpr size_t kHeader = 8 + 4 + 8 + 4;
// Limits far above what a game holds, so a damaged or hostile file cannot make
// the reader take more than a little memory.
constexpr size_t kMaxFile = 16u << 20;
constexpr size_t kMaxString = 64u << 10;
constexpr uint32_t kMaxFields = 4096;        // in one block
constexpr uint32_t kMaxInstances = 100000;   // in one room
constexpr uint32_t kMaxRooms = 1000;
// Instances keep each other's ids in reals, exact up to here.
constexpr int64_t kMaxLastId = int64_t{1} << 53;
constexpr size_t kShownName = 64;  // characters of a name from the file that a message shows

// These numbers go into the file, so an existing one must keep its meaning and a new kind needs a
// new number.
enum Tag : uint8_t { kReal = 1, kInt = 2, kBool = 3, kString = 4, kArray = 5 };

uint32_t checksum(std::string_view data) {
  uLong c = crc32(0L, Z_NULL, 0);
  // zlib takes at most 4 GB a call; a payload is far smaller, but stay exact.
  while (!data.empty()) {
    const size_t n = std::min<size_t>(data.size(), 1u << 30);
    // The running value goes back in with each piece, so the result is the same as for one call
    // over the whole data.
    c = crc32(c, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(n));
    data.remove_prefix(n);
  }
  return static_cast<uint32_t>(c);
}

class Writer {
 public:
  std::string out;
  void u8(uint8_t v) { out.push_back(static_cast<char>(v)); }
  void u32(uint32_t v) {
    // Lowest byte first whatever the machine's own order: 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
  }
  void u64(uint64_t v) {
    for (int i = 0; i < 8; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
  }
  void i64(int64_t v) { u64(static_cast<uint64_t>(v)); }
  // The bit pattern is stored, not text, so a real comes back exactly as it was.
  void f64(double v) { u64(std::bit_cast<uint64_t>(v)); }
  void str(std::string_view s) {
    u32(static_cast<uint32_t>(s.size()));
    out.append(s);
  }
};

// A failure sticks: once a read runs past the end, later reads return zero or an empty string and
// the position stays put. Callers can therefore read several fields in a row and check ok() once,
// before they use the values.
class Reader {
 public:
  explicit Reader(std::string_view d) : d_(d) {}
  bool ok() const { return ok_; }
  size_t left() const { return d_.size() - pos_; }
  void fail() { ok_ = false; }
  uint8_t u8() {
    if (!need(1)) return 0;
    return static_cast<uint8_t>(d_[pos_++]);
  }
  uint32_t u32() {
    if (!need(4)) return 0;
    uint32_t v = 0;
    // The inner cast to an unsigned byte matters where char is signed: without it a byte such as
    // 0xFF would widen to all ones and spoil the higher bytes.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(d_[pos_++])) << (8 * i);
    return v;
  }
  uint64_t u64() {
    if (!need(8)) return 0;
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(d_[pos_++])) << (8 * i);
    return v;
  }
  int64_t i64() { return static_cast<int64_t>(u64()); }
  double f64() { return std::bit_cast<double>(u64()); }
  std::string str() {
    const uint32_t n = u32();
    if (n > kMaxString || !need(n)) return {};
    std::string s(d_.substr(pos_, n));
    pos_ += n;
    return s;
  }
  // A count of items each at least `min_size` bytes long.
  uint32_t count(size_t min_size) {
    const uint32_t n = u32();
    // The product is taken in 64 bits so that it cannot wrap. A count that the remaining bytes
    // could not hold fails here, before a caller sizes an array or starts a loop by it.
    if (static_cast<uint64_t>(n) * min_size > left()) fail();
    return ok_ ? n : 0;
  }

 private:
  bool need(size_t n) {
    // Comparing with what is left, not adding n to the position, keeps a huge n from overflowing
    // the sum.
    if (!ok_ || left() < n) ok_ = false;
    return ok_;
  }
  std::string_view d_;
  size_t pos_ = 0;
  bool ok_ = true;
};

// One field held in memory. The tag tells which value counts; a bool is kept in `integer` as 0 or
// 1.
struct Record {
  std::string name;
  uint8_t tag = 0;
  double real = 0;
  int64_t integer = 0;
  std::string text;
  std::vector<double> array;
};

double finite(double v) { return std::isfinite(v) ? v : 0; }

// Writes one block of named fields. With a base (the same fields in the same
// order, as CaptureVisitor takes them), only the fields that differ from it.
// With a placed instance too, the base's place and scale are the placed ones.
class WriteVisitor : public FieldVisitor {
 public:
  WriteVisitor() = default;
  explicit WriteVisitor(const std::vector<Record>* base, const PlacedInstance* placed = nullptr)
      : base_(base), placed_(placed) {}
  using FieldVisitor::field;
  // A value that is not a number is stored as 0: the reader refuses such
  // values, and a save must always load.
  void field(std::string_view name, double& v) override {
    const double d = finite(v);
    // The base's value has been through finite() as well, so both sides of the comparison are in
    // stored form.
    if (const Record* b = next(name, kReal); b && base_real(name, *b) == d) return;
    head(name, kReal), body_.f64(d);
  }
  void field(std::string_view name, int64_t& v) override {
    if (const Record* b = next(name, kInt); b && b->integer == v) return;
    head(name, kInt), body_.i64(v);
  }
  void field(std::string_view name, bool& v) override {
    if (const Record* b = next(name, kBool); b && (b->integer != 0) == v) return;
    head(name, kBool), body_.u8(v ? 1 : 0);
  }
  void field(std::string_view name, std::string& v) override {
    if (const Record* b = next(name, kString); b && b->text == v) return;
    head(name, kString), body_.str(v);
  }
  void field(std::string_view name, std::span<double> v) override {
    // The comparison covers length too: an array that has grown or shrunk differs from the base
    // even if the shared part is equal.
    if (const Record* b = next(name, kArray);
        b && std::equal(v.begin(), v.end(), b->array.begin(), b->array.end(),
                        [](double x, double y) { return finite(x) == y; }))
      return;
    head(name, kArray);
    body_.u32(static_cast<uint32_t>(v.size()));
    for (double d : v) body_.f64(finite(d));
  }
  // Both kinds of array share one stored form, so a field can change from a fixed span to a vector
  // and still be read.
  void field(std::string_view name, std::vector<double>& v) override { field(name, std::span<double>(v)); }
  bool empty() const { return count_ == 0; }
  // The count comes before the fields in the file but is known only after the visit, which is why
  // the fields gather in their own buffer first.
  void finish(Writer& w) {
    w.u32(count_);
    w.out += body_.out;
  }

 private:
  // The base is walked in step with the visit, one record for each field, so every overload has to
  // call this exactly once. On a mismatch of name or kind it returns null and the field is written
  // in full.
  const Record* next(std::string_view name, Tag t) {
    if (!base_ || at_ >= base_->size()) return nullptr;
    const Record& b = (*base_)[at_++];
    return b.name == name && b.tag == t ? &b : nullptr;
  }
  // The four placement values come from the room's definition, with xstart and ystart equal to x
  // and y. Every other real is still compared with the fresh instance.
  double base_real(std::string_view name, const Record& b) const {
    if (!placed_) return b.real;
    if (name == "x" || name == "xstart") return placed_->x;
    if (name == "y" || name == "ystart") return placed_->y;
    if (name == "image_xscale") return placed_->xscale;
    if (name == "image_yscale") return placed_->yscale;
    return b.real;
  }
  void head(std::string_view name, Tag t) {
    ++count_;
    body_.str(name);
    body_.u8(t);
  }
  const std::vector<Record>* base_ = nullptr;
  const PlacedInstance* placed_ = nullptr;
  size_t at_ = 0;
  Writer body_;
  uint32_t count_ = 0;
};

// Takes a block of fields as the writer would store it.
class CaptureVisitor : public FieldVisitor {
 public:
  using FieldVisitor::field;
  std::vector<Record> out;
  void field(std::string_view name, double& v) override { add(name, kReal).real = finite(v); }
  void field(std::string_view name, int64_t& v) override { add(name, kInt).integer = v; }
  void field(std::string_view name, bool& v) override { add(name, kBool).integer = v ? 1 : 0; }
  void field(std::string_view name, std::string& v) override { add(name, kString).text = v; }
  void field(std::string_view name, std::span<double> v) override {
    Record& r = add(name, kArray);
    for (double d : v) r.array.push_back(finite(d));
  }
  void field(std::string_view name, std::vector<double>& v) override { field(name, std::span<double>(v)); }

 private:
  // The reference holds only until the next add, which may move the records, so callers fill it at
  // once.
  Record& add(std::string_view name, Tag t) {
    Record& r = out.emplace_back();
    r.name = std::string(name);
    r.tag = t;
    return r;
  }
};

bool read_block(Reader& r, std::vector<Record>& out) {
  // The smallest field is 6 bytes: 4 for the length of an empty name, 1 for the tag and 1 for a
  // bool.
  const uint32_t n = r.count(6);
  out.clear();
  if (n > kMaxFields) r.fail();
  for (uint32_t i = 0; i < n && r.ok(); ++i) {
    Record rec;
    rec.name = r.str();
    rec.tag = r.u8();
    switch (rec.tag) {
      case kReal:
        rec.real = r.f64();
        if (!std::isfinite(rec.real)) r.fail();  // the game never stores one
        break;
      case kInt: rec.integer = r.i64(); break;
      case kBool: rec.integer = r.u8(); break;
      case kString: rec.text = r.str(); break;
      case kArray: {
        const uint32_t m = r.count(8);
        if (m > kMaxFields) r.fail();
        // After a failure the array stays empty, so an oversized count never reaches the
        // allocation.
        rec.array.resize(r.ok() ? m : 0);
        for (auto& d : rec.array)
          if (!std::isfinite(d = r.f64())) r.fail();
        break;
      }
      // The length of an unknown kind is not known, so it cannot be skipped and the whole block is
      // refused.
      default: r.fail();
    }
    out.push_back(std::move(rec));
  }
  return r.ok();
}

// Sets fields from a block read back; a field the block lacks keeps its value.
class ReadVisitor : public FieldVisitor {
 public:
  // The records are held by reference. They must outlive the visitor and stay unchanged while it
  // is in use.
  explicit ReadVisitor(const std::vector<Record>& recs) : recs_(recs) {}
  using FieldVisitor::field;
  void field(std::string_view name, double& v) override {
    // A number stored as an int or a bool is accepted too, so a field may become a real without
    // losing old values. Text or an array leaves v as it was.
    if (auto* r = find(name)) v = number(*r, v);
  }
  void field(std::string_view name, int64_t& v) override {
    auto* r = find(name);
    if (!r) return;
    // Converting a real outside the integer's range is undefined in C++, so a real of magnitude
    // 9e15 or more is ignored and the field keeps its value.
    if (r->tag != kReal) v = r->integer;
    else if (std::fabs(r->real) < 9e15) v = static_cast<int64_t>(r->real);
  }
  void field(std::string_view name, bool& v) override {
    if (auto* r = find(name)) v = number(*r, v ? 1 : 0) != 0;
  }
  void field(std::string_view name, std::string& v) override {
    if (auto* r = find(name); r && r->tag == kString) v = r->text;
  }
  void field(std::string_view name, std::span<double> v) override {
    // The span's size is fixed by the game: five stored values into a span of three copy the first
    // three, and two stored values leave the third element alone.
    if (auto* r = find(name); r && r->tag == kArray)
      std::copy_n(r->array.begin(), std::min(v.size(), r->array.size()), v.begin());
  }
  void field(std::string_view name, std::vector<double>& v) override {
    if (auto* r = find(name); r && r->tag == kArray) v = r->array;
  }
  void former(std::string_view name, std::string_view old_name, double& v) override {
    // The old name counts only where the new one is absent, so a block that holds both takes the
    // new one.
    if (!find(name)) field(old_name, v);
  }

 private:
  static double number(const Record& r, double def) {
    if (r.tag == kReal) return r.real;
    if (r.tag == kInt || r.tag == kBool) return static_cast<double>(r.integer);
    return def;
  }
  const Record* find(std::string_view name) const {
    // If a name appears twice, the first record wins.
    for (const auto& r : recs_)
      if (r.name == name) return &r;
    return nullptr;
  }
  const std::vector<Record>& recs_;
};

}  // namespace

// The fields every instance has, by name.
void visit_builtins(Instance& in, FieldVisitor& v, Runtime& rt) {
  // Saving, comparing, loading and setting by text all pass through this one list. Values that are
  // not plain fields are offered as local copies and then put back, whether or not the visitor
  // changed them. The names are what the file stores, so renaming one loses its value from older
  // files.
  AssetCatalog& assets = rt.assets();
  v.field("x", in.x);
  v.field("y", in.y);
  v.field("xstart", in.xstart);
  v.field("ystart", in.ystart);
  // Sprites, masks and paths are stored by name, so a file does not depend on the order in which
  // they are numbered. A negative index is offered as an empty name.
  std::string spr = in.sprite >= 0 ? assets.sprite_info(in.sprite).name : "";
  v.field("sprite", spr);
  in.sprite = assets.sprite(spr);
  std::string msk = in.mask >= 0 ? assets.sprite_info(in.mask).name : "";
  v.field("mask", msk);
  in.mask = assets.sprite(msk);
  v.field("image_index", in.image_index);
  v.field("image_speed", in.image_speed);
  v.field("image_xscale", in.image_xscale);
  v.field("image_yscale", in.image_yscale);
  v.field("image_angle", in.image_angle);
  v.field("image_alpha", in.image_alpha);
  double blend = in.image_blend;
  v.field("image_blend", blend);
  // The value may come from a file or from text, so it is clamped to 24 bits before the cast: -5
  // becomes 0 and 20000000 becomes 16777215.
  in.image_blend = static_cast<Colour>(std::clamp(blend, 0.0, 16777215.0));
  v.field("visible", in.visible);
  v.field("depth", in.depth);
  v.field("persistent", in.persistent);
  v.field("speed", in.speed);
  v.field("direction", in.direction);
  std::string path = in.path.path >= 0 ? rt.registry().path_at(in.path.path).name : "";
  v.field("path", path);
  in.path.path = path.empty() ? -1 : rt.registry().path_index(path);
  v.field("path_position", in.path.position);
  v.field("path_speed", in.path.speed);
  v.field("path_ox", in.path.ox);
  v.field("path_oy", in.path.oy);
  v.field("path_end_action", in.path.end_action);
  std::array<double, kAlarmCount> alarms{};
  for (int k = 0; k < kAlarmCount; ++k) alarms[k] = in.alarm(k);
  v.field("alarms", alarms);
  // Anything at or below -1, give or take rounding, becomes the one off value. An alarm at 0 or at
  // -0.5 keeps its number.
  for (int k = 0; k < kAlarmCount; ++k) in.alarms_[k] = alarms[k] <= -1 + 1e-9 ? Instance::kOff : alarms[k];
  bool active = in.active_;
  v.field("active", active);
  in.active_ = active;
}

namespace {

// A stretch of scenery as placed: `count` placed instances from `first`, with
// ids from `id` on.
struct Run {
  uint32_t first = 0;
  InstId id = 0;
  uint32_t count = 0;
};

}  // namespace

// Reads and writes the rooms' instances, with a fresh instance of each type as
// the base of its built-in fields (made once per snapshot).
class SnapshotCodec {
 public:
  // The bases are cached inside the codec, so one codec should serve a single snapshot and then be
  // dropped.
  explicit SnapshotCodec(Runtime& rt) : rt_(rt) {}

  // The list is split in two: instances written in full, then runs. `def` must be the definition
  // of the room that holds the list, because placed_ is an index into it.
  void write_room(Writer& w, const std::vector<std::unique_ptr<Instance>>& list, const RoomDef& def) {
    std::vector<Instance*> full;
    std::vector<Run> runs;
    for (const auto& up : list) {
      Instance& in = *up;
      if (in.destroyed_) continue;
      if (!as_placed(in, def)) {
        full.push_back(&in);
        continue;
      }
      const auto at = static_cast<uint32_t>(in.placed_);
      // A run grows only while index and id rise together. After first 10, id 500, count 3, an
      // instance at index 13 with id 503 extends it, but index 13 with id 507 starts a new run.
      if (!runs.empty() && runs.back().first + runs.back().count == at &&
          runs.back().id + runs.back().count == in.id())
        ++runs.back().count;
      else
        runs.push_back({at, in.id(), 1});
    }
    w.u32(static_cast<uint32_t>(full.size()));
    for (Instance* in : full) {
      w.str(in->object_name());
      w.i64(in->id());
      WriteVisitor builtins(&base(*in->type_));
      visit_builtins(*in, builtins, rt_);
      builtins.finish(w);
      // The type's own fields have no base, so all of them are written, even those still at their
      // defaults.
      WriteVisitor own;
      in->fields(own);
      own.finish(w);
    }
    w.u32(static_cast<uint32_t>(runs.size()));
    for (const Run& r : runs) {
      w.u32(r.first);
      w.i64(r.id);
      w.u32(r.count);
    }
  }

  // A new instance of the type with its defaults, outside every room.
  std::unique_ptr<Instance> make(const ObjectType& t, InstId id) {
    // Both loading and base() build on this, so a field left out because it equalled the default
    // gets that default back. If a type's defaults change later, fields left out of older files
    // take the new ones.
    std::unique_ptr<Instance> in = t.make();
    rt_.set_type_defaults(*in, t);
    in->id_ = id;
    in->joined_phase_ = 0;
    return in;
  }
  // Scenery made again as the room's definition placed it.
  std::unique_ptr<Instance> make_placed(const ObjectType& t, InstId id, const PlacedInstance& p, size_t at) {
    std::unique_ptr<Instance> in = make(t, id);
    // Keeping the index lets the instance be written as part of a run again at the next save.
    in->placed_ = static_cast<int>(at);
    in->x = in->xstart = p.x;
    in->y = in->ystart = p.y;
    in->image_xscale = p.xscale;
    in->image_yscale = p.yscale;
    return in;
  }

 private:
  // References into an unordered_map survive later insertions, so a base handed out earlier stays
  // valid while other types are added.
  const std::vector<Record>& base(const ObjectType& t) {
    auto it = bases_.find(&t);
    if (it != bases_.end()) return it->second;
    std::unique_ptr<Instance> fresh = make(t, kNoInstance);
    CaptureVisitor c;
    visit_builtins(*fresh, c, rt_);
    return bases_.emplace(&t, std::move(c.out)).first->second;
  }
  // Whether the instance is scenery that its room's definition would make
  // again just as it is.
  bool as_placed(Instance& in, const RoomDef& def) {
    // The range check comes before the index is used below.
    if (!in.type_->fixed || in.placed_ < 0 || static_cast<size_t>(in.placed_) >= def.placed.size()) return false;
    const PlacedInstance& p = def.placed[static_cast<size_t>(in.placed_)];
    // make_placed does not apply properties, so a placed instance that has some must be written in
    // full.
    if (p.object != in.object_name() || !p.properties.empty()) return false;
    WriteVisitor w(&base(*in.type_), &p);
    visit_builtins(in, w, rt_);
    return w.empty();
  }

  Runtime& rt_;
  std::unordered_map<const ObjectType*, std::vector<Record>> bases_;
};

// The payload is built first because the header needs its length and checksum. The order of writes
// here must match the order of reads in decode_world.
std::string Runtime::encode_snapshot() const {
  auto& self = const_cast<Runtime&>(*this);  // visitors take fields by reference; writing changes nothing
  SnapshotCodec codec(self);
  Writer w;
  {
    WriteVisitor g;
    world_.globals->fields(g);
    g.finish(w);
  }
  w.i64(world_.last_id);
  w.str(world_.room);
  // No count of views is stored. The reader takes as many pairs as its own World has views, so
  // changing that number changes the layout.
  for (const auto& v : world_.views) w.f64(v.x), w.f64(v.y);
  for (uint64_t word : rng_.state()) w.u64(word);
  codec.write_room(w, world_.live, *room_def_);
  std::vector<const std::string*> names;
  // The current room is left out because its instances have just been written from `live`.
  for (const auto& [name, st] : world_.rooms)
    if (st.created && name != world_.room) names.push_back(&name);
  // Sorting by name makes the order in the file independent of the map's order.
  std::sort(names.begin(), names.end(), [](auto* a, auto* b) { return *a < *b; });
  w.u32(static_cast<uint32_t>(names.size()));
  for (const std::string* name : names) {
    const RoomState& st = world_.rooms.at(*name);
    w.str(*name);
    for (const auto& v : st.views) w.f64(v.x), w.f64(v.y);
    codec.write_room(w, st.stored, *registry_.find_room(*name));
  }
  Writer file;
  file.out.append(kMagic, sizeof kMagic);
  file.u32(kVersion);
  file.u64(w.out.size());
  file.u32(checksum(w.out));
  file.out += w.out;
  return file.out;
}

// Everything is built in `out` and the running world is left alone. `out` should be a new World,
// and after a failure it may be half filled and must be thrown away.
bool Runtime::decode_world(std::string_view bytes, World& out, std::string* error) const {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // The size is tested first, so the comparison and the header reads below stay inside the data.
  if (bytes.size() < kHeader || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
    return fail("not a saved game");
  Reader h(bytes.substr(8, kHeader - 8));
  const uint32_t version = h.u32();
  const uint64_t len = h.u64();
  const uint32_t crc = h.u32();
  // The version is judged before the length and checksum, so a file of another version gets this
  // message and not one about damage.
  if (version != kVersion) return fail("saved by an unknown version of the game");
  if (len != bytes.size() - kHeader) return fail("the saved game is cut short or has extra bytes");
  const std::string_view payload = bytes.substr(kHeader);
  if (checksum(payload) != crc) return fail("the saved game is damaged");

  auto& self = const_cast<Runtime&>(*this);
  SnapshotCodec codec(self);
  Reader r(payload);
  std::vector<Record> recs;
  // Globals start from fresh ones, not from those in play, so a field missing from the file gets
  // its default and not the current value.
  out.globals = world_.globals->fresh();
  if (!read_block(r, recs)) return fail("the saved game is damaged");
  {
    ReadVisitor g(recs);
    out.globals->fields(g);
  }
  out.last_id = r.i64();
  // No game hands out this many ids.
  if (out.last_id < 0 || out.last_id > kMaxLastId) return fail("the saved game is damaged");
  out.room = r.str();
  for (auto& v : out.views) v.x = r.f64(), v.y = r.f64();
  Rng::State rng{};
  for (uint64_t& word : rng) word = r.u64();
  if (rng == Rng::State{}) return fail("the saved game is damaged");  // a generator stuck at zero
  out.rng = rng;
  // The lookup may run on an empty name after a failed read, so ok() is tested before its result
  // is judged.
  const RoomDef* def = registry_.find_room(out.room);
  if (!r.ok()) return fail("the saved game is damaged");
  if (!def) return fail("the saved game is in an unknown room: " + escaped(out.room, kShownName));

  std::unordered_set<InstId> ids;
  std::string why;
  // The set of ids is shared by all rooms, so an id may appear once in the whole file. With
  // last_id 900, id 901 is refused, since the game would hand it out again later.
  auto fresh_id = [&](InstId id) { return id > 0 && id <= out.last_id && ids.insert(id).second; };
  // Returns false with `why` empty for plain damage, and the callers then supply the general
  // message. `why` is filled only where there is more to tell.
  auto read_room = [&](std::vector<std::unique_ptr<Instance>>& dest, const RoomDef& room) {
    const uint32_t n = r.count(16);
    if (n > kMaxInstances) return false;
    for (uint32_t i = 0; i < n && r.ok(); ++i) {
      const std::string object = r.str();
      const InstId id = r.i64();
      const ObjectType* t = registry_.find_type(object);
      if (!r.ok()) return false;
      if (!t) return why = "the saved game holds an unknown object: " + escaped(object, kShownName), false;
      if (!fresh_id(id)) return why = "the saved game is damaged", false;
      // Values go on in layers: the type's defaults first, then the stored built-in fields, then
      // the type's own. Whatever a block lacks keeps the layer below.
      std::unique_ptr<Instance> in = codec.make(*t, id);
      if (!read_block(r, recs)) return false;
      ReadVisitor b(recs);
      visit_builtins(*in, b, self);
      if (!read_block(r, recs)) return false;
      ReadVisitor f(recs);
      in->fields(f);
      dest.push_back(std::move(in));
    }
    // A run is exactly 16 bytes: 4 for the index, 8 for the id and 4 for the count.
    const uint32_t runs = r.count(16);
    for (uint32_t i = 0; i < runs && r.ok(); ++i) {
      // Widened to 64 bits so that first + count cannot wrap. In a room with 50 placed instances,
      // first 48 with count 3 gives 51 and is refused.
      const uint64_t first = r.u32();
      const InstId id = r.i64();
      const uint64_t count = r.u32();
      if (!r.ok()) return false;
      if (first + count > room.placed.size() || dest.size() + count > kMaxInstances)
        return why = "the saved game does not fit the maps of " + room.name, false;
      // The run's ids, id to id + count - 1, all handed out already.
      if (id <= 0 || id - 1 > out.last_id - static_cast<InstId>(count)) return why = "the saved game is damaged", false;
      for (uint64_t k = 0; k < count; ++k) {
        const PlacedInstance& p = room.placed[first + k];
        // The conditions below repeat those as_placed used when saving, so a definition that has
        // since changed is reported as a misfit.
        const ObjectType* t = registry_.find_type(p.object);
        if (!t || !t->fixed || !p.properties.empty())
          return why = "the saved game does not fit the maps of " + room.name, false;
        if (!fresh_id(id + static_cast<InstId>(k))) return why = "the saved game is damaged", false;
        dest.push_back(codec.make_placed(*t, id + static_cast<InstId>(k), p, first + k));
      }
    }
    // Full instances were read before the runs, so the two groups are merged back into one list in
    // id order.
    std::sort(dest.begin(), dest.end(), [](const auto& a, const auto& b) { return a->id() < b->id(); });
    return r.ok();
  };
  if (!read_room(out.live, *def)) return fail(why.empty() ? "the saved game is damaged" : why);
  // The current room is not in the list of rooms that follows, so it is marked here. The entry
  // also makes the loop below refuse a second copy of it.
  if (def->kind == RoomKind::Kept) out.rooms[out.room].created = true;
  const uint32_t nrooms = r.count(4);
  if (nrooms > kMaxRooms) return fail("the saved game is damaged");
  for (uint32_t i = 0; i < nrooms && r.ok(); ++i) {
    const std::string name = r.str();
    const RoomDef* rd = registry_.find_room(name);
    if (!r.ok()) break;
    // A name already in the map is either a duplicate or the current room. The test must come
    // before the entry is made below, or it would always find one.
    if (!rd || rd->kind != RoomKind::Kept || out.rooms.count(name))
      return fail("the saved game holds an unknown room: " + escaped(name, kShownName));
    RoomState& st = out.rooms[name];
    st.created = true;
    for (auto& v : st.views) v.x = r.f64(), v.y = r.f64();
    if (!read_room(st.stored, *rd)) return fail(why.empty() ? "the saved game is damaged" : why);
  }
  // Bytes left over mean that reader and writer disagree about the layout, so they count as
  // damage.
  if (!r.ok() || r.left() != 0) return fail("the saved game is damaged");
  return true;
}

// Only a world that decoded completely is queued, and it replaces one still waiting. On failure an
// earlier queued world stays, and the running world is not switched here in either case.
bool Runtime::decode_and_queue_snapshot(std::string_view bytes, std::string* error) {
  auto w = std::make_unique<World>();
  if (!decode_world(bytes, *w, error)) return false;
  pending_load_ = std::move(w);
  return true;
}

bool Runtime::save_snapshot(std::string_view file, std::string* error) {
  return data_.write_atomic(file, encode_snapshot(), error);
}

bool Runtime::load_snapshot(std::string_view file, std::string* error) {
  // The reason is gathered locally because the log needs it even when the caller passes no
  // `error`. Only a file that was read but could not be decoded is logged.
  std::string why;
  bool missing = false;
  auto bytes = data_.read(file, kMaxFile, &why, &missing);
  if (!bytes) {
    if (error) *error = missing ? "there is no saved game " + std::string(file) : why;
    return false;
  }
  if (!decode_and_queue_snapshot(*bytes, &why)) {
    if (error) *error = why;
    log_line("cannot load " + std::string(file) + ": " + why);
    return false;
  }
  return true;
}

// A value given to a placed instance, by field name, as text.
namespace {
// Offered every field in turn, it acts only on the one whose name matches. `done` tells the caller
// whether a value was taken.
class SetVisitor : public FieldVisitor {
 public:
  SetVisitor(std::string_view name, std::string_view value) : name_(name), value_(value) {}
  using FieldVisitor::field;
  bool done = false;
  void field(std::string_view name, double& v) override {
    if (name != name_) return;
    // Text that is not a number leaves both the field and `done` untouched, so the caller reports
    // it in the same way as an unknown name.
    if (auto r = Ini::parse_real(value_)) v = *r, done = true;
  }
  void field(std::string_view name, int64_t& v) override {
    if (name != name_) return;
    if (auto r = Ini::parse_real(value_)) v = static_cast<int64_t>(*r), done = true;
  }
  void field(std::string_view name, bool& v) override {
    if (name != name_) return;
    // Any other text sets false and still counts as done.
    v = value_ == "true" || value_ == "1";
    done = true;
  }
  void field(std::string_view name, std::string& v) override {
    if (name != name_) return;
    v = std::string(value_);
    done = true;
  }
  void field(std::string_view name, std::span<double> v) override {
    if (name != name_) return;
    size_t i = 0;
    std::string_view rest = value_;
    while (i < v.size() && !rest.empty()) {
      const size_t comma = rest.find(',');
      // A piece that does not parse keeps the old element but uses up its place: "1,x,3" over
      // 7,8,9 gives 1,8,3. Pieces beyond the span's size are ignored.
      if (auto r = Ini::parse_real(rest.substr(0, comma))) v[i] = *r;
      ++i;
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    done = true;
  }
  void field(std::string_view name, std::vector<double>& v) override {
    if (name != name_) return;
    v.clear();
    std::string_view rest = value_;
    while (!rest.empty()) {
      const size_t comma = rest.find(',');
      // Unlike in the fixed span, a piece that does not parse is dropped and the later ones move
      // up: "1,x,3" gives 1,3.
      if (auto r = Ini::parse_real(rest.substr(0, comma))) v.push_back(*r);
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    done = true;
  }

 private:
  std::string_view name_, value_;
};
}  // namespace

void Runtime::apply_property(Instance& in, const std::string& name, const std::string& value) {
  SetVisitor s(name, value);
  visit_builtins(in, s, *this);
  // The type's own fields are tried only if no built-in took the value, so a built-in name wins
  // over an own field of the same name.
  if (!s.done) in.fields(s);
  if (!s.done) log_line(in.object_name() + " has no field " + name);
}

}  // namespace eng
