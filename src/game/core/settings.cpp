/*
 * Each getter and setter goes to the ini file anew, so no value is cached here. Only load_profiles
 * copies values into the globals, and a setter leaves those as they were. Setters pass their
 * result through written(), which reports a failure and hands the same bool back.
 */
#include "game/core/settings.hpp"

#include "engine/log.hpp"
#include "engine/utf8.hpp"
#include "game/core/game_state.hpp"

namespace game::settings {
namespace {

// Whatever is neither 1 nor 2 lands on the third profile, so a caller must keep n within 1 to 3 or
// it reads and overwrites that one.
const char* profile_key(int n) { return n == 1 ? "profile_1" : n == 2 ? "profile_2" : "profile_3"; }

bool written(eng::Runtime& rt, bool ok, const std::string& err) {
  if (!ok) report(rt, "The settings could not be saved.", err);
  return ok;
}

}  // namespace

// A name as a prompt could have given it, also from a file edited by hand.
std::string profile_name(eng::Runtime& rt, int n) {
  return eng::printable_only(rt.ini(kFile).read_string("save", profile_key(n), kEmpty), kMaxNameLength);
}
double chosen(eng::Runtime& rt) { return rt.ini(kFile).read_real("save", "profile_chosen", 0); }
double quick(eng::Runtime& rt) { return rt.ini(kFile).read_real("load", "quick", 0); }
double volume(eng::Runtime& rt, double def) { return rt.ini(kFile).read_real("music", "volume", def); }

bool set_profile_name(eng::Runtime& rt, int n, const std::string& name) {
  std::string err;
  // written() takes err by reference, so it sees the text the write left there, whichever argument
  // is evaluated first.
  return written(rt, rt.ini(kFile).write_string("save", profile_key(n), name, &err), err);
}
bool set_chosen(eng::Runtime& rt, double n) {
  std::string err;
  return written(rt, rt.ini(kFile).write_real("save", "profile_chosen", n, &err), err);
}
bool set_quick(eng::Runtime& rt, double n) {
  std::string err;
  return written(rt, rt.ini(kFile).write_real("load", "quick", n, &err), err);
}
bool set_volume(eng::Runtime& rt, double v) {
  std::string err;
  return written(rt, rt.ini(kFile).write_real("music", "volume", v, &err), err);
}

void load_profiles(eng::Runtime& rt) {
  GameState& g = G(rt);
  g.profile_1 = profile_name(rt, 1);
  g.profile_2 = profile_name(rt, 2);
  g.profile_3 = profile_name(rt, 3);
  g.profile_chosen = chosen(rt);
}

std::string snapshot_name(int n) { return std::to_string(n); }

void report(eng::Runtime& rt, const std::string& what, const std::string& why) {
  eng::log_line(what + " " + why);
  // While a dialog is up no message is added to it, and the reason goes to the log alone.
  if (!rt.dialog()) rt.message(what + " " + why);
}

}  // namespace game::settings
