#pragma once
// The laser-rocket boss: a walking enemy with two gun parts (left and right) that fire beams and a
// rocket launcher on its body. The body's box stays off (the player's cannons cannot find it) until
// two different gun parts are destroyed; the launcher is silent for 45 s after each appearance.
// Otherwise an ordinary pooled enemy. Main thread only.
#include <vector>

#include "app/services/sound_service.h"
#include "cannons/attack/attack_frames.h"
#include "enemies/attacks/enemy_attack_cannon.h"
#include "enemies/bosses/boss_beam.h"
#include "enemies/bosses/boss_part_die.h"
#include "enemies/enemy_appear_die.h"
#include "enemies/sub_enemy.h"
#include "engine/physics.h"

class AttackTypeRocketHero;
class Enemy_BossAttackRoket;

/// On the body: opens the body's box once numberObjDie different parts are destroyed.
class Enemy_BossLazerRoket_CheckBox : public engine::Component {
 public:
  int numberObjDie = 2;
  engine::Ref<engine::BoxCollider2D> boxThis;
  std::vector<engine::Ref<engine::GameObject>> lisTraDie;

  void Awake() override;
  /// Every appearance: the box off, no part counted.
  void Appear();
  /// Counts the part once; opens the box at numberObjDie.
  void WhenAccessoriesDie(engine::GameObject* part);
  bool IsOpen() const { return boxThis && boxThis->enabled(); }
};

class Sub_EnemyLazerRoket : public Sub_Enemy {
 public:
  engine::Ref<Enemy_BossAttackRoket> attackRocket;
  engine::Ref<Sub_Enemy> sub_EnemyLeft, sub_EnemyRight;
  engine::Ref<Enemy_BossLazerRoket_CheckBox> checkBox;

 protected:
  /// The body, then both gun parts (each given its stats row's speed, so their beams hurt: they
  /// have no mover to set it), and the launcher's silence restarted.
  void AppearEnemy1(int indexPosInLisToMove, std::shared_ptr<const IntityPath> intityPathMove,
                    bool isAppearFromFly) override;
};

/// The death part of a gun part: no reward, no kill; tells the body's check part.
class Enemy_BossLazerRoket_Die : public BossPartDie {
 public:
  engine::Ref<engine::GameObject> objEfx;
  engine::Ref<Enemy_BossLazerRoket_CheckBox> enemy_BossLazerRoket_CheckBox;

  void Die(TypeEnemyDie typeDie) override;

 protected:
  engine::GameObject* Wreck() const override { return objEfx.Get(); }
};

/// The beam of a gun part: 2 hit points per frame on its target while the part's speed is not 0.
class Enemy_BossLazerRoket_Attack : public BossBeamPart {
 public:
  void Update() override;
  void StopAttack() { StopBeam(); }
  void MinusHeartTarget() override;
};

/// The body's rocket launcher: silent for 45 s after the boss appears, then bursts at targets at
/// least rangerNotAttack away; a rocket landing within 0.2 of its target does 3 × the body's
/// strength, and nothing while the body stands still.
class Enemy_BossAttackRoket : public engine::Component {
 public:
  float timeDelayBullets = 4;
  std::vector<float> arrTimeOneBullet{0.3f, 0.3f};
  std::vector<engine::Ref<engine::GameObject>> arrPosAppearRocket;
  engine::Ref<Enemy_Data_InObj> dataEnemy;
  engine::Ref<AttackTypeRocketHero> attackRocketScript;
  engine::Ref<Enemy_FindCanonToGun> findTargetScript;
  Sub_Sound::Clips arrClipGun, arrClipRocketExplose;
  engine::Ref<AttackMachineGunParent> attackScript;
  float timeDelayAttackWhenAppear = 0;
  float rangerNotAttack = 3;
  engine::Ref<engine::GameObject> objTarget;
  int shotsFired = 0;

  void Appear() { timeDelayAttackWhenAppear = 0; }
  void Start() override;
  void Update() override;
  void WhenAttack();
  void Arrive(const engine::Vector3& p);
};
