// Files that are not what the game wrote: each is refused or read as far as it
// makes sense, with a reason, never with a hang, a crash or a lost setting.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/ini.hpp"
#include "engine/tiled.hpp"
#include "engine/utf8.hpp"
#include "support/temp_dir.hpp"
#include "support/test_world.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Opens in binary mode so that carriage returns and byte order marks come back exactly as they lie
// on disk and can be compared byte for byte.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Makes a named pipe that nothing in these tests opens for writing, so a plain blocking open for
// reading would wait for ever. The ASSERT leaves only this helper: a failed mkfifo is recorded,
// but the calling test runs on.
void fifo(const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }

// How long a call took: a pipe that is waited on would take for ever.
template <class F>
double seconds(F&& f) {
  // The steady clock does not jump when the system time is set. The time is known only once f
  // returns, so a call that truly hangs hangs the test as well; the limit catches long waits that
  // do end.
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The three mark bytes stand directly before "[save]". If they were taken as part of that line,
// the section would not be recognised and both names would read as "Empty".
TEST(HostileSettings, AByteOrderMarkKeepsEveryProfileName) {
  TempDir dir;
  std::ofstream(dir.path() / "data.ini") << "\xEF\xBB\xBF[save]\r\nprofile_1=\"Ann\"\r\nprofile_2=Bob\r\n";
  eng::DataDir data(dir.path());
  eng::IniFile ini(data, "data.ini");
  EXPECT_EQ(ini.read_string("save", "profile_1", "Empty"), "Ann");
  // Writing a third key puts the file through parse and serialize, so the reads below check the
  // names a second time, now from the file as it was written back.
  ASSERT_TRUE(ini.write_real("save", "profile_chosen", 2));
  EXPECT_EQ(ini.read_string("save", "profile_1", "Empty"), "Ann");
  EXPECT_EQ(ini.read_string("save", "profile_2", "Empty"), "Bob");
  EXPECT_EQ(ini.read_real("save", "profile_chosen", 0), 2);
}

TEST(HostileSettings, AWriteGivesBackEveryLineItDidNotUnderstand) {
  TempDir dir;
  // Lines with no plain key in a plain section: a comment, stray text, names with spaces and a
  // header that lacks its closing bracket. All must survive a write to an unrelated key.
  const std::string lines[] = {"; written by hand", "stray line", "[my section]", "my key = 1", "[music",
                               "volume=2",          "# more",     "odd key=3"};
  {
    // The inner scope closes the stream, which puts the text on disk before the settings are read.
    std::ofstream f(dir.path() / "data.ini");
    f << "top=1\n";
    for (const auto& l : lines) f << l << "\n";
    f << "[save]\nprofile_1=Ann\nprofile_1=Second\nweird line\n";
  }
  eng::DataDir data(dir.path());
  eng::IniFile ini(data, "data.ini");
  ASSERT_TRUE(ini.write_string("save", "profile_2", "Bob"));
  const std::string after = slurp(dir.path() / "data.ini");
  // The search includes the line break, so a line that came back with something added at its end
  // would not be found.
  for (const auto& l : lines) EXPECT_NE(after.find(l + "\n"), std::string::npos) << l;
  for (const char* l : {"top=1\n", "profile_1=Second\n", "weird line\n"})
    EXPECT_NE(after.find(l), std::string::npos) << l;
  EXPECT_EQ(ini.read_string("save", "profile_1", ""), "Ann");  // the first of two still wins
  EXPECT_EQ(ini.read_string("save", "profile_2", ""), "Bob");
  // "Cid" is as long as "Bob", so an equal file size shows that the value was replaced where it
  // stood, with no second copy and no extra blank line.
  ASSERT_TRUE(ini.write_string("save", "profile_2", "Cid"));
  EXPECT_EQ(slurp(dir.path() / "data.ini").size(), after.size());  // nothing piles up
}

TEST(HostileSettings, WhatAWriteGivesBackReadsBackTheSame) {
  const std::string texts[] = {
      "[sa+v]]\nAi(\"e2\r\r",                            // carriage returns after a stray line
      "\n\n\xEF\xBB\xBF\n\xEF\xBB\xBF[save]\nprofile_1=Ann\n",  // marks further down
      "  [bad\r\n  key = 1\n[save]\n\r\nprofile_1 = \"x\\\"y\"\n",
  };
  for (const auto& t : texts) {
    // The first pass may tidy the text, so its result is not compared with the original. What must
    // hold is that a second pass changes nothing more; otherwise the file would shift a little
    // with each write.
    const std::string once = eng::Ini::parse(t).serialize();
    EXPECT_EQ(eng::Ini::parse(once).serialize(), once) << t;
  }
  // The section header in this text follows a byte order mark in the middle of the file, and its
  // key is still found.
  EXPECT_EQ(eng::Ini::parse(texts[1]).get("save", "profile_1"), "Ann");
}

TEST(HostileSettings, APipeOrFolderForTheSettingsIsReadAsNothingAndNotWrittenOver) {
  // Both kinds can be opened or looked up by name, yet neither can be read as settings: the pipe
  // would block and the folder has no content to read.
  for (bool pipe : {true, false}) {
    TempDir dir;
    const fs::path file = dir.path() / "data.ini";
    if (pipe) fifo(file);
    else fs::create_directory(file);
    eng::DataDir data(dir.path());
    eng::IniFile ini(data, "data.ini");
    std::string err;
    // The expectation sits inside the timed call, so one line checks both the value, which is the
    // caller's default, and that it came within a second.
    EXPECT_LT(seconds([&] { EXPECT_EQ(ini.read_string("save", "profile_1", "Empty"), "Empty"); }), 1);
    // A write has to refuse as well. Putting a new file in this place would remove the pipe or
    // folder, and line by line nothing could be kept from it; the last check confirms that the
    // same kind of thing is still there.
    EXPECT_FALSE(ini.write_string("save", "profile_1", "Ann", &err));
    EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
    EXPECT_EQ(pipe ? fs::is_fifo(file) : fs::is_directory(file), true);
  }
}

class HostileSaves : public testing_support::TestWorld {};

// Saved games are plain files in the world's directory, named as the caller gives them, so a pipe
// called "1" stands exactly where save 1 would be.
TEST_F(HostileSaves, APipeOrFolderInPlaceOfASavedGameIsRefusedAtOnce) {
  start();
  fifo(dir.path() / "1");
  fs::create_directory(dir.path() / "2");
  for (const char* name : {"1", "2"}) {
    std::string err;
    EXPECT_LT(seconds([&] { EXPECT_FALSE(rt().load_snapshot(name, &err)); }), 1);
    EXPECT_EQ(err, std::string(name) + " is not a regular file");
  }
  // A save that does not exist gets its own message, so the player can tell it from something of
  // the wrong kind.
  std::string err;
  EXPECT_FALSE(rt().load_snapshot("3", &err));
  EXPECT_EQ(err, "there is no saved game 3");
}

// A map file with the given text; the tileset beside it when given.
bool load_map(const TempDir& dir, const std::string& text, std::string* err) {
  // Each call writes over the same m.tmj. The stream is a temporary that closes at the end of its
  // statement, so the whole text is on disk before the loader opens it.
  const fs::path file = dir.path() / "m.tmj";
  std::ofstream(file) << text;
  eng::RoomDef room;
  return eng::load_tiled_room(file, eng::TiledOptions{}, room, err);
}

TEST(HostileMaps, WrongKindsAndDeepNestingAreRefusedWithAReason) {
  TempDir dir;
  std::string deep;
  // 20000 groups are opened and then properly closed, so the text is well-formed JSON and only its
  // depth can be the reason for refusing it. A reader that recursed with no limit could run out of
  // stack here.
  for (int i = 0; i < 20000; ++i) deep += R"({"type": "group", "layers": [)";
  for (int i = 0; i < 20000; ++i) deep += "]}";
  // Each text is paired with a part of the reason it must give. The third puts the wrong kind
  // inside a group, so the check has to hold for inner lists too, not just the outermost one.
  const std::pair<std::string, const char*> maps[] = {
      {R"({"width": 2, "height": 2, "layers": {}})", "\"layers\" is not a list"},
      {R"({"width": 2, "height": 2, "layers": "x"})", "\"layers\" is not a list"},
      {R"({"width": 2, "height": 2, "layers": [{"type": "group", "layers": 7}]})", "\"layers\" is not a list"},
      {R"({"width": 2, "height": 2})", "has no \"layers\""},
      {R"({"width": 2, "height": 2, "layers": [)" + deep + "]}", "nested too deep"},
      {R"({"width": 2, "height": 2, "layers": [], "properties": [{"name": "kind", "value": [[[1]]]}]})",
       "property kind has no plain value"},
  };
  for (const auto& [text, reason] : maps) {
    std::string err;
    EXPECT_FALSE(load_map(dir, text, &err)) << reason;
    EXPECT_NE(err.find(reason), std::string::npos) << err;
  }
}

TEST(HostileMaps, APipeOrFolderForAMapOrTilesetIsRefusedAtOnce) {
  TempDir dir;
  fifo(dir.path() / "pipe.tmj");
  fs::create_directory(dir.path() / "folder.tmj");
  fifo(dir.path() / "pipe.tsj");
  // This map is an ordinary file; it is the tileset it names that is a pipe. The check must
  // therefore cover files reached through a map as well as the map itself.
  std::ofstream(dir.path() / "uses_pipe.tmj")
      << R"({"width": 2, "height": 2, "tilesets": [{"firstgid": 1, "source": "pipe.tsj"}], "layers": []})";
  for (const char* name : {"pipe.tmj", "folder.tmj", "uses_pipe.tmj"}) {
    eng::RoomDef room;
    std::string err;
    EXPECT_LT(seconds([&] { EXPECT_FALSE(eng::load_tiled_room(dir.path() / name, {}, room, &err)); }), 1);
    EXPECT_NE(err.find("is not a regular file"), std::string::npos) << name << ": " << err;
  }
}

TEST(HostileTexts, NamesFromFilesAreShownOnOneLineAndCutShort) {
  // The bytes C2 85 are valid UTF-8 for the control character U+0085 and show as one \x85, while
  // the lone FF is no valid text and shows as the byte it is.
  EXPECT_EQ(eng::escaped("L_1\nquit\r\x01\x7f\xc2\x85\xff", 80), "L_1\\nquit\\r\\x01\\x7F\\x85\\xFF");
  // The limit counts the text kept, not the dots: 64 characters and "..." make 67.
  EXPECT_EQ(eng::escaped(std::string(70000, 'x'), 64), std::string(64, 'x') + "...");
  // Printable text beyond ASCII stays readable. The backslash is doubled, so a real one cannot be
  // mistaken for the start of an escape.
  EXPECT_EQ(eng::escaped("caf\xc3\xa9 \\", 80), "caf\xc3\xa9 \\\\");
}

}  // namespace
