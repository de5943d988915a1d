#pragma once
// A battle through the headless fixture: the scene "PlayGame" loaded for a mode, map and
// difficulty, with helpers to reach its components, count the enemies on the map, kill them, and
// predict when the schedule's game-time waits end.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "battle/call_enemy_appear.h"
#include "battle/check_lis_enemy.h"
#include "battle/control_game_play.h"
#include "battle/intro/load_sceen_when_first_play.h"
#include "battle/intro/tutorial_play_game.h"
#include "battle/roads/direction_enemy_control.h"
#include "battle/sub_data_map_play.h"
#include "battle/sub_game_play.h"
#include "data/data_map_exp_star.h"
#include "enemies/enemy_appear_die.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/world.h"
#include "heroes/sub_hero.h"
#include "screens/sub_choose_mode.h"
#include "tests/support/game_fixture.h"

class BattleFixture : public GameFixture {
 protected:
  void TearDown() override {
    engine::SetLogSink(nullptr);
    GameFixture::TearDown();
  }

  /// Loads the battle scene for the stored map `map` (also the map being played) and runs the
  /// frame in which its objects start.
  void StartBattle(int map, int mode = 0, int difficulty = 1) {
    Sub_ChooseMode::modeIndex = mode;
    Sub_DataMapPlay::SetDataMapPlay(map);
    Data_MapExpStar::SetTypeLevelPlay(difficulty);
    Data_MapExpStar::mapCurrent = map;
    engine::SceneManager::LoadScene("PlayGame");
    RunFrames(1);
    // Map 1 at difficulty 1 is the tutorial battle, and every difficulty-1 battle opens with the
    // dialogue; tests of other behaviour play as a player who has been through both.
    if (!keepTutorial) SkipIntro();
    startTime = engine::Time::time;
  }
  /// Set before StartBattle to play the battle with its tutorial and dialogue.
  bool keepTutorial = false;
  /// Ends the tutorial and closes the dialogue, as if both had been played through.
  static void SkipIntro() {
    if (auto* t = Tutorial_PlayGame::instan.Get()) t->FinishTutorialPlayGame();
    if (auto* d = engine::World::Get().FindObjectOfType<LoadSceenWhenFirstPlay>(true)) d->FinishOffLoadScene();
  }

  /// Takes the battle hero out (hidden), for tests that count kills and pay the hero would change.
  static void WithoutHero() {
    if (auto* hero = Sub_Hero::instan.Get()) hero->gameObject->SetActive(false);
  }

  /// Copies the packaged assets into the data folder, overwrites `files` (asset path without
  /// extension → content) and uses that copy from now on.
  void UseAssets(const std::map<std::string, std::string>& files) {
    const std::string root = dataDir + "/assets";
    std::filesystem::copy(GAME_SOURCE_ASSETS, root, std::filesystem::copy_options::recursive);
    for (const auto& [path, content] : files) WriteFile(root + "/" + path + ".json", content);
    engine::Assets::SetRoot(root);
  }

  /// Collects log lines from now on.
  void CaptureLog() {
    engine::SetLogSink([this](const std::string& l) { logLines.push_back(l); });
  }
  int LogCount(const std::string& part) const {
    int n = 0;
    for (const auto& l : logLines)
      if (l.find(part) != std::string::npos) ++n;
    return n;
  }

  static CallEnemyAppear* Spawner() { return CallEnemyAppear::instan.Get(); }
  static ControlGamePlay* Control() { return ControlGamePlay::instan.Get(); }

  /// Enemies called so far by the pools (out on the map or already returned and dead).
  int SpawnedCount() const { return spawned; }
  /// Runs frames until `n` enemies have been called in all; returns the frame number of the n-th
  /// call, or −1 after `maxFrames`.
  long RunUntilSpawned(int n, int maxFrames = 5000) {
    for (int i = 0; i < maxFrames; ++i) {
      RunFrames(1);
      CountSpawns();
      if (spawned >= n) return engine::Time::frameCount;
    }
    return -1;
  }
  void CountSpawns() {
    int now = 0;
    if (auto* s = Spawner())
      for (auto* lists : {&s->lisEnemyLandOn, &s->lisEnemySeaOn, &s->lisEnemyFlyOn})
        for (const auto& kind : *lists) now += static_cast<int>(kind.lisNumberEnemy.size());
    spawned = std::max(spawned, now + returned);
  }

  /// Kills every enemy listed alive (as a killing blow does): each pays its reward and goes back
  /// to its pool.
  void KillAll() {
    CountSpawns();
    auto live = CheckLisEnemy::lisEnemyOn;
    for (const auto& e : live)
      if (auto* o = e.Get())
        if (auto* die = o->GetComponent<Enemy_Die_Parent>()) {
          die->Die(TypeEnemyDie::heartZero);
          ++returned;
        }
  }

  /// Kills every listed enemy that has begun to walk (its wave released, its marker shown), so
  /// the waves still wait for their markers to be called.
  void KillWalking() {
    CountSpawns();
    auto live = CheckLisEnemy::lisEnemyOn;
    for (const auto& e : live)
      if (auto* o = e.Get())
        if (auto* data = o->GetComponent<Enemy_Data_InObj>(); data && data->isMoved)
          if (auto* die = o->GetComponent<Enemy_Die_Parent>()) {
            die->Die(TypeEnemyDie::heartZero);
            ++returned;
          }
  }

  /// Calls the waiting wave when any of its incoming-enemy markers shows, as a tap on it would.
  static void CallShownWaves() {
    auto* control = DirectionEnemyControl::instan.Get();
    if (!control) return;
    for (auto& marker : control->lisDirectionEnemy)
      if (auto* m = marker.Get(); m && m->gameObject->activeSelf()) {
        control->OffAllDirec();
        return;
      }
  }

  /// The frame and game time at which a wait of `seconds` of game time begun at game time `from`
  /// ends, at a constant game speed: the engine's own clock steps replayed.
  struct WaitEnd {
    long frames;
    double time;
  };
  static WaitEnd Wait(double from, float seconds, float speed) {
    double t = from;
    long n = 0;
    do {
      t += 0.02 * static_cast<double>(speed);
      ++n;
    } while (t + 1e-6 < from + seconds);
    return {n, t};
  }

  double startTime = 0;
  std::vector<std::string> logLines;
  int spawned = 0;
  int returned = 0;
};
