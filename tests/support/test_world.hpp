// A small world for testing the runtime: a few object types, three rooms, a
// recording audio and a throwaway data folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/driver.hpp"
#include "engine/recording_audio.hpp"
#include "engine/registry.hpp"
#include "engine/runtime.hpp"
#include "support/scripted.hpp"
#include "support/temp_dir.hpp"

namespace testing_support {

struct TestGlobals : eng::GlobalState {
  double score = 0;
  std::string name;
  std::array<double, 3> arr{};
  void fields(eng::FieldVisitor& v) override {
    v.field("score", score);
    v.field("name", name);
    v.field("arr", arr);
  }
  std::unique_ptr<eng::GlobalState> fresh() const override { return std::make_unique<TestGlobals>(); }
};

// Types: t_a, t_b (both members of t_group), t_block (a 32-pixel tile),
// t_mover, t_hero (persistent, followed by the camera in R_map).
// Rooms: R_first (fresh, first), R_kept (kept), R_map (kept, with a camera),
// R_other (fresh).
class TestWorld : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { hooks().clear(); }
  // Finishes registering and enters the first room.
  void start();
  // A room's placed instances, added before start().
  void place(const std::string& room, const std::string& object, double x, double y);

  eng::Runtime& rt() { return *rt_; }
  eng::Driver& drv() { return *drv_; }
  TestGlobals& globals() { return rt_->globals<TestGlobals>(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt_->frame();
  }
  std::vector<std::string> log;

  eng::Registry reg;
  eng::AssetCatalog assets;
  TempDir dir;
  std::unique_ptr<eng::RecordingAudio> audio;
  std::unique_ptr<eng::Runtime> rt_;
  std::unique_ptr<eng::Driver> drv_;
};

}  // namespace testing_support
