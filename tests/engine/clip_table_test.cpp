// The clip-length table refuses lengths that are not a finite number of seconds up to an hour.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/log.h"

namespace fs = std::filesystem;

// Reads a made-up clips.json from a throw-away asset root and checks that lengths from 0 to 3600
// seconds give clips, while other values give null and one log line each.
TEST(ClipTable, LengthsOutsideZeroToAnHourAreIgnoredAndLogged) {
  char pattern[] = "/tmp/clip_table_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path root = pattern;
  fs::create_directories(root / "Audio");
  std::ofstream(root / "Audio" / "clips.json") << R"({"Shot": 0.5, "Huge": 1e300, "Long": 3601, "Neg": -1,
      "Text": "2", "Hour": 3600})";
  std::vector<std::string> logs;
  engine::SetLogSink([&](const std::string& line) { logs.push_back(line); });
  engine::Assets::SetRoot(root.string());
  // The clip table is shared by the whole process, so it is emptied once the root has changed and
  // again at the end.
  engine::AudioClips::Clear();
  ASSERT_NE(engine::AudioClips::Get("Shot"), nullptr);
  EXPECT_EQ(engine::AudioClips::Get("Shot")->length, 0.5f);
  EXPECT_EQ(engine::AudioClips::Get("Hour")->length, 3600.f);
  for (const char* bad : {"Huge", "Long", "Neg", "Text"}) EXPECT_EQ(engine::AudioClips::Get(bad), nullptr) << bad;
  int refused = 0;
  for (const auto& line : logs) refused += line.find("is not 0 to 3600 seconds") != std::string::npos;
  EXPECT_EQ(refused, 4);
  // The sink writes to the local logs, so it is removed before they go out of scope.
  engine::SetLogSink({});
  engine::AudioClips::Clear();
  engine::Assets::SetRoot(GAME_SOURCE_ASSETS);
  fs::remove_all(root);
}
