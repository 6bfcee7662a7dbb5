/*
 * Turns engine log lines into test failures through one hook that works from two shared lists of
 * live objects. AllowLog and LogRecorder objects enter their list when built and leave it when
 * destroyed, so the stored pointers stay valid. A global test environment calls strict_log()
 * before the first test runs.
 */
#include "support/strict_log.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/log.hpp"

namespace testing_support {
namespace {
std::vector<AllowLog*>& allowed() {
  static std::vector<AllowLog*> a;
  return a;
}
std::vector<LogRecorder*>& recorders() {
  static std::vector<LogRecorder*> r;
  return r;
}
}  // namespace

LogRecorder::LogRecorder() { recorders().push_back(this); }
LogRecorder::~LogRecorder() { std::erase(recorders(), this); }

AllowLog::AllowLog(std::string pattern) : pattern_(std::move(pattern)) { allowed().push_back(this); }
AllowLog::~AllowLog() { std::erase(allowed(), this); }

void strict_log() {
  eng::set_log_quiet(true);
  eng::set_log_hook([](const std::string& line, bool is_fault) {
    // Recorders come first, because an allowed line returns early and a fault throws.
    for (LogRecorder* r : recorders()) r->lines_.push_back(line);
    for (AllowLog* a : allowed())
      if (line.find(a->pattern_) != std::string::npos) {
        // The oldest matching AllowLog takes the line, so overlapping patterns count it once.
        ++a->seen_;
        return;
      }
    if (is_fault) throw std::logic_error("fault: " + line);
    if (eng::names_a_missing_thing(line)) ADD_FAILURE() << "logged: " << line;
  });
}

}  // namespace testing_support

namespace testing_support {
namespace {
// Every test binary that links the support code is strict from its start.
class StrictLogEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { strict_log(); }
};
[[maybe_unused]] ::testing::Environment* const g_strict_env =
    ::testing::AddGlobalTestEnvironment(new StrictLogEnvironment);
}  // namespace
}  // namespace testing_support
