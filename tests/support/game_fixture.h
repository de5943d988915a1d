#pragma once
// The headless test fixture: a fresh run of the game with a temporary data folder and a real
// storage file, the scene builders registered, and helpers to step frames and read state.
#include <gtest/gtest.h>

#include <string>

#include "engine/object.h"
#include "engine/storage.h"
#include "engine/world.h"

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Ends this run and starts another on the same data folder (statics and objects reset, storage
  /// closed and reopened), as a player quitting and starting the app again.
  void Restart();
  /// Loads the first scene, as the app does at start.
  void StartApp();

  void RunFrames(int n) { engine::World::Get().RunFrames(n); }
  void RunSeconds(float s) { engine::World::Get().RunSeconds(s); }
  /// Runs frames until `done` holds or `maxFrames` pass; returns the frames run, or -1 on time-out.
  int RunUntil(const std::function<bool()>& done, int maxFrames = 5000);

  static engine::GameObject* Find(const std::string& name) { return engine::World::Get().Find(name, true); }
  static std::string Scene() { return engine::SceneManager::ActiveSceneName(); }
  static int Int(const std::string& key, int def = 0) { return engine::Storage::GetInt(key, def); }

  /// Writes a file (and its folders) under the data folder or any path.
  static void WriteFile(const std::string& path, const std::string& content);

  /// Sets the process's time zone (POSIX TZ form) for this test; TearDown puts the old one back.
  void UseTimeZone(const std::string& tz);

  std::string dataDir;
  std::string StoragePath() const { return dataDir + "/prefs.db"; }

 private:
  void OpenRun();
  bool tzChanged = false;
  bool hadTz = false;
  std::string oldTz;
};
