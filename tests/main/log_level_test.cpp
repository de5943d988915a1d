// Log levels: a launch writes errors and warnings only; --verbose or the setting log.level = debug
// adds the debug lines; a test's log sink still receives every line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"

namespace fs = std::filesystem;

namespace {

// Everything a short headless launch on a fresh data folder writes (stdout and stderr).
std::string Launch(const std::string& options) {
  char pattern[] = "/tmp/game_log_XXXXXX";
  if (!mkdtemp(pattern)) return "";
  const std::string dir = pattern;
  const std::string command =
      std::string(GAME_BINARY) + " --headless --seconds 2 --data-dir " + dir + " " + options + " 2>&1";
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer;
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
    pclose(pipe);
  }
  fs::remove_all(dir);
  return output;
}

// A debug line every launch writes: the cloud's old leaderboard records are removed at start.
constexpr const char* kDebugLine = "RemoveDataLeaderboardOld";

TEST(LogLevel, DebugLinesOnlyWithVerboseOrTheSetting) {
  EXPECT_EQ(Launch("").find(kDebugLine), std::string::npos);
  EXPECT_NE(Launch("--verbose").find(kDebugLine), std::string::npos);
  EXPECT_NE(Launch("--set log.level=DEBUG").find(kDebugLine), std::string::npos);
  const std::string unknown = Launch("--set log.level=loud");
  EXPECT_NE(unknown.find("setting log.level: not error, warning or debug"), std::string::npos) << unknown;
  EXPECT_EQ(unknown.find(kDebugLine), std::string::npos);
}

TEST(LogLevel, TheSinkReceivesEveryLineWhateverTheLevel) {
  std::vector<std::string> lines;
  engine::SetLogLevel(engine::LogLevel::Error);
  engine::SetLogSink([&lines](const std::string& line) { lines.push_back(line); });
  engine::LogDebug("d");
  engine::Log("w");
  engine::LogError("e");
  engine::SetLogSink({});
  engine::SetLogLevel(engine::LogLevel::Warning);
  EXPECT_EQ(lines, (std::vector<std::string>{"d", "w", "e"}));
}

}  // namespace
