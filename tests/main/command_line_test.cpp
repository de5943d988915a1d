// The game executable as a player or a script starts it: the --seconds checks, the one-game-
// per-data-folder lock, and quitting while the cloud server hangs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/data_lock.h"
#include "tests/support/cloud_test_server.h"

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

TEST_F(GameCommandLine, ALockFileThatCannotBeCreatedIsNotCalledARunningGame) {
  fs::create_directories(dir + "/game.lock");  // a folder where the lock file would be
  const GameRun run = RunGame(Headless("0.1"));
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.output.find("cannot create the lock file in " + dir + ": Is a directory"), std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("already running"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(dir + "/prefs.db"));
}

// Quitting while the cloud server hangs: the requests the game queued at start are dropped and the
// one on the wire stopped, where each alone would wait out its 10 s time-out.
TEST_F(GameCommandLine, QuittingDoesNotWaitForCloudRequests) {
  CloudTestServer server(dir + "/server.db", "");
  ASSERT_FALSE(server.BaseUrl().empty());
  server.Stall();
  const auto timed = [](const std::string& arguments, GameRun& run) {
    const auto start = std::chrono::steady_clock::now();
    run = RunGame(arguments);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  // In the window (the dummy video driver here), whose frames take real time: the requests the
  // game makes at start are on their way when it quits.
  const std::string windowed = "--data-dir " + dir + " --seconds 3";
  GameRun run;
  const double alone = timed(windowed, run);  // the embedded database: nothing to wait for
  ASSERT_EQ(run.code, 0) << run.output;
  const double hanging =
      timed(windowed + " --set cloud.url=" + server.BaseUrl() + " --set http.timeout_ms=60000", run);
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_FALSE(server.Requests().empty());  // the game did ask
  // A quit that waited would take the whole minute of the requests' timeout; the margin is wide so
  // that a loaded machine's slower frames never pass for waiting.
  EXPECT_LT(hanging - alone, 20.0) << "alone " << alone << " s, with the hanging server " << hanging << " s";
}

}  // namespace
