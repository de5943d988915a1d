/*
 * Builds soldier ids from a road kind and a level, and feeds groups of one id onto a path through
 * a coroutine. The map-wide variant asks RoundController for spawn points, turns a point into a
 * position through lane 0 of its road, and starts the same coroutine there on a random lane. Spawn
 * points are handed out as plain pointers that callers do not own.
 */
#include "enemies/soldiers/creat_new_enemy.h"

#include <algorithm>
#include <string>

#include "app/flow/my_debug.h"
#include "battle/call_enemy_appear.h"
#include "battle/roads/draw_path.h"
#include "battle/roads/round_controller.h"
#include "engine/log.h"
#include "engine/random.h"

int CreatNewEnemyFromEnemyOther::SoldierId(TypeRoadDraw typeRoad, int level) {
  // The level is appended as text, not added: level 4 on a land road gives "11" + "4" = 114.
  // Nothing here checks that the stats table has that id.
  const char* prefix = IsSeaRoadKind(typeRoad) ? "22" : (IsLandRoadKind(typeRoad) ? "11" : "33");
  return std::stoi(prefix + std::to_string(level));
}

int CreatNewEnemyFromEnemyOther::GetIndexEnemyGetData(TypeRoadDraw typeRoad) const {
  // With the default range of 1 to 5 the drawn levels are 1 to 4.
  return SoldierId(typeRoad, engine::Random::Range(indexSoliderMinMax.indexMin, indexSoliderMinMax.indexMax));
}

engine::Routine CreatNewEnemyFromEnemyOther::CreatNewEnemys(std::shared_ptr<const IntityPath> path, int id,
                                                            int indexStart, bool isAppearFromFly,
                                                            std::function<void()> done) {
  // Read once, so changing the field while a group is running affects only later groups. With zero
  // or less the loop is skipped and done runs at once.
  const int n = numberSoldierDrop;
  MyDebug::Log("CreatNewEnemys tha linh _indexEnemyGetData: " + std::to_string(id) +
               " numberSoldierDrop: " + std::to_string(n));
  for (int i = 1; i <= n; ++i) {
    // Fetched again for each soldier, because the pools may have gone during the wait.
    CallEnemyAppear* pools = CallEnemyAppear::instan.Get();
    if (!pools || !pools->CallNewEnemyWhenPlaying(id, indexStart, path, isAppearFromFly)) {
      // The enemy that started the group must never be left waiting for it.
      engine::Log("CreatNewEnemys: loi khi tha linh index " + std::to_string(id) + " (con thu " + std::to_string(i) +
                  "/" + std::to_string(n) +
                  "): " + (pools ? "no enemy of that id could be spawned" : "no enemy pools"));
      // Leaves only the loop, so done below still runs.
      break;
    }
    // The wait follows the last soldier too: three soldiers at 0.5 seconds complete the group
    // after about 1.5 seconds.
    co_await engine::WaitForSeconds(timeDelayToAppearOneEnemy);
  }
  if (done) done();
}

bool CreatEnemyAppearRandomInMap::GetPosEnemyAppear(const PosAppearEnemyInMap& point, engine::Vector3& out) {
  auto path = RoundController::GetIntityPathOnRoadIndex(point.typeRoadDraw, point.indexRoad, 0);
  // An empty path must be refused before the clamp, whose upper bound would otherwise be −1. On
  // failure the output is left untouched.
  if (!path || path->PointCount() == 0) return false;
  // An index past the end uses the last point: index 12 on a path of 10 points gives point 9.
  out = (*path->lisPosToMove)[std::clamp(point.indexInLisToMove, 0, path->PointCount() - 1)];
  return true;
}

std::vector<PosAppearEnemyInMap*> CreatEnemyAppearRandomInMap::GetLisPosAppearEnemyInMap(TypeGetPointToAppearEnemy type,
                                                                                         float range) const {
  std::vector<PosAppearEnemyInMap*> out;
  const RoundController::SpawnPoints* all = RoundController::GetLisPosAppearEnemyInMapStatic(type);
  if (!all) return out;
  const engine::Vector2 self = transform().Position();
  for (const auto& ref : *all) {
    PosAppearEnemyInMap* p = ref.Get();
    engine::Vector3 pos;
    // Points whose road yields no position are skipped. The conversion to two dimensions leaves
    // depth out of the distance.
    if (p && GetPosEnemyAppear(*p, pos) && (engine::Vector2(pos) - self).Magnitude() < range) out.push_back(p);
  }
  return out;
}

PosAppearEnemyInMap* CreatEnemyAppearRandomInMap::GetPosAppearEnemyInMap(TypeGetPointToAppearEnemy type) {
  return RoundController::GetPosAppearEnemyRandomInMapStatic(type);
}

PosAppearEnemyInMap* CreatEnemyAppearRandomInMap::GetPosAppearEnemyInMap(TypeGetPointToAppearEnemy type,
                                                                         float range) const {
  auto near = GetLisPosAppearEnemyInMap(type, range);
  // The first match in the controller's order, which need not be the nearest one.
  return near.empty() ? nullptr : near.front();
}

void CreatEnemyAppearRandomInMap::CreatEnemys(const PosAppearEnemyInMap& point, std::function<void()> done) {
  auto path = RoundController::GetIntityPathOnRoadIndex(point.typeRoadDraw, point.indexRoad, -1);
  // The id is drawn once here, so all soldiers of the group share one level.
  StartCoroutine(CreatNewEnemys(std::move(path), GetIndexEnemyGetData(point.typeRoadDraw), point.indexInLisToMove,
                                false, std::move(done)));
}
