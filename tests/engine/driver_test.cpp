// The commands that play the game without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "support/strict_log.hpp"
#include "support/test_world.hpp"

namespace {

using eng::Instance;
using eng::Runtime;
using testing_support::hooks;
using testing_support::Scripted;
using testing_support::TestWorld;

class DriverCommands : public TestWorld {
 protected:
  // Runs a script through the world's driver and returns its exit code: 0 when it went through, 1
  // when a command failed. The last argument of run_stream() is false for a script and true for an
  // interactive session. Calls within one test go on in the same world.
  int run(const std::string& script, std::string* out = nullptr, std::string* err = nullptr) {
    std::istringstream in(script);
    std::ostringstream o, e;
    const int code = drv().run_stream(in, o, e, false);
    if (out) *out = o.str();
    if (err) *err = e.str();
    return code;
  }
};

TEST_F(DriverCommands, ScriptTapsWaitsAndExpects) {
  place("R_first", "t_a", 64, 96);
  hooks()["t_a"].release = [](Runtime& rt, Instance& i) {
    static_cast<Scripted&>(i).a += 1;
    rt.globals<testing_support::TestGlobals>().score += 10;
  };
  start();
  std::string out, err;
  // Each tap takes two frames, one for the press and one for the release, so 2 + 2 + 3 waited
  // gives frame 7. The two releases add 10 each to the score and 1 each to a.
  EXPECT_EQ(run("# a comment\ntap 70 100\ntapobj t_a\nwait 3\n"
                "expect globals.score == 20\nexpect object.t_a.a == 2\nexpect count.t_group >= 1\n"
                "expect room == R_first\nexpect frame == 7\nexpect globals.arr.1 == 0\ndump\n",
                &out, &err),
            0)
      << err;
  auto j = nlohmann::json::parse(out);
  EXPECT_EQ(j["room"], "R_first");
  EXPECT_EQ(j["instances"][0]["object"], "t_a");
  // The corners are inclusive: a 32-pixel sprite at x 64 ends at 95.
  EXPECT_EQ(j["instances"][0]["bbox"], (nlohmann::json{64, 96, 95, 127}));
}

TEST_F(DriverCommands, TheDumpGivesRoomPixelsAndTheViewsOriginsThatTurnThemIntoScreenPixels) {
  place("R_map", "t_hero", 800, 800);
  place("R_map", "t_a", 800, 864);
  hooks()["t_a"].release = [](Runtime&, Instance& i) { static_cast<Scripted&>(i).a += 1; };
  start();
  std::string out, err;
  // Each dump is one line of JSON, so the first line read is the starting room and the second is
  // R_map.
  ASSERT_EQ(run("dump\ngoto R_map\nwait 2\ndump\n", &out, &err), 0) << err;
  std::istringstream lines(out);
  std::string before, after;
  std::getline(lines, before);
  std::getline(lines, after);
  // A room without a map camera: the screen is the room's corner.
  EXPECT_EQ(nlohmann::json::parse(before)["views"], (nlohmann::json{{{"x", 0}, {"y", 0}}, nullptr}));
  const auto j = nlohmann::json::parse(after);
  const auto& views = j["views"];
  // Both views are in use here, while the starting room has null for the second.
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0], (nlohmann::json{{"x", rt().view(0).x}, {"y", rt().view(0).y}}));
  EXPECT_EQ(views[1], (nlohmann::json{{"x", rt().view(1).x}, {"y", rt().view(1).y}}));
  EXPECT_NE(views[0]["x"], 0);  // the camera has moved with the hero
  // The instance in room pixels; less view 0's origin, where to tap it.
  const auto it = std::find_if(j["instances"].begin(), j["instances"].end(),
                               [](const nlohmann::json& e) { return e["object"] == "t_a"; });
  ASSERT_NE(it, j["instances"].end());
  EXPECT_EQ((*it)["x"], 800);
  EXPECT_EQ((*it)["bbox"], (nlohmann::json{800, 864, 831, 895}));
  // (816, 880) is the middle of the 32-pixel box in room pixels. Taking off view 0's origin gives
  // the screen point that tap expects.
  const int sx = 816 - views[0]["x"].get<int>(), sy = 880 - views[0]["y"].get<int>();
  ASSERT_EQ(run("tap " + std::to_string(sx) + " " + std::to_string(sy) + "\nexpect object.t_a.a == 1\n", nullptr, &err),
            0)
      << err;
}

