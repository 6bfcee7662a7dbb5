// The quest table's names, each pinned to the array, index and value the
// story gives it (the table of support/quest_states); the helpers that read
// and write them; the quests' titles; and a check of src/game that the saved
// arrays are read and written through those names only, and that every state
// read is written somewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "game/core/game_state.hpp"
#include "game/core/quest_table.hpp"
#include "support/game_sources.hpp"
#include "support/quest_states.hpp"

namespace {

namespace quest = game::quest;
using quest::List;
using testing_support::read_text;
using testing_support::Source;
using testing_support::StoryState;
using testing_support::story_states;

// A state comes only from its place; a Place and a number make none.
static_assert(!std::is_default_constructible_v<quest::State>);
static_assert(!std::is_constructible_v<quest::State, quest::Place, double>);

// "place::kName" of every state the table declares, in its order.
std::vector<std::string> declared_states() {
  const std::string text = read_text(std::filesystem::path(SHIMAL_SOURCE_DIR) / "game/core/quest_table.hpp");
  const std::regex place(R"(struct (\w+) : PlaceOf<)"), state(R"(static constexpr State (k\w+) = state\()");
  std::vector<std::string> out;
  std::string current;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, place)) current = m[1];
    else if (std::regex_search(line, m, state)) out.push_back(current + "::" + std::string(m[1]));
  }
  return out;
}

TEST(QuestTable, EveryStateNameStandsForTheArrayIndexAndValueOfTheStory) {
  for (const StoryState& p : story_states()) {
    EXPECT_EQ(p.state.place(), (quest::Place{p.list, p.index})) << p.name;
    EXPECT_EQ(p.state.value(), p.value) << p.name;
  }
  // Every name the table declares is pinned, once.
  std::multiset<std::string> pinned;
  for (const StoryState& p : story_states()) pinned.insert(p.name);
  const std::vector<std::string> declared = declared_states();
  EXPECT_EQ(declared.size(), story_states().size()) << "each state the table declares is pinned, and no other";
  for (const std::string& name : declared) EXPECT_EQ(pinned.count(name), 1u) << name << " is not pinned";
  // No two names of one place share a value.
  std::map<std::pair<int, double>, std::string> seen;
  for (const StoryState& p : story_states()) {
    const auto [it, fresh] = seen.emplace(std::pair{p.state.place().code(), p.value}, p.name);
    EXPECT_TRUE(fresh) << p.name << " and " << it->second << " name one value";
  }
}

TEST(QuestTable, StatesAreReadExactlyAndWrittenWithOrWithoutTheNotice) {
  game::GameState g;
  game::scr_global_varbs(g);
  EXPECT_EQ(g.main_q[0], 1) << "the new game: the prison to escape";
  for (const StoryState& p : story_states())
    EXPECT_EQ(quest::is(g, p.state), p.value == 0 || p.state == quest::prison::kEscaping) << p.name;

  quest::set(g, quest::wolves::kPower);
  EXPECT_EQ(g.side_q[2], 31);
  EXPECT_EQ(g.quest_helper, 0) << "set raises no notice";
  EXPECT_TRUE(quest::is(g, quest::wolves::kPower));
  EXPECT_FALSE(quest::is(g, quest::wolves::kRiches));
  EXPECT_TRUE(quest::is(g, quest::necromancer::kNotOffered)) << "the other array is left alone";

  quest::announce(g, quest::erik::kEquipmentHandedOver);
  EXPECT_EQ(g.side_q[0], 1.5);
  EXPECT_EQ(g.quest_helper, 1);
  g.quest_helper = 0;
  quest::raise_quest_notice(g);
  EXPECT_EQ(g.quest_helper, 1);
}

