// The game executable as a player or a script starts it: the --seconds checks and the one-game-
// per-data-folder lock.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/data_lock.h"

namespace fs = std::filesystem;

namespace {

struct GameRun {
  int code = -1;
  std::string output;  // stdout and stderr together
};

GameRun RunGame(const std::string& arguments) {
  const std::string command = std::string(GAME_BINARY) + " " + arguments + " 2>&1";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class GameCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/game_cli_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    engine::DataFolderLock::Release();
    fs::remove_all(dir);
  }
  std::string Headless(const std::string& seconds) const {
    return "--headless --data-dir " + dir + " --seconds '" + seconds + "'";
  }
  std::string dir;
};

TEST_F(GameCommandLine, SecondsOutOfRangeOrNotANumberAreRefusedWithTheUsage) {
  for (const char* bad : {"5e7", "nan", "inf", "-inf", "1e30", "-1", "", "2x", "0x10", "1e999"}) {
    SCOPED_TRACE(bad);
    const GameRun run = RunGame(Headless(bad));
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.output.find("--seconds needs a number of seconds"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Usage: game"), std::string::npos) << run.output;
  }
  for (const char* good : {"0", "0.5"}) {
    SCOPED_TRACE(good);
    EXPECT_EQ(RunGame(Headless(good)).code, 0);
  }
}

TEST_F(GameCommandLine, ASecondGameOnTheSameDataFolderSaysSoAndStops) {
  std::string holder;
  ASSERT_TRUE(engine::DataFolderLock::Acquire(dir, holder));  // this process plays the first game
  const GameRun second = RunGame(Headless("0.1"));
  EXPECT_EQ(second.code, 1);
  EXPECT_NE(second.output.find("already running"), std::string::npos) << second.output;
  EXPECT_NE(second.output.find("process " + std::to_string(getpid())), std::string::npos) << second.output;
  EXPECT_FALSE(fs::exists(dir + "/prefs.db"));  // it stopped before touching the save

  engine::DataFolderLock::Release();
  EXPECT_EQ(RunGame(Headless("0.1")).code, 0);
  EXPECT_TRUE(fs::exists(dir + "/prefs.db"));
}

}  // namespace
