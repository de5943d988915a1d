#pragma once
// The cannon kinds that fire discrete shots or act on their own timer: the machine gun (kind 1),
// the rocket launcher (kind 4) and the lightning gun (kind 10) on the burst frame; the lobbing
// gun (kind 7), the healing cannon (kind 8) and item 6's cannon (kind 106) on their own timers;
// and their projectiles. Projectiles outlive the attack that fired them. Main thread only.
#include <functional>
#include <vector>

#include "app/services/effect_pool.h"
#include "cannons/attack/cannon_attack_base.h"
#include "cannons/attack/lightning.h"
#include "cannons/find_target_parent.h"
#include "engine/render.h"

class Cannon_MachineGun_AttackTypeLaze;

/// Kind 1: bullets at land and sea enemies (and at air enemies at level 0), from level 1 a beam
/// on every shot at 0.8 of the damage per frame.
class Cannon_MachineGun_Attack : public Cannon_AttackTypeMachineGun_Parent {
 public:
  engine::Ref<Cannon_MachineGun_AttackTypeLaze> attackTypeLazeScript;
  float XDamageFly = 0.8f;
  engine::Ref<InformationEfxToCall> infoEfxBulletMachineGunToCall;
  Sub_Sound::Clips arr_ClipNormal;
  bool hitWall = false;

  void WhenCannonGun(engine::GameObject* target) override;
  void WhenCannonNormal() override;
};

/// A rocket: flies along its up side at speedMove, aims at its target (turning smoothly after it
/// took a new one), hits within 0.2 and explodes; a rocket whose target died takes the nearest
/// enemy within 40, or explodes where it is.
class Bullet_Rocket : public FindTargetParent {
 public:
  float speedMove = 4;
  /// Factor of the smooth turn per second.
  float speedRotation = 8;
  engine::Ref<engine::GameObject> objExplode;
  engine::Ref<engine::TrailRenderer> traEfx;
  engine::Ref<Cannon_Data_InObj> dataCannon;
  engine::Ref<Cannon_Attack_Base> cannonAttack;
  engine::Ref<engine::GameObject> objTarget;
  engine::Ref<engine::GameObject> objBulletParent;
  bool isSmootRotaTarget = false;
  engine::Ref<InformationEfxToCall> inforEfxScript;
  Sub_Sound::Clips arrClip;

  void Awake() override;
  /// Launches at the cannon's current target from just ahead of its turret.
  void StartMove(Cannon_Data_InObj* data, Cannon_Attack_Base* attack, engine::GameObject* rack,
                 const Sub_Sound::Clips& clips);
  void Update() override;
  /// The explosion, then back to the rack, hidden.
  void ResetThis();

 private:
  void BringTrailBack();
};

/// Kind 4: rockets from its rack, one per shot; from level 1 each leaves an explosion object.
class Cannon_Rocket_Attack : public Cannon_AttackTypeMachineGun_Parent {
 public:
  /// The rack: its children are the idle rockets; the last one stays as template.
  Bullet bullet;
  Sub_Sound::Clips arrClipGun;
  Sub_Sound::Clips arrClipRocketExplose;
  /// The prefab a new rocket is made from when the rack is down to its template.
  std::string rocketPrefab;

  void WhenCannonGun(engine::GameObject* target) override;
  void WhenCannonNormal() override { ResetMachineGun(); }
};

/// A lightning bullet: flies to its target at 2.5 per second, then sits on it and chains for 8 s;
/// a wall in the way flashes and the bullet goes without hitting.
class Bullet_MachineLight : public engine::Component {
 public:
  float speedMove = 2.5f;
  float timeAttackLighting = 8;
  int numberBulletLight = 3;
  float highBullet = 5.1f;
  engine::Ref<InformationEfxToCall> infoEfxBulletMachineGunToCall;
  engine::Ref<Bullet_Lightning> bulletLightning;
  engine::Ref<engine::GameObject> objTarget;
  engine::Ref<Cannon_Attack_Base> cannonAttackBase;
  std::function<void(engine::GameObject*, float)> acMinusHeartObj;
  float countTime = 0;
  bool isCallEfx = false;
  engine::Vector3 posTarget;
  bool isMoveFinish = false;

  void MoveToTarget(engine::GameObject* target, Cannon_Attack_Base* attack,
                    std::function<void(engine::GameObject*, float)> hit);
  void Update() override;

 private:
  void SwitchOff();
};

/// Kind 10: a lightning bullet from its pool on every shot, the pool used in turn.
class Cannon_MachineLighting_Attack : public Cannon_AttackTypeMachineGun_Parent {
 public:
  engine::Ref<engine::GameObject> posSpawnBullet;
  Sub_Sound::Clips arr_ClipAttack;
  std::vector<engine::Ref<Bullet_MachineLight>> arr_BulletScript;
  int index = 0;

  void Appear() override;
  void WhenCannonGun(engine::GameObject* target) override;
  void WhenCannonNormal() override;
  void MinusHeartTargetTypeLaze(engine::GameObject* hit, float xDamage) { DispatchHit(hit, xDamage); }
};

/// Throws a shell from the cannon to where the target stands; the shell hurts every enemy within
/// 1 of where it lands.
class ShellThrower {
 public:
  static void Fire(Cannon_Attack_Base& attack, engine::GameObject& shell, engine::GameObject& target,
                   std::function<void(engine::GameObject*)> impact);
  static void HurtAround(Cannon_Attack_Base& attack, const engine::Vector3& at);
};

/// Kind 7: a shell every timeWaitFireOneBullet seconds of game time.
class Cannon_GunLightingAttack : public Cannon_Attack_Base {
 public:
  float timeWaitFireOneBullet = 2;
  std::vector<engine::Ref<engine::GameObject>> arr_ObjBullet;
  Sub_Sound::Clips arrClipGun;
  Sub_Sound::Clips arrClipRocketExplose;
  double timeWaitFireCount = 0;
  int indexBullet = 0;

  void Attack() override;
  void StopAttack() override {}
  void MinusHeartEnemy(engine::GameObject* shell);
};

/// Kind 8: heals itself and every cannon strictly inside its range every 20 s (the first pulse 1
/// to 3 s after it starts). The hero stands on the cannons' layer and is healed as well.
class Cannon_AddHeart_Attack : public Cannon_Attack_Base {
 public:
  engine::Ref<engine::GameObject> objEfxAddHeart;
  TypeTerrain typeTerrain{true, true, false};

  void Awake() override;
  void Start() override;
  void Attack() override {}
  void StopAttack() override {}
  /// One heal pulse; nothing while the cannon is hidden.
  void AddHeart();
};

/// Kind 106: fires shells only while its special runs; the special starts by itself once charged.
class Cannon_Item6_Attack : public Cannon_Attack_Base {
 public:
  float timeWaitFireOneBullet = 0.3f;
  engine::Ref<engine::SpriteRenderer> srItem6;
  std::vector<std::string> sprGun;  // 0 idle, 1 firing
  std::vector<engine::Ref<engine::GameObject>> arr_ObjBullet;
  Sub_Sound::Clips arrClipGun;
  Sub_Sound::Clips arrClipRocketExplose;
  double timeWaitFireCount = 0;
  double timeSetSprGunCount = 0;
  int indexBullet = 0;

  /// The automatic special on, and the cannon at its highest level (from the adapter's Appear).
  void AppearItem6();
  void Attack() override;
  void StopAttack() override;
  void MinusHeartEnemy(engine::GameObject* shell);

 private:
  void ShowSprite(int i);
};
