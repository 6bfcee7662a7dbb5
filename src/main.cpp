// shimal: the game in a window, or headless for scripts and tests.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "engine/assets.hpp"
#include "engine/driver.hpp"
#include "engine/log.hpp"
#include "engine/recording_audio.hpp"
#include "engine/runtime.hpp"
#include "game/game.hpp"
#include "platform/screenshot.hpp"
#include "platform/sdl_app.hpp"
#include "platform/sdl_audio.hpp"

namespace {

const char kUsage[] =
    "usage: shimal [--headless] [--script FILE|-] [--seed N] [--data-dir DIR] [--assets DIR]\n"
    "  --headless      no window; read driver commands from --script or standard input\n"
    "  --script FILE   run the commands in FILE (- for standard input) and exit\n"
    "  --seed N        fix the random seed\n"
    "  --data-dir DIR  keep data.ini and the saved games in DIR\n"
    "  --assets DIR    read the game's art, sound and maps from DIR\n";

struct Options {
  bool headless = false;
  std::optional<std::string> script;
  std::optional<uint64_t> seed;
  std::filesystem::path data_dir;
  std::filesystem::path assets;
};

// Fills o from the arguments and answers false for anything it does not know. An option whose
// value is missing, such as a lone --seed at the end, fails its && test, falls through to the last
// branch and is refused the same way.
bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&](std::string& v) {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--script" && next(v)) {
      o.script = v;
    } else if (a == "--seed" && next(v)) {
      char* end = nullptr;
      // The number must run to the end of the argument: 42 leaves end on the terminator and is
      // taken, 42x leaves it on the x and is refused.
      const unsigned long long n = std::strtoull(v.c_str(), &end, 10);
      if (!end || *end) return false;
      o.seed = n;
    } else if (a == "--data-dir" && next(v)) {
      o.data_dir = v;
    } else if (a == "--assets" && next(v)) {
      o.assets = v;
    } else {
      return false;
    }
  }
  return true;
}

// The first folder that holds sprites.json wins: beside the program, then the share folder next to
// its own, then the one fixed at build time. That last one is also the answer when none holds it,
// so the caller gets a path but no promise that the art is there.
std::filesystem::path find_assets(const char* argv0) {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::weakly_canonical(argv0, ec).parent_path();
  for (const auto& p : {exe / "assets", exe / "../share/shimal/assets", std::filesystem::path(SHIMAL_ASSETS_DIR)})
    if (std::filesystem::is_regular_file(p / "sprites.json", ec)) return p;
  return SHIMAL_ASSETS_DIR;
}

std::filesystem::path default_data_dir() {
  // SDL allocates this string, so it is copied into a path before SDL_free. Null means SDL could
  // give no folder, and the current one serves instead.
  char* p = SDL_GetPrefPath("shimal", "shimal");
  if (!p) return std::filesystem::current_path();
  std::filesystem::path out = p;
  SDL_free(p);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!parse(argc, argv, opt)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // Set before the display is opened below, so a script needs no screen even without --headless.
  if (opt.script) opt.headless = true;
  // Without a display, one line says so before anything else is loaded.
  if (!opt.headless)
    if (const int code = plat::open_display()) return code;
  if (opt.assets.empty()) opt.assets = find_assets(argv[0]);
  if (opt.data_dir.empty()) opt.data_dir = default_data_dir();

  eng::AssetCatalog assets;
  assets.load(opt.assets);
  eng::Registry registry;
  for (const auto& problem : game::register_game(registry, opt.assets)) eng::log_line(problem);

  eng::RuntimeConfig cfg;
  cfg.data_dir = opt.data_dir;
  cfg.seed = opt.seed;

  if (opt.headless) {
    eng::RecordingAudio audio(assets);
    eng::Runtime rt(registry, assets, audio, game::make_globals(), cfg);
    // Headless, a request to open a link is answered with success and nothing is opened.
    rt.set_url_opener([](const std::string&) { return true; });
    rt.start();
    plat::Screenshotter shots(assets, opt.assets);
    eng::Driver driver(rt, [&](const eng::DrawList& dl, const std::string& path, std::string* err) {
      return shots.render(dl, path, err);
    });
    if (!opt.script) return driver.run_stream(std::cin, std::cout, std::cerr, true);
    if (*opt.script == "-") return driver.run_stream(std::cin, std::cout, std::cerr, false);
    // A script may come through a named pipe; a folder or a device is no script.
    std::error_code ec;
    // The type is asked before opening because a folder can open as a stream without an error on
    // some systems and fail only when read. status() follows links, so a link to a regular file
    // counts as one.
    const auto kind = std::filesystem::status(*opt.script, ec).type();
    std::ifstream in;
    if (kind == std::filesystem::file_type::regular || kind == std::filesystem::file_type::fifo) in.open(*opt.script);
    if (!in.is_open() || !in) {
      std::fprintf(stderr, "shimal: cannot read %s%s\n", opt.script->c_str(),
                   kind == std::filesystem::file_type::not_found || ec ? "" : ": not a file");
      return 2;
    }
    return driver.run_stream(in, std::cout, std::cerr, false);
  }

  // Declared before the runtime that is built on it, so it is destroyed after it.
  plat::SdlAudio audio(assets, opt.assets);
  eng::Runtime rt(registry, assets, audio, game::make_globals(), cfg);
  rt.start();
  return plat::run_window(rt, assets, opt.assets);
}
