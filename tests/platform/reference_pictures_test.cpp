// A few screens played to through taps and drawn as the window draws them,
// each held against its picture in tests/reference. Text is drawn with the
// font files kept in tests/reference/fonts, never the machine's own, so the
// pictures match wherever SDL_ttf and FreeType are the same; a slight
// difference of a few edge pixels, as another FreeType may round them, still
// passes. A picture that does not match is written to the build folder
// beside a picture of the difference.
//
// After a change meant to alter the drawing, `scripts/test --update-pictures`
// (or SHIMAL_UPDATE_PICTURES=1 with these tests alone) rewrites the pictures
// that changed, and only those.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/core/quest_table.hpp"
#include "game/items/item_catalogue.hpp"
#include "platform/font_lookup.hpp"
#include "platform/image_file.hpp"
#include "platform/pixel_runs.hpp"
#include "platform/screenshot.hpp"
#include "support/game_session.hpp"

namespace {

namespace fs = std::filesystem;
namespace quest = game::quest;
using testing_support::GameTest;

const fs::path kReference = SHIMAL_REFERENCE_DIR;
const fs::path kOut = SHIMAL_PICTURES_OUT;

// What may differ and still pass: at most this share of the pixels, each by
// at most this much in any channel.
constexpr double kSlightShare = 0.005;
constexpr int kSlightStep = 16;

bool updating() {
  const char* v = std::getenv("SHIMAL_UPDATE_PICTURES");
  return v && *v && std::string(v) != "0";
}

int step(Uint32 a, Uint32 b) {
  int most = 0;
  for (int shift = 0; shift < 32; shift += 8)
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return most;
}

struct Difference {
  int pixels = 0;  // that differ at all
  int most = 0;    // the largest step of a channel
};

Difference differ(const SDL_Surface* got, const SDL_Surface* want) {
  Difference d;
  for (int y = 0; y < got->h; ++y)
    for (int x = 0; x < got->w; ++x)
      if (const int s = step(plat::pixel_row(got, y)[x], plat::pixel_row(want, y)[x])) {
        ++d.pixels;
        d.most = std::max(d.most, s);
      }
  return d;
}

// The reference dimmed to a quarter, with each differing pixel in red, the
// brighter the larger its step.
plat::SurfacePtr difference_picture(const SDL_Surface* got, const SDL_Surface* want) {
  plat::SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, got->w, got->h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return out;
  for (int y = 0; y < got->h; ++y)
    for (int x = 0; x < got->w; ++x) {
      const Uint32 w = plat::pixel_row(want, y)[x];
      const int s = step(plat::pixel_row(got, y)[x], w);
      const Uint32 grey = (((w >> 16) & 0xFF) + ((w >> 8) & 0xFF) + (w & 0xFF)) / 12;
      const Uint32 red = static_cast<Uint32>(std::min(255, 128 + s));
      plat::pixel_row(out.get(), y)[x] = 0xFF000000u | (s ? red << 16 : grey << 16 | grey << 8 | grey);
    }
  return out;
}

class ReferencePictures : public GameTest {
 protected:
  void SetUp() override {
    const fs::path fonts = kReference / "fonts";
    ASSERT_TRUE(fs::exists(fonts / "DejaVuSans.ttf") && fs::exists(fonts / "DejaVuSans-Bold.ttf"))
        << "the fonts kept for the pictures are missing from " << fonts;
    plat::use_font_files((fonts / "DejaVuSans.ttf").string(), (fonts / "DejaVuSans-Bold.ttf").string());
    GameTest::SetUp();
  }
  void TearDown() override { plat::use_font_files("", ""); }

