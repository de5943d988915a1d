/*
 * Turns an object about z toward a target object or a point, a limited amount per call, and
 * reports whether it is aimed. The SmootRotation forms work out the heading and leave the turning
 * to TurnToward, which keeps no state between calls, so callers repeat the call until it answers
 * true.
 */
#include "app/motion/rotate_to_target.h"

#include <algorithm>
#include <cmath>

#include "app/geometry/geometry.h"
#include "app/geometry/static_function.h"
#include "engine/world.h"

namespace {

// The shorter signed way from `from` to `to`, in (-180, 180].
float DeltaAngle(float from, float to) {
  // fmod keeps the sign of the difference, so both ends need folding: from 350 to 10 gives -340,
  // then 20; from 10 to 350 gives 340, then -20.
  float d = std::fmod(to - from, 360.f);
  if (d > 180.f) d -= 360.f;
  if (d <= -180.f) d += 360.f;
  return d;
}

}  // namespace

bool RotateToTargetParent::TurnToward(engine::GameObject* objRotate, float h, float snapDegrees, float speedRotate,
                                      float& angleOut) {
  engine::Transform& t = objRotate->transform;
  float delta = DeltaAngle(t.RotationZ(), h);
  float theta = std::fabs(delta);
  // Orientations whose unit quaternions have |dot| above 0.999999 count as equal.
  if (std::cos(theta * 0.5f * engine::Mathf::Deg2Rad) > 0.999999f) theta = 0;
  if (theta <= snapDegrees) {
    t.SetRotationZ(h);
    angleOut = h;
    return true;
  }
  // At speed 100 and a 0.02 s frame, 90 degrees left gives 2 / 90 of the way, a 2 degree turn. The
  // cap at 1 prevents overshoot. Dividing by theta works because the snap above has already taken
  // zero.
  float fraction = std::min(1.f, speedRotate * engine::Time::deltaTime / theta);
  t.SetRotationZ(t.RotationZ() + delta * fraction);
  angleOut = t.RotationZ();
  return false;
}

bool RotateToTargetParent::SmootRotation(engine::GameObject* objRotate,
                                         const engine::Ref<engine::GameObject>& objTarget, float speedRotate,
                                         float& angleOld, bool isCheckWall) {
  // Without a target there is no heading to turn to, wall switch or not.
  bool blocked = isCheckWall && Static_Function::WallBetween(objRotate->transform.Position(), objTarget);
  if (blocked || !objTarget) {
    // A wall in the way counts as not aimed, and the caller still receives a valid heading.
    angleOld = objRotate->transform.RotationZ();
    return false;
  }
  float h = GetAnglePlugin::AngleFromObjToObj(objRotate, objTarget.Get());
  return TurnToward(objRotate, h, 8.f, speedRotate, angleOld);
}

bool RotateToTargetParent::SmootRotation(engine::GameObject* objRotate,
                                         const engine::Ref<engine::GameObject>& objTarget, float speedRotate,
                                         bool isCheckWall) {
  float ignored = 0;
  return SmootRotation(objRotate, objTarget, speedRotate, ignored, isCheckWall);
}

bool RotateToTargetParent::SmootRotation(engine::GameObject* objRotate, const engine::Vector3& posTarget,
                                         float speedRotate) {
  float ignored = 0;
  return TurnToward(objRotate, GetAnglePlugin::AngleFromObjToPos(objRotate, posTarget), 2.f, speedRotate, ignored);
}
