// The game's folders stand in layers: every #include "game/..." in src/game
// names the file's own folder or one that its folder may use, as the build
// declares them (src/game/CMakeLists.txt writes the table), and no module (a
// .hpp/.cpp pair of one stem) comes back to itself through its includes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_sources.hpp"

namespace {

using testing_support::read_game_sources;
using testing_support::Source;
using testing_support::without_comments;

// What each folder may use, by folder; "game" is the app at the top of src/game.
using Layers = std::map<std::string, std::set<std::string>>;

// Each line reads "folder: used used ...". A line without a colon is skipped, and a file that
// cannot be opened yields an empty table, which the size check in the first test catches.
Layers read_layers(const std::string& file) {
  Layers layers;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::istringstream uses(line.substr(colon + 1));
    // Indexing creates the entry even when nothing follows the colon, so a folder that may use no
    // other still counts as declared.
    auto& allowed = layers[line.substr(0, colon)];
    for (std::string u; uses >> u;) allowed.insert(u);
  }
  return layers;
}

struct Include {
  int line;
  std::string path;  // "game/map/player.hpp"
};

// Comments are stripped before the text is split, so an include inside one is not counted. The
// line numbers start at 1 and match the source only as long as without_comments keeps the line
// breaks.
std::vector<Include> game_includes(const std::string& text) {
  std::vector<Include> out;
  std::istringstream in(without_comments(text));
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    ++n;
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') continue;
    // The search starts again after the '#', so "#  include" is found too.
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) continue;
    // An include in angle brackets has no quote: open is npos, close takes the same value, and the
    // one check below skips the line.
    const size_t open = line.find('"', i + 7), close = open == std::string::npos ? open : line.find('"', open + 1);
    if (close == std::string::npos) continue;
    const std::string path = line.substr(open + 1, close - open - 1);
    if (path.rfind("game/", 0) == 0) out.push_back({n, path});
  }
  return out;
}

// "game/map/player.hpp" stands in the folder map; "game/game.hpp" in the app.
std::string folder_of(const std::string& path) {
  // For "game/map/player.hpp" the slashes are at 4 and 8, giving "map"; "game/game.hpp" has no
  // second slash.
  const size_t first = path.find('/'), second = path.find('/', first + 1);
  return second == std::string::npos ? "game" : path.substr(first + 1, second - first - 1);
}

// Cutting at the last dot gives a.hpp and a.cpp the same name, which makes them one node of the
// graph.
std::string module_of(const std::string& path) { return path.substr(0, path.rfind('.')); }

std::string rule_of(const std::string& folder, const std::set<std::string>& allowed) {
  if (allowed.empty()) return folder + " may use no other folder of src/game";
  std::string r = folder + " may use only ";
  // Comparing addresses tells the first element, the one that takes no comma before it: "map may
  // use only core, items".
  for (const std::string& a : allowed) r += (&a == &*allowed.begin() ? "" : ", ") + a;
  return r;
}

// One loop of every knot of modules that include each other round, as
// "a -> b -> a".
std::vector<std::string> module_loops(const std::map<std::string, std::set<std::string>>& graph) {
  // Tarjan's search for strongly connected components: index is the order of first visit, low the
  // smallest index v is known to reach among the modules still on the stack.
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::set<std::string> on_stack;
  std::vector<std::string> loops;
  int counter = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = counter++;
    stack.push_back(v);
    on_stack.insert(v);
    for (const std::string& w : graph.at(v)) {
      // An included module with no source in the list has no node, and graph.at would throw on it.
      if (!graph.count(w)) continue;
      if (!index.count(w)) {
        visit(w);
        low[v] = std::min(low[v], low[w]);
      } else if (on_stack.count(w)) {
        // A visited module that has left the stack belongs to a finished knot and must not lower
        // low[v].
        low[v] = std::min(low[v], index[w]);
      }
    }
    // Only the first visited module of a knot keeps low equal to index. The others return here and
    // stay on the stack for it to pop.
    if (low[v] != index[v]) return;
    std::set<std::string> knot;
    std::string w;
    do {
      w = stack.back();
      stack.pop_back();
      on_stack.erase(w);
      knot.insert(w);
    } while (w != v);
    if (knot.size() < 2) return;
    // The shortest way from v back to itself inside the knot.
    std::map<std::string, std::string> came_from;
    std::vector<std::string> frontier = {v};
    // Breadth first, so the first way back is a shortest one. v starts without an entry in
    // came_from; gaining one means the loop has closed.
    for (size_t k = 0; k < frontier.size() && !came_from.count(v); ++k)
      for (const std::string& next : graph.at(frontier[k]))
        if (knot.count(next) && !came_from.count(next)) {
          came_from[next] = frontier[k];
          frontier.push_back(next);
        }
    std::vector<std::string> way = {v};
    // Walks back from v: for a -> b -> c -> a, way becomes a, c, b, and reading it in reverse
    // after the leading v prints the loop in include order.
    for (std::string at = came_from[v]; at != v; at = came_from[at]) way.push_back(at);
    std::string loop = v;
    for (auto it = way.rbegin(); it != way.rend(); ++it) loop += " -> " + *it;
    loops.push_back(loop);
  };
  for (const auto& [v, _] : graph)
    if (!index.count(v)) visit(v);
  return loops;
}

