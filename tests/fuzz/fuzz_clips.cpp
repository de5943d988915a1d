// The clip-length table "Audio/clips": any file must load as a table or be refused, and every clip
// named in it must come back with a length that is a finite number of seconds or 0.
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/audio.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string root = [] {
    const std::string r = fuzz::ScratchDir() + "/assets";
    std::filesystem::create_directories(r + "/Audio");
    engine::Assets::SetRoot(r);
    return r;
  }();
  const std::string text = fuzz::Text(data, size);
  fuzz::WriteFile(root + "/Audio/clips.json", text);
  engine::AudioClips::Clear();
  const nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
  int asked = 0;
  if (table.is_object()) {
    for (auto it = table.begin(); it != table.end() && asked < 32; ++it, ++asked) {
      auto clip = engine::AudioClips::Get(it.key());
      if (clip && !(std::isfinite(clip->length) && clip->length >= 0)) __builtin_trap();
    }
  }
  engine::AudioClips::Get("Shot");
  return 0;
}
