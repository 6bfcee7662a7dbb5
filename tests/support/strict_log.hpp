// In tests a fault of the game's code (a wrong type asked of create_as or
// row_as, an unknown object made) stops the test with its message, and a logged
// line naming a sprite, sound, room or path that does not exist fails it. A
// test that provokes one on purpose says so with AllowLog.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// Installs the hook; the fixtures call it in SetUp.
void strict_log();

// While one lives, lines holding `pattern` are allowed (and counted), also
// faults: they are refused as in a release build instead of stopping the test.
class AllowLog {
 public:
  explicit AllowLog(std::string pattern);
  ~AllowLog();
  AllowLog(const AllowLog&) = delete;
  AllowLog& operator=(const AllowLog&) = delete;
  int seen() const { return seen_; }

 private:
  friend void strict_log();
  std::string pattern_;
  int seen_ = 0;
};

// While one lives, it keeps every line logged (faults too), whatever else
// the strict hook does with them.
class LogRecorder {
 public:
  LogRecorder();
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  friend void strict_log();
  std::vector<std::string> lines_;
};

}  // namespace testing_support
