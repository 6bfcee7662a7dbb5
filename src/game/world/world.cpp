/*
 * Adds the content of the map rooms to the registry it is given by passing that registry to each
 * area's own register function in turn. It keeps no state, and an area takes part only through its
 * call here.
 */
#include "game/world/world.hpp"

#include "game/world/alchemist.hpp"
#include "game/world/caravans.hpp"
#include "game/world/cellar.hpp"
#include "game/world/fairy_circles.hpp"
#include "game/world/inns.hpp"
#include "game/world/jungle_camp.hpp"
#include "game/world/jungle_captain.hpp"
#include "game/world/lair.hpp"
#include "game/world/messages.hpp"
#include "game/world/quest_givers.hpp"
#include "game/world/scroll_quests.hpp"
#include "game/world/shops.hpp"

namespace game {

void register_world(eng::Registry& reg) {
  register_scroll_quests(reg);
  register_lair(reg);
  register_messages(reg);
  register_shops(reg);
  register_alchemist(reg);
  register_quest_givers(reg);
  register_inns(reg);
  register_cellar(reg);
  register_caravans(reg);
  register_fairy_circles(reg);
  register_jungle_captain(reg);
  register_jungle_camp(reg);
}

}  // namespace game
