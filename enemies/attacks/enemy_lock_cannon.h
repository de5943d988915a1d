#pragma once
// The attack that does no damage: it locks the player's cannons. When the turret has aimed at a new
// target the enemy stops, tells every lockable object within its search radius to watch for a lock,
// and sends out a ring (a shape on the layer "CheckLockCannon") that grows by speedScale per frame
// until it covers the search circle while fading; then the enemy walks on. One ring per target.
#include "enemies/attacks/enemy_attack_cannon.h"

class Enemy_LockCannon_Attack : public Enemy_AttackCannon_Parent {
 public:
  float speedScale = 0.01f;
  engine::Ref<Enemy_FindCanonToGun> enemyFindCannonScript;
  /// The ring and its length at scale 1 (must be above 0).
  Bullet bullet;
  engine::Ref<engine::GameObject> objSprGunOk;
  engine::Ref<engine::GameObject> objSprGunRandomAngle;
  engine::Ref<engine::SpriteRenderer> srBullet;
  /// Played as a ring goes out.
  Sub_Sound::Clips arrClipRing;
  /// The scale at which the ring covers the search circle.
  float scaleMax = 0;
  float scale = 0;
  engine::Ref<engine::GameObject> objTargetOldl;

  void Awake() override;
  void Attack() override;
  /// The idle look and the ring off; the enemy's default speed comes back only when a ring was
  /// growing, so slowing by cannons, items and show-time is kept between rings.
  void StopAttack() override;
  bool IsRingGrowing() const { return isRinging; }

  /// A ring length of 0 or less would stop the enemy for ever: such a template is refused.
  static bool IsRingUsable(float highBullet) { return highBullet > 0; }

 private:
  void StartRing();
  bool isRinging = false;
};