// Every include that breaks its folder's rule, and every loop of modules.
std::vector<std::string> layer_problems(const Layers& layers, const std::vector<Source>& sources) {
  std::vector<std::string> problems;
  std::map<std::string, std::set<std::string>> graph;
  for (const Source& s : sources) {
    const std::string from = folder_of(s.path);
    const auto rule = layers.find(from);
    if (rule == layers.end()) {
      problems.push_back("src/" + s.path + ": src/game/" + from + " is no folder the build declares");
      // Without a rule there is nothing to check against: the file is reported once, and its
      // includes stay out of the graph.
      continue;
    }
    // Made even for a file without includes, so every module checked has a node; a header and its
    // .cpp add to the same edges.
    auto& edges = graph[module_of(s.path)];
    for (const Include& inc : game_includes(s.text)) {
      const std::string to = folder_of(inc.path);
      // The table need not list a folder as using itself, hence the first test.
      if (to != from && !rule->second.count(to))
        problems.push_back("src/" + s.path + ":" + std::to_string(inc.line) + ": #include \"" + inc.path +
                           "\": " + rule_of(from, rule->second));
      // A .cpp including its own header is no edge: in a knot, the search for the shortest way
      // would stop at once with "a -> a". An include that breaks a rule still adds its edge, so it
      // can also show up in a loop.
      if (module_of(inc.path) != module_of(s.path)) edges.insert(module_of(inc.path));
    }
  }
  for (const std::string& loop : module_loops(graph)) problems.push_back("modules include each other: " + loop);
  return problems;
}

TEST(Layers, EveryIncludeOfTheGameKeepsToItsFolderAndNoModulesIncludeEachOther) {
  const Layers layers = read_layers(SHIMAL_GAME_LAYERS_FILE);
  // Both size checks keep the test from passing on an empty or wrongly located table or source
  // tree, where no problem would be found.
  ASSERT_EQ(layers.size(), 9u) << "the table " << SHIMAL_GAME_LAYERS_FILE;
  const std::vector<Source> sources = read_game_sources(SHIMAL_SOURCE_DIR);
  ASSERT_GT(sources.size(), 150u);
  for (const std::string& p : layer_problems(layers, sources)) ADD_FAILURE() << p;
}

TEST(Layers, TheCheckNamesTheFileTheIncludeAndTheRuleAndPrintsALoop) {
  const Layers layers = {{"core", {}}, {"items", {"core"}}, {"map", {"core", "items"}}, {"game", {"core", "map"}}};
  struct Case {
    const char* what;
    std::vector<Source> sources;
    std::vector<std::string> problems;
  };
  // The problems are compared whole and in order, so the wording counts too. In the last case the
  // loop closes only because c.hpp and c.cpp are one module: b.hpp includes c.hpp, but it is c.cpp
  // that includes a.hpp.
  const Case cases[] = {
      {"downward, its own header, the same folder, a comment, a block comment",
       {{"game/map/a.cpp", "#include \"game/map/a.hpp\"\n#  include \"game/items/b.hpp\"\n"
                           "// #include \"game/game.hpp\"\n/* #include \"game/game.hpp\"\n*/ int a;\n"
                           "const char* s = \"// not a comment\"; // #include \"game/game.hpp\"\n"},
        {"game/game.cpp", "#include \"game/game.hpp\"\n#include \"game/map/a.hpp\"\n"}},
       {}},
      {"upward and sideways",
       {{"game/core/c.cpp", "#include \"game/core/c.hpp\"\n\n#include \"game/map/player.hpp\"\n"},
        {"game/items/i.hpp", "#include \"game/game.hpp\"\n"}},
       {"src/game/core/c.cpp:3: #include \"game/map/player.hpp\": core may use no other folder of src/game",
        "src/game/items/i.hpp:1: #include \"game/game.hpp\": items may use only core"}},
      {"a folder the build does not know",
       {{"game/extra/x.cpp", "#include \"game/core/c.hpp\"\n"}},
       {"src/game/extra/x.cpp: src/game/extra is no folder the build declares"}},
      {"a loop of modules inside a folder",
       {{"game/core/a.cpp", "#include \"game/core/a.hpp\"\n#include \"game/core/b.hpp\"\n"},
        {"game/core/b.hpp", "#include \"game/core/c.hpp\"\n"},
        {"game/core/c.cpp", "#include \"game/core/a.hpp\"\n"}},
       {"modules include each other: game/core/a -> game/core/b -> game/core/c -> game/core/a"}},
  };
  for (const Case& c : cases) EXPECT_EQ(layer_problems(layers, c.sources), c.problems) << c.what;
}

}  // namespace
