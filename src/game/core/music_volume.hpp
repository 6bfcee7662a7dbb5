// The music volume: Normal, Low or Off, stored in data.ini; only the menu,
// combat and ending music follow it.
#pragma once

#include <span>

#include "engine/runtime.hpp"

namespace game {

// The fights' music, one track for each chapter of the story.
std::span<const char* const> combat_tracks();

enum class MusicTracks { All, Combat };
// Sets the gains of the tracks for a stored volume (0 Normal, 1 Low, 2 Off;
// anything else counts as Normal).
void apply_music_volume(eng::Runtime& rt, double volume, MusicTracks which);

}  // namespace game
