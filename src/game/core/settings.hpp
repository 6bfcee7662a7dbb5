// data.ini: the profile names, the chosen profile, a pending quick load and the
// music volume. Every call opens the file, reads or writes, and closes it.
#pragma once

#include <cstddef>
#include <string>

#include "engine/runtime.hpp"

namespace game::settings {

inline constexpr const char* kFile = "data.ini";
inline constexpr const char* kEmpty = "Empty";
inline constexpr size_t kMaxNameLength = 24;  // characters of a profile name

std::string profile_name(eng::Runtime& rt, int n);
double chosen(eng::Runtime& rt);
double quick(eng::Runtime& rt);
double volume(eng::Runtime& rt, double def);

// Writes; on failure the player is told (a message) and false comes back.
bool set_profile_name(eng::Runtime& rt, int n, const std::string& name);
bool set_chosen(eng::Runtime& rt, double n);
bool set_quick(eng::Runtime& rt, double n);
bool set_volume(eng::Runtime& rt, double v);

// Copies the three names and the chosen profile from the file into the globals.
void load_profiles(eng::Runtime& rt);

// The snapshot file of profile n: "1", "2" or "3".
std::string snapshot_name(int n);

// Tells the player that something could not be done, with the reason.
void report(eng::Runtime& rt, const std::string& what, const std::string& why);

}  // namespace game::settings
