// Plays the game without a window, one command at a time. The same commands
// drive scripts (shimal --headless --script FILE), a program on standard input,
// and the C++ tests. A line starting with '#' is a comment.
//   press X Y | release X Y | move X Y     pointer, in screen pixels (360 x 640)
//   tap X Y                                press, one frame, release, one frame
//   tapobj NAME [N]                        tap the centre of the N-th (1 = first)
//                                          active instance of NAME
//   wait N                                 run N frames
//   type TEXT                              answer the open text prompt
//   shot FILE.png                          the last frame drawn, as a picture
//   dump [FILE]                            the game as JSON, to FILE or one line
//   expect PATH OP VALUE                   fail unless true; OP: == != < <= > >=
//                                          has lacks
// Test hooks, for setting up a case a player would need long to reach:
//   set PATH VALUE                         write a global (globals.lp 20,
//                                          globals.inv_slot.3 205, a string)
//   goto ROOM                              switch rooms at the end of the frame
// PATH walks the dump (globals.cur_hp, room, globals.inv_slot.0), or:
//   count.NAME           active instances of NAME
//   exists.NAME          whether there is one
//   object.NAME.FIELD    a field of the first NAME, active or not (x, y,
//                        visible, active, ..., or one of its own);
//                        object.NAME.N.FIELD for the N-th
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/draw_list.hpp"

namespace eng {

class Runtime;

class Driver {
 public:
  using ShotFn = std::function<bool(const DrawList&, const std::string& path, std::string* error)>;
  explicit Driver(Runtime& rt, ShotFn shot = nullptr) : rt_(rt), shot_(std::move(shot)) {}

  struct Result {
    bool ok = true;
    std::string output;  // what to print (a dump, or why it failed)
  };
  Result run(std::string_view line);
  // Runs commands until the end of the input or the first failure. Returns
  // the process exit code: 0, or 1 after a failed command. Interactive mode
  // answers every command with one line and goes on after failures.
  int run_stream(std::istream& in, std::ostream& out, std::ostream& err, bool interactive);

  // The same operations for C++ tests.
  void press(double x, double y);
  void release(double x, double y);
  void move(double x, double y);
  void tap(double x, double y);
  bool tap_object(std::string_view object, size_t n = 1, std::string* error = nullptr);
  bool wait(int frames, std::string* error = nullptr);
  bool type(std::string_view text, std::string* error = nullptr);
  nlohmann::json dump();
  // The value at PATH, or nothing.
  std::optional<nlohmann::json> value(std::string_view path);
  bool expect(std::string_view path, std::string_view op, std::string_view value, std::string* why = nullptr);
  bool set(std::string_view path, std::string_view value, std::string* error = nullptr);
  bool go_to(std::string_view room, std::string* error = nullptr);

  Runtime& runtime() { return rt_; }

 private:
  Runtime& rt_;
  ShotFn shot_;
};

}  // namespace eng
