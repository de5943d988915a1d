#pragma once
// What the hero's attacks and skills throw: the laser bolt that stretches, travels, strikes and
// closes on its head; the rocket on the curved mover with its trail; the flying blade that cuts
// through the enemies around where it lands; the health of a robot a skill places; and a fixed
// slowing contact source. All are pooled by their owners and only shown and hidden. Main thread
// only.
#include <functional>

#include "app/geometry/battle_interfaces.h"
#include "app/motion/path_mover.h"
#include "app/services/sound_service.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/routine.h"

class BulletLaze : public engine::Component {
 public:
  float speedMove = 0.3f;   // travel per frame at full length
  float speedScale = 0.3f;  // stretch and close per frame; the head's first offset
  float disLaze = 1;        // full length
  float high = 1;           // the sprite's length at scale 1
  engine::Vector3 direcMove{0, 1, 0};
  engine::Ref<engine::GameObject> traPosScale;  // the head: collider and damage
  engine::Vector3 scaleDefault{1, 1, 1};
  bool isAwake = false;
  engine::Ref<engine::Collider2D> colliAttack;
  float angle = 0;
  engine::Vector3 posTarget;
  std::function<void()> callBackFinish, callBackAttack;
  bool isMove = false;
  bool isOk = false;

  void Awake() override { WakeUp(); }
  /// Sets the length, then starts as the next form.
  void StartMoveBullet(engine::GameObject* start, const engine::Vector3& target, float length,
                       std::function<void()> hit, std::function<void()> finish);
  void StartMoveBullet(engine::GameObject* start, const engine::Vector3& target, std::function<void()> hit,
                       std::function<void()> finish);
  void SetScale(float x);
  void Update() override;

 private:
  void WakeUp();
  void SetCollider(bool on);
  void MoveRoot(float distance);
  float HeadDistance() const;
};

class RocketMove : public MoveCircleTypeRocket {
 public:
  engine::Ref<engine::GameObject> objEfx;  // the trail, optional
  std::function<void()> CallBackWhenFinishMove;
  std::function<void(engine::Vector3, RocketMove*)> CallBackWhenFinishMoveV3;

  void Awake() override;
  /// Each form clears both arrival actions and any pending trail hiding before it flies.
  void MoveToPosTarget1(const engine::Vector3& p, std::function<void()> action);
  void MoveToPosTarget1(const engine::Vector3& p, std::function<void(engine::Vector3, RocketMove*)> action);
  void SetActiveEfxFlowThis(bool on);
  void SetParentEfxThis();
  void OffEfx();
  /// A rocket still in flight arrives where it is now.
  void FinishNow();
  bool IsFlying() const { return isFlying; }
  void MoveFinish() override;

 private:
  void StartFlight(const engine::Vector3& p);
  bool isFlying = false;
};

class GuillotineMove : public MoveCircleTypeRocket {
 public:
  float sMGuillotine = 0.05f;
  float rangerFindEnemy = 2;
  std::function<void(engine::GameObject*)> whenTouchTarget;

  void MoveToPosTarget1(const engine::Vector3& p, std::function<void(engine::GameObject*)> touch);
  void OffThis();
  void MoveFinish() override;

 private:
  engine::Routine CutIE(std::vector<engine::Ref<engine::GameObject>> targets);
};

/// The health of a robot a skill placed, with its bar (hidden at full health).
class SkillRobotAttacked : public engine::Component, public IHeart {
 public:
  float heartThis = 100;  // on the template: the full health
  engine::Ref<engine::GameObject> traHearPicture;
  Sub_Sound::Clips arrClipDie;
  float hearDefault = 1;
  float scaleDefault = -1;

  void Awake() override;
  /// Health stays at most full; 1 or less destroys the robot.
  void AddHeart(const TypeTerrain&, float v) override;
  float GetHeart() override { return heartThis; }
};

/// A slowing contact source of strength 4 on every terrain.
class MinusSpeedEnemy : public engine::Component, public IGetDamage, public IGetTypeTerrain {
 public:
  float GetDamage(engine::GameObject*) override { return 4; }
  TypeDamageAttack GetTypeDamageAttack() override { return TypeDamageAttack::pk_slow; }
  TypeTerrain GetTypeTerrain() override { return {true, true, true}; }
  float GetHeart() { return 1000; }
};