TEST(QuestTable, TheThreeOrderedReadersCompareAsTheStoryGives) {
  struct Case {
    double value;
    bool hunt_over, bounties_on_offer, grayscales_offered;
  };
  const Case cases[] = {
      {0, false, false, false},   {0.5, false, true, true}, {1, false, true, true}, {1.8, false, true, true},
      {1.9, true, true, true},    {2, true, false, true},   {3, true, false, true}, {5, true, false, true},
      {-1, false, false, false},
  };
  for (const Case& c : cases) {
    game::GameState g;
    g.main_q[2] = c.value;
    g.main_q[8] = c.value;
    g.side_q[7] = c.value;
    EXPECT_EQ(quest::spiders::hunt_over(g), c.hunt_over) << c.value;
    EXPECT_EQ(quest::allies::bounties_on_offer(g), c.bounties_on_offer) << c.value;
    EXPECT_EQ(quest::grayscales::offered(g), c.grayscales_offered) << c.value;
  }
}

TEST(QuestTable, TitlesTheThirtyCodesAndNothingElse) {
  EXPECT_EQ(quest::title(0), "A Dark Prison");
  EXPECT_EQ(quest::title(13), "Main Quest 14");
  EXPECT_EQ(quest::title(15), "Erik the Hunter");
  EXPECT_EQ(quest::title(25), "Faries Part 2");
  EXPECT_EQ(quest::title(29), "Side Quest 15");
  for (double code : {-1.0, 0.5, 30.0, 100.0}) EXPECT_FALSE(quest::title(code)) << code;
}

// --- the states read and written in src/game ----------------------------------------

// A name used in a source: "wolves::kPower" at "src/game/journal/journal_entries.cpp:67".
struct Use {
  std::string name, where;
};

struct QuestUses {
  std::vector<Use> reads, writes;
  std::vector<std::string> problems;
};

// The end of the argument list whose "(" stands at open, and the offset of
// its second argument (npos where it has none).
std::pair<size_t, size_t> arguments(const std::string& text, size_t open) {
  int depth = 0;
  size_t second = std::string::npos;
  for (size_t i = open; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(' || c == '{' || c == '[') ++depth;
    else if (c == ')' || c == '}' || c == ']') {
      if (--depth == 0) return {i, second};
    } else if (c == ',' && depth == 1 && second == std::string::npos) {
      second = i + 1;
    }
  }
  return {text.size(), second};
}

std::string trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\n"), b = s.find_last_not_of(" \t\n");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

bool word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Where a word stands whole in a text.
std::vector<size_t> words(const std::string& text, const std::string& word) {
  std::vector<size_t> out;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || !word_char(text[at - 1])) && (end == text.size() || !word_char(text[end]))) out.push_back(at);
  }
  return out;
}

// The first character after `at` that is not a space.
char next_after(const std::string& text, size_t at) {
  const size_t n = text.find_first_not_of(" \t\n", at);
  return n == std::string::npos ? '\0' : text[n];
}

// The "place::kName" around a "::k" at `at`, or "" where it is none.
std::string name_at(const std::string& text, size_t at, size_t* start) {
  const auto place_char = [](char c) {
    return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_';
  };
  size_t a = at;
  while (a > 0 && place_char(text[a - 1])) --a;
  size_t b = at + 2;
  while (b < text.size() && word_char(text[b])) ++b;
  if (a == at || (a > 0 && word_char(text[a - 1]))) return "";
  *start = a;
  return text.substr(a, b - a);
}

