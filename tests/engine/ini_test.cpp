/*
 * Checks that settings written through an IniFile read back unchanged, that absent or unreadable
 * values fall back to the caller's default, and that a failed write loses nothing. Each settings
 * test makes its own temporary directory, opens a DataDir on it and an IniFile on that, so no
 * state passes from one test to the next. Some put a file there by hand first, and some look at
 * the raw text afterwards to see what reading alone would hide. The last test covers the rule for
 * names that a DataDir accepts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ini.hpp"
#include "support/temp_dir.hpp"

namespace {

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Ini, MissingFileSectionOrKeyGivesTheCallersDefault) {
  testing_support::TempDir dir;
  eng::DataDir data(dir.path());
  eng::IniFile ini(data, "data.ini");
  EXPECT_EQ(ini.read_string("save", "profile_1", "Empty"), "Empty");
  EXPECT_EQ(ini.read_real("music", "volume", 10), 10);
  ASSERT_TRUE(ini.write_real("save", "profile_chosen", 2));
  EXPECT_EQ(ini.read_real("save", "profile_chosen", 0), 2);
  EXPECT_EQ(ini.read_real("save", "other", 7), 7);
  EXPECT_EQ(ini.read_real("load", "quick", 0), 0);
  ASSERT_TRUE(ini.write_string("save", "profile_1", ""));
  EXPECT_EQ(ini.read_string("save", "profile_1", "Empty"), "");  // empty is not missing
  ASSERT_TRUE(ini.write_real("music", "volume", 0.5));
  EXPECT_EQ(ini.read_real("music", "volume", 0), 0.5);
}

TEST(Ini, HostileValuesReadBackAsWrittenAndAddNoKey) {
  testing_support::TempDir dir;
  eng::DataDir data(dir.path());
  eng::IniFile ini(data, "data.ini");
  // The first and third names would add a section or a key if their line breaks reached the file
  // as they are. The name with a zero byte is given its length, 8, since a plain literal would end
  // at that byte.
  const std::string names[] = {"Bob\n[load]\nquick=2", "a\"b\\c", "x\r\ny=1", "tab\there", "[save]", "#; =",
                               std::string("nul\0byte", 8), "caf\xc3\xa9"};
  for (const auto& n : names) {
    ASSERT_TRUE(ini.write_string("save", "profile_1", n));
    EXPECT_EQ(ini.read_string("save", "profile_1", "Empty"), n);
    EXPECT_EQ(ini.read_real("load", "quick", 0), 0);
    EXPECT_EQ(ini.read_string("save", "y", "none"), "none");
  }
  // By now profile_1 holds the last name of the list, so this also shows that the earlier text was
  // replaced and left no trace in the file.
  EXPECT_EQ(slurp(dir.path() / "data.ini").find("quick"), std::string::npos);
  // Values are escaped, but a section with a line break or a key with an equals sign is refused
  // outright.
  EXPECT_FALSE(ini.write_string("save\n[x]", "k", "v"));
  EXPECT_FALSE(ini.write_string("save", "k=1", "v"));
}

TEST(Ini, HandWrittenAndBrokenFilesAreReadAsFarAsTheyMakeSense) {
  testing_support::TempDir dir;
  // Spaces around an unquoted value are dropped, so " Plain Name " reads as "Plain Name"; a value
  // whose closing quote is lacking keeps the rest of its line.
  std::ofstream(dir.path() / "data.ini") << "garbage line\n[save]\nprofile_1 = Plain Name \nprofile_2=\"unterminated\n"
                                            "[bad section\nprofile_chosen=abc\n[music]\nvolume=2\nvolume=1\n";
  eng::DataDir data(dir.path());
  eng::IniFile ini(data, "data.ini");
  EXPECT_EQ(ini.read_string("save", "profile_1", "Empty"), "Plain Name");
  EXPECT_EQ(ini.read_string("save", "profile_2", "Empty"), "unterminated");
  EXPECT_EQ(ini.read_real("save", "profile_chosen", 0), 0);  // not a number: the default
  EXPECT_EQ(ini.read_real("music", "volume", 0), 2);         // the first of two wins
  ASSERT_TRUE(ini.write_real("load", "quick", 0));
  EXPECT_EQ(ini.read_string("save", "profile_1", "Empty"), "Plain Name");
}

TEST(Ini, AFailedWriteLeavesTheFileAsItWas) {
  testing_support::TempDir dir;
  eng::DataDir data(dir.path());
  eng::IniFile ini(data, "data.ini");
  ASSERT_TRUE(ini.write_string("save", "profile_1", "Ann"));
  // A folder takes the name of the temporary file, so the write cannot even begin there, whatever
  // rights the user has. The settings file itself must still hold "Ann".
  std::filesystem::create_directory(dir.path() / ".data.ini.tmp");
  std::string err;
  EXPECT_FALSE(ini.write_string("save", "profile_1", "Bob", &err));
  EXPECT_NE(err.find("data.ini"), std::string::npos);
  EXPECT_EQ(ini.read_string("save", "profile_1", "Empty"), "Ann");
}

TEST(DataDir, OnlyPlainNamesAreFiles) {
  // Refusing slashes and a leading dot keeps every name inside the directory, and keeps it apart
  // from the temporary files, whose names begin with a dot.
  for (const char* bad : {"", "../x", "a/b", ".hidden", "a b", "x\n"}) EXPECT_FALSE(eng::DataDir::valid_name(bad));
  for (const char* good : {"1", "profiles", "data.ini"}) EXPECT_TRUE(eng::DataDir::valid_name(good));
}

}  // namespace
