// A player for the long runs through the game: he walks into reach of what he
// means to use, loots, fights with the battle controls, wears his best pieces,
// keeps potions on his belt, rests at inns and buys skills, all through taps.
// He reads the screen as a player would (the enemy's charge bar, his hit
// points, what he carries) and never writes the game's state. The first
// failure ends the run: every later step would only fail after it.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "support/game_session.hpp"
#include "support/ground.hpp"

namespace testing_support {

class StoryPlayer : public GameTest {
 protected:
  // Thrown once the test has failed; the test body catches it.
  struct Stopped {};
  void run(const std::string& script);
  // Fails the test and stops the run unless `ok`.
  void require(bool ok, const std::string& what);

  // --- The map -----------------------------------------------------------
  // Walks to the nearest tile from which the n-th instance of the object is
  // used (beside a person, below a door, on a body...).
  void reach(const std::string& object, size_t n = 0);
  // Reaches it and taps the centre button.
  void use(const std::string& object, size_t n = 0);
  // Through a passage (or an opened lock) into the room it leads to.
  void pass(const std::string& passage, const std::string& room);
  // To a room through the fewest rooms, along the ways between them that the
  // hero takes at will: passages, opened locks, travel points and the cellar
  // door (a caravan only when the story says so).
  void go(const std::string& room);
  // A tap on an object's middle, then `wait` frames.
  void tap(const std::string& object, int wait = 1);
  // Waits for a window's button to stand, then taps it.
  void press_when_ready(const std::string& button, int within = 10);
  // Taps a talk's pages on until its window (awake or waiting behind the
  // talk) is gone.
  void read(const std::string& window, int pages = 8);
  // A locked door opened with its key: the open way stands in its place.
  void unlock(const std::string& lock, const std::string& passage);

  // --- Loot, equipment, shops, inns -----------------------------------------
  bool carries(double code) const;
  int potions_carried() const;
  // In the loot room just opened: its luxury and its item taken, and back.
  void take_loot();
  // Every loot source of the room the hero can walk to, nearest first.
  void loot_all();
  // In the equipment room: the best pieces worn, potions (then powders and
  // scrolls) on the belt, pieces no better than those worn recycled.
  void tidy_equipment();
  // What a piece of equipment is worth to this hero (0 or less: none).
  static double worth(double code);
  // At a shop's door: Trade, each item wanted as often as asked while the
  // purse and the pack allow, and back to the map.
  struct Want {
    double code;
    int count = 1;
  };
  void buy(const std::string& door, const std::string& trade_button, std::initializer_list<Want> wants);
  // Potions bought until four are carried, leaving `reserve` luxury.
  void stock_potions(const std::string& door, const std::string& trade_button, double code, double reserve);
  // A piece bought when it beats the weakest worn and leaves `reserve`.
  void upgrade(const std::string& door, const std::string& trade_button, double code, double reserve);
  // At an inn's door (or the quartermaster's): Rest (30 hit points for 6
  // luxury) while `missing` hit points or more are missing and it is paid
  // for with luxury beyond `keep_luxury_`.
  void rest(const std::string& door, double missing = 24);
  double keep_luxury_ = 0;
  // To the inn's room, a rest, and back to the room he was in.
  void heal_at(const std::string& room, const std::string& door, double missing = 24);
  std::function<void()> inn(const char* room, const char* door);
  // Before a unique enemy: to the town, a full rest and four potions, and
  // back.
  void prepare(const char* town, const char* inn_door, const char* shop, const char* trade_button, double potion);
  // A potion from the pack when badly hurt, before a walk.
  void drink_if_low();

  // --- Skills --------------------------------------------------------------
  // Spends learning points on the ranks of `plan_` (skill numbers, one a
  // rank), in its order, as far as they pay. Each new active skill goes onto
  // the action bar.
  void learn();
  std::vector<int> plan_;

  // --- Fights --------------------------------------------------------------
  // Walks into the sight of the n-th instance of a map enemy, taps the centre
  // button, Fight, Start, and fights until the victory; back on the map.
  void fight(const std::string& enemy, size_t n = 0);
  // Every reachable instance of these enemies in the room, nearest first.
  // Before each fight `mend` when the hero is below `mend_below_` of his hit
  // points; no more fights when that does not help and he is below
  // `give_up_below_`.
  // A kind of enemy whose last fight cost more than `cost_limit_` hit points
  // (a potion counted as 20) for each learning point is left alone.
  void fight_all(std::initializer_list<const char*> enemies, const std::function<void()>& mend = nullptr);
  double mend_below_ = 0.5, give_up_below_ = 0.5;
  double cost_limit_ = 3;
  // Everything of a room worth the way: its loot, then these enemies, with
  // a rest whenever needed; learning points spent as they come.
  void clear_room(std::initializer_list<const char*> enemies, const std::function<void()>& mend = nullptr);
  // In the battle room: Start, and the fight to its end.
  void battle();

  // For the report.
  int fights_won_ = 0, rests_ = 0;
  uint64_t battle_frames_ = 0;
  bool trace_ = false;  // every fight and hit on standard output

 private:
  struct Tile {
    int c, r;
  };
  std::vector<Tile> reach_tiles(const eng::Instance& obj);
  // The nearest tile in reach of the instance that the hero can walk to, as
  // a tile of the ways just found; -1 if none.
  int nearest_reach(const eng::Instance& obj);
  // Walks the ways just found to the goal tile.
  void follow(int goal);
  void press_control(const std::string& object);
  Paths paths_;
  int cols_ = 0;
  std::map<double, double> cost_;
};

}  // namespace testing_support
