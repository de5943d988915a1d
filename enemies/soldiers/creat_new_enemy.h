#pragma once
// The soldier spawners of enemies that put soldiers on roads while they live. The base draws a
// soldier id for a road kind (the terrain prefix, "11" land kinds, "22" sea kinds, "33" the rest,
// followed by a level drawn from indexSoliderMinMax) and runs the drop routine that sends a group
// onto a road one soldier at a time. The derived part adds queries over the map's in-road spawn
// points and sends a group at one of them. The routines run on the enemy's own object, so they end
// when it dies. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "battle/roads/intity_path.h"
#include "enemies/enemy_data_in_obj.h"
#include "enemies/enemy_stats.h"
#include "engine/math.h"
#include "engine/routine.h"

class CreatNewEnemyFromEnemyOther : public Enemy_GetComponentData {
 public:
  /// Soldiers per group.
  int numberSoldierDrop = 3;
  /// Seconds of game time between two soldiers of a group.
  float timeDelayToAppearOneEnemy = 0.5f;
  /// Level range of the soldiers, indexMax excluded.
  IndexEnemyGetDataMinMax indexSoliderMinMax;

  /// The terrain prefix of the road kind followed by a drawn level.
  int GetIndexEnemyGetData(TypeRoadDraw typeRoad) const;
  /// The id of `level` on the terrain of the road kind.
  static int SoldierId(TypeRoadDraw typeRoad, int level);
  /// Sends numberSoldierDrop soldiers of `id` onto `path` from lane point `indexStart`, the
  /// first at once, each followed by timeDelayToAppearOneEnemy seconds; then `done` (may be
  /// empty). A soldier that cannot be spawned ends the group at once (logged) and still runs
  /// `done`. Start it on this part's own object.
  engine::Routine CreatNewEnemys(std::shared_ptr<const IntityPath> path, int id, int indexStart, bool isAppearFromFly,
                                 std::function<void()> done);
};

class CreatEnemyAppearRandomInMap : public CreatNewEnemyFromEnemyOther {
 public:
  /// The spawn point's position: its point index on lane 0 of its road (none without a road).
  static bool GetPosEnemyAppear(const PosAppearEnemyInMap& point, engine::Vector3& out);
  /// The spawn points of the class strictly nearer than `range` (in the plane) to this object, in
  /// the road controller's order.
  std::vector<PosAppearEnemyInMap*> GetLisPosAppearEnemyInMap(TypeGetPointToAppearEnemy type, float range) const;
  /// A random spawn point of the class, or null.
  static PosAppearEnemyInMap* GetPosAppearEnemyInMap(TypeGetPointToAppearEnemy type);
  /// The first spawn point of the class within the range, or null.
  PosAppearEnemyInMap* GetPosAppearEnemyInMap(TypeGetPointToAppearEnemy type, float range) const;
  /// One group at the spawn point: a random lane of its road from its point index, the soldier
  /// id of its road kind; `done` (may be empty) when the group is complete.
  void CreatEnemys(const PosAppearEnemyInMap& point, std::function<void()> done);
};
