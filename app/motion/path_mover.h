#pragma once
// The base of everything that walks or flies to a point along a curve: the hero's walk, its
// rockets, the flying blade. Each order builds a short Bezier from the mover through a guide point
// ahead of it, resampled into points 0.001 apart, and walks them by index every frame: the speed
// is in path points per frame, so movement is tied to 50 frames per second.
#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

enum class TypeMoveRocket { speedUp = 0, speedDown = 1, speedNotChange = 2 };

class MoveCircleTypeRocket : public engine::Component {
 public:
  // Template values.
  TypeMoveRocket typeMoveRocket = TypeMoveRocket::speedUp;
  int speedMove = 100;      // path points per frame at game speed 1
  float speedRotate = 100;  // tilt speed, degrees per second of game time (times the game speed)
  float maxRotateX = 50;    // largest tilt, degrees
  /// The guide point: a child of a pivot owned by the mover, resting straight ahead at (0, y).
  engine::Ref<engine::GameObject> posSetRotate;
  float disFixRotateZ = 2;                // the guide's resting distance (taken from the guide at wake)
  float angleMaxToSetPosRotate = 100;     // turns sharper than this add a swung second guide point
  float disYDefaultSetPosRotate = 2.68f;  // the guide's resting local y (taken at wake)

  /// Run every frame while moving; does nothing until SetCheckObjTargetLife sets a watch.
  std::function<void()> CheckObjTargetLife = [] {};

  // Walking state.
  std::vector<engine::Vector3> lisPosToMove;
  std::vector<float> lisAngleZ;  // heading at each point, degrees from +x
  int indexInLisMove = 0;
  engine::Vector3 pMouse;
  int direction = 0;   // side of the turn: 1 left, -1 right, 0 none (kept when an order needs no guide)
  float xCurrent = 0;  // current tilt, degrees
  /// The tilt about x written each step (xCurrent x direction). The plane drawer shows z rotation
  /// only; the value is kept for drawers and code that read it.
  float localRotationX = 0;

  void Awake() override;
  /// Starts a new order toward the point, replacing any order under way.
  virtual void MoveToPosTarget(const engine::Vector3& target);
  /// The same toward the world point under the pointer, through the main camera (z = 0).
  virtual void MoveToPosTarget();
  /// Path points advanced per frame before the speed profile and the game speed.
  virtual int GetSpeedMove() { return speedMove; }
  void Update() override;
  /// Called once when the path has been walked (or the watched target died).
  virtual void MoveFinish() = 0;
  /// Called every frame before the step while a path is walked.
  virtual void WhenMoving() {}

  /// Ends the flight once `obj` is no longer a living target; a missing object keeps the watch.
  void SetCheckObjTargetLife(const engine::Ref<engine::GameObject>& obj);
  /// Empties the path: the mover stops.
  void ResetLis();

 private:
  engine::GameObject* Pivot() const;
  void MoveGuideAlongUp(float distance);
  void RestGuide();
  void StepTilt();
  void Advance();
};
