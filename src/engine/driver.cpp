/*
 * Runs a small command language against a runtime, one line at a time. run() splits a line, checks
 * its arguments and calls the matching method; a method that fails gives a reason, which run()
 * puts into the Result. Reading goes through the JSON dump, where value() follows a dotted path
 * and expect() compares what it finds, while set() writes a global through a field visitor. Of the
 * methods here only tap() and wait() step frames, so after press, goto or set a script has to wait
 * before it can see the effects of a frame.
 */
#include "engine/driver.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/dump.hpp"
#include "engine/numeric.hpp"
#include "engine/registry.hpp"
#include "engine/runtime.hpp"
#include "engine/utf8.hpp"

namespace eng {
namespace {

// Runs of blanks vanish here, so commands that take free text fetch it from the line with
// rest_after() instead.
std::vector<std::string> split_words(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// The whole text must be a finite number: "1e3" is 1000, while "12px", "+5", "inf" and an empty
// text are refused.
std::optional<double> number(std::string_view s) {
  double v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A count for wait or tapobj: a whole number from lo up to ten million.
std::optional<int> count_arg(std::string_view s, int lo) {
  auto v = number(s);
  // The upper limit also keeps the cast to int in range. "3.0" passes as 3, "2.5" does not.
  if (!v || *v < lo || *v > 1e7 || *v != std::floor(*v)) return std::nullopt;
  return static_cast<int>(*v);
}

// Empty pieces are kept: "a..b" gives "a", "" and "b", and a trailing dot adds an empty last
// piece. A key that contains a dot therefore cannot be reached by a path.
std::vector<std::string> split_path(std::string_view path) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t dot = path.find('.', start);
    out.emplace_back(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return out;
}

// Follows parts from index from onwards and gives null as soon as a step leads nowhere. The result
// points into j, so it lasts only as long as that document. With no parts left it is j itself.
const nlohmann::json* walk(const nlohmann::json* j, const std::vector<std::string>& parts, size_t from) {
  for (size_t i = from; i < parts.size() && j; ++i) {
    const std::string& p = parts[i];
    if (j->is_object()) {
      auto it = j->find(p);
      j = it == j->end() ? nullptr : &*it;
    } else if (j->is_array()) {
      auto ix = number(p);
      j = ix && *ix >= 0 && static_cast<size_t>(*ix) < j->size() ? &(*j)[static_cast<size_t>(*ix)] : nullptr;
    } else {
      j = nullptr;
    }
  }
  return j;
}

// 5 becomes a number, true a boolean and "5" in quotes a string. What is not valid JSON, such as
// L_1, stays plain text, and so do lists and objects.
nlohmann::json parse_value(std::string_view text) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_discarded() && !j.is_object() && !j.is_array()) return j;
  return std::string(text);
}

// The order of the arguments matters: a is the value found and b the value wanted. A found true
// equals a wanted 1, so exists can be checked with a number, but a found 1 does not equal a wanted
// true.
bool same(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.is_number() && b.is_number()) return approx_eq(a.get<double>(), b.get<double>());
  if (a.is_boolean() && b.is_number()) return (a.get<bool>() ? 1.0 : 0.0) == b.get<double>();
  return a == b;
}

// Writes one global found by name (and index, for an array), from text.
class SetVisitor : public FieldVisitor {
 public:
  // Keeps only a view of the text, so the caller's text must outlive the visitor.
  SetVisitor(std::string name, std::optional<size_t> index, std::string_view text)
      : name_(std::move(name)), index_(index), text_(text) {}
  using FieldVisitor::field;
  void field(std::string_view name, double& v) override {
    if (mine(name, false)) set_number(v);
  }
  void field(std::string_view name, int64_t& v) override {
    double d = static_cast<double>(v);
    if (mine(name, false) && set_number(d)) {
      // The number is parsed into a copy, so a refused one leaves the field as it was. Up to 9e15,
      // just under 2^53, a double holds whole numbers exactly.
      if (d != std::floor(d) || std::fabs(d) > 9e15) error = name_ + " holds whole numbers";
      else v = static_cast<int64_t>(d);
    }
  }
  void field(std::string_view name, bool& v) override {
    double d = v;
    // Any number but 0 means true. The words true and false are refused, although expect
    // understands them.
    if (mine(name, false) && set_number(d)) v = d != 0;
  }
  void field(std::string_view name, std::string& v) override {
    if (mine(name, false)) v = std::string(text_);
  }
  void field(std::string_view name, std::span<double> v) override {
    if (!mine(name, true)) return;
    // mine() returned true for an array, so index_ is known to hold a value here.
    if (*index_ >= v.size()) error = name_ + " has " + std::to_string(v.size()) + " places";
    else set_number(v[*index_]);
  }
  // Handled as a span, so set can change an element but never lengthen the vector.
  void field(std::string_view name, std::vector<double>& v) override { field(name, std::span<double>(v)); }