// Reads and writes of the named states in the sources, and whatever touches
// the saved arrays or the notice past the table. The table itself is left
// out: the new game's writes are taken from a new game.
QuestUses quest_uses(const std::vector<Source>& sources, const std::set<std::string>& states) {
  QuestUses out;
  for (const Source& s : sources) {
    if (s.path.rfind("game/core/quest_table.", 0) == 0) continue;
    const std::string text = testing_support::without_comments(s.text);
    const auto where = [&](size_t at) {
      return "src/" + s.path + ":" + std::to_string(testing_support::line_at(text, at));
    };
    // This file's problems, by their lines.
    std::vector<std::pair<int, std::string>> problems;
    const auto problem = [&](size_t at, const std::string& what) {
      problems.push_back({testing_support::line_at(text, at), where(at) + ": " + what});
    };
    const bool model = s.path.rfind("game/core/game_state.", 0) == 0;  // the saved globals themselves
    for (const char* array : {"main_q", "side_q"}) {
      for (size_t at : words(text, array)) {
        // The quest log's copy of the states reads them whole.
        const bool copied = at >= 2 && text.compare(at - 2, 2, "g.") == 0 && next_after(text, at + 6) == ';' &&
                            text.rfind("_help = g.", at) == at - 10;
        if (model || copied) continue;
        problem(at,
                std::string(array) + " used by hand: read and write the quest states by their names in the quest table");
      }
    }
    for (size_t at : words(text, "quest_helper")) {
      const size_t eq = text.find_first_not_of(" \t", at + 12);
      if (eq == std::string::npos || text[eq] != '=' || next_after(text, eq + 1) == '=') continue;
      const size_t value = text.find_first_not_of(" \t", eq + 1);
      if (text.compare(value, 1, "0") == 0) continue;  // the map takes the notice
      problem(at, "the Quest notice raised by hand: use quest::announce or quest::raise_quest_notice");
    }
    for (size_t at : words(text, "PlaceOf")) problem(at, "a quest place made outside the quest table");
    // Writes: set and announce with a state by its name.
    std::vector<std::pair<size_t, size_t>> written;  // the spans of their states
    for (const char* write : {"set", "announce"}) {
      for (size_t at : words(text, write)) {
        const size_t open = text.find_first_not_of(" \t", at + std::string(write).size());
        if (open == std::string::npos || text[open] != '(') continue;
        const char before = at > 0 ? text[at - 1] : ' ';
        if (before == '.' || before == '>' || (before == ':' && (at < 7 || text.compare(at - 7, 7, "quest::") != 0)))
          continue;  // a member, or another namespace's
        const auto [close, second] = arguments(text, open);
        std::string state = second == std::string::npos ? "" : trimmed(text.substr(second, close - second));
        if (state.rfind("quest::", 0) == 0) state = state.substr(7);
        if (!states.count(state)) {
          problem(at, std::string(write) + "(" + trimmed(text.substr(open + 1, close - open - 1)) +
                          ") writes a quest state not given by its name");
          continue;
        }
        out.writes.push_back({state, where(at)});
        written.push_back({second, close});
      }
    }
    std::stable_sort(problems.begin(), problems.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& p : problems) out.problems.push_back(std::move(p.second));
    // Reads: every other use of a name.
    for (size_t at = text.find("::k"); at != std::string::npos; at = text.find("::k", at + 3)) {
      size_t start = 0;
      const std::string name = name_at(text, at, &start);
      if (!states.count(name)) continue;  // a place's own name (kPlace), or another table's
      const bool in_write = std::any_of(written.begin(), written.end(),
                                        [&](const auto& span) { return start >= span.first && start < span.second; });
      if (!in_write) out.reads.push_back({name, where(start)});
    }
  }
  return out;
}

// The names of the story's states: "wolves::kPower" and the rest.
std::set<std::string> story_names() {
  std::set<std::string> out;
  for (const StoryState& s : story_states()) out.insert(s.name);
  return out;
}

// What the new game writes: every state it leaves a place holding.
std::vector<Use> new_game_writes() {
  game::GameState g;
  game::scr_global_varbs(g);
  std::vector<Use> out;
  for (const StoryState& s : story_states())
    if (quest::is(g, s.state)) out.push_back({s.name, "the new game"});
  return out;
}

