#pragma once
// Boss 54's bullet: a slow shot that flies straight toward a far point outside the playing field
// until its search finds an object on the layer "Cannon"; it then homes on it, faster every frame,
// and hits it for `damage` when it arrives. A target that is lost (gone, hidden, dead, out of
// reach) sends it on straight along its last course, searching again. A flight ends on arrival or
// at the edge of the playing field (|x| < 15, |y| < 10), and the bullet goes back to the boss's
// pool. Every launch starts a fresh flight. World units, seconds of game time; main thread only.
#include <functional>

#include "app/services/effect_pool.h"
#include "app/services/sound_service.h"
#include "cannons/find_target_parent.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

namespace BulletBoss54 {

class Bullet_Boss54Controller;

/// The flight.
class Bullet_Boss54Move : public engine::Component {
 public:
  float speedMoveDefalut = 0.5f;      // units per second without a target
  float speedMoveToTargetAttack = 1;  // units per second when a target is taken
  float speedFasterToTarget = 0.01f;  // added to the speed every frame while homing
  float speedMove = 0;
  bool isOkMove = false;                     // in flight
  engine::Vector3 posStart;                  // the position one frame ago (at launch: the muzzle)
  engine::Vector3 posTarget;                 // the point flown to
  std::function<void()> acReuse;             // run when the flight ends: back to the pool
  std::function<void()> acWhenMoveOkAttack;  // the hit, run after acReuse when a target is held
  engine::Ref<engine::GameObject> traTargetAttack;
  engine::Vector3 posThis;
  bool isFixPosTarget = true;  // flying to posTarget rather than on along the course

  /// A fresh flight from `pos` toward a random far point outside the playing field; `reuse` runs
  /// when it ends, then the bullet is switched off.
  void StartMove(const engine::Vector3& pos, std::function<void()> reuse);
  /// Homes on `target` at speedMoveToTargetAttack; `hit` runs when the flight ends.
  void MoveContinue(engine::GameObject* target, std::function<void()> hit);
  /// Drops the target: no hit, back to the slow speed (the flight goes on along its course).
  void LoseTarget();
  void Update() override;

 private:
  engine::Vector3 AimPoint(const engine::Vector3& q);
  void EndFlight();
};

/// The search for a target on the layer "Cannon", within rangerToFindTarget, by typeTargetFind.
class Bullet_Boss54_FindTarget : public FindTargetParent {
 public:
  bool isOkFindTarget = false;
  std::function<void(engine::GameObject*)> WhenFindedTarget;
  engine::Ref<engine::GameObject> objTarget;

  void FindTarget(std::function<void(engine::GameObject*)> found) { WhenFindedTarget = std::move(found); }
  void Update() override;
};

/// Watches the held target; loses it when it is gone, hidden, not attackable, without heart left
/// or no longer strictly within rangerCheck (planar).
class Bullet_Boss54_CheckTarget : public engine::Component {
 public:
  std::function<void()> WhenTargetNull;
  bool isCheckTarget = false;
  engine::Ref<engine::GameObject> objTarget;
  float rangerCheck = 2;

  void CheckTarget(engine::GameObject* target, float range, std::function<void()> lost);
  /// Whether `target` may still be followed from `from`.
  static bool IsTargetKept(engine::GameObject* target, const engine::Vector3& from, float range);
  void Update() override;
};

/// The hit: a clip, the hit effect at the bullet, and the damage through the target's heart.
class Bullet_Boss54_Attack : public engine::Component {
 public:
  TypeEfx typeEfx = TypeEfx::efxHitBullet;
  float scaleEfx = 1;
  float damage = 1800;
  Sub_Sound::Clips soundEfx;

  void Attack(engine::GameObject* target);
};

/// The bullet's wiring of its four parts.
class Bullet_Boss54Controller : public engine::Component {
 public:
  engine::Ref<Bullet_Boss54_FindTarget> findTarget;
  engine::Ref<Bullet_Boss54Move> move;
  engine::Ref<Bullet_Boss54_CheckTarget> checkTarget;
  engine::Ref<Bullet_Boss54_Attack> attack;

  void Awake() override;
  /// A fresh flight from the muzzle `pos`; `reuse` gets the bullet when the flight ends.
  void Appear(const engine::Vector3& pos, const std::function<void(engine::GameObject*)>& reuse);
  /// Sets the search going (no target, the checker idle).
  void FindTarget();
  /// Takes `target`: homing, and the checker watching it.
  void MoveContinue(engine::GameObject* target);
  void CheckTarget(engine::GameObject* target);
};

}  // namespace BulletBoss54

/// The bullet's entry point, called by the boss's gun.
class Sub_Bullet_Boss54 : public engine::Component {
 public:
  engine::Ref<BulletBoss54::Bullet_Boss54Controller> controller;

  void Awake() override;
  void Appear(const engine::Vector3& pos, const std::function<void(engine::GameObject*)>& reuse);
};
