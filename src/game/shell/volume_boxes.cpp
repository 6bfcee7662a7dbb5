/*
 * Draws the music volume boxes and stores the number of the one tapped. A successful store creates
 * a short-lived o_music_checker, which reads the setting back and applies it. No box remembers
 * being selected: each compares the stored volume with its row whenever it draws, so the mark
 * moves without any message between them.
 */
#include "game/shell/volume_boxes.hpp"

#include "game/core/colours.hpp"
#include "game/core/game_state.hpp"
#include "game/core/music_volume.hpp"
#include "game/core/settings.hpp"
#include "game/core/ui.hpp"

namespace game {

namespace {

struct VolumeBoxRow {
  // Both stored by a tap and compared when drawing, so it must differ from the 10 that stands for
  // nothing stored.
  double value;
  const char* caption;
};
constexpr VolumeBoxRow kNormal{0, "Normal"}, kLow{1, "Low"}, kOff{2, "Off"};

// o_music_normal, o_music_low, o_music_off.
class VolumeBox : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    const auto& row = type().row_as<VolumeBoxRow>();
    rt.draw_self(*this);
    // No value stored reads 10: no box is marked.
    if (settings::volume(rt, 10) == row.value) rt.draw_sprite("spr_sb_sel", 0, x, y);
    const eng::Box b = bbox();
    draw_centred(rt, "font_msg_3", b.cx(), b.bottom + 14, row.caption, kRed);
    // The heading belongs to all three boxes; only the middle one draws it, so it appears once.
    if (row.value == kLow.value) draw_centred(rt, "font_msg_2", b.cx(), y - 40, "Music Volume", kRed);
  }
  void on_release(eng::Runtime& rt) override {
    rt.play_sound("snd_click_2");
    if (settings::set_volume(rt, type().row_as<VolumeBoxRow>().value)) rt.create("o_music_checker", x, y);
  }
};

// Applies the stored volume to the combat music at once.
class MusicChecker : public eng::Instance {
 public:
  void on_create(eng::Runtime& rt) override {
    G(rt).profile_chosen = 0;
    // The fallback here is 0, not 10: with nothing stored the music plays as for Normal, though no
    // box is marked.
    apply_music_volume(rt, settings::volume(rt, 0), MusicTracks::Combat);
    rt.destroy(*this);
  }
};

}  // namespace

void register_volume_boxes(eng::Registry& reg) {
  reg.object<VolumeBox>("o_music_normal").sprite("spr_box_small").row(&kNormal);
  reg.object<VolumeBox>("o_music_low").sprite("spr_box_small").row(&kLow);
  reg.object<VolumeBox>("o_music_off").sprite("spr_box_small").row(&kOff);
  reg.object<MusicChecker>("o_music_checker");
}

}  // namespace game
