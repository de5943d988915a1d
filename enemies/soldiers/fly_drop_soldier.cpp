/*
 * Moves a plane along a road and, when told to drop, halts it while a group of soldiers is sent
 * onto the road below. The group's completion callback gives the plane its speed back, so every
 * path out of a drop has to restore it. Levels are lowered on early maps and fitted to the stats
 * table before the group starts.
 */
#include "enemies/soldiers/fly_drop_soldier.h"

#include <algorithm>
#include <string>

#include "battle/roads/round_controller.h"
#include "data/data_map_exp_star.h"
#include "engine/log.h"
#include "engine/random.h"

// ---- Enemy_FlyDropSoldier_Move ----

void Enemy_FlyDropSoldier_Move::StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<const IntityPath> intityPath,
                                          bool /*isAppearFromFly*/) {
  if (intityPath) {
    // Only the kind and road index of the given path are used; the lane is drawn again.
    StartMoveByList(RoundController::GetIntityPathOnRoadIndex(intityPath->typeRoadDraw, intityPath->indexRoad, -1),
                    indexPosInLisMoveToAppear, nullptr);
    return;
  }
  MoveWithRoadIndex(RoundController::GetIndexRoadRandom(typeRoadToMove, typeLevelEnemyToCheckMove),
                    indexPosInLisMoveToAppear, 0.6666667f);
}

// ---- Enemy_FlyDropSoldier_DropSoldier ----

int Enemy_FlyDropSoldier_DropSoldier::DroppedId(TypeRoadDraw typeRoadDraw, int level, int map) {
  // The first maps drop one level lower. The level itself is lowered, so level 10 becomes 9 (id
  // 119) and never an id outside the stats table (1110 − 1 would be 1109).
  if (map <= 8 && level > 1) level -= 1;
  int id = SoldierId(typeRoadDraw, level);
  // A level beyond the terrain's table falls back to its highest kind: on map 9, sea level 12
  // gives 2212, which is unknown, and becomes 229. A level below 1 becomes 1.
  if (!Data_Enemy_Save::IsEnemyIdKnown(id)) {
    const EnemyIdPrefix prefix = GetEnemyIdPrefix(id);
    const int top =
        std::max(1, Data_Enemy_Save::KindCount(prefix == EnemyIdPrefix::other ? EnemyIdPrefix::fly : prefix));
    id = SoldierId(typeRoadDraw, std::clamp(level, 1, top));
  }
  return id;
}

void Enemy_FlyDropSoldier_DropSoldier::FlyDropSoldier(int indexInLisToMove, int indexRoad, TypeRoadDraw typeRoadDraw) {
  Enemy_Data_InObj* data = dataEnemy.Get();
  // The plane hovers from here until the group is complete, about 1.5 seconds with the default
  // count and delay.
  if (data) data->SetSpeedMove(0);
  auto path = RoundController::GetIntityPathOnRoadIndex(typeRoadDraw, indexRoad, -1);
  if (!path) {
    engine::Log("FlyDropSoldier: ko tim thay duong tha linh, typeRoad: " + TypeRoadDrawName(typeRoadDraw) +
                " indexRoad: " + std::to_string(indexRoad) + " -> bay tiep ko tha");
    // No group will run the callback in this case, so the speed must be restored here or the plane
    // would stay halted.
    if (data) data->SetSpeedMoveReturnDefault();
    return;
  }
  const int level = engine::Random::Range(indexSoliderMinMax.indexMin, indexSoliderMinMax.indexMax);
  const int id = DroppedId(typeRoadDraw, level, Data_MapExpStar::mapCurrent);
  // The callback holds a reference and checks it again, since the enemy data may be gone by the
  // time the group ends. It also runs when a spawn fails, so a failed group does not leave the
  // plane halted.
  engine::Ref<Enemy_Data_InObj> owner = dataEnemy;
  StartCoroutine(CreatNewEnemys(std::move(path), id, indexInLisToMove, true, [owner] {
    if (auto* d = owner.Get()) d->SetSpeedMoveReturnDefault();
  }));
}

// ---- Sub_FlyDropSoldier ----

void Sub_FlyDropSoldier::Awake() {
  // A script already assigned is kept; the lookup only fills an empty reference.
  if (!enemyFlyDropScript) enemyFlyDropScript = GetComponent<Enemy_FlyDropSoldier_DropSoldier>();
}

void Sub_FlyDropSoldier::FlyDropSoldier(int indexInLisToMove, int indexRoad, TypeRoadDraw typeRoadDraw) {
  if (auto* drop = enemyFlyDropScript.Get()) drop->FlyDropSoldier(indexInLisToMove, indexRoad, typeRoadDraw);
  // Set on every call, even when there is no drop script or no road was found, so it records the
  // attempt and not a landed group.
  isDroped = true;
}
