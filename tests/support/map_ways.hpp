// Every way into a map room and the point where it sets the hero down, as
// the level plan lays them out. The tests keep these facts apart from the
// game's own tables, so that the maps and the game are checked against them
// rather than against themselves.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// A point of a map room, in room pixels.
struct Px {
  int x, y;
};

// How a way moves the hero: a passage, stood on and used with the centre
// button; a lock, whose window puts its open passage in its place once the
// key is carried; a travel point, whose question's Yes leads on; a door whose
// window has a button that leads on (the way down into the inn's cellar); a
// caravan, the one-way trip that closes a chapter.
enum class Link { Passage, Lock, Travel, Door, Caravan };

// For a lock, `to` and `at` are those of the open passage it makes way for.
struct MapWay {
  const char* object;  // what the hero uses, as the map places it
  Link link;
  const char* room;  // where it stands
  const char* to;    // the room it leads into
  Px at;             // where the hero lands there: a tile's centre
  const char* opens = nullptr;   // a lock's open passage
  const char* button = nullptr;  // a travel point's or a door's button that leads on
};

// The ways, room by room along the story.
const std::vector<MapWay>& map_ways();

// The way of what the hero uses; nullptr where none is.
const MapWay* way_of(const std::string& object);

// A place where the hero is set down.
struct Landing {
  const char* room;
  Px at;
};

// Where quick travel sets the hero down, by its destination (0 to 3).
const std::vector<Landing>& quick_travel_landings();

}  // namespace testing_support