// A type that draws its own frame declares the box its taps land in: the
// runtime's presses and releases, the dump and tapobj all go by it.
TEST_F(DriverCommands, ATypeWithoutASpriteTakesTapsOnTheBoxItDeclares) {
  // Box edges are inclusive and relative to the instance, so at (40, 200) it covers x 40 to 139
  // and y 200 to 249.
  reg.object<Scripted>("t_panel").box(0, 0, 99, 49);
  place("R_first", "t_panel", 40, 200);
  hooks()["t_panel"].press = [](Runtime&, Instance& i) { static_cast<Scripted&>(i).a += 1; };
  hooks()["t_panel"].release = [](Runtime&, Instance& i) { static_cast<Scripted&>(i).b += 1; };
  start();
  std::string out, err;
  // The taps at 139 249 and 40 200 hit opposite corners, and tapobj finds its own point in the
  // box. The other two miss by one pixel, which leaves three presses and three releases.
  EXPECT_EQ(run("tap 139 249\ntap 140 249\ntap 139 250\ntap 40 200\ntapobj t_panel\ndump\n", &out, &err), 0) << err;
  const auto panel = nlohmann::json::parse(out)["instances"][0];
  EXPECT_EQ(panel["bbox"], (nlohmann::json{40, 200, 139, 249}));
  EXPECT_EQ(panel["fields"]["a"], 3);
  EXPECT_EQ(panel["fields"]["b"], 3);
  EXPECT_EQ(rt().at_point("t_panel", 90, 225), rt().find("t_panel"));
}

TEST_F(DriverCommands, AFailedExpectStopsTheScriptAndSaysWhy) {
  start();
  std::string err;
  EXPECT_EQ(run("wait 1\nexpect globals.score == 3\nwait 100\n", nullptr, &err), 1);
  EXPECT_NE(err.find("line 2"), std::string::npos);
  EXPECT_NE(err.find("expected globals.score == 3, but it is 0"), std::string::npos);
  EXPECT_EQ(rt().frame_count(), 1u);
  // No t_a is placed and no prompt is open, so tapobj and type have nothing to act on. The rest
  // are unknown names or commands, missing arguments, and numbers that are not finite, too large
  // or not whole.
  for (const char* bad : {"expect nowhere == 1", "tapobj t_a", "type hello", "frobnicate", "wait x", "tap 1",
                          "wait nan", "wait 1e12", "wait 2.5", "tapobj t_a 1e30", "tap inf 3"})
    EXPECT_EQ(run(bad), 1) << bad;
}

TEST_F(DriverCommands, TestHooksSetGlobalsSwitchRoomsAndDumpTheDrawnTexts) {
  hooks()["t_a"].draw = [](Runtime& rt, Instance&, const eng::ViewInfo&) {
    // The '#' stands for a line break, yet the script below finds the text with its '#' as it was
    // passed in.
    rt.draw_text("font_x", 0, 0, "Hello#there", eng::kWhite);
  };
  place("R_other", "t_a", 0, 0);
  start();
  testing_support::AllowLog fonts("no font named");
  std::string err;
  // set takes the rest of the line as the value, so a name with a space needs no quotes there,
  // though expect writes it in quotes. The wait gives the draw hook frames in which to leave its
  // text.
  EXPECT_EQ(run("set globals.score 12.5\nset globals.arr.2 7\nset globals.name Ann Lee\ngoto R_other\nwait 2\n"
                "expect room == R_other\nexpect globals.score == 12.5\nexpect globals.arr.2 == 7\n"
                "expect globals.name == \"Ann Lee\"\nexpect texts has \"Hello#there\"\n",
                nullptr, &err),
            0)
      << err;
  // arr ends at index 2, so arr.3 is out of range. A whole array, an index into a plain number and
  // the room cannot be set either.
  for (const char* bad : {"set globals.nothing 1", "set globals.arr.3 1", "set globals.arr 1", "set globals.score x",
                          "set globals.score.0 1", "set room R_first", "set globals.score", "goto R_nowhere"})
    EXPECT_EQ(run(bad), 1) << bad;
  // None of the refused commands changed the value set before them.
  EXPECT_EQ(globals().score, 12.5);
}

