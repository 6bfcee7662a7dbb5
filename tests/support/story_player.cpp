/*
 * Plays the game through simulated input, choosing each step from the current state. Map actions
 * go through reach, which finds the nearest usable tile and walks there, then tap the centre
 * button; go chains such steps from room to room. Looting, shopping and learning repeat small
 * moves, looking at the slots again after each. battle presses controls frame by frame and records
 * what each enemy cost, which fight_all later uses to choose opponents. Path results live in
 * paths_ and cols_ and are replaced by every search, so follow must come directly after the search
 * it walks.
 */
#include "support/story_player.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "game/combat/charging_action.hpp"
#include "game/combat/combat_starter.hpp"
#include "game/combat/enemy_table.hpp"
#include "game/core/reach.hpp"
#include "game/items/item_catalogue.hpp"
#include "game/items/item_places.hpp"
#include "game/map/hazards.hpp"
#include "game/skills/skill_table.hpp"
#include "support/map_ways.hpp"
#include "support/own_field.hpp"

namespace testing_support {
namespace {

// The enemy's actions that do the hero no harm when they land: heals,
// guards, hexes and the bone shield.
const std::set<std::string> kHarmless = {
    "o_rat_heal",      "o_liz_heal", "o_fb_heal", "o_spawn_regen", "o_cd_regen",   "o_skele_block", "o_v_blk",
    "o_cpriest_block", "o_tb_block", "o_eal_evs", "o_necro_barm",  "o_cpriest_a2", "o_cav_hexatt",
};

// A code without a catalogue row gives false, so the helpers below can be run over any slot value.
bool is_kind(double code, game::ItemKind kind) {
  const game::ItemRow* r = game::find_item(code);
  return r && r->kind == kind;
}
bool is_potion(double code) { return is_kind(code, game::ItemKind::Potion); }
bool is_belt_item(double code) { return is_potion(code) || is_kind(code, game::ItemKind::Consumable); }
// The code is reduced by twin_base first, so a scroll counts whichever of its twin codes the slot
// holds.
bool is_scroll(double code) {
  const double base = game::twin_base(code);
  return base == game::item::kScrollOfProtection || base == game::item::kScrollOfGuardian;
}

// The wall traps, each shooting along its row.
const char* const kTraps[] = {"o_wall_trap_l", "o_wall_trap_r"};

}  // namespace

// A fatal assertion leaves just the function it stands in, so the script's failure is turned into
// an exception that unwinds the whole run.
void StoryPlayer::run(const std::string& script) {
  GameTest::run(script);
  if (HasFatalFailure()) throw Stopped{};
}

// ADD_FAILURE is not fatal and would let the test continue, and HasFatalFailure would not see it;
// the throw is what stops the run. The message adds room, hit points and luxury, since a long run
// gives few other clues.
void StoryPlayer::require(bool ok, const std::string& what) {
  if (ok) return;
  ADD_FAILURE() << what << " (in " << rt().room() << ", hit points " << g().cur_hp << ", luxury " << g().luxury
                << ")";
  throw Stopped{};
}

// ---------------------------------------------------------------------------
// The map

std::vector<StoryPlayer::Tile> StoryPlayer::reach_tiles(const eng::Instance& obj) {
  std::vector<Tile> out;
  const eng::Instance* p = player();
  const eng::Box ob = obj.bbox();
  if (!p || ob.empty()) return out;
  const double cx = ob.cx(), cy = ob.cy();
  const int oc = static_cast<int>(std::floor(cx / 32)), orow = static_cast<int>(std::floor(cy / 32));
  // The game's own rule for the object.
  const game::Look* look = obj.type().trait<game::Look>();
  const game::Look rule = look ? *look : game::kOnLook;
  const eng::Box hb = p->bbox();
  for (int dr = -2; dr <= 2; ++dr)
    for (int dc = -2; dc <= 2; ++dc) {
      const int c = oc + dc, r = orow + dr;
      // The hero's box as it would be with him on that tile.
      const double sx = 32 * c + 16 - p->x, sy = 32 * r + 16 - p->y;
      const eng::Box b{hb.left + sx, hb.top + sy, hb.right + sx, hb.bottom + sy};
      if (game::box_in_reach(b, obj, rule)) out.push_back({c, r});
    }
  return out;
}

// Fills paths_ and cols_ as well as returning the goal, and follow walks what they hold. A caller
// comparing several objects must read paths_.steps before the next call replaces it.
int StoryPlayer::nearest_reach(const eng::Instance& obj) {
  const Ground gr = ground(rt());
  cols_ = gr.cols;
  const eng::Instance* p = player();
  if (!p) return -1;
  const int start = gr.tile_at(p->x, p->y);
  const std::vector<Tile> goals = reach_tiles(obj);
  // The tiles a wall trap fires at: kept out of when there is another way.
  std::vector<char> danger(gr.open.size(), 0);
  const eng::Box hb = p->bbox();
  // No tile farther than this lies within a trap's range.
  const int near = static_cast<int>(game::kWallTrapRange / 32) + 1;
  for (const char* trap : kTraps)
    for (eng::Instance* t : rt().all(trap)) {
      const int tc = static_cast<int>(t->x) / 32, tr = static_cast<int>(t->y) / 32;
      for (int r = std::max(0, tr - near); r <= std::min(gr.rows - 1, tr + near); ++r)
        for (int c = std::max(0, tc - near); c <= std::min(gr.cols - 1, tc + near); ++c) {
          const double sx = 32 * c + 16 - p->x, sy = 32 * r + 16 - p->y;
          const eng::Box b{hb.left + sx, hb.top + sy, hb.right + sx, hb.bottom + sy};
          if (eng::box_distance(b, t->bbox()) < game::kWallTrapRange) danger[gr.tile(c, r)] = 1;
        }
    }
  // The first pass keeps out of the traps' range; the second, with no danger tiles, runs when the
  // first finds no goal. A safe detour therefore wins over a shorter way through the traps,
  // however long it is.
  for (bool careful : {true, false}) {
    paths_ = paths_from(gr, start, careful ? danger : std::vector<char>{});
    int best = -1;
    for (Tile t : goals) {
      const int k = gr.tile(t.c, t.r);
      // A goal must be free to stand on, except the tile the hero is already on, which counts even
      // if the ground map marks it as taken.
      if (!gr.free(t.c, t.r) && k != start) continue;
      if (paths_.reached(k) && (best < 0 || paths_.steps[k] < paths_.steps[best])) best = k;
    }
    if (best >= 0) return best;
  }
  return -1;
}

void StoryPlayer::reach(const std::string& object, size_t n) {
  const eng::Instance* obj = rt().find(object, n);
  require(obj != nullptr, "no " + object);
  const int goal = nearest_reach(*obj);
  require(goal >= 0, "no way into reach of " + object);
  follow(goal);
}

void StoryPlayer::follow(int goal) {
  step_along(paths_.to(goal), cols_);
  if (HasFatalFailure()) throw Stopped{};
}

// The frame before the tap lets the game notice where the hero has stopped; the one after lets the
// tap take effect before the caller looks at the result.
void StoryPlayer::use(const std::string& object, size_t n) {
  reach(object, n);
  run("wait 1");
  centre_tap();
  run("wait 1");
}

void StoryPlayer::pass(const std::string& passage, const std::string& room) {
  use(passage);
  for (int i = 0; i < 10 && rt().room() != room; ++i) run("wait 1");
  require(rt().room() == room, "through " + passage + " into " + room);
  run("wait 2");
}

// Searches backwards-linked ways, then plays them in order. If the hero is already in the room the
// route is empty and nothing is walked, though a potion may still be drunk first.
void StoryPlayer::go(const std::string& room) {
  drink_if_low();
  // Breadth-first over the rooms.
  std::map<std::string, const MapWay*> came_by;
  // The queue is read by index because push_back may move its elements while the loop runs. The
  // start room maps to null, which is where the route's walk back ends.
  std::vector<std::string> queue{rt().room()};
  came_by[rt().room()] = nullptr;
  for (size_t i = 0; i < queue.size() && !came_by.count(room); ++i)
    for (const MapWay& w : map_ways())
      if (w.link != Link::Caravan && queue[i] == w.room && !came_by.count(w.to)) {
        came_by[w.to] = &w;
        queue.push_back(w.to);
      }
  require(came_by.count(room) > 0, "no known way to " + room);
  std::vector<const MapWay*> route;
  for (std::string at = room; came_by[at]; at = came_by[at]->room) route.push_back(came_by[at]);
  for (auto it = route.rbegin(); it != route.rend(); ++it) {
    const MapWay& w = **it;
    if (!w.button) {
      // For a lock the passage it opens is used, not the lock itself, so the story must have
      // called unlock before this way is taken.
      pass(w.link == Link::Lock ? w.opens : w.object, w.to);
      continue;
    }
    use(w.object);
    press_when_ready(w.button);
    for (int i = 0; i < 10 && rt().room() != w.to; ++i) run("wait 1");
    require(rt().room() == w.to, std::string("the way to ") + w.to);
    run("wait 2");
  }
}

void StoryPlayer::tap(const std::string& object, int wait) {
  run("tapobj " + object);
  if (wait > 0) run("wait " + std::to_string(wait));
}

// Looks once a frame for up to `within` frames, then fails the run by name. A window that opens
// late is thus waited for, while one that never opens is reported at once instead of as a missed
// tap.
void StoryPlayer::press_when_ready(const std::string& button, int within) {
  for (int i = 0; i < within && !rt().exists(button); ++i) run("wait 1");
  require(rt().exists(button), "no " + button);
  tap(button);
}

void StoryPlayer::read(const std::string& window, int pages) {
  for (int i = 0; i < pages && any(window); ++i) run("tap 180 150\nwait 1");
  require(!any(window), window + " read to its end");
}

void StoryPlayer::unlock(const std::string& lock, const std::string& passage) {
  use(lock);
  run("wait 2\ntap 180 150\nwait 1");
  require(rt().exists(passage), lock + " opened");
}

// ---------------------------------------------------------------------------
// Loot, equipment, shops, inns

bool StoryPlayer::carries(double code) const { return game::carries(game::G(*rt_).inv_slot, code); }

int StoryPlayer::potions_carried() const {
  const game::GameState& g = game::G(*rt_);
  return static_cast<int>(std::count_if(g.belt_slot.begin(), g.belt_slot.end(), is_potion) +
                          std::count_if(g.inv_slot.begin(), g.inv_slot.end(), is_potion));
}

// Waits up to five frames for the room to change, then takes luxury before the item. Either slot
// may be absent, so each is checked before it is tapped.
void StoryPlayer::take_loot() {
  for (int i = 0; i < 5 && rt().room() != "Loot_Room"; ++i) run("wait 1");
  require(rt().room() == "Loot_Room", "a loot room");
  run("wait 1");
  if (rt().exists("o_loot_slot_lux")) {
    tap("o_loot_slot_lux", 2);
    run("tap 180 150\nwait 1");
  }
  if (rt().exists("o_loot_slot_item")) {
    tap("o_loot_slot_item", 2);
    if (rt().exists("o_loot_inv_butt")) tap("o_loot_inv_butt", 2);
    // A full pack: the notice, then the card's Back.
    for (int i = 0; i < 3 && rt().exists("o_inv_full_msg"); ++i) run("tap 180 150\nwait 1");
    if (rt().exists("o_back_loot_butt")) tap("o_back_loot_butt", 2);
  }
  tap("o_butt_eq_back", 3);
}

// Measures every source anew on each round, since the hero has moved and the room has changed, and
// ends when none can be reached.
void StoryPlayer::loot_all() {
  for (;;) {
    const eng::Instance* best = nullptr;
    int best_d = -1;
    for (const char* family : {"o_chest_parent", "o_dbody_par"})
      for (eng::Instance* s : rt().all(family)) {
        const int goal = nearest_reach(*s);
        if (goal >= 0 && (best_d < 0 || paths_.steps[goal] < best_d)) best = s, best_d = paths_.steps[goal];
      }
    if (!best) return;
    const std::string name = best->object_name();
    // tap scripts and find address an instance by name and number, while the families mix several
    // names, so the number of the chosen one among its own name is counted here.
    size_t n = 0;
    while (rt().find(name, n) != best) ++n;
    use(name, n);
    take_loot();
  }
}

// Anything but equipment gives -1, so potions and empty slots never look like pieces to wear. A
// piece with att 2, def 1, mag 4 and hp 10 is worth 6 + 3 + 4 + 5 = 18.
double StoryPlayer::worth(double code) {
  if (!is_kind(code, game::ItemKind::Equipment)) return -1;
  const auto& b = game::find_item(code)->bonus;
  return 3 * b.att + 3 * b.def + b.mag + b.hp / 2;
}

void StoryPlayer::tidy_equipment() {
  tap("o_butt_equip", 2);
  require(rt().room() == "Equip_Room", "the equipment room");
  game::GameState& g = this->g();
  // One move a round, then all slots are read again, because each move shifts what the next should
  // be. The 40 rounds bound the loop should a tap change nothing.
  for (int guard = 0; guard < 40; ++guard) {
    // The best piece carried, the weakest worn, a free place.
    int carried = -1, worn = -1, free_worn = -1;
    for (int i = 0; i < 15; ++i)
      if (worth(g.inv_slot[i]) > 0 && (carried < 0 || worth(g.inv_slot[i]) > worth(g.inv_slot[carried]))) carried = i;
    for (int i = 0; i < 6; ++i) {
      if (g.eq_slot[i] == 0 && free_worn < 0) free_worn = i;
      if (g.eq_slot[i] != 0 && (worn < 0 || worth(g.eq_slot[i]) < worth(g.eq_slot[worn]))) worn = i;
    }
    if (carried >= 0 && free_worn >= 0) {
      tap("o_inv_slot_" + std::to_string(carried), 2);
      tap("o_eq_inv_butt", 2);
      continue;
    }
    // Takes the weakest piece off; the next round finds the free place and puts the better one on.
    // The comparison is strict, so two equal pieces are not swapped back and forth.
    if (carried >= 0 && worn >= 0 && worth(g.inv_slot[carried]) > worth(g.eq_slot[worn])) {
      tap("o_eq_slot" + std::to_string(worn), 2);
      tap("o_uneq_eq_butt", 2);
      continue;
    }
    // Potions first, then powders and scrolls, onto the belt.
    int belt_free = -1, consumable = -1;
    for (int i = 0; i < 4; ++i)
      if (g.belt_slot[i] == 0 && belt_free < 0) belt_free = i;
    // A potion replaces a powder or scroll already chosen but not the other way round, so a place
    // freed on the belt by the exchange below goes to the potion.
    for (int i = 0; i < 15; ++i)
      if (is_belt_item(g.inv_slot[i]) &&
          (consumable < 0 || (is_potion(g.inv_slot[i]) && !is_potion(g.inv_slot[consumable]))))
        consumable = i;
    if (belt_free >= 0 && consumable >= 0) {
      tap("o_inv_slot_" + std::to_string(consumable), 2);
      tap("o_eq_cons_butt", 2);
      continue;
    }
    // A potion carried while a powder or scroll holds the belt: they change
    // places.
    int powder = -1;
    for (int i = 0; i < 4; ++i)
      if (g.belt_slot[i] != 0 && !is_potion(g.belt_slot[i])) powder = i;
    if (belt_free < 0 && powder >= 0 && consumable >= 0 && is_potion(g.inv_slot[consumable])) {
      tap("o_belt_slot_" + std::to_string(powder), 2);
      tap("o_uneq_cons_butt", 2);
      continue;
    }
    // A piece no better than the weakest worn is worth its luxury.
    int spare = -1;
    // Pieces are recycled just when all six places are filled, which also means `worn` is a valid
    // index here. Pieces worth 0 or less are left in the pack.
    if (free_worn < 0)
      for (int i = 0; i < 15; ++i)
        if (worth(g.inv_slot[i]) > 0 && worth(g.inv_slot[i]) <= worth(g.eq_slot[worn])) spare = i;
    if (spare < 0) break;
    tap("o_inv_slot_" + std::to_string(spare), 2);
    tap("o_rec_inv_butt", 2);
    press_when_ready("o_rec_yes", 8);
    run("wait 2");
  }
  tap("o_butt_eq_back", 3);
}

void StoryPlayer::buy(const std::string& door, const std::string& trade_button, std::initializer_list<Want> wants) {
  use(door);
  press_when_ready(trade_button);
  for (int i = 0; i < 5 && rt().room() != "Trade_Room"; ++i) run("wait 1");
  require(rt().room() == "Trade_Room", "the trade of " + door);
  run("wait 2");
  for (const Want& w : wants)
    for (int k = 0; k < w.count; ++k) {
      const game::ItemRow* r = game::find_item(w.code);
      require(r != nullptr, "an item to buy");
      const auto& inv = g().inv_slot;
      // Leaves the loop for this item alone; the next item wanted is still tried, as it may be
      // cheaper.
      if (g().luxury < r->price || std::find(inv.begin(), inv.end(), 0) == inv.end()) break;
      size_t slot = 0;
      while (eng::Instance* s = rt().find("o_trader_slot", slot)) {
        if (own(*s, "item") == w.code) break;
        ++slot;
      }
      require(rt().find("o_trader_slot", slot) != nullptr, std::string("no ") + r->name + " at this trader");
      // The script counts instances from 1 and find from 0, hence the added one.
      run("tapobj o_trader_slot " + std::to_string(slot + 1) + "\nwait 2");
      tap("o_trade_butt", 3);
    }
  tap("o_butt_trade_back", 3);
}

void StoryPlayer::stock_potions(const std::string& door, const std::string& trade_button, double code,
                                double reserve) {
  // With 100 luxury, a reserve of 20 and a price of 30, 80 / 30 gives 2 potions. A purse below the
  // reserve gives zero or less and no trip to the shop.
  const int afford = static_cast<int>((g().luxury - reserve) / game::find_item(code)->price);
  const int n = std::min(4 - potions_carried(), afford);
  if (n <= 0) return;
  buy(door, trade_button, {{code, n}});
  tidy_equipment();
}

void StoryPlayer::upgrade(const std::string& door, const std::string& trade_button, double code, double reserve) {
  // An empty place counts as -1, so any piece of positive worth beats it. A piece must be better
  // than the weakest worn, not just equal, and is compared before its price is looked at.
  double weakest = 1e9;
  for (double c : g().eq_slot) weakest = std::min(weakest, c == 0 ? -1 : worth(c));
  if (worth(code) <= weakest || g().luxury < game::find_item(code)->price + reserve) return;
  buy(door, trade_button, {{code}});
  tidy_equipment();
}

void StoryPlayer::rest(const std::string& door, double missing) {
  // Repeats until few enough hit points are missing or the purse is too thin. With 50 of 100 and
  // the default 24, one rest leads to 80; 20 are then missing and the loop ends.
  while (g().max_hp - g().cur_hp >= missing && g().luxury >= 6 + keep_luxury_) {
    use(door);
    press_when_ready("o_inn_butt");
    run("wait 3");
    tap("o_inn_rest_1", 2);
    ++rests_;
  }
}

void StoryPlayer::heal_at(const std::string& room, const std::string& door, double missing) {
  const std::string back = rt().room();
  go(room);
  rest(door, missing);
  go(back);
}

std::function<void()> StoryPlayer::inn(const char* room, const char* door) {
  // The two names are kept as pointers, so they must outlive the returned function, as string
  // literals do. It also holds this player.
  return [this, room, door] { heal_at(room, door); };
}

void StoryPlayer::prepare(const char* town, const char* inn_door, const char* shop, const char* trade_button,
                          double potion) {
  const std::string back = rt().room();
  go(town);
  // Resting comes before shopping because the potions are bought with no reserve and could use up
  // the luxury a rest needs.
  rest(inn_door, 10);
  stock_potions(shop, trade_button, potion, 0);
  rest(inn_door, 10);
  go(back);
}

void StoryPlayer::drink_if_low() {
  // At exactly 30 of 100 hit points nothing is drunk; at 29 a potion is. Without one the walk goes
  // on as planned.
  if (g().cur_hp >= 0.3 * g().max_hp) return;
  // From the pack first; the belt's are for the fights.
  std::string slot, use;
  for (int i = 0; i < 15 && slot.empty(); ++i)
    if (is_potion(g().inv_slot[i])) slot = "o_inv_slot_" + std::to_string(i), use = "o_use_cons_butt_inv";
  for (int i = 0; i < 4 && slot.empty(); ++i)
    if (is_potion(g().belt_slot[i])) slot = "o_belt_slot_" + std::to_string(i), use = "o_use_cons_butt_eq";
  if (slot.empty()) return;
  tap("o_butt_equip", 2);
  tap(slot, 2);
  tap(use, 3);
  tap("o_butt_eq_back", 3);
}

// ---------------------------------------------------------------------------
// Skills

void StoryPlayer::learn() {
  bool entered = false;
  while (!plan_.empty()) {
    const int skill = plan_.front();
    const double before = game::skill_rank_of(g(), skill);
    if (g().lp < game::upgrade_cost(before)) break;
    plan_.erase(plan_.begin());
    if (!entered) tap("o_butt_skills", 2), entered = true;
    tap("o_sk_slot_" + std::to_string(skill), 2);
    tap("o_butt_sk_upgrade", 2);
    press_when_ready("o_upg_yes");
    run("wait 2");
    // The rank is read back from the game, so a tap that missed fails here instead of leaving the
    // plan one rank ahead of the hero.
    require(game::skill_rank_of(g(), skill) == before + 1, "a rank of skill " + std::to_string(skill));
    // A new active skill goes onto the bar.
    if (before == 0 && game::active_skill_row(skill)) {
      tap("o_sk_slot_" + std::to_string(skill), 2);
      tap("o_butt_sk_equn", 2);
      if (rt().exists("o_butt_skill_dscr_back")) tap("o_butt_skill_dscr_back", 2);  // a full bar
    }
  }
  if (entered) tap("o_butt_eq_back", 3);
}

// ---------------------------------------------------------------------------
// Fights

void StoryPlayer::fight(const std::string& enemy, size_t n) {
  use(enemy, n);
  press_when_ready("o_e_fight_butt", 5);
  require(rt().room() == "Combat_Room", "the fight against " + enemy);
  battle();
}

// Chooses again after every fight and every successful mend, since positions and costs have
// changed. Without `mend` neither hit point limit applies and the fights go on at any health.
void StoryPlayer::fight_all(std::initializer_list<const char*> enemies, const std::function<void()>& mend) {
  for (;;) {
    std::string best;
    size_t best_n = 0;
    int best_d = -1;
    for (const char* e : enemies)
      for (size_t n = 0; n < rt().count(e); ++n) {
        const double kind = rt().find(e, n)->type().row_as<game::EnemyRow>().number;
        // The cost is known once battle has recorded a fight with this kind, so a new kind is
        // tried at least once.
        if (auto c = cost_.find(kind); c != cost_.end() && c->second > cost_limit_) continue;
        const int goal = nearest_reach(*rt().find(e, n));
        if (goal >= 0 && (best_d < 0 || paths_.steps[goal] < best_d)) best = e, best_n = n, best_d = paths_.steps[goal];
      }
    if (best.empty()) return;
    if (mend && g().cur_hp < mend_below_ * g().max_hp) {
      const double hp = g().cur_hp;
      mend();
      // Any gain sends the loop back to choose again, because mending may have led through other
      // rooms. Without a gain the hero fights on if he is still at or above the lower limit.
      if (g().cur_hp > hp) continue;
      if (g().cur_hp < give_up_below_ * g().max_hp) return;
    }
    fight(best, best_n);
  }
}

void StoryPlayer::clear_room(std::initializer_list<const char*> enemies, const std::function<void()>& mend) {
  loot_all();
  tidy_equipment();
  learn();
  // This function is passed even when `mend` is null, so fight_all's limits hold here in every
  // case. Mid-room learning happens just when hit points are low; the calls before and after cover
  // the rest.
  fight_all(enemies, [&] {
    if (mend) mend();
    learn();
  });
  loot_all();
  tidy_equipment();
  learn();
}

// Unlike tap, a missing control is passed over without failing, as battle controls come and go.
// Press and release each get a frame of their own, so one call moves the fight on by two frames.
void StoryPlayer::press_control(const std::string& object) {
  eng::Instance* in = rt().find(object);
  if (!in) return;
  const eng::Box b = in->bbox();
  const double x = rt().to_screen_x(std::floor((b.left + b.right) / 2)),
               y = rt().to_screen_y(std::floor((b.top + b.bottom) / 2));
  drv().press(x, y);
  frames(1);
  drv().release(x, y);
  frames(1);
}

void StoryPlayer::battle() {
  const uint64_t start = rt().frame_count();
  // Both are read before Start, as the cost at the end needs the hit points he came in with and
  // the enemy he met.
  const double hp_before = g().cur_hp, enemy = g().enemy;
  const game::EnemyRow* row = game::enemy_row(enemy);
  require(row != nullptr, "an enemy to fight");
  // The uniques are worth the potions; other fights only in need.
  const bool boss = std::string_view(row->window_text).find("Unique") != std::string_view::npos;
  double e_hp = 0, last_hp = g().cur_hp;
  int potions_drunk = 0;
  press_control("o_start_but_comb");
  // Each round makes at most one decision and then starts over with fresh state, so the order of
  // the checks below is their priority: staying alive, scrolls, guarding, then striking.
  for (int guard = 0; guard < 30000; ++guard) {
    require(rt().room() != "L_GO", "the hero fell against enemy " + std::to_string(row->number) + " with " +
                                       std::to_string(static_cast<int>(e_hp)) + " hit points left");
    if (rt().room() != "Combat_Room") break;
    if (auto* c = rt().find_as<game::CombatStarter>("o_combat_starter")) e_hp = c->e_hp;
    game::GameState& g = this->g();
    if (trace_ && g.cur_hp != last_hp) {
      std::printf("    frame %llu: hit points %g -> %g, the enemy's %g\n",
                  static_cast<unsigned long long>(rt().frame_count() - start), last_hp, g.cur_hp, e_hp);
      last_hp = g.cur_hp;
    }
    if (rt().exists("o_victory_msg")) {
      run("wait 2\ntap 180 300");
      for (int i = 0; i < 10 && rt().room() == "Combat_Room"; ++i) run("wait 1");
      run("wait 3");
      ++fights_won_;
      break;
    }
    eng::Instance* attack = rt().find("o_att_but_comb");
    if (!attack || own(*attack, "can_att") != 1) {  // an action under way
      frames(1);
      continue;
    }
    // What the enemy is charging, and how many frames it has left.
    eng::Instance* ea = rt().find("o_e_action_par");
    const bool hurts = ea && !kHarmless.count(ea->object_name());
    // With no enemy action the time left is huge, so none of the timing rules below apply.
    const double left = ea ? dynamic_cast<game::ChargingAction&>(*ea).xx : 1e9;
    // A potion when the next hits could fell him.
    int potion = -1;
    for (int i = 0; i < 4 && potion < 0; ++i)
      if (is_potion(g.belt_slot[i])) potion = i;
    // With 100 hit points at most, a unique's fight drinks at 35 or below and another at 12 or
    // below, where the fixed floor is higher than a tenth. With 200 the marks are 70 and 20.
    if (potion >= 0 && g.cur_hp <= std::max(12.0, (boss ? 0.35 : 0.1) * g.max_hp)) {
      press_control("o_inv_" + std::to_string(potion + 1) + "_comb");
      ++potions_drunk;
      continue;
    }
    // Against a unique, a scroll on the belt is read whenever none is at work.
    if (boss && !rt().exists("o_prot_scroll_cslot") && !rt().exists("o_guard_scroll_cslot")) {
      int scroll = -1;
      for (int i = 0; i < 4 && scroll < 0; ++i)
        if (is_scroll(g.belt_slot[i])) scroll = i;
      if (scroll >= 0) {
        press_control("o_inv_" + std::to_string(scroll + 1) + "_comb");
        continue;
      }
    }
    // The skills of the bar that are ready, by number.
    std::map<int, std::string> ready;
    for (int place = 0; place < 4; ++place) {
      eng::Instance* slot = rt().find("o_skill_" + std::to_string(place + 1) + "_comb");
      const double s = game::bar_skill(g, place);
      if (slot && own(*slot, "cooldown") == 0 && game::skill_rank_of(g, s) >= 1)
        ready[static_cast<int>(s)] = slot->object_name();
    }
    // The guard up for the hit about to land.
    if (hurts && left <= 27) {
      press_control("o_bl_butt_comb");
      continue;
    }
    // No blow that the hit would land before; a kick may stop it.
    if (hurts && left < 48) {
      if (ready.count(6) && left >= 29) press_control(ready[6]);
      else frames(1);
      continue;
    }
    // Nothing to strike while the enemy tumbles or answers blows with thorns.
    if (g.EBlock == 4 || g.EBlock == 3) {
      frames(1);
      continue;
    }
    // A blow: Magic Strike or Hard Strike when ready, else Attack.
    std::string blow = "o_att_but_comb";
    // Listed by preference: skill 9 is taken even when 5 is ready too.
    for (int s : {9, 5})
      if (ready.count(s)) {
        blow = ready[s];
        break;
      }
    press_control(blow);
  }
  battle_frames_ += rt().frame_count() - start;
  // Healing hides lost hit points, so each potion adds 20. Going from 60 to 40 with one potion for
  // 5 learning points costs (20 + 20) / 5 = 8, above the default limit of 3, so fight_all leaves
  // that kind alone. The latest fight replaces the earlier figure.
  cost_[enemy] = (hp_before - g().cur_hp + 20 * potions_drunk) / row->stats.lp;
  if (trace_)
    std::printf("  won against enemy %g: hit points %g -> %g, %llu frames\n", enemy, hp_before, g().cur_hp,
                static_cast<unsigned long long>(rt().frame_count() - start));
}

}  // namespace testing_support