  bool found = false;
  std::string error;

 private:
  bool mine(std::string_view name, bool array) {
    if (name != name_) return false;
    // Set before the shape is checked, so that a missing or needless index gets its own message
    // and not "no global named".
    found = true;
    if (array != index_.has_value()) {
      error = array ? name_ + " needs an index" : name_ + " has no places";
      return false;
    }
    return true;
  }
  bool set_number(double& v) {
    auto n = number(text_);
    if (!n) {
      error = name_ + " needs a number";
      return false;
    }
    v = *n;
    return true;
  }
  std::string name_;
  std::optional<size_t> index_;
  std::string_view text_;
};

}  // namespace

bool Driver::set(std::string_view path, std::string_view text, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  const auto parts = split_path(path);
  if (parts.size() < 2 || parts.size() > 3 || parts[0] != "globals") return fail("set writes globals.NAME or globals.NAME.N");
  std::optional<size_t> index;
  if (parts.size() == 3) {
    auto k = count_arg(parts[2], 0);
    if (!k) return fail("set: " + parts[2] + " is not a place");
    index = static_cast<size_t>(*k);
  }
  SetVisitor v(parts[1], index, text);
  // Visits every global; the visitor changes just the one whose name matches. If none matched, its
  // error is empty too, so found has to be tested first.
  rt_.global_state().fields(v);
  if (!v.found) return fail("set: no global named " + parts[1]);
  if (!v.error.empty()) return fail("set: " + v.error);
  return true;
}

bool Driver::go_to(std::string_view room, std::string* error) {
  if (!rt_.registry().find_room(room)) {
    if (error) *error = "goto: no room " + std::string(room);
    return false;
  }
  // Only asks for the switch. The room is made during a later frame, so a script needs a wait
  // before it looks inside.
  rt_.goto_room(room);
  return true;
}

void Driver::press(double x, double y) { rt_.pointer_down(x, y); }
void Driver::release(double x, double y) { rt_.pointer_up(x, y); }
void Driver::move(double x, double y) { rt_.pointer_move(x, y); }

void Driver::tap(double x, double y) {
  // An open message takes the tap wherever it lands, and no frame is run. Otherwise press and
  // release each get a frame of their own, so that the game sees the pointer down before it goes
  // up; such a tap costs two frames.
  if (const Dialog* d = rt_.dialog(); d && d->kind == Dialog::Kind::Message) {
    rt_.dismiss_message();
    return;
  }
  rt_.pointer_down(x, y);
  rt_.frame();
  rt_.pointer_up(x, y);
  rt_.frame();
}

bool Driver::tap_object(std::string_view object, size_t n, std::string* error) {
  // Scripts count from 1 and find() from 0: n = 2 asks for index 1. An n of 0 is treated as 1.
  Instance* in = rt_.find(object, n > 0 ? n - 1 : 0);
  if (!in) {
    if (error) *error = "no active instance " + std::to_string(n) + " of " + std::string(object);
    return false;
  }
  const Box b = in->bbox();
  if (b.empty()) {
    if (error) *error = std::string(object) + " has no box to tap";
    return false;
  }
  // The middle is rounded down to a whole room pixel before it is converted: edges 10 and 41 give
  // 25, not 25.5.
  const double sx = rt_.to_screen_x(std::floor((b.left + b.right) / 2));
  const double sy = rt_.to_screen_y(std::floor((b.top + b.bottom) / 2));
  // The picture is 360 by 640, so 359 and 639 are the last positions inside. Only the middle
  // counts; an object partly in view can still be refused.
  if (sx < 0 || sy < 0 || sx >= 360 || sy >= 640) {
    if (error) *error = std::string(object) + " is off the screen";
    return false;
  }
  // With a message open this closes the message and does not reach the object, yet the result is
  // true.
  tap(sx, sy);
  return true;
}

bool Driver::wait(int frames, std::string* error) {
  for (int i = 0; i < frames; ++i) {
    // Tested before each frame, not after: a dialog opened by the last frame lets this wait
    // succeed and stops the next one. A wait of 0 succeeds even with a dialog open.
    if (const Dialog* d = rt_.dialog()) {
      const std::string caption = escaped(d->caption);
      if (error)
        *error = d->kind == Dialog::Kind::Prompt ? "a text prompt is open (\"" + caption + "\"): answer it with type"
                                                 : "a message is open (\"" + caption + "\"): tap to close it";
      return false;
    }
    // A game that has ended counts as success, with the remaining frames skipped.
    if (rt_.ended()) return true;
    rt_.frame();
  }
  return true;
}