TEST_F(DriverCommands, TypeAnswersThePromptAndWaitRefusesWhileItIsOpen) {
  place("R_first", "t_a", 0, 0);
  hooks()["t_a"].release = [](Runtime& rt, Instance&) {
    rt.prompt("Please Name Your Profile", "Empty", [](Runtime& r, const std::string& s) {
      r.globals<testing_support::TestGlobals>().name = s;
    });
  };
  start();
  std::string err;
  // The tap's release opens the prompt, and the wait then fails instead of running frames behind
  // it.
  EXPECT_EQ(run("tap 5 5\nexpect dialog.caption == \"Please Name Your Profile\"\nwait 1\n", nullptr, &err), 1);
  EXPECT_NE(err.find("answer it with type"), std::string::npos);
  // The prompt is still open from the run before. Only the one space after type is a separator:
  // the other blanks are part of the answer, and a '#' inside a line starts no comment.
  EXPECT_EQ(run("type  Sir #1 \nwait 1\nexpect globals.name == \" Sir #1 \"\n", nullptr, &err), 0) << err;
}

TEST_F(DriverCommands, TypedTextKeepsPrintableCharactersUpToItsLength) {
  // The literal is split because \x7f followed directly by d would be read as one longer hex
  // escape.
  EXPECT_EQ(eng::Runtime::clean_typed_text("a\nb\tc\x7f" "d", 24), "abcd");
  EXPECT_EQ(eng::Runtime::clean_typed_text("caf\xc3\xa9 \xff", 24), "caf\xc3\xa9 ");
  EXPECT_EQ(eng::Runtime::clean_typed_text("abcdef", 3), "abc");
  // The limit counts characters, not bytes: two of these take four bytes.
  EXPECT_EQ(eng::Runtime::clean_typed_text("\xc3\xa9\xc3\xa9\xc3\xa9", 2), "\xc3\xa9\xc3\xa9");
  // Pairs of input and what is left of it. A bad sequence loses only its own bytes: in the cut
  // one, the b after \xe2\x82 is kept, not taken as its third byte.
  const std::pair<const char*, const char*> cases[] = {
      {"a\xc2\x85" "b\xc2\x9f" "c", "abc"},            // C1 controls
      {"a\xc0\xaf" "b\xe0\x80\xaf" "c", "abc"},       // overlong slashes
      {"a\xed\xa0\x80" "b", "ab"},                     // a surrogate
      {"a\xe2\x82" "b\xe2", "ab"},                     // cut sequences
      {"a\xf4\x90\x80\x80" "b\xf8\x88\x80\x80\x80", "ab"},  // past U+10FFFF
      {"a\xe2\x80\xa8" "b", "ab"},                     // a line separator
      {"\xc2\xa0\xe2\x82\xac\xf0\x9f\x98\x80", "\xc2\xa0\xe2\x82\xac\xf0\x9f\x98\x80"},  // kept
  };
  for (auto [in, want] : cases) EXPECT_EQ(eng::Runtime::clean_typed_text(in, 24), want) << in;
}

TEST_F(DriverCommands, EveryInteractiveAnswerIsOneLine) {
  place("R_first", "t_a", 0, 0);
  hooks()["t_a"].create = [](Runtime& rt, Instance&) { rt.message("The saved game is in an unknown room: L\n1\r"); };
  start();
  // Neither the unknown room nor the unknown command y ends an interactive session, and the exit
  // code is still 0.
  std::istringstream in("wait 1\ngoto x\ny\ndump\n");
  std::ostringstream o, e;
  EXPECT_EQ(drv().run_stream(in, o, e, true), 0);
  const std::string out = o.str();
  // Four commands, four line ends. The newline inside the message would add another if it were not
  // written out as \n.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 4) << out;
  EXPECT_NE(out.find("room: L\\n1\\r"), std::string::npos) << out;
}

}  // namespace
