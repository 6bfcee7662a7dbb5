// Audio without a sound device: keeps time in frames by each sound's length
// from the catalogue, and records every call, so tests can hear what played.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets.hpp"
#include "engine/audio.hpp"

namespace eng {

class RecordingAudio : public Audio {
 public:
  explicit RecordingAudio(const AssetCatalog& assets) : assets_(assets) {}

  struct Event {
    enum class Kind { Play, Loop, Stop, StopAll, StopAllButNew, Gain } kind;
    int sound;
    double gain;
  };

  void play(int sound, bool loop) override;
  void stop(int sound) override;
  void stop_all() override;
  void stop_all_but_new() override;
  void set_gain(int sound, double gain) override;
  double gain(int sound) const override;
  bool playing(int sound) const override;
  std::vector<int> playing_list() const override;
  void end_frame() override;

  const std::vector<Event>& log() const { return log_; }
  void clear_log() { log_.clear(); }

 private:
  struct Voice {
    int sound;
    int frames_left;  // -1 looped
    bool fresh;       // started in this frame
  };
  const AssetCatalog& assets_;
  std::vector<Voice> voices_;
  std::unordered_map<int, double> gains_;
  std::vector<Event> log_;
};

}  // namespace eng
