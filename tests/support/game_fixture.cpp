/*
 * Gives each test its own run of the game on a temporary data folder. SetUp creates the folder and
 * calls OpenRun, which resets the engine's shared state and opens storage there; Restart goes
 * through OpenRun again on the same folder, so saved data carries over. TearDown restores the time
 * zone and closes storage before deleting the folder.
 */
#include "tests/support/game_fixture.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/assets.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/run_reset.h"
#include "engine/settings.h"
#include "scenes/scenes.h"

namespace fs = std::filesystem;

void GameFixture::SetUp() {
  // mkdtemp writes the chosen name over the X's, so this must be a writable array.
  char tmpl[] = "/tmp/game-test-XXXXXX";
  char* made = mkdtemp(tmpl);
  ASSERT_NE(made, nullptr);
  dataDir = made;
  OpenRun();
  // A player past the map screen's tutorial, unless the test clears "CheckTutorial": the tutorial
  // masks the pre-battle board and blocks the back key, which only its own tests walk through.
  engine::Storage::SetInt("CheckTutorial", 1);
}

void GameFixture::UseTimeZone(const std::string& tz) {
  // Only the first call saves the old zone; a second call would otherwise save the test's own.
  // hadTz tells an unset TZ from an empty one.
  if (!tzChanged) {
    const char* old = std::getenv("TZ");
    hadTz = old != nullptr;
    oldTz = old ? old : "";
    tzChanged = true;
  }
  setenv("TZ", tz.c_str(), 1);
  tzset();
}

void GameFixture::TearDown() {
  if (tzChanged) {
    if (hadTz)
      setenv("TZ", oldTz.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
    tzChanged = false;
  }
  engine::World::Get().Reset();
  engine::Storage::Close();
  engine::Settings::Clear();
  std::error_code ec;
  fs::remove_all(dataDir, ec);
}

void GameFixture::OpenRun() {
  engine::World::Get().Reset();
  engine::Input::Install();
  engine::Input::Reset();
  engine::Settings::Clear();
  engine::Settings::Load(dataDir);
  engine::Device::Init(dataDir);
  engine::Device::SetNetworkReachable(true);
  engine::Assets::SetRoot(GAME_SOURCE_ASSETS);
  engine::Storage::Open(StoragePath());
  engine::ResetRunStates();
  RegisterGameScenes();
}

void GameFixture::Restart() {
  engine::World::Get().Reset();
  engine::Storage::Close();
  OpenRun();
}

void GameFixture::StartApp() { engine::SceneManager::LoadScene(kFirstScene); }

int GameFixture::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return i;
    engine::World::Get().Frame();
  }
  // Checks the state left by the last frame: with maxFrames 3, a condition met by the third frame
  // returns 3, not -1.
  return done() ? maxFrames : -1;
}

void GameFixture::WriteFile(const std::string& path, const std::string& content) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << content;
}