bool Driver::type(std::string_view text, std::string* error) {
  const Dialog* d = rt_.dialog();
  if (!d || d->kind != Dialog::Kind::Prompt) {
    if (error) *error = "no text prompt is open";
    return false;
  }
  rt_.answer_prompt(std::string(text));
  return true;
}

nlohmann::json Driver::dump() {
  nlohmann::json d = dump_state(rt_);
  d["ended"] = rt_.ended();
  return d;
}

std::optional<nlohmann::json> Driver::value(std::string_view path) {
  const auto parts = split_path(path);
  // These two are answered by the runtime directly, which spares building the whole dump.
  if (parts.size() == 2 && parts[0] == "count") return nlohmann::json(rt_.count(parts[1]));
  if (parts.size() == 2 && parts[0] == "exists") return nlohmann::json(rt_.exists(parts[1]));
  const nlohmann::json d = dump();
  if (parts.size() >= 3 && parts[0] == "object") {
    // Both object.NAME.FIELD and object.NAME.N.FIELD are understood. In object.b_walker.3.turns, n
    // is 3 and the field starts at part 3. In object.NAME.list.2 the third part is no count, so n
    // stays 1 and the path into the field starts at part 2.
    size_t n = 1, field = 2;
    if (parts.size() >= 4)
      if (auto k = count_arg(parts[2], 1)) n = static_cast<size_t>(*k), field = 3;
    // The n-th instance of the object, asleep or not (the dump tells which).
    Instance* in = nullptr;
    size_t seen = 0;
    for (const auto& up : rt_.instances())
      if (!up->destroyed() && up->is(parts[1]) && ++seen == n) in = up.get();
    if (!in) return std::nullopt;
    for (const auto& e : d["instances"]) {
      // The dump entry is matched by id, so its position in the list does not matter.
      if (e["id"] != in->id()) continue;
      // The entry's own keys come before the object's fields, so a field with the same name as one
      // of them is hidden. The value is copied on return because d ends with this call.
      if (const nlohmann::json* v = walk(&e, parts, field)) return *v;
      if (const nlohmann::json* v = walk(&e["fields"], parts, field)) return *v;
      return std::nullopt;
    }
    return std::nullopt;
  }
  if (const nlohmann::json* v = walk(&d, parts, 0)) return *v;
  return std::nullopt;
}

bool Driver::expect(std::string_view path, std::string_view op, std::string_view want_text, std::string* why) {
  const auto got = value(path);
  const nlohmann::json want = parse_value(want_text);
  auto fail = [&](const std::string& m) {
    if (why) *why = m;
    return false;
  };
  // A path that leads nowhere fails under every operator, != and lacks included.
  if (!got) return fail("expect " + std::string(path) + ": no such value");
  bool ok = false;
  if (op == "==") ok = same(*got, want);
  else if (op == "!=") ok = !same(*got, want);
  else if (op == "<" || op == "<=" || op == ">" || op == ">=") {
    if (!got->is_number() || !want.is_number()) return fail("expect " + std::string(path) + ": " + op.data() + " needs numbers");
    const double a = got->get<double>(), b = want.get<double>();
    // There are only two approximate comparisons; > and >= use them with the sides swapped.
    ok = op == "<" ? approx_lt(a, b) : op == "<=" ? approx_le(a, b) : op == ">" ? approx_lt(b, a) : approx_le(b, a);
  } else if (op == "has" || op == "lacks") {
    // In a list one equal element is enough; in a string the wanted text may stand anywhere, and a
    // wanted number is searched for as JSON writes it, so 12 is found in "wave 12". A value of
    // another type has nothing, so lacks succeeds on it.
    bool has = false;
    if (got->is_array())
      for (const auto& e : *got) has = has || same(e, want);
    else if (got->is_string())
      has = got->get<std::string>().find(want.is_string() ? want.get<std::string>() : want.dump()) != std::string::npos;
    ok = op == "has" ? has : !has;
  } else {
    return fail("expect: unknown operator " + std::string(op));
  }
  if (!ok)
    return fail("expected " + std::string(path) + " " + std::string(op) + " " + std::string(want_text) + ", but it is " +
                to_json_line(*got));
  return true;
}

// An answer on one line, so that a program reading the answers line by line
// stays in step: a dump has its breaks escaped already, other answers may
// quote what a file or the game holds.
static std::string one_line(const std::string& answer) {
  if (answer.find_first_of("\r\n") == std::string::npos) return answer;
  std::string out;
  for (char c : answer) out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
  return out;
}

// What follows the first n words of the line, without the one space after them.
static std::string_view rest_after(std::string_view line, size_t n) {
  size_t i = 0;
  for (size_t k = 0; k < n; ++k) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
  }
  // Just one separator is dropped; further blanks belong to the text. For "type  a b" with two
  // blanks and n = 1, the scan stops after "type" and the result is " a b".
  if (i < line.size()) ++i;
  std::string_view r = line.substr(std::min(i, line.size()));
  while (!r.empty() && (r.back() == '\r' || r.back() == '\n')) r.remove_suffix(1);
  return r;
}