  // The last frame drawn, held against tests/reference/NAME.png.
  void expect_picture(const std::string& name) {
    // Never a picture of a screen the test did not reach, above all not as
    // a new reference.
    ASSERT_FALSE(HasFailure()) << "the screen for " << name << " was not reached";
    plat::Screenshotter shots(rt().assets(), SHIMAL_ASSETS_DIR);
    std::string err;
    ASSERT_TRUE(shots.draw(rt().draw_list(), &err)) << err;
    SDL_Surface* got = shots.surface();
    const fs::path ref = kReference / (name + ".png");
    const fs::path got_file = kOut / (name + ".got.png"), diff_file = kOut / (name + ".diff.png");
    std::error_code ec;
    fs::remove(got_file, ec);
    fs::remove(diff_file, ec);
    plat::SurfacePtr want = fs::exists(ref) ? plat::load_argb(ref.string(), &err) : nullptr;
    const bool same_size = want && want->w == got->w && want->h == got->h;

    if (updating()) {
      if (same_size && differ(got, want.get()).pixels == 0) return;
      ASSERT_EQ(IMG_SavePNG(got, ref.string().c_str()), 0) << "cannot write " << ref << ": " << IMG_GetError();
      std::printf("rewrote %s\n", ref.string().c_str());
      return;
    }

    fs::create_directories(kOut, ec);
    auto keep_got = [&] {
      if (IMG_SavePNG(got, got_file.string().c_str()) != 0) ADD_FAILURE() << "cannot write " << got_file;
    };
    const std::string update = "; if the change is meant, scripts/test --update-pictures rewrites it";
    if (!want) {
      keep_got();
      FAIL() << "no picture " << ref << (err.empty() ? "" : ": " + err) << "; the frame drawn is in " << got_file
             << update;
    }
    if (!same_size) {
      keep_got();
      FAIL() << ref << " is " << want->w << " x " << want->h << ", the frame " << got->w << " x " << got->h
             << "; the frame drawn is in " << got_file << update;
    }
    const Difference d = differ(got, want.get());
    const int allowed = static_cast<int>(kSlightShare * got->w * got->h);
    if (d.pixels == 0 || (d.most <= kSlightStep && d.pixels <= allowed)) return;
    keep_got();
    if (plat::SurfacePtr diff = difference_picture(got, want.get()))
      IMG_SavePNG(diff.get(), diff_file.string().c_str());
    ADD_FAILURE() << name << ": " << d.pixels << " pixels differ from " << ref << " (by up to " << d.most
                  << "; at most " << allowed << " by up to " << kSlightStep << " pass); the frame drawn is in "
                  << got_file << ", the difference in " << diff_file << update;
  }
};

TEST_F(ReferencePictures, MainMenu) {
  run("wait 5");
  expect_picture("main_menu");
}

// The first room with the top bar and the pad, "Game Saved!" rising over the
// hero.
TEST_F(ReferencePictures, MapWithTheSavedNotice) {
  new_game();
  run("wait 70");  // the first quest's notice gone
  run("tapobj o_butt_menu\nwait 1\ntapobj o_save_butt\ntapobj o_save_yes\nwait 50");
  ASSERT_TRUE(drawn_text("Game Saved!"));
  ASSERT_FALSE(drawn_text("Quest"));
  expect_picture("map_saved");
}

// The first ratman struck by the hero's first blow: its mark, and the
// number rising.
TEST_F(ReferencePictures, FightWithAHitMarkAndItsNumber) {
  new_game();
  open_cell_gate();
  walk_to(880, 496);
  run("wait 12");
  centre_tap();
  run("wait 1\ntapobj o_e_fight_butt\nexpect room == Combat_Room\ntapobj o_start_but_comb\npress 96 460\nwait 46\n"
      "expect count.o_pdmg == 1\nwait 8\nexpect exists.o_p_hit == true\nexpect exists.o_dmg_txt == true");
  expect_picture("fight");
}

// The equipment room with the window of a Dagger in the pack (put there by
// the test).
TEST_F(ReferencePictures, EquipmentWithAnItemWindow) {
  new_game();
  g().inv_slot[0] = game::item::kDagger;
  run("tapobj o_butt_equip\nwait 1\ntapobj o_inv_slot_0\nwait 5");
  ASSERT_TRUE(drawn_text("Dagger"));
  expect_picture("equipment_item");
}

// The first entry of the story, opened from the journal.
TEST_F(ReferencePictures, JournalEntry) {
  new_game();
  run("tapobj o_butt_journal\nwait 1\ntapobj o_j_story_butt\nwait 1\ntapobj o_jentry_1\nwait 5\n"
      "expect exists.o_jentry_c1_e1 == true");
  expect_picture("journal_entry");
}

// The first page of the ending, the slaver dead and her summoning left
// going on.
TEST_F(ReferencePictures, EndingPage) {
  run("wait 1");
  quest::set(g(), quest::chaos_demon::kNotStarted);
  g().help_spider = 1;
  run("goto ending_room\nwait 20");
  ASSERT_TRUE(drawn_text("The Summoning"));
  expect_picture("ending");
}

}  // namespace
