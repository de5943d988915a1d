// Every clip the game lists is shipped as a sound file of the listed length, and the mixer
// decodes it.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/assets.h"
#include "engine/audio.h"

namespace {

namespace fs = std::filesystem;

// Checks the clip list against the shipped sounds in two independent ways. One test reads the
// sample rate and final sample count straight from the Ogg bytes, so it needs no audio device; the
// other compares the size of the mixer's decoded buffer. Both take names and expected seconds from
// ClipList.
struct OggInfo {
  bool ok = false;
  uint32_t rate = 0;
  int64_t samples = 0;  // granule position of the last page: decoded samples per channel
};

uint64_t ReadLe(const std::string& bytes, size_t at, int n) {
  uint64_t v = 0;
  // Goes from the highest byte down: 44 AC 00 00 gives 0xAC44, or 44100. The unsigned cast stops
  // bytes above 0x7F from sign-extending over the rest. Callers check the bounds.
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

OggInfo ReadOgg(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(f)), {});
  OggInfo info;
  const size_t id = bytes.find("\x01vorbis");
  const size_t last = bytes.rfind("OggS");
  // An unreadable file gives an empty string and fails here. The bounds cover the reads below: 8
  // bytes at last + 6 end at 14, 4 at id + 12 end at 16.
  if (bytes.compare(0, 4, "OggS") != 0 || id == std::string::npos || last == std::string::npos ||
      last + 14 > bytes.size() || id + 16 > bytes.size())
    return info;
  info.rate = static_cast<uint32_t>(ReadLe(bytes, id + 12, 4));
  info.samples = static_cast<int64_t>(ReadLe(bytes, last + 6, 8));
  info.ok = info.rate > 0;
  return info;
}

nlohmann::json ClipList() {
  nlohmann::json list;
  engine::Assets::SetRoot(GAME_SOURCE_ASSETS);
  EXPECT_TRUE(engine::Assets::LoadJson("Audio/clips", list));
  return list;
}

TEST(SoundFiles, EveryListedClipShipsAtItsListedLength) {
  const nlohmann::json list = ClipList();
  ASSERT_TRUE(list.is_object());
  for (auto it = list.begin(); it != list.end(); ++it) {
    const fs::path file = fs::path(GAME_SOURCE_ASSETS) / "Audio" / (it.key() + ".ogg");
    ASSERT_TRUE(fs::is_regular_file(file)) << it.key() << ": no " << file << " (run tools/sound/synth.py)";
    const OggInfo ogg = ReadOgg(file);
    ASSERT_TRUE(ogg.ok) << file << " is not Ogg Vorbis";
    const double seconds = static_cast<double>(ogg.samples) / ogg.rate;
    EXPECT_NEAR(seconds, it.value().get<double>(), 1.0 / ogg.rate) << it.key();
  }
}

TEST(SoundFiles, TheMixerDecodesEveryClip) {
  // SDL reads this when audio opens, so it must precede Init.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const nlohmann::json list = ClipList();
  engine::AudioClips::Clear();
  if (!engine::Audio::Init()) GTEST_SKIP() << "no dummy audio driver here";
  int freq = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_TRUE(Mix_QuerySpec(&freq, &format, &channels));
  // Chunks are held in the device's format: 44100 Hz, 2 channels and 16 bits make 176400 bytes a
  // second.
  const double bytesPerSecond = static_cast<double>(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  for (auto it = list.begin(); it != list.end(); ++it) {
    auto clip = engine::AudioClips::Get(it.key());
    ASSERT_TRUE(clip && clip->chunk) << it.key() << " was not decoded";
    EXPECT_NEAR(clip->chunk->alen / bytesPerSecond, it.value().get<double>(), 0.01) << it.key();
  }
  engine::AudioClips::Clear();
  engine::Audio::Shutdown();
}

}  // namespace
