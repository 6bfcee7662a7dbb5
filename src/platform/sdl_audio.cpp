/*
 * Plays catalogue sounds on mixer channels and hands those with no usable chunk to a timer that
 * only tracks them. play loads a sound on first use and notes which channel took it; stopping and
 * querying then cover both the channel tables and the timer. The two tables are indexed by mixer
 * channel and must grow together with the mixer's own channel count. end_frame closes the span in
 * which a started sound counts as new.
 */
#include "platform/sdl_audio.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "engine/regular_file.hpp"

namespace plat {
namespace {

constexpr int kChannels = 32;
constexpr size_t kMaxSoundBytes = 64u << 20;
constexpr int kMaxChannels = 256;

int volume_of(double gain) {
  // Gains outside 0 to 1 are clamped; 0.5 gives 64 of the mixer's 128.
  return static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(const eng::AssetCatalog& assets, std::filesystem::path assets_dir)
    : assets_(assets), dir_(std::move(assets_dir)), timer_(assets) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    eng::log_line(std::string("audio: no sound device (") + SDL_GetError() + "); playing silently");
    return;
  }
  // Each flag is set only once its step has succeeded, so the destructor undoes just what was
  // done.
  subsystem_ = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    eng::log_line(std::string("audio: cannot open the sound device (") + Mix_GetError() + "); playing silently");
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  // Without a device both tables stay empty, so the loops over channels do nothing.
  channel_sound_.assign(kChannels, -1);
  channel_fresh_.assign(kChannels, false);
}

SdlAudio::~SdlAudio() {
  if (open_) Mix_HaltChannel(-1);
  // The chunks go before the mixer closes; left to member destruction, they would outlast
  // Mix_CloseAudio.
  sounds_.clear();
  if (open_) Mix_CloseAudio();
  if (subsystem_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

SdlAudio::Sound* SdlAudio::entry(int sound) {
  if (sound < 0 || static_cast<size_t>(sound) >= assets_.sound_count()) return nullptr;
  // Sized for the whole catalogue at once, so pointers to entries stay valid while the sound count
  // does not grow.
  if (sounds_.size() <= static_cast<size_t>(sound)) sounds_.resize(assets_.sound_count());
  return &sounds_[static_cast<size_t>(sound)];
}

Mix_Chunk* SdlAudio::chunk(int sound) {
  Sound* s = entry(sound);
  if (!s || !open_) return nullptr;
  if (s->tried) return s->chunk.get();
  // Marked before loading, so a failure is remembered too and the file is neither read nor logged
  // again.
  s->tried = true;
  const eng::SoundInfo& info = assets_.sound_info(sound);
  if (info.missing) return nullptr;  // the catalogue has said so already
  const std::string file = (dir_ / info.file).string();
  eng::FileProblem problem;
  const auto bytes =
      info.file.empty() ? std::nullopt : eng::read_regular_file(file, kMaxSoundBytes, &problem, info.file);
  SDL_RWops* rw = bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
  if (rw) s->chunk.reset(Mix_LoadWAV_RW(rw, 1));  // WAV or OGG, by its content
  if (!s->chunk) {
    const std::string why = info.file.empty() ? "no file named"
                            : !bytes          ? problem.reason
                            : rw              ? Mix_GetError()
                                              : SDL_GetError();
    eng::log_line("sound " + info.name + ": cannot load " + file + " (" + why + "); it stays silent");
    return nullptr;
  }
  // A gain set before the sound was loaded takes effect here.
  Mix_VolumeChunk(s->chunk.get(), volume_of(s->gain));
  return s->chunk.get();
}

void SdlAudio::play(int sound, bool loop) {
  // Keeps an index outside the catalogue from reaching the timer, since chunk returns null for
  // that as well.
  if (!entry(sound)) return;
  Mix_Chunk* c = chunk(sound);
  if (!c) {
    timer_.play(sound, loop);
    return;
  }
  int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (ch < 0) {
    // Every channel is busy: add some.
    const int n = Mix_AllocateChannels(-1);
    // Channels grow by 16, from 32 up to 256; with all of those busy, ch stays negative and the
    // new sound is dropped.
    if (n < kMaxChannels) {
      Mix_AllocateChannels(n + 16);
      channel_sound_.resize(static_cast<size_t>(n + 16), -1);
      channel_fresh_.resize(static_cast<size_t>(n + 16), false);
      ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    }
  }
  if (ch >= 0 && static_cast<size_t>(ch) < channel_sound_.size()) {
    channel_sound_[static_cast<size_t>(ch)] = sound;
    channel_fresh_[static_cast<size_t>(ch)] = true;
  }
}

void SdlAudio::stop(int sound) {
  for (size_t ch = 0; ch < channel_sound_.size(); ++ch) {
    if (channel_sound_[ch] != sound) continue;
    Mix_HaltChannel(static_cast<int>(ch));
    channel_sound_[ch] = -1;
  }
  // The same sound may be kept by the timer instead of a channel, so both are told.
  timer_.stop(sound);
}

void SdlAudio::stop_all() {
  if (open_) Mix_HaltChannel(-1);
  std::fill(channel_sound_.begin(), channel_sound_.end(), -1);
  timer_.stop_all();
}

void SdlAudio::stop_all_but_new() {
  for (size_t ch = 0; ch < channel_sound_.size(); ++ch) {
    // Fresh means started since the last end_frame.
    if (channel_fresh_[ch]) continue;
    if (open_) Mix_HaltChannel(static_cast<int>(ch));
    channel_sound_[ch] = -1;
  }
  timer_.stop_all_but_new();
}

void SdlAudio::set_gain(int sound, double g) {
  Sound* s = entry(sound);
  if (!s) return;
  // Stored even when there is no chunk yet, for chunk to apply on loading.
  s->gain = g;
  // The chunk's volume applies to the copies already playing too.
  if (s->chunk) Mix_VolumeChunk(s->chunk.get(), volume_of(g));
}

double SdlAudio::gain(int sound) const {
  if (sound < 0 || static_cast<size_t>(sound) >= sounds_.size()) return 1.0;
  return sounds_[static_cast<size_t>(sound)].gain;
}

bool SdlAudio::playing(int sound) const {
  // An entry keeps its sound number after the sound has run out, so the mixer is asked as well.
  for (size_t ch = 0; ch < channel_sound_.size(); ++ch)
    if (channel_sound_[ch] == sound && Mix_Playing(static_cast<int>(ch))) return true;
  return timer_.playing(sound);
}

std::vector<int> SdlAudio::playing_list() const {
  std::vector<int> out = timer_.playing_list();
  for (size_t ch = 0; ch < channel_sound_.size(); ++ch)
    if (channel_sound_[ch] >= 0 && Mix_Playing(static_cast<int>(ch))) out.push_back(channel_sound_[ch]);
  // One sound can hold several channels; sorting brings its copies together for unique to drop.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

void SdlAudio::end_frame() {
  std::fill(channel_fresh_.begin(), channel_fresh_.end(), false);
  timer_.end_frame();
  timer_.clear_log();
}

}  // namespace plat
