/*
 * Turns the stored volume into one gain for the music and one for the ending, then sets them track
 * by track.
 */
#include "game/core/music_volume.hpp"

namespace game {

std::span<const char* const> combat_tracks() {
  static constexpr const char* kTracks[] = {"mus_combat_A", "mus_combat_B", "mus_comb_C", "mus_comb_D"};
  return kTracks;
}

void apply_music_volume(eng::Runtime& rt, double volume, MusicTracks which) {
  double music = 0.8, end = 0.5;
  // Low leaves the ending alone: it stays at 0.5.
  if (volume == 1) music = 0.5;
  if (volume == 2) music = end = 0;  // Off silences the ending too
  for (const char* t : combat_tracks()) rt.set_gain(t, music);
  if (which == MusicTracks::All) {
    rt.set_gain("mus_main_menu", music);
    rt.set_gain("mus_end", end);
  }
}

}  // namespace game
