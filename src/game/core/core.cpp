/*
 * Forwards core's registration to the music volume and nothing else.
 */
#include "game/core/core.hpp"

#include "game/core/music_volume.hpp"

namespace game {

void register_core(eng::Registry& reg) { register_music_volume(reg); }

}  // namespace game
