#pragma once
// The aimed skills, which act where the player released the dragged skill button: the rocket
// volley scattered around the point, the turret drop (a rocket flies there and leaves a turret),
// the fireball drop (armed by the release; each later tap on the map spends a charge and drops a
// fireball), the flying blades that cut the enemies near the point, and the light bolt (the hero
// turns toward the finger while the skill-2 button is dragged and fires along its facing on
// release). They report no progress. Main thread only.
#include <string>
#include <vector>

#include "app/services/effect_pool.h"
#include "app/services/sound_service.h"
#include "cannons/type_obj_moving.h"
#include "engine/animation.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "heroes/hero_projectiles.h"
#include "heroes/hero_rocket.h"
#include "heroes/hero_target.h"
#include "heroes/skills/hero_skill_parent.h"

class HeroSkillManyRocket : public HeroSkillParent {
 public:
  engine::Ref<engine::GameObject> objMinusHeartEnmey;  // the blast, shared by every impact
  int numberBullet = 12;
  engine::Ref<AttackTypeRocketHero> attackRocketScript;
  Sub_Sound::Clips arrClipGun, arrClipRocketExplose;

  void Awake() override;
  void AttackSkill(const engine::Vector3& pos, TypeSkillHero slot) override;
  /// An impact: the blast moves there and hides 0.1 s later ("OffExplose").
  void WhenRocketArrive(const engine::Vector3& p);
};

class HeroSkillDropRobot : public HeroSkillParent {
 public:
  std::vector<engine::Ref<RocketMove>> arrRocketMoveScript;
  /// The turret's template (prefab name).
  std::string objPrefabRobot;
  Sub_Sound::Clips arrClipGun, arrClipRobotPutFinish;
  int indexRocketScript = 0;
  /// Turrets put down so far: a destroyed (hidden) one is used again before a new one is made,
  /// and all are taken off the map when the battle ends. Their number has no cap: charges and
  /// the reload bound it.
  std::vector<engine::Ref<engine::GameObject>> lisRobot;

  /// The next rocket of the pool (the first use takes rocket 1 when there are several).
  RocketMove* rocketMoveScript();
  void AttackSkill(const engine::Vector3& pos, TypeSkillHero slot) override;
  virtual void MoveToPosFinish(const engine::Vector3& p, RocketMove* rocket);
  void Update() override;
  int CountRobotsStanding() const;

 protected:
  void FlyRocket(const engine::Vector3& pos);
  engine::GameObject* TakeRobot();
};

class HeroSkillDropExplose : public HeroSkillDropRobot {
 public:
  engine::Ref<engine::GameObject> objAniSkill;
  TypeEfx typeEfx = TypeEfx::efxExplosionRocket;
  float timeOffEfx = 0.1f;
  engine::Ref<engine::GameObject> objFlowHand;
  Sub_Sound::Clips arrClip;
  TypeSkillHero typeSkillThis = TypeSkillHero::skill1;
  bool isSaveAttacking = false;
  engine::Vector3 posHand;
  /// The fireball's blast (moved and shown at each impact).
  engine::Ref<engine::GameObject> objBlast;

  bool isAttacking() const { return isSaveAttacking; }
  void SetAttacking(bool on);

  void Awake() override;
  /// Arms the skill when a charge is left (the point is not used).
  void AttackSkill(const engine::Vector3& pos, TypeSkillHero slot) override;
  void MoveToPosFinish(const engine::Vector3& p, RocketMove* rocket) override;
  void Update() override;
  void ResetSkill() override;
  void CheckIsAttacking();
  /// Whether a touch may drop a fireball: nothing of the interface under the finger, and on the
  /// map nothing, an enemy, a hero blast or a cannon.
  bool IsNotButton(bool unused = false) const;

 private:
  void ShowHand(bool on);
  long armedFrame = -1;
};

class HeroSkillThreeAutoRobo : public HeroSkillParent {
 public:
  Sub_Sound::Clip clipAttackSkill;
  std::vector<engine::Ref<GuillotineMove>> lisRoboMoveScript;
  float rangerRandom = 0.5f;

  /// Every blade flies to an enemy within 2 of the point (drawn at random), or near the point.
  void AttackSkill(const engine::Vector3& pos, TypeSkillHero slot) override;
};

/// The light bolt: on the object of its animation, whose clip "LightAttack" calls WhenAttack.
class HeroSkillLight : public HeroSkillParent {
 public:
  engine::Ref<engine::GameObject> objBullet;  // the bolt; flies along its facing once shown
  engine::Ref<engine::GameObject> traHero;    // the hero's turning body
  engine::Ref<engine::Animation> aniAtackSkill;
  engine::Ref<engine::GameObject> objCharge;  // the charging glow shown while aiming
  Sub_Sound::Clip clipSkill;

  void Awake() override;
  void Start() override;
  void Update() override;
  /// A frame of a skill-2 drag: the hero stops fighting and faces the finger.
  void WhenUseSkill(TypeObjMoving type, const engine::Vector3& finger);
  /// The release: the shot comes with the animation's WhenAttack.
  void AttackSkill(const engine::Vector3& pos, TypeSkillHero slot) override;
  void WhenAttack();
  /// A cancelled drag: back to idle, once however often it is raised.
  void WhenCancel();
  void ResetSkill() override;
  bool IsAiming() const { return isAiming || isShotPending; }

 private:
  void GiveHeroBack();
  bool isAiming = false;
  bool isShotPending = false;
};

/// The light bolt's flight: along its facing (local +y) at `speed` world units a second of game
/// time, hidden after `distance`.
class LightBoltMove : public engine::Component {
 public:
  float speed = 14;
  float distance = 9;

  void OnEnable() override { travelled = 0; }
  void Update() override;

 private:
  float travelled = 0;
};

/// A turret a skill put on the map: it follows its anchor, searches the enemies in its skill's
/// range on every terrain by the hero's priority, turns toward the target and fires its gun.
class BulletHeroRotate : public RotateToTargetParent {
 public:
  float speedRotate = 300;
  engine::Ref<HeroFindTarget> findTargetToGunScript;
  engine::Ref<engine::GameObject> traShadow;
  engine::Ref<engine::GameObject> objToSetPos;
  engine::Ref<engine::GameObject> objToAttack, objToRotate;
  engine::Ref<HeroAttackParent> attackSript;

  void Update() override;
  void StopAttack();
  /// Anchors the turret at `pos` under `parent` (an "ObjToSetPos" made there); none: stays.
  void SetPosThis(engine::GameObject* parent, const engine::Vector3& pos);
};

/// On a turret a skill put down: a tap shows its range circle (scaled to its search range); the
/// next press anywhere but on the turret hides it.
class RobotCheckChoosed : public engine::Component {
 public:
  engine::Ref<HeroFindTarget> heroFindTarget;
  engine::Ref<engine::GameObject> traRanger;  // the circle, one unit across at scale 1

  void Awake() override;
  void ChooseThis();
  void Update() override;
};
