// Sound as the game sees it: sounds by catalogue index, each with its own gain
// that also applies to a copy already playing.
#pragma once

#include <vector>

namespace eng {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(int sound, bool loop) = 0;
  virtual void stop(int sound) = 0;
  virtual void stop_all() = 0;
  // Every sound but those started since the last end_frame().
  virtual void stop_all_but_new() = 0;
  virtual void set_gain(int sound, double gain) = 0;
  virtual double gain(int sound) const = 0;
  virtual bool playing(int sound) const = 0;
  // Sounds playing now, by index, each once.
  virtual std::vector<int> playing_list() const = 0;
  // Called once at the end of every frame.
  virtual void end_frame() {}
};

}  // namespace eng