// Every state read with no writer, by the first place that reads it.
std::vector<std::string> reads_unwritten(const QuestUses& uses, const std::vector<Use>& also_written) {
  std::set<std::string> written;
  for (const Use& w : uses.writes) written.insert(w.name);
  for (const Use& w : also_written) written.insert(w.name);
  std::vector<std::string> out;
  std::set<std::string> told;
  for (const Use& r : uses.reads)
    if (!written.count(r.name) && told.insert(r.name).second)
      out.push_back(r.where + ": reads " + r.name + ", which nothing in src/game writes");
  return out;
}

TEST(QuestTable, EveryStateReadInTheGameIsWrittenAndOnlyTheTableTouchesTheSavedStates) {
  const QuestUses uses = quest_uses(testing_support::read_game_sources(SHIMAL_SOURCE_DIR), story_names());
  for (const std::string& p : uses.problems) ADD_FAILURE() << p;
  for (const std::string& p : reads_unwritten(uses, new_game_writes())) ADD_FAILURE() << p;
  // The check sees the game: a read and a write it must find.
  const auto has = [](const std::vector<Use>& list, const std::string& name, const std::string& file) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Use& u) { return u.name == name && u.where.find(file) != std::string::npos; });
  };
  EXPECT_TRUE(has(uses.writes, "wolves::kVirnKilled", "combat/victory_effects.cpp"));
  EXPECT_TRUE(has(uses.reads, "wolves::kVirnKilled", "journal/journal_entries.cpp"));
  EXPECT_GT(uses.writes.size(), 80u);
  EXPECT_GT(uses.reads.size(), 150u);
}

TEST(QuestTable, TheSourceCheckNamesEveryWriteByHandAndEveryReadWithoutAWriter) {
  struct Case {
    const char* what;
    std::vector<Source> sources;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {"names read and written, the saved globals, the log's copy",
       {{"game/world/a.cpp", "void f(GameState& g) {\n  if (quest::is(g, wolves::kHealVirn)) quest::set(g, "
                             "wolves::kVirnKilled);\n  announce(g, wolves::kHealVirn);  // side_q[2] = 1\n}\n"},
        {"game/core/game_state.cpp", "F(main_q); F(side_q);\n"},
        {"game/journal/log.cpp", "g.main_q_help = g.main_q;\nrt.set(x, 3); v.set(main, 2);\n"}},
       {}},
      {"the arrays by hand",
       {{"game/world/b.cpp", "void f(GameState& g) {\n  g.side_q[2] = 31;\n  double x = g.main_q[4];\n}\n"}},
       {"src/game/world/b.cpp:2: side_q used by hand: read and write the quest states by their names in the quest "
        "table",
        "src/game/world/b.cpp:3: main_q used by hand: read and write the quest states by their names in the quest "
        "table"}},
      {"the notice by hand, a place of its own",
       {{"game/world/c.cpp", "g.quest_helper = 1;\nstruct mine : PlaceOf<List::Side, 2> {};\n"}},
       {"src/game/world/c.cpp:1: the Quest notice raised by hand: use quest::announce or quest::raise_quest_notice",
        "src/game/world/c.cpp:2: a quest place made outside the quest table"}},
      {"a state passed on, not named",
       {{"game/world/d.cpp", "void f(GameState& g, State s) { quest::set(g, s); announce(g, kLate); }\n"}},
       {"src/game/world/d.cpp:1: set(g, s) writes a quest state not given by its name",
        "src/game/world/d.cpp:1: announce(g, kLate) writes a quest state not given by its name"}},
      {"a state read that nothing writes",
       {{"game/journal/e.cpp", "bool f(const GameState& g) {\n  return quest::is(g, wolves::kVirnSaved);\n}\n"}},
       {"src/game/journal/e.cpp:2: reads wolves::kVirnSaved, which nothing in src/game writes"}},
  };
  for (const Case& c : cases) {
    const QuestUses uses = quest_uses(c.sources, story_names());
    std::vector<std::string> problems = uses.problems;
    for (const std::string& p : reads_unwritten(uses, {})) problems.push_back(p);
    EXPECT_EQ(problems, c.problems) << c.what;
  }
}

}  // namespace
