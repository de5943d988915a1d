#pragma once
// The flying drop-soldier enemy: it flies its road, and over a drop zone of another road (the
// zones call IFlyDropSoldier) it stops, drops a group of soldiers onto that road at the zone's
// point and flies on. Its death ends a drop under way. Main thread only.
#include <memory>

#include "battle/roads/intity_path.h"
#include "enemies/enemy_move_parent.h"
#include "enemies/soldiers/creat_new_enemy.h"
#include "engine/handle.h"
#include "engine/object.h"

/// What a soldier-dropping plane offers the soldier-drop zones of the roads.
class IFlyDropSoldier {
 public:
  virtual ~IFlyDropSoldier() = default;
  /// Drop soldiers onto lane point `indexInLisToMove` of road `indexRoad` of the kind.
  virtual void FlyDropSoldier(int indexInLisToMove, int indexRoad, TypeRoadDraw typeRoadDraw) = 0;
  /// The plane has dropped in the zone it is crossing.
  virtual bool IsDroped() = 0;
  /// Re-arms the plane for the next zone.
  virtual void ResetIsDroped() = 0;
};

class Enemy_FlyDropSoldier_Move : public Enemy_Move_Parent {
 public:
  /// With a road: a random lane of that road from the start point. Without (a wave table's
  /// dropper): a random road of its kind that admits its class.
  void StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<const IntityPath> intityPath,
                 bool isAppearFromFly) override;
};

class Enemy_FlyDropSoldier_DropSoldier : public CreatNewEnemyFromEnemyOther {
 public:
  /// Stops the enemy and drops a group onto road `indexRoad` of the kind at lane point
  /// `indexInLisToMove`; then it flies on. On maps up to 8 the drawn level is one lower (never
  /// below 1). A kind the map does not have is logged and the enemy flies on at once.
  void FlyDropSoldier(int indexInLisToMove, int indexRoad, TypeRoadDraw typeRoadDraw);
  /// The id dropped for a drawn level on the map played.
  static int DroppedId(TypeRoadDraw typeRoadDraw, int level, int map);
};

class Sub_FlyDropSoldier : public engine::Component, public IFlyDropSoldier {
 public:
  engine::Ref<Enemy_FlyDropSoldier_DropSoldier> enemyFlyDropScript;
  bool isDroped = false;

  void FlyDropSoldier(int indexInLisToMove, int indexRoad, TypeRoadDraw typeRoadDraw) override;
  bool IsDroped() override { return isDroped; }
  void ResetIsDroped() override { isDroped = false; }
  void Awake() override;
  void OnEnable() override { isDroped = false; }
};
