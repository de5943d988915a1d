#pragma once
// A battle on roads written by the test: the map template of campaign map 2 replaced by the given
// roads, and (by default) a quiet wave table whose schedule is kept from starting, so the test
// spawns every enemy itself and no wave event changes the speed or the release. Helpers spawn enemies on lanes, release the wave and reach the enemies' parts.
#include <memory>
#include <string>

#include "battle/roads/round_controller.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "enemies/enemy_attacked_parent.h"
#include "enemies/enemy_data_in_obj.h"
#include "enemies/enemy_move_parent.h"
#include "engine/random.h"
#include "tests/battle/battle_fixture.h"

class RoadFixture : public BattleFixture {
 protected:
  /// One wave whose second group waits far longer than any test runs.
  static constexpr const char* kQuietWaves =
      R"({"lisWave":[{"lisParaEnemyInWave":[)"
      R"({"timeAppearTop":0,"enemyID":111,"numberEnemy":0,"timeAppearEnemy":1},)"
      R"({"timeAppearTop":100000,"enemyID":111,"numberEnemy":1,"timeAppearEnemy":1}]}]})";

  /// A straight land road from (x0, y) to (x1, y).
  static std::string StraightRoad(float x0, float x1, float y = 0, const std::string& kind = "land") {
    return R"({"kind":")" + kind + R"(","points":[{"x":)" + std::to_string(x0) + R"(,"y":)" + std::to_string(y) +
           R"(},{"x":)" + std::to_string(x1) + R"(,"y":)" + std::to_string(y) + "}]}";
  }

  /// Starts a battle of campaign map `map` (1 or 2 keep their sample wave tables unless `quiet`)
  /// on the roads (a JSON array body) with `copies` displaced copies of each lane.
  void StartOnRoads(const std::string& roads, int copies = 0, int map = 2, int mode = 0, int difficulty = 1,
                    bool quiet = true) {
    engine::Random::Seed(7);
    const std::string folder = mode == 2 ? "MapCastleDefense" : (mode == 1 ? "MapProtectShip" : "MapNormal");
    std::map<std::string, std::string> files{
        {"Map/" + folder + "/Map" + std::to_string(map),
         R"({"roadController":{"numberPathEachRoad":)" + std::to_string(copies) + R"(},"roads":[)" + roads + "]}"}};
    if (quiet) files["DataO_CallEnemy/" + folder + "/Map" + std::to_string(map)] = kQuietWaves;
    UseAssetsAgain(files);
    StartBattle(map, mode, difficulty);
    if (quiet) StopSchedule();
  }

  /// As UseAssets, in a fresh copy each time, so one test can start several battles.
  void UseAssetsAgain(const std::map<std::string, std::string>& files) {
    const std::string root = dataDir + "/assets" + std::to_string(++assetCopies);
    std::filesystem::copy(GAME_SOURCE_ASSETS, root, std::filesystem::copy_options::recursive);
    for (const auto& [path, content] : files) WriteFile(root + "/" + path + ".json", content);
    engine::Assets::SetRoot(root);
  }
  int assetCopies = 0;

  /// Keeps the battle's wave schedule from starting: no wave begins, the speed stays as set.
  static void StopSchedule() {
    if (auto* c = Control()) c->CancelInvoke("StartAppearEnemy");
  }

  static RoundController* Roads() { return RoundController::instan.Get(); }

  /// Lets the wave go: a cannon has come and the wave is released.
  static void Release() {
    Sub_GamePlay::isAppearCannoned = true;
    Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy = true;
  }

  /// Spawns one enemy outside the wave table and returns it.
  static engine::GameObject* Spawn(int id, int index = 0, std::shared_ptr<const IntityPath> path = nullptr,
                                   bool fromFly = false) {
    const EnemyIdPrefix p = GetEnemyIdPrefix(id);
    const TypeTerrain t{p == EnemyIdPrefix::land, p == EnemyIdPrefix::sea, p == EnemyIdPrefix::fly};
    Sub_GamePlay::CallNewEnemyAppearWhenPlaying(id, index, std::move(path), fromFly);
    auto& lists = t.isLand ? Spawner()->lisEnemyLandOn : (t.isSea ? Spawner()->lisEnemySeaOn : Spawner()->lisEnemyFlyOn);
    auto& kind = lists[static_cast<size_t>(CallEnemyAppear::GetIndexSortEnemy(t, id))].lisNumberEnemy;
    return kind.empty() ? nullptr : kind.back().Get();
  }
  /// Lane 0 of road `road` of the kind.
  static std::shared_ptr<const IntityPath> Lane(TypeRoadDraw kind, int road = 0, int lane = 0) {
    return RoundController::GetIntityPathOnRoadIndex(kind, road, lane);
  }

  static Enemy_Data_InObj* Data(engine::GameObject* e) { return e->GetComponent<Enemy_Data_InObj>(); }
  static Enemy_Move_Parent* Mover(engine::GameObject* e) { return e->GetComponent<Enemy_Move_Parent>(); }
  static Enemy_Attacked_Parent* Attacked(engine::GameObject* e) { return e->GetComponent<Enemy_Attacked_Parent>(); }
  static int Index(engine::GameObject* e) { return Data(e)->indexInLisMoveCurrent; }
};