Driver::Result Driver::run(std::string_view line) {
  // A line whose first mark is '#' is a comment; elsewhere '#' is text.
  const size_t first = line.find_first_not_of(" \t");
  if (first != std::string_view::npos && line[first] == '#') return {};
  const auto w = split_words(line);
  Result res;
  if (w.empty()) return res;
  const std::string& cmd = w[0];
  // Fills the shared Result and returns it, so a branch can end with return bad(...). A branch
  // that falls through returns res as it stands.
  auto bad = [&](const std::string& m) {
    res.ok = false;
    res.output = m;
    return res;
  };
  // x and y are written only once both numbers have parsed.
  auto xy = [&](double& x, double& y) {
    if (w.size() != 3) return false;
    auto a = number(w[1]), b = number(w[2]);
    if (!a || !b) return false;
    x = *a;
    y = *b;
    return true;
  };
  std::string err;
  double x = 0, y = 0;
  if (cmd == "press" || cmd == "release" || cmd == "move" || cmd == "tap") {
    if (!xy(x, y)) return bad(cmd + " needs X Y");
    if (cmd == "press") press(x, y);
    else if (cmd == "release") release(x, y);
    else if (cmd == "move") move(x, y);
    else tap(x, y);
  } else if (cmd == "tapobj") {
    if (w.size() < 2 || w.size() > 3) return bad("tapobj needs NAME [N]");
    size_t n = 1;
    if (w.size() == 3) {
      auto k = count_arg(w[2], 1);
      if (!k) return bad("tapobj: N is a whole number from 1");
      n = static_cast<size_t>(*k);
    }
    if (!tap_object(w[1], n, &err)) return bad("tapobj: " + err);
  } else if (cmd == "wait") {
    // Without exactly one argument n is empty, so a missing count and a malformed one get the same
    // message.
    auto n = w.size() == 2 ? count_arg(w[1], 0) : std::nullopt;
    if (!n) return bad("wait needs a whole number of frames");
    if (!wait(*n, &err)) return bad("wait: " + err);
  } else if (cmd == "type") {
    // Everything after "type " is the text, spaces and '#' included.
    if (!type(rest_after(line, 1), &err)) return bad("type: " + err);
  } else if (cmd == "shot") {
    if (w.size() != 2) return bad("shot needs FILE.png");
    // The drawing function is optional; without it the command fails and the others still work.
    if (!shot_) return bad("shot: this build cannot draw pictures");
    if (!shot_(rt_.draw_list(), w[1], &err)) return bad("shot: " + err);
  } else if (cmd == "dump") {
    const std::string text = to_json_line(dump());
    if (w.size() == 2) {
      std::ofstream f(w[1]);
      f << text << "\n";
      if (!f) return bad("dump: cannot write " + w[1]);
    } else {
      res.output = text;
    }
  } else if (cmd == "set") {
    // Everything after the path is the value, spaces included.
    if (w.size() < 3) return bad("set needs PATH VALUE");
    if (!set(w[1], rest_after(line, 2), &err)) return bad(err);
  } else if (cmd == "goto") {
    if (w.size() != 2) return bad("goto needs ROOM");
    if (!go_to(w[1], &err)) return bad(err);
  } else if (cmd == "expect") {
    if (w.size() < 4) return bad("expect needs PATH OP VALUE");
    // rest_after() keeps trailing blanks, which would make a plain text such as "L_1 " differ from
    // "L_1".
    std::string_view want = rest_after(line, 3);
    while (!want.empty() && want.back() == ' ') want.remove_suffix(1);
    if (!expect(w[1], w[2], want, &err)) return bad(err);
  } else {
    return bad("unknown command " + cmd);
  }
  return res;
}

int Driver::run_stream(std::istream& in, std::ostream& out, std::ostream& err, bool interactive) {
  std::string line;
  int number_of_line = 0;
  while (std::getline(in, line)) {
    // Blank lines and comments are counted too, so the number in an error matches the script's own
    // lines.
    ++number_of_line;
    const Result r = run(line);
    if (interactive) {
      // An interactive caller gets one answer line for each line sent, flushed at once so that it
      // does not wait for text held in a buffer. Errors are answered in the same way and the loop
      // goes on.
      out << one_line(r.ok ? (r.output.empty() ? "ok" : r.output) : "error: " + r.output) << std::endl;
      continue;
    }
    if (!r.ok) {
      err << "line " << number_of_line << ": " << line << "\n  " << r.output << std::endl;
      // A script stops at its first failed command, so later commands do not run on a state it did
      // not expect.
      return 1;
    }
    if (!r.output.empty()) out << r.output << std::endl;
  }
  return 0;
}

}  // namespace eng
