#pragma once
// Lightning: the chain that jumps from a target to the enemies near it (the lightning cannon and
// the lightning gun's bullets use it), and the lightning cannon (kind 6), which holds a beam on
// its target, chains one link per in-battle level plus one, and from level 3 sends out an
// expanding ring every 3 s. Main thread only.
#include <functional>
#include <vector>

#include "cannons/attack/cannon_attack_base.h"

/// The chain: each run draws and applies one frame of links from the target.
class Bullet_Lightning : public engine::Component {
 public:
  /// The hit of one link (the object hit, a factor); set by the user before each run.
  std::function<void(engine::GameObject*, float)> acMinusHeartObj;
  /// One segment per link.
  std::vector<engine::Ref<engine::GameObject>> arr_traBulletLight;
  float rangerToCheckEnemy = 2.5f;
  bool hitWall = false;

  /// Links from the target to the enemies within 2.5 of it in query order (the target itself is
  /// normally the first); the first candidate that fails the terrain, life or range test hides the
  /// whole chain for this frame. Links beyond the segments present are not drawn.
  void AttackEnemyOther(engine::GameObject* target, Cannon_Attack_Base* attacker, int numberBullet, float hightBullet);
  void OffAllBulletLight();

 private:
  bool isToldShort = false;  // a short segment list is logged once
};

class Cannnon_Lightning_Attack : public Cannon_AttackLaze_Parent {
 public:
  float speedScale = 0.03f;
  float timeAppearBulletCircle = 3;
  engine::Ref<engine::GameObject> objBulletLightningCircle;
  Sub_Sound::Clips arr_AudioClipSpecial;
  engine::Ref<Bullet_Lightning> bulletScript;
  bool hitWall = false;
  float timeAppear = 10000;

  void Appear() override;
  void WhenCannonRotateFixTarget(engine::GameObject* target) override;
  void WhenCannonNormal() override;

 private:
  engine::Routine Ring(float largest);
};
