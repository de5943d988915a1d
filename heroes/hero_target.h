#pragma once
// The battle hero fights on its own between walks: every frame it looks for an enemy within its
// range (its terrain filter, the priority chosen on the hero board), turns toward it and fires its
// normal attack once it faces it and the enemy is still in range. An enemy wall on the line takes
// the shots instead. Main thread only.
#include "app/motion/rotate_to_target.h"
#include "cannons/find_target_parent.h"
#include "engine/handle.h"
#include "engine/object.h"

class DataHeroInObj;
class HeroMove;
class HeroAttackParent;

/// Whom a search part serves: the hero, or a robot placed by skill 1 or 2.
enum class TypeObj : int { hero = 0, bulletSkill1 = 1, bulletSkill2 = 2 };

class HeroFindTarget : public FindTargetParent {
 public:
  TypeObj typeFindTarget = TypeObj::hero;

  void Start() override { SetRanger(); }
  /// The hero's normal range, or the placing skill's range.
  void SetRanger();
  /// The enemy of the filter within range, picked by the hero's priority; nullptr when none.
  engine::GameObject* FindTarget();
  engine::GameObject* FindTargetTutorialSKillHero();
  int GetNumberEnemyInRanger() const;

 private:
  TypeTerrain Filter() const;
};

class HeroRotateToTarget : public RotateToTargetParent {
 public:
  float speedRotate = 300;
  engine::Ref<HeroFindTarget> findTargetToGunScript;
  engine::Ref<DataHeroInObj> dataHero;
  engine::Ref<HeroMove> heroMoveScript;
  /// The turned body (the hero's root when missing).
  engine::Ref<engine::GameObject> objRotate;
  int indexTutorialSkill = 0;
  engine::Ref<engine::GameObject> objToAttack, objToRotate;
  engine::Ref<HeroAttackParent> attackSript;

  void Start() override;
  void Update() override;
  void StopAttack();

 private:
  /// The wall on the line to the target, else the target itself.
  engine::GameObject* ThroughWall(engine::GameObject* target) const;
  void CheckTutorialSkill();
};
