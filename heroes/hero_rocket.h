#pragma once
// The rocket volley launcher shared by heroes and bosses, the hero's rocket gun and its laser
// machine gun. A volley fires one pooled rocket per frame at a point and reports each impact;
// the pool is used round-robin, so a rocket still in flight when it is taken again arrives where
// it is at that moment (its impact is never lost). Main thread only.
#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "heroes/hero_attack.h"
#include "heroes/hero_projectiles.h"

/// Where each rocket of a volley flies: to the point, or to the point moved by up to
/// rangerRandom in x and in y.
enum class TypePosTarget : int { exactly = 0, randomAroundPT = 1 };

class AttackTypeRocketHero : public engine::Component {
 public:
  using Arrival = std::function<void(engine::Vector3)>;
  std::vector<engine::Ref<RocketMove>> arrRockMoveScript;              // the pool
  std::vector<engine::Vector3> arrPosRocketAppear;                     // launch points
  std::vector<engine::Ref<engine::GameObject>> arrTraPosRocketAppear;  // launch objects, first choice
  float rangerRandom = 0.4f;
  int indexRocket = 0;

  /// With launch points (kept for later volleys; the launch objects stay as they were).
  void AttackRocket(const engine::Vector3& target, int number, Arrival arrival, TypePosTarget type, bool isRandomAngle,
                    const std::vector<engine::Vector3>& points);
  /// With launch objects (kept for later volleys; the launch points stay as they were).
  void AttackRocket(const engine::Vector3& target, int number, Arrival arrival, TypePosTarget type, bool isRandomAngle,
                    const std::vector<engine::Ref<engine::GameObject>>& objects);
  /// Without launch points: clears them (the launch objects stay).
  void AttackRocket(const engine::Vector3& target, int number, Arrival arrival, TypePosTarget type, bool isRandomAngle);

 private:
  engine::Routine VolleyIE(engine::Vector3 target, int number, Arrival arrival, TypePosTarget type, bool isRandomAngle);
  engine::Vector3 LaunchPoint() const;
};

class HeroAttackRoket : public HeroAttackParent {
 public:
  float timeDelayBullets = 1;
  std::vector<float> arrTimeOneBullet;
  engine::Ref<engine::GameObject> posAppearRocket1, posAppearRocket2;
  engine::Ref<engine::GameObject> objGunAnimation;
  engine::Ref<engine::GameObject> objMinusHeartEnemy;  // the blast
  engine::Ref<AttackTypeRocketHero> attackRocketScript;
  Sub_Sound::Clips arrClipGun, arrClipRocketExplose;
  engine::Ref<AttackMachineGunParent> attackScript;

  void Awake() override;
  void Start() override;
  void Attack() override;
  void StopAttack() override;
  void WhenAttack();
  /// The blast at the impact point; every impact restarts its hiding.
  void WhenRocketMoveFinish(const engine::Vector3& p);
};

class HeroAttackMachineGunLaze : public HeroAttackMachineGun {
 public:
  float rangerPos = 0.1f;
  std::vector<engine::Ref<engine::GameObject>> arrTraPosBullet;  // muzzles
  std::vector<engine::Ref<BulletLaze>> arrBullet;                // the bolt pool
  int indexBullet = -1;

  void WhenAttack() override;
};
