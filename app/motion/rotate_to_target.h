#pragma once
// The turning base of everything in a battle that aims: enemy turrets and gunners, cannons, the
// hero and its turrets. Subclasses call SmootRotation from their per-frame update.
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

class RotateToTargetParent : public engine::Component {
 protected:
  /// Turns objRotate about z toward objTarget (heading with 0 up). Within 8 degrees it snaps onto
  /// the heading and answers true (aimed); otherwise it turns by at most speedRotate x game frame
  /// time degrees along the shorter way and answers false. With isCheckWall, a missing target
  /// turns nothing and answers false. A missing target always answers false without turning.
  bool SmootRotation(engine::GameObject* objRotate, const engine::Ref<engine::GameObject>& objTarget, float speedRotate,
                     bool isCheckWall);
  /// The same toward a point, snapping within 2 degrees only; no wall switch.
  bool SmootRotation(engine::GameObject* objRotate, const engine::Vector3& posTarget, float speedRotate);
  /// As the first form; angleOld receives the heading in degrees after the call (the target
  /// heading after a snap, the new world z rotation after a partial turn, the current one when
  /// nothing turned).
  bool SmootRotation(engine::GameObject* objRotate, const engine::Ref<engine::GameObject>& objTarget, float speedRotate,
                     float& angleOld, bool isCheckWall);

 private:
  /// Snaps or turns toward heading h; the heading reached goes to angleOut.
  static bool TurnToward(engine::GameObject* objRotate, float h, float snapDegrees, float speedRotate, float& angleOut);
};
