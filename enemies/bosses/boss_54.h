#pragma once
// Boss 54: a scripted attacker that a map template places, not an enemy of the wave table. It has
// no heart and never joins the live-enemy registry, so the battle is won without killing it. It
// waits off its post until the player calls its wave (or the battle's first cannon releases that
// wave), glides to the post, then keeps firing slow homing bullets at the objects on the layer
// "Cannon". At victory it plays its exit before the victory goes on. The four parts sit on one
// object; each bullet is an object of its own (boss_54_bullet.h). Positions are world units of the
// battle map; times are seconds of game time. Main thread only.
#include <functional>
#include <vector>

#include "app/services/sound_service.h"
#include "engine/animation.h"
#include "engine/events.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace EnemyBoss54 {

/// Glides the boss straight to its post once ordered.
class Enemy_Boss54_Move : public engine::Component {
 public:
  float speedMove = 2;                   // units per second
  float timeDelayStartMove = 5;          // seconds between the order and the start of the glide
  engine::Vector3 posTarget;             // the post (world); its depth becomes the boss's own at the order
  bool isOkMove = false;                 // gliding
  std::function<void()> WhenMoveFinish;  // run on arrival; it stops the glide
  engine::Vector3 posThis;

  /// Orders the glide: after timeDelayStartMove the camera shakes and the boss moves at speedMove
  /// until it is within 0.01 of the post, where `whenArrived` runs. A second order while one is
  /// pending starts a second delay; the boss simply arrives again.
  void Move(std::function<void()> whenArrived);
  /// Stops the glide, also one still waiting for its delay.
  void StopMove();
  void Update() override;

 private:
  engine::Routine StartMoveAfterDelay();
  engine::RoutineHandle corStartMove;
};

/// The gun: bursts of bullets from the muzzles, never more than four in flight.
class Enemy_Boss54_Attack : public engine::Component {
 public:
  using BulletMaker = std::function<engine::GameObject*(engine::GameObject* parent)>;

  float timeOneBullet = 1.5f;  // seconds between the shots of a burst; bursts are 6 x this apart
  int countBulletMax = 3;      // shots per burst
  int countBullet = 0;         // shots of the current burst
  int countBulletOn = 0;       // bullets in flight
  float timeOkGun = 0.5f;      // the next shot, on the gun's own clock
  float timeCount = 0;         // the gun's clock: runs only while firing is allowed
  bool isOkAttack = false;     // firing allowed
  std::vector<engine::Ref<engine::GameObject>> lisPosAppearBullet;  // the muzzles
  int indexPosBullet = 0;                                           // the muzzle of the last shot
  BulletMaker objBulletPrefab;                                      // makes a new bullet when none is back from flight
  std::vector<engine::Ref<engine::GameObject>> lisObjBullet;        // bullets back from flight
  Sub_Sound::Clips soundAttack;

  /// Allows firing 3 s later; the first shot comes timeOkGun after that.
  void Attack();
  /// Stops firing, also a permission still on its way.
  void StopAttack();
  void Update() override;

 private:
  engine::Routine AllowFiringAfterDelay();
  engine::RoutineHandle corAllowFiring;
  void Fire();
  engine::GameObject* TakeBullet();
  engine::Vector3 MuzzlePosition();
};

/// The exit at victory: switches the exit animation on and continues the victory when the clip
/// calls AnimationOffFinish, or after timeOffMax if it never does (a broken or missing clip must
/// not hold the victory board back for good).
class Enemy_Boss54_Off : public engine::Component {
 public:
  engine::Ref<engine::Animator> ani;  // off until the exit; its default state is the exit clip
  std::function<void()> acOffFinish;  // the victory's continue action, run once
  float timeOffMax = 3;               // seconds: the exit clip's length plus a margin

  void Awake() override;
  /// Stores the continue action, plays the exit and shakes the camera. Without an animation the
  /// victory continues at once.
  void OffBoss(std::function<void()> continueWin);
  /// The exit clip's last event: continues the victory (only the first call does anything).
  void AnimationOffFinish();
};

/// Brings the boss in at the call of its wave and holds the victory for its exit.
class Enemy_Boss54Controller : public engine::Component {
 public:
  engine::Ref<Enemy_Boss54_Move> enemyBossMove;
  engine::Ref<Enemy_Boss54_Attack> attack;
  engine::Ref<Enemy_Boss54_Off> bossOff;
  int waveAction = 1;     // 1-based number of the wave whose call brings the boss in
  bool isCalled = false;  // the boss has been ordered in during this battle
  bool isOff = false;     // the exit has begun: no more glide or fire

  /// Finds the other parts and subscribes to the wave calls and the victory interceptor.
  void Awake() override;
  /// Watches for the battle's first-cannon release (a call of the wave waiting then).
  void Update() override;
  void OnDestroy() override;

  /// A wave call (1-based number): the call of waveAction orders the boss in (again); a call of a
  /// later wave brings it in only when it has not come yet (a battle continued from a saved wave).
  void OnCallWave(int wave);
  /// The victory interceptor: the glide and firing stop for good and the exit plays, then
  /// `continueWin` runs.
  void OffBoss(std::function<void()> continueWin);
  /// The end of the glide: the mover stops and the gun begins.
  void StartAttack();

 private:
  engine::SubscriptionId waveSubscription = 0;
  bool wasCannoned = false;
};

}  // namespace EnemyBoss54
