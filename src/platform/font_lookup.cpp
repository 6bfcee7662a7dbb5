#include "platform/font_lookup.hpp"

#include <fontconfig/fontconfig.h>

namespace plat {
namespace {

// Asks a configuration of its own, freed at once, so nothing of fontconfig
// stays behind.
std::string look_up(bool bold) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return {};
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>("DejaVu Sans"));
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pat, FC_OUTLINE, FcTrue);
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pat, &res);
  std::string path;
  if (match) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) path = reinterpret_cast<char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  FcConfigDestroy(config);
  return path;
}

// The files the tests chose; both empty while fontconfig answers.
struct Chosen {
  std::string regular, bold;
} chosen;

}  // namespace

std::string find_font_file(bool bold) {
  if (!chosen.regular.empty() || !chosen.bold.empty()) return bold ? chosen.bold : chosen.regular;
  static const std::string regular = look_up(false), heavy = look_up(true);
  return bold ? heavy : regular;
}

void use_font_files(const std::string& regular, const std::string& bold) { chosen = {regular, bold}; }

}  // namespace plat
