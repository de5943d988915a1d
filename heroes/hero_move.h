#pragma once
// Selecting and moving the battle hero: the selected state with its range circle, the walk along
// a curved path (counted in path points per frame, so tied to 50 frames per second), and the idle
// sign that pops up over a hero that has had nothing to do for 3 s. The bar's move button
// (ChooseHero) sends the hero through the placement controller; a press on the hero itself
// followed by a release 1 or more from it sends it there too. A release while the hero is
// selected within 1 of the hero, or within 1 of the bar's move button in the bar's own space,
// opens the in-battle hero board (a later press elsewhere deselects it). Main thread only.
#include <functional>

#include "app/motion/path_mover.h"
#include "app/motion/shadow.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

class DataHeroInObj;
class HeroRotateToTarget;
class HeroSkillParent;

class HeroMove : public MoveCircleTypeRocket {
 public:
  engine::Ref<engine::GameObject> aniIdle;  // the idle pose, may be absent
  engine::Ref<HeroRotateToTarget> heroRotateScript;
  engine::Ref<engine::GameObject> traObjHeroAnimation;
  engine::Ref<engine::GameObject> objAppearWhenHeroIdle;
  EnemyShadow eShadow;               // set-up of the hero's shadow
  engine::Ref<Shadow> shadowScript;  // made when the hero starts
  float scaleMax = 1;
  std::function<void()> callBackWhenMoveFinish;
  bool isStopMoveWhenDie = false;
  float zScale = 0;

  void Start() override;
  /// Walks there; a pending end-of-walk callback is dropped.
  void MoveToPosTarget(const engine::Vector3& target) override;
  void MoveToPosTarget() override;
  /// Walks there and runs the callback once when the walk ends.
  void MoveToPosTarget(const engine::Vector3& target, std::function<void()> callBack);
  int GetSpeedMove() override;
  void Update() override;
  void MoveFinish() override;
  void WhenMoving() override;

  /// Starts the idle sign's appearance in 3 s, unless one is already on its way.
  void StartIdleSign();
  /// Shrinks the idle sign away and forgets its pending appearance.
  void TakeIdleSignAway();

 private:
  void StartWalk(const engine::Vector3& target);
  void SetIdlePose(bool on);
  engine::Routine DelayIdleIE();
  engine::Routine ShrinkIdleIE();
  engine::RoutineHandle corDelay, corOffObjIdle;
  bool isIdleStarted = false;
  bool isWalking = false;
};

/// The battle-bar object that stands for the hero (its move button). The first that wakes.
class ChooseHero : public engine::Component {
 public:
  static inline engine::Ref<ChooseHero> instan;
  /// Hands `obj` (this object when none) to the placement controller as the pressed button.
  void ChooseHeroMove(engine::GameObject* obj);
  void Awake() override;
  static void ResetRunState() { instan.Reset(); }
};

class HeroCheckChoosed : public engine::Component {
 public:
  float rateScale = 1;
  engine::Ref<engine::GameObject> objRanger;
  engine::Ref<HeroMove> heroMoveScript;
  engine::Ref<DataHeroInObj> dataHero;
  bool isChoosed = false;
  engine::Ref<HeroSkillParent> heroSkill1, heroSkill2;  // filled by the skills' templates

  void Start() override;
  void Update() override;
  void ChooseThis();
  void ResetChoose();
  /// Only while selected: walk there, then deselect.
  void ChoosePosInMap(const engine::Vector3& pos);
  void OnOffRanger(bool on);
  /// Fire the template's skill 1 / skill 2 at `pos`.
  void AttackSkill1(const engine::Vector3& pos);
  void AttackSkill2(const engine::Vector3& pos);
  /// A point more than 0.5 from the hero (x, y) can be walked to.
  bool IsPosCanMove(const engine::Vector3& pos) const;
  /// A press on the bar's move button (the argument is not used).
  void ObjBtnChoosed(engine::GameObject* obj);

 private:
  bool IsReleaseOnHero(const engine::Vector3& world) const;
  bool isPressOnHero = false;
  bool isChoosedOnHero = false;  // selected by a press on the hero itself
};
