/*
 * Simulates playback as a list of voices that count down in frames, while accepted calls are
 * appended to the log. play adds a voice even when that sound is already heard, and stop removes
 * all voices of the sound. end_frame, run once a frame, ages the voices and clears the fresh mark
 * that stop_all_but_new spares. Gains are kept apart, so they outlast a stop.
 */
#include "engine/recording_audio.hpp"

#include <algorithm>

namespace eng {

void RecordingAudio::play(int sound, bool loop) {
  if (sound < 0) return;
  log_.push_back({loop ? Event::Kind::Loop : Event::Kind::Play, sound, gain(sound)});
  // A 3-frame sound goes at the third end_frame. The floor of 1 keeps a length of -1 from passing
  // for a loop.
  const int len = std::max(1, assets_.sound_info(sound).frames);
  voices_.push_back({sound, loop ? -1 : len, true});
}

void RecordingAudio::stop(int sound) {
  log_.push_back({Event::Kind::Stop, sound, 0});
  std::erase_if(voices_, [&](const Voice& v) { return v.sound == sound; });
}

void RecordingAudio::stop_all() {
  log_.push_back({Event::Kind::StopAll, -1, 0});
  voices_.clear();
}

void RecordingAudio::stop_all_but_new() {
  log_.push_back({Event::Kind::StopAllButNew, -1, 0});
  std::erase_if(voices_, [](const Voice& v) { return !v.fresh; });
}

void RecordingAudio::set_gain(int sound, double g) {
  if (sound < 0) return;
  log_.push_back({Event::Kind::Gain, sound, g});
  gains_[sound] = g;
}

double RecordingAudio::gain(int sound) const {
  auto it = gains_.find(sound);
  return it == gains_.end() ? 1.0 : it->second;
}

bool RecordingAudio::playing(int sound) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.sound == sound; });
}

std::vector<int> RecordingAudio::playing_list() const {
  std::vector<int> out;
  for (const auto& v : voices_)
    if (std::find(out.begin(), out.end(), v.sound) == out.end()) out.push_back(v.sound);
  return out;
}

void RecordingAudio::end_frame() {
  for (auto& v : voices_) {
    if (v.frames_left > 0) --v.frames_left;
    v.fresh = false;
  }
  std::erase_if(voices_, [](const Voice& v) { return v.frames_left == 0; });
}

}  // namespace eng
