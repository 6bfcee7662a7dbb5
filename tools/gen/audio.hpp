// Sound effects and music loops, synthesised from short recipes.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace gen {

constexpr int kRate = 22050;

// Mono samples in -1 .. 1.
std::vector<float> synth_effect(const std::string& name, const nlohmann::json& entry);
std::vector<float> compose_music(const std::string& name, const nlohmann::json& entry);

bool write_wav(const std::string& path, const std::vector<float>& s);
bool write_ogg(const std::string& path, const std::vector<float>& s, float quality, int serial);

}  // namespace gen
