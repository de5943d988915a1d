#pragma once
// What the bosses' laser parts share: the beam turned toward the target and fired while the
// part's clip loops. Each part decides when it fires and what a hit of its beam does.
#include "app/services/sound_service.h"
#include "cannons/attack/attack_frames.h"
#include "enemies/attacks/enemy_attack_cannon.h"

class Enemy_Data_InObj;

class BossBeamPart : public engine::Component {
 public:
  engine::Ref<Enemy_Data_InObj> dataEnemy;
  engine::Ref<Enemy_FindCanonToGun> findTargetScript;
  engine::Ref<engine::GameObject> tra_PosToRotateDefault;
  Bullet bullet;
  Sub_Sound::Clips arrClip;
  bool isPlaySound = false;
  engine::Ref<AttackLazeParent> attackScript;
  engine::Ref<engine::GameObject> objTarget;

  /// Makes the laser of `bullet`, whose every hit calls MinusHeartTarget.
  void Awake() override;
  /// Starts the clip's loop once, turns the beam toward the target and fires at it.
  void Attack();
  /// Ends the loop and the laser.
  void StopBeam();
  virtual void MinusHeartTarget() = 0;
};
