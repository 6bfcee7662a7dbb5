// Sound through SDL_mixer. Without a sound device, and for a sound whose file
// cannot be read, it keeps time instead: such a sound counts as playing for
// its length in the catalogue, so the game runs the same either way.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/assets.hpp"
#include "engine/audio.hpp"
#include "engine/recording_audio.hpp"
#include "platform/sdl_handles.hpp"

namespace plat {

class SdlAudio : public eng::Audio {
 public:
  SdlAudio(const eng::AssetCatalog& assets, std::filesystem::path assets_dir);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool has_device() const { return open_; }

  void play(int sound, bool loop) override;
  void stop(int sound) override;
  void stop_all() override;
  void stop_all_but_new() override;
  void set_gain(int sound, double gain) override;
  double gain(int sound) const override;
  bool playing(int sound) const override;
  std::vector<int> playing_list() const override;
  void end_frame() override;

 private:
  struct Sound {
    ChunkPtr chunk;
    double gain = 1;
    bool tried = false;
  };
  Sound* entry(int sound);
  Mix_Chunk* chunk(int sound);  // loads on first use; null: silent

  const eng::AssetCatalog& assets_;
  std::filesystem::path dir_;
  bool open_ = false;
  bool subsystem_ = false;
  std::vector<Sound> sounds_;
  std::vector<int> channel_sound_;  // what each mixer channel was last given, -1 nothing
  std::vector<bool> channel_fresh_;  // given in this frame
  eng::RecordingAudio timer_;       // the sounds that cannot be heard
};

}  // namespace plat
