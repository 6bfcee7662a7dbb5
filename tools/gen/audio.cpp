/*
 * Synthesises sound effects and music from JSON entries as mono float samples, and writes samples
 * out as WAV or Ogg Vorbis. synth_effect() picks a recipe by its kind and sums tone(), noise() and
 * clang() layers into one Buf, while compose_music() walks the bars and sums play() and drum()
 * notes through add_circular(). Layers add to what is already there and normalise() scales the
 * finished sum, so amplitudes inside a piece are only proportions. Random choices come from one
 * Rng per piece, seeded by the entry's name, so adding or moving a draw changes what follows it.
 */
#include "gen/audio.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>

namespace gen {

namespace {

using json = nlohmann::json;
constexpr float kPi = 3.14159265f;
constexpr float kTwoPi = 6.2831853f;

// Small deterministic generator for noise and melodies.
struct Rng {
  uint32_t s;
  // A zero state would stay zero through the shifts and xors in next(), so seed 0 becomes 1.
  explicit Rng(uint32_t seed) : s(seed ? seed : 1u) {}
  uint32_t next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  float uni() { return (next() & 0xffffff) / 16777216.0f; }
  float bi() { return uni() * 2 - 1; }
  int pick(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
};

// FNV-1a hash of the bytes: the same name gives the same seed, and renaming an entry changes its
// noise and melody.
uint32_t seed_of(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// A missing key or a value of another type quietly gives the default, so a number written as a
// string is ignored.
float num(const json& j, const char* k, float def) {
  auto it = j.find(k);
  return it != j.end() && it->is_number() ? it->get<float>() : def;
}
std::string str(const json& j, const char* k, const char* def) {
  auto it = j.find(k);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string(def);
}

struct Buf {
  std::vector<float> s;
  explicit Buf(float seconds) : s(static_cast<size_t>(std::max(0.01f, seconds) * kRate), 0.0f) {}
  size_t n() const { return s.size(); }
};

// ph counts cycles, not radians, and only its fraction matters: 2.25 and 0.25 give the same
// sample. An unknown wave name gives a sine.
float osc(const std::string& wave, float ph) {
  const float p = ph - std::floor(ph);
  if (wave == "square") return p < 0.5f ? 0.8f : -0.8f;
  if (wave == "saw") return 2 * p - 1;
  if (wave == "tri") return 4 * std::fabs(p - 0.5f) - 1;
  return std::sin(p * kTwoPi);
}

// A tone whose frequency slides from f0 to f1, with attack and exponential decay.
void tone(Buf& b, float start, float len, float f0, float f1, float amp, const std::string& wave, float attack = 0.004f,
          float decay = 0, float vib = 0, float vib_rate = 6) {
  // start is in seconds and must not be negative, as it becomes an unsigned index; a layer running
  // past the buffer is cut off.
  const size_t i0 = static_cast<size_t>(start * kRate);
  const size_t cnt = static_cast<size_t>(len * kRate);
  double ph = 0;
  for (size_t i = 0; i < cnt && i0 + i < b.n(); ++i) {
    const float t = static_cast<float>(i) / kRate, u = t / len;
    // The slide is geometric, equal musical steps in equal times: from 100 to 400 Hz the middle is
    // 200 Hz. f0 must not be zero.
    const float f = f0 * std::pow(f1 / f0, u) * (1 + vib * std::sin(kTwoPi * vib_rate * t));
    ph += f / kRate;
    float env = t < attack ? t / attack : 1.0f;
    // A positive decay is the time constant in seconds; otherwise the level falls in a straight
    // line to zero at len.
    env *= decay > 0 ? std::exp(-(t) / decay) : (1 - u);
    // The last 6 ms ramp to zero, as an exponential decay alone would stop with a click.
    env *= std::min(1.0f, (len - t) / 0.006f);
    b.s[i0 + i] += amp * env * osc(wave, static_cast<float>(ph));
  }
}

// Filtered noise burst; cutoff slides from c0 to c1 (Hz), optional high-pass.
void noise(Buf& b, Rng& r, float start, float len, float c0, float c1, float amp, float decay = 0, float hp = 0,
           float attack = 0.002f) {
  const size_t i0 = static_cast<size_t>(start * kRate);
  const size_t cnt = static_cast<size_t>(len * kRate);
  float lp = 0, hpz = 0, prev = 0;
  for (size_t i = 0; i < cnt && i0 + i < b.n(); ++i) {
    const float t = static_cast<float>(i) / kRate, u = t / len;
    const float cut = c0 * std::pow(c1 / c0, u);
    // Coefficient of a one-pole low-pass: it nears 1 for a high cutoff, letting the noise through,
    // and 0 for a low one.
    const float a = 1 - std::exp(-kTwoPi * cut / kRate);
    lp += a * (r.bi() - lp);
    float v = lp;
    if (hp > 0) {
      const float ah = std::exp(-kTwoPi * hp / kRate);
      hpz = ah * (hpz + v - prev);
      prev = v;
      v = hpz;
    }
    float env = t < attack ? t / attack : 1.0f;
    env *= decay > 0 ? std::exp(-t / decay) : (1 - u);
    env *= std::min(1.0f, (len - t) / 0.006f);
    b.s[i0 + i] += amp * env * v * 2.2f;
  }
}

// Metallic ring: a few inharmonic partials.
void clang(Buf& b, float start, float f, float amp, float decay) {
  // At f = 420 the partials lie near 420, 1159, 2268 and 3751 Hz. Each tone lasts five times
  // decay, by when even the slowest has fallen to exp(-5), about 0.7 percent.
  const float ratio[4] = {1.0f, 2.76f, 5.4f, 8.93f};
  const float gain[4] = {1.0f, 0.6f, 0.35f, 0.2f};
  for (int k = 0; k < 4; ++k) tone(b, start, decay * 5, f * ratio[k], f * ratio[k], amp * gain[k], "sine", 0.001f, decay / (1 + k * 0.5f));
}

float midi_hz(float m) { return 440.0f * std::pow(2.0f, (m - 69) / 12.0f); }

void normalise(std::vector<float>& s, float peak_to) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  // Near-silence is left as it is, since dividing by a peak of about zero would give infinities or
  // amplify rounding noise.
  if (peak < 1e-6f) return;
  const float g = peak_to / peak;
  for (float& v : s) v *= g;
}

}  // namespace

// A missing kind gives a click, but an unknown one matches no branch and returns silence of the
// asked length. Times written as shares of dur stretch with the sound; those in plain seconds do
// not.
std::vector<float> synth_effect(const std::string& name, const json& entry) {
  const json& r = entry.contains("recipe") ? entry["recipe"] : json::object();
  const std::string kind = str(r, "kind", "click");
  const float dur = num(entry, "duration", 0.3f);
  const float f = num(r, "freq", 440);
  Buf b(dur);
  Rng rng(seed_of(name));
  if (kind == "click") {
    tone(b, 0, std::min(dur, 0.06f), f, f * 0.7f, 0.6f, "square", 0.001f, 0.012f);
    noise(b, rng, 0, 0.02f, 6000, 3000, 0.25f, 0.005f);
  } else if (kind == "footstep") {
    noise(b, rng, 0, dur, 900, 300, 0.9f, 0.03f);
    tone(b, 0, dur * 0.7f, 120, 70, 0.5f, "sine", 0.002f, 0.03f);
  } else if (kind == "hit") {
    const float bright = num(r, "bright", 2500);
    noise(b, rng, 0, dur, bright, bright * 0.2f, 0.9f, dur * 0.25f);
    tone(b, 0, dur, f, f * 0.45f, 0.8f, "sine", 0.001f, dur * 0.3f);
  } else if (kind == "slash" || kind == "whoosh") {
    // No decay is given, so the long attack shapes a swell that peaks at 35 percent of dur and
    // then falls in a straight line.
    noise(b, rng, 0, dur, num(r, "from", 600), num(r, "to", 5000), 0.8f, 0, 300, dur * 0.35f);
    if (kind == "slash") clang(b, dur * 0.3f, f, 0.15f, 0.05f);
  } else if (kind == "growl") {
    const float f1 = num(r, "freq_end", f * 0.9f);
    tone(b, 0, dur, f, f1, 0.55f, "saw", 0.03f, 0, 0.06f, num(r, "vib_rate", 9));
    tone(b, 0, dur, f * 1.01f, f1 * 1.01f, 0.35f, "square", 0.03f, 0, 0.05f, 7);
    noise(b, rng, 0, dur, 1200, 500, 0.3f, 0, 0, 0.03f);
  } else if (kind == "screech") {
    const float f1 = num(r, "freq_end", f * 0.6f);
    tone(b, 0, dur, f, f1, 0.45f, "saw", 0.01f, 0, 0.04f, 25);
    noise(b, rng, 0, dur, 5000, 2000, 0.25f, 0, 1500, 0.01f);
  } else if (kind == "chest") {
    tone(b, 0, dur * 0.6f, 260, 420, 0.3f, "saw", 0.02f, 0, 0.08f, 23);
    noise(b, rng, dur * 0.55f, dur * 0.45f, 800, 200, 0.8f, 0.05f);
    tone(b, dur * 0.55f, dur * 0.4f, 110, 70, 0.6f, "sine", 0.002f, 0.06f);
    tone(b, dur * 0.6f, 0.25f, 1320, 1320, 0.12f, "sine", 0.002f, 0.1f);
  } else if (kind == "page") {
    noise(b, rng, 0, dur * 0.55f, 2000, 7000, 0.55f, 0, 1200, 0.05f);
    noise(b, rng, dur * 0.45f, dur * 0.55f, 6000, 2500, 0.4f, 0, 1200, 0.03f);
  } else if (kind == "book") {
    noise(b, rng, 0, dur * 0.4f, 3000, 1200, 0.3f, 0, 800, 0.02f);
    noise(b, rng, dur * 0.35f, dur * 0.65f, 700, 200, 0.9f, 0.04f);
    tone(b, dur * 0.35f, dur * 0.6f, 95, 60, 0.5f, "sine", 0.002f, 0.05f);
  } else if (kind == "door_open") {
    tone(b, 0, dur * 0.7f, 180, 340, 0.3f, "saw", 0.04f, 0, 0.1f, 17);
    noise(b, rng, dur * 0.65f, dur * 0.35f, 600, 200, 0.6f, 0.05f);
  } else if (kind == "door_close") {
    noise(b, rng, 0, dur * 0.6f, 700, 150, 1.0f, 0.06f);
    tone(b, 0, dur * 0.6f, 85, 55, 0.7f, "sine", 0.002f, 0.07f);
    tone(b, dur * 0.5f, 0.05f, 2200, 1800, 0.2f, "square", 0.001f, 0.01f);
  } else if (kind == "coin") {
    tone(b, 0, 0.12f, 1318, 1318, 0.4f, "sine", 0.002f, 0.05f);
    tone(b, 0.07f, dur - 0.07f, 1976, 1976, 0.4f, "sine", 0.002f, 0.12f);
    tone(b, 0.07f, dur - 0.07f, 3952, 3952, 0.1f, "sine", 0.002f, 0.06f);
  } else if (kind == "heal" || kind == "jingle" || kind == "fairy") {
    // a note sequence; "notes" in midi numbers
    std::vector<float> notes;
    if (r.contains("notes"))
      for (auto& n : r["notes"]) notes.push_back(n.get<float>());
    if (notes.empty()) notes = {72, 76, 79, 84};
    const float step = num(r, "step", 0.09f);
    const std::string wave = str(r, "wave", kind == "fairy" ? "sine" : "tri");
    for (size_t k = 0; k < notes.size(); ++k) {
      const float st = k * step;
      if (st >= dur) break;
      // With dur 0.3 and the default step 0.09, notes start at 0, 0.09, 0.18 and 0.27; the fourth
      // is cut to about 0.03 s and a fifth would be dropped.
      const float len = std::min(dur - st, num(r, "note_len", 0.35f));
      tone(b, st, len, midi_hz(notes[k]), midi_hz(notes[k]), 0.35f, wave, 0.01f, len * 0.4f);
      if (kind != "jingle") tone(b, st, len, midi_hz(notes[k] + 12), midi_hz(notes[k] + 12), 0.08f, "sine", 0.01f, len * 0.3f);
    }
    if (kind == "heal") noise(b, rng, 0, dur, 4000, 8000, 0.05f, 0, 3000, 0.1f);
  } else if (kind == "magic") {
    // Three voices at 1, 1.5 and 2 times f enter 0.03 s apart. The same factor scales the end
    // pitch, so the intervals hold through the slide.
    for (int k = 0; k < 3; ++k)
      tone(b, k * 0.03f, dur - k * 0.03f, f * (1 + k * 0.5f), num(r, "freq_end", f * 2) * (1 + k * 0.5f), 0.25f, "sine", 0.01f,
           0, 0.02f, 11);
    noise(b, rng, 0, dur, 3000, 9000, 0.12f, 0, 2000, 0.05f);
  } else if (kind == "hex") {
    tone(b, 0, dur, f, f * 0.5f, 0.35f, "saw", 0.03f, 0, 0.03f, 5);
    tone(b, 0, dur, f * 1.06f, f * 0.53f, 0.35f, "saw", 0.03f, 0, 0.03f, 5.5f);
    tone(b, 0, dur, f * 0.5f, f * 0.25f, 0.3f, "sine", 0.05f);
  } else if (kind == "fire") {
    noise(b, rng, 0, dur, 2500, 600, 0.8f, dur * 0.4f, 0, 0.02f);
    tone(b, 0, dur, 180, 60, 0.4f, "sine", 0.01f, dur * 0.4f);
    for (int k = 0; k < 6; ++k) noise(b, rng, rng.uni() * dur * 0.8f, 0.015f, 8000, 4000, 0.4f, 0.004f);
  } else if (kind == "spit") {
    noise(b, rng, 0, dur, 3000, 900, 0.7f, dur * 0.3f);
    tone(b, 0, dur * 0.6f, 500, 200, 0.35f, "sine", 0.002f, 0.04f);
  } else if (kind == "twang") {
    tone(b, 0, dur, f, f * 0.98f, 0.5f, "saw", 0.001f, dur * 0.3f, 0.01f, 30);
    noise(b, rng, 0, dur * 0.4f, 1500, 4000, 0.3f, 0, 500, 0.05f);
  } else if (kind == "clatter") {
    for (int k = 0; k < 7; ++k) {
      const float st = k * dur / 9 + rng.uni() * 0.02f;
      noise(b, rng, st, 0.05f, 6000, 2000, 0.5f * (1 - k / 8.0f), 0.012f);
      clang(b, st, 900 + rng.uni() * 900, 0.08f, 0.02f);
    }
  } else if (kind == "block") {
    clang(b, 0, f, 0.5f, dur * 0.25f);
    noise(b, rng, 0, 0.05f, 7000, 3000, 0.5f, 0.01f);
  } else if (kind == "slam") {
    noise(b, rng, 0, dur, 900, 120, 1.0f, dur * 0.3f);
    tone(b, 0, dur, 140, 45, 0.8f, "sine", 0.001f, dur * 0.35f);
    clang(b, 0, 420, 0.15f, 0.06f);
  } else if (kind == "poison") {
    for (int k = 0; k < 8; ++k) {
      const float st = k * dur / 9;
      const float pf = 300 + rng.uni() * 500;
      tone(b, st, 0.07f, pf, pf * 1.8f, 0.35f, "sine", 0.003f, 0.03f);
    }
  } else if (kind == "gulp") {
    for (int k = 0; k < 3; ++k) tone(b, k * 0.13f, 0.12f, 420 - k * 60.f, 180 - k * 30.f, 0.5f, "sine", 0.005f, 0.05f);
    tone(b, 0.42f, dur - 0.42f, 880, 1760, 0.15f, "sine", 0.01f, 0.1f);
  } else if (kind == "smoke") {
    noise(b, rng, 0, dur, 1500, 400, 0.8f, 0, 100, dur * 0.2f);
  } else if (kind == "scrape") {
    noise(b, rng, 0, dur, 3000, 9000, 0.5f, 0, 2500, 0.02f);
    tone(b, 0, dur, 1800, 3400, 0.12f, "saw", 0.01f, 0, 0.01f, 40);
    clang(b, dur * 0.8f, 1400, 0.12f, 0.08f);
  } else if (kind == "ambient") {
    // wind and a soft drone, with details by "place"
    const std::string place = str(r, "place", "forest");
    noise(b, rng, 0, dur, 400, 700, 0.35f, 0, 80, 1.2f);
    const float root = midi_hz(num(r, "root", 45));
    tone(b, 0, dur, root, root, 0.18f, "sine", 1.5f);
    tone(b, 0, dur, root * 1.5f, root * 1.5f, 0.1f, "sine", 2.0f);
    // For dur 10 this gives 16 events, starting between 0.4 and 9.2 s, which leaves 0.8 s for them
    // to ring.
    const int events = static_cast<int>(dur * 1.6f);
    for (int k = 0; k < events; ++k) {
      const float st = 0.4f + rng.uni() * (dur - 1.2f);
      if (place == "forest") {
        const float bf = 2200 + rng.uni() * 1500;
        tone(b, st, 0.09f, bf, bf * 1.3f, 0.16f, "sine", 0.01f, 0.04f);
        tone(b, st + 0.11f, 0.07f, bf * 1.1f, bf * 0.9f, 0.12f, "sine", 0.01f, 0.03f);
      } else if (place == "cave" || place == "dungeon") {
        const float df = 900 + rng.uni() * 900;
        tone(b, st, 0.25f, df, df * 0.6f, 0.22f, "sine", 0.001f, 0.05f);
      } else if (place == "village") {
        const float bf = midi_hz(72 + 7.0f * rng.pick(3));
        tone(b, st, 1.2f, bf, bf, 0.12f, "sine", 0.003f, 0.5f);
        noise(b, rng, st, 0.4f, 500, 900, 0.08f, 0, 200, 0.1f);
      }
    }
  }
  // fade in/out a touch to avoid clicks
  for (size_t i = 0; i < b.n() && i < 40; ++i) b.s[i] *= i / 40.0f;
  normalise(b.s, num(entry, "peak", 0.85f));
  return b.s;
}

// ---- music ----

namespace {

int note_index(const std::string& key) {
  static const std::map<std::string, int> m = {{"C", 0},  {"C#", 1}, {"Db", 1}, {"D", 2},   {"D#", 3}, {"Eb", 3},
                                               {"E", 4},  {"F", 5},  {"F#", 6}, {"Gb", 6},  {"G", 7},  {"G#", 8},
                                               {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11}};
  auto it = m.find(key);
  // Unknown names, lower-case ones included, fall back to 9, which is A.
  return it == m.end() ? 9 : it->second;
}

// Each list must hold seven steps, since degree_note() counts an octave as seven degrees. Unknown
// modes, and "minor" itself, get the last one.
std::vector<int> scale_of(const std::string& mode) {
  if (mode == "major") return {0, 2, 4, 5, 7, 9, 11};
  if (mode == "dorian") return {0, 2, 3, 5, 7, 9, 10};
  if (mode == "harmonic") return {0, 2, 3, 5, 7, 8, 11};
  if (mode == "phrygian") return {0, 1, 3, 5, 7, 8, 10};
  return {0, 2, 3, 5, 7, 8, 10};  // natural minor
}

// Scale degree (0-based, may exceed 6) to a midi note.
int degree_note(int root, const std::vector<int>& sc, int deg) {
  // Rounds down for negative degrees too, where plain division would give 0: degree -1 has oct -1
  // and d 6, the seventh step an octave lower, so d stays within 0 to 6.
  int oct = deg >= 0 ? deg / 7 : -((-deg + 6) / 7);
  int d = deg - oct * 7;
  return root + oct * 12 + sc[static_cast<size_t>(d)];
}

// For a loop, sound past the end is folded back to the start: with loop_len 1000, position 1030
// lands on 30. Otherwise it goes into the tail of out, and what passes even that is dropped.
// loop_len must not be zero when wrapping.
void add_circular(std::vector<float>& out, size_t loop_len, size_t at, float v, bool wrap) {
  if (at < loop_len) {
    out[at] += v;
  } else if (wrap) {
    out[at % loop_len] += v;
  } else if (at < out.size()) {
    out[at] += v;
  }
}

// attack, decay and release are in seconds and cutoff in Hz. A decay of 0 holds the level, and a
// cutoff of 0 turns the filter off. Voices are filled by position, so the field order matters.
struct Voice {
  std::string wave;
  float amp, attack, decay, release, cutoff;
};

// len is the time the note is held; the release is added after it, so a note can ring into the
// next one. detune is a fraction of the frequency: 0.003 is 0.3 percent.
void play(std::vector<float>& out, size_t loop_len, bool wrap, float start, float len, float midi, const Voice& v,
          float detune = 0) {
  const float f = midi_hz(midi) * (1 + detune);
  const size_t i0 = static_cast<size_t>(start * kRate);
  const size_t cnt = static_cast<size_t>((len + v.release) * kRate);
  double ph = 0;
  float lp = 0;
  const float a = v.cutoff > 0 ? 1 - std::exp(-kTwoPi * v.cutoff / kRate) : 1;
  for (size_t i = 0; i < cnt; ++i) {
    const float t = static_cast<float>(i) / kRate;
    ph += f / kRate;
    float env = t < v.attack ? t / v.attack : 1.0f;
    // Decays towards 35 percent, not silence: after one decay time the level is 0.35 + 0.65 *
    // 0.37, about 0.59.
    if (v.decay > 0) env *= 0.35f + 0.65f * std::exp(-t / v.decay);
    if (t > len) env *= std::max(0.0f, 1 - (t - len) / std::max(0.001f, v.release));
    float s = osc(v.wave, static_cast<float>(ph));
    lp += a * (s - lp);
    add_circular(out, loop_len, i0 + i, v.amp * env * lp, wrap);
  }
}

void drum(std::vector<float>& out, size_t loop_len, bool wrap, float start, const std::string& kind, float amp, Rng& r) {
  const size_t i0 = static_cast<size_t>(start * kRate);
  if (kind == "kick") {
    double ph = 0;
    for (size_t i = 0; i < static_cast<size_t>(0.25f * kRate); ++i) {
      const float t = static_cast<float>(i) / kRate;
      ph += (50 + 90 * std::exp(-t / 0.03f)) / kRate;
      add_circular(out, loop_len, i0 + i, amp * std::exp(-t / 0.09f) * std::sin(static_cast<float>(ph) * kTwoPi), wrap);
    }
  } else if (kind == "snare" || kind == "hat") {
    const bool hat = kind == "hat";
    const float len = hat ? 0.05f : 0.18f, dec = hat ? 0.012f : 0.05f;
    float prev = 0, hp = 0;
    for (size_t i = 0; i < static_cast<size_t>(len * kRate); ++i) {
      const float t = static_cast<float>(i) / kRate;
      // Each snare or hat sample draws from the generator that also picks the melody, so another
      // drum style can change the lead from the second bar on.
      const float n = r.bi();
      hp = 0.85f * (hp + n - prev);
      prev = n;
      float v = (hat ? hp : 0.6f * n + 0.4f * hp) * std::exp(-t / dec);
      if (!hat) v += 0.5f * std::sin(kTwoPi * 190 * t) * std::exp(-t / 0.04f);
      add_circular(out, loop_len, i0 + i, amp * v, wrap);
    }
  } else if (kind == "tom") {
    double ph = 0;
    for (size_t i = 0; i < static_cast<size_t>(0.3f * kRate); ++i) {
      const float t = static_cast<float>(i) / kRate;
      ph += (90 + 60 * std::exp(-t / 0.05f)) / kRate;
      add_circular(out, loop_len, i0 + i, amp * std::exp(-t / 0.12f) * std::sin(static_cast<float>(ph) * kTwoPi), wrap);
    }
  }
}

}  // namespace

std::vector<float> compose_music(const std::string& name, const json& entry) {
  Rng rng(seed_of(name) ^ 0x9e3779b9u);
  const float tempo = num(entry, "tempo", 100);
  const int bars = static_cast<int>(num(entry, "bars", 8));
  const bool loop = entry.value("loop", true);
  const std::string mood = str(entry, "mood", "menu");
  const int root = 48 + note_index(str(entry, "key", "A"));  // a low octave
  const auto sc = scale_of(str(entry, "mode", "minor"));
  std::vector<int> prog;
  if (entry.contains("progression"))
    for (auto& d : entry["progression"]) prog.push_back(d.get<int>() - 1);
  // Entries count chords from 1 and prog from 0, so this default is the progression 1, 6, 4, 5.
  if (prog.empty()) prog = {0, 5, 3, 4};
  const float beat = 60.0f / tempo;
  const float bar = beat * 4;
  const float total = bar * bars;
  const size_t loop_len = static_cast<size_t>(total * kRate);
  const float tail = loop ? 0 : 2.5f;
  // Without a loop, 3.5 s are added for notes ringing past the last bar. In a loop the extra
  // second stays silent and is cut off at the end.
  std::vector<float> out(loop_len + static_cast<size_t>((tail + 1.0f) * kRate), 0.0f);

  const Voice bass{str(entry, "bass_wave", "tri"), 0.34f, 0.005f, 0.25f, 0.06f, 900};
  const Voice pad{"saw", 0.07f, 0.35f, 0, 0.4f, 1400};
  const Voice arp{str(entry, "arp_wave", "square"), 0.07f, 0.003f, 0.09f, 0.05f, 2600};
  const Voice lead{str(entry, "lead_wave", "tri"), 0.2f, 0.01f, 0.5f, 0.08f, 3200};
  const std::string drums = str(entry, "drums", "none");
  const bool has_arp = entry.value("arp", true), has_lead = entry.value("lead", true);
  const int arp_div = static_cast<int>(num(entry, "arp_div", 2));  // notes per beat

  int last_lead = 7 + 2;  // start on the third above the root, an octave up
  for (int b = 0; b < bars; ++b) {
    const int chord = prog[static_cast<size_t>(b) % prog.size()];
    // Only a piece that does not loop has a closing bar: a longer pad, bass on the first beat
    // only, no arpeggio or drums, and a single lead note.
    const bool last_bar = !loop && b == bars - 1;
    const float t0 = b * bar;
    // Every second scale degree from the chord's own makes a triad: in A minor, chord 5 gives 65,
    // 69 and 72, which is F major.
    const int c0 = degree_note(root, sc, chord), c1 = degree_note(root, sc, chord + 2), c2 = degree_note(root, sc, chord + 4);
    // pad: the chord held for the bar
    for (int n : {c0 + 12, c1 + 12, c2 + 12}) {
      play(out, loop_len, loop, t0, bar * (last_bar ? 2.0f : 1.0f), static_cast<float>(n), pad, -0.003f);
      play(out, loop_len, loop, t0, bar * (last_bar ? 2.0f : 1.0f), static_cast<float>(n), pad, 0.003f);
    }
    // bass
    const std::string bstyle = str(entry, "bass_style", "beats");
    // The style "beats" plays the root but takes the chord's fifth on the third beat, "roots"
    // plays two long notes, and "pulse" two short ones per beat. Another name repeats the root on
    // each beat.
    for (int k = 0; k < 4; ++k) {
      if (last_bar && k > 0) break;
      float len = beat * 0.9f;
      int n = c0 - 12;
      if (bstyle == "pulse") {
        for (int h = 0; h < 2; ++h) play(out, loop_len, loop, t0 + k * beat + h * beat / 2, beat * 0.4f, static_cast<float>(n), bass);
        continue;
      }
      if (bstyle == "roots" && k % 2) continue;
      if (k == 2 && bstyle == "beats") n = c2 - 12;
      if (last_bar) len = bar * 1.5f;
      play(out, loop_len, loop, t0 + k * beat, bstyle == "roots" ? beat * 1.9f : len, static_cast<float>(n), bass);
    }
    // arpeggio over chord tones
    if (has_arp && !last_bar) {
      const int tones[4] = {c0 + 24, c1 + 24, c2 + 24, c1 + 24};
      for (int k = 0; k < 4 * arp_div; ++k)
        play(out, loop_len, loop, t0 + k * beat / arp_div, beat / arp_div * 0.7f, static_cast<float>(tones[k % 4]), arp);
    }
    // lead: chord tones on strong beats, steps in between
    if (has_lead) {
      const int steps = last_bar ? 1 : 4;
      for (int k = 0; k < steps; ++k) {
        const bool strong = k % 2 == 0;
        int deg;
        if (strong) {
          const int opts[3] = {chord, chord + 2, chord + 4};
          // The pick is moved by octaves, seven degrees each, until it lies within 4 of the last
          // note: from 9, a pick of 16 drops to 9.
          deg = opts[rng.pick(3)] + 7;
          while (deg - last_lead > 4) deg -= 7;
          while (last_lead - deg > 4) deg += 7;
        } else {
          deg = last_lead + (rng.uni() < 0.5f ? 1 : -1) * (1 + rng.pick(2));
        }
        // Keeps the tune between degrees 4 and 16, in A minor notes 76 to 96; a strong beat
        // clamped here may leave the chord.
        deg = std::clamp(deg, 4, 16);
        // Stored before the rest is decided, so a silent step still moves the line along.
        last_lead = deg;
        const bool rest = !strong && rng.uni() < 0.25f;
        if (rest) continue;
        float len = beat * (rng.uni() < 0.3f ? 0.5f : 0.9f);
        if (last_bar) {
          deg = 7;
          len = bar * 1.5f;
        }
        play(out, loop_len, loop, t0 + k * beat, len, static_cast<float>(degree_note(root + 12, sc, deg)), lead);
        // Only a half-length note on a weak beat gets this follow-up, one degree higher in the
        // free half; last_lead does not take it over.
        if (!strong && len < beat * 0.6f)
          play(out, loop_len, loop, t0 + k * beat + beat / 2, beat * 0.4f,
               static_cast<float>(degree_note(root + 12, sc, std::clamp(deg + 1, 4, 16))), lead);
      }
    }
    // drums
    if (drums != "none" && !last_bar) {
      // k counts half beats. In "battle" the kick falls on 0, 3 and 4 and the snare on 2 and 6; a
      // style name matching none of the three stays silent.
      for (int k = 0; k < 8; ++k) {
        const float t = t0 + k * beat / 2;
        if (drums == "battle") {
          if (k % 4 == 0 || k == 3) drum(out, loop_len, loop, t, "kick", 0.5f, rng);
          if (k % 4 == 2) drum(out, loop_len, loop, t, "snare", 0.28f, rng);
          drum(out, loop_len, loop, t, "hat", 0.09f, rng);
        } else if (drums == "march") {
          if (k % 2 == 0) drum(out, loop_len, loop, t, k % 4 == 0 ? "kick" : "tom", 0.4f, rng);
          if (k == 7) drum(out, loop_len, loop, t, "snare", 0.2f, rng);
        } else if (drums == "soft") {
          if (k == 0) drum(out, loop_len, loop, t, "kick", 0.3f, rng);
          if (k == 4) drum(out, loop_len, loop, t, "tom", 0.2f, rng);
          if (k % 2 == 1) drum(out, loop_len, loop, t, "hat", 0.04f, rng);
        }
      }
    }
  }
  if (mood == "gameover") {
    // a low toll under everything
    for (int b = 0; b < bars; ++b) play(out, loop_len, loop, b * bar, bar * 0.8f, static_cast<float>(root - 12), {"sine", 0.25f, 0.01f, 0.8f, 0.5f, 500});
  }
  if (loop) {
    // Note tails were already folded into the start, so cutting here loses nothing and the end
    // runs on into the beginning.
    out.resize(loop_len);
  } else {
    // trim to the last sound and fade the very end
    size_t end = out.size();
    while (end > 0 && std::fabs(out[end - 1]) < 1e-4f) --end;
    out.resize(end);
    const size_t fade = std::min(out.size(), static_cast<size_t>(0.5f * kRate));
    for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
  }
  normalise(out, 0.8f);
  return out;
}

// The integers are written in the machine's own byte order, so the header is right only on a
// little-endian machine. Returns false if the file cannot be opened or the stream has failed.
bool write_wav(const std::string& path, const std::vector<float>& s) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t data = static_cast<uint32_t>(s.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 100 samples give 200 data bytes and a size of
  // 236 in a 244-byte file.
  u32(36 + data);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(data);
  for (float v : s) {
    const int16_t q = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    u16(static_cast<uint16_t>(q));
  }
  return static_cast<bool>(f);
}

// Samples pass from the encoder's buffer to blocks, packets and pages, and the pages go to the
// file. The path is opened first, so a refused quality or rate still leaves an empty file there.
// serial marks the stream inside the Ogg container.
bool write_ogg(const std::string& path, const std::vector<float>& s, float quality, int serial) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, kRate, quality) != 0) {
    std::fclose(out);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);
  ogg_packet h, hc, hcode;
  vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
  ogg_stream_packetin(&os, &h);
  ogg_stream_packetin(&os, &hc);
  ogg_stream_packetin(&os, &hcode);
  ogg_page og;
  // Vorbis requires audio to start on a new page, so the three headers are forced out even if the
  // page is not full.
  while (ogg_stream_flush(&os, &og)) {
    std::fwrite(og.header, 1, og.header_len, out);
    std::fwrite(og.body, 1, og.body_len, out);
  }
  size_t pos = 0;
  bool eos = false;
  while (!eos) {
    // 2500 samples go in as 1024, 1024, 452 and then 0; the empty write tells the encoder that the
    // input has ended.
    const size_t chunk = std::min<size_t>(1024, s.size() - pos);
    if (chunk == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(chunk));
      std::memcpy(buf[0], s.data() + pos, chunk * sizeof(float));
      vorbis_analysis_wrote(&vd, static_cast<int>(chunk));
      pos += chunk;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (!eos && ogg_stream_pageout(&os, &og)) {
          std::fwrite(og.header, 1, og.header_len, out);
          std::fwrite(og.body, 1, og.body_len, out);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
    if (chunk == 0 && !eos) {
      // flush whatever is left once the encoder has seen the end
      while (ogg_stream_flush(&os, &og)) {
        std::fwrite(og.header, 1, og.header_len, out);
        std::fwrite(og.body, 1, og.body_len, out);
        if (ogg_page_eos(&og)) eos = true;
      }
      // Ends the loop even if no page carried the end mark; otherwise the empty write would
      // repeat.
      eos = true;
    }
  }
  // Cleared in reverse order of creation: vd and vb refer to vi, so vi goes last.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  std::fclose(out);
  return true;
}

}  // namespace gen
