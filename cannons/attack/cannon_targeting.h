#pragma once
// How a standing cannon picks its enemy and turns to it. The targeting part chooses a target of
// the cannon's terrain by its target mode whenever the current one is not kept (alive and
// strictly inside the search radius r + 3); the turning part turns the current level's turret
// toward it and, once aimed (within 8 degrees) and the target is strictly inside the attack range
// r, attacks through the control part. Levelling up, moving and locks suspend both. Main thread.
#include <vector>

#include "app/motion/rotate_to_target.h"
#include "cannons/cannon_parts.h"
#include "cannons/find_target_parent.h"

class Cannon_FindChooseTargetAttack_Base : public FindTargetParent {
 public:
  engine::Ref<Cannon_Data_InObj> dataCannon;
  engine::Ref<Cannon_Control_Base> cannonControl;
  std::vector<engine::Collider2D*> ListEnemyCollider;

  void Awake() override;
  void Start() override;
  void Update() override;
  /// The current target is not kept and the cannon is neither levelling up nor being moved.
  bool canAction() const;
  /// Stops the attack and chooses a new target now (the target is left as it was when no
  /// candidate is found).
  void ChoseNewTarget();
  void FindNewTargetWhenUpFinish() { ChoseNewTarget(); }

 private:
  /// Whether the object is a candidate for a cannon at `at` with attack range r: alive, of the
  /// cannon's terrain, strictly inside r + 3, and inside r or coming closer.
  bool IsCandidate(engine::GameObject* o, const engine::Vector3& at, float r, const TypeTerrain& terrain) const;
};

class Cannon_RotateToTarget_Base : public RotateToTargetParent {
 public:
  /// Degrees per second.
  float speedRotate = 360;
  /// The turret of each in-battle level.
  std::vector<engine::Ref<engine::GameObject>> arr_ObjRotate;
  engine::Ref<Cannon_Control_Base> cannonControl;
  engine::Ref<Cannon_Data_InObj> dataCannon;
  bool isNotRotate = false;
  engine::Ref<engine::GameObject> objTargetRotate;
  bool isOkLock = false;
  /// Seconds a target aimed at but outside the attack range has been waited for.
  float timeDelay = 0;

  void Awake() override;
  void Update() override;
  void SetNotRotate() { isNotRotate = true; }
  /// The new level's turret takes the old turret's heading.
  void WhenLevelUp();

 private:
  void DropTarget();
};
