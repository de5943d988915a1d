/*
 * Moves or turns objects frame by frame. MoveCurve solves a whole throw in Fire and hands the
 * launch angle, speed and flight time to the Flight routine, which only evaluates the arc. The
 * other components work from Update, using what their Start stored where they have one.
 */
#include "app/motion/small_movers.h"

#include <cmath>

#include "app/geometry/geometry.h"
#include "engine/world.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

// ---- MoveCurve --------------------------------------------------------------------------------

void MoveCurve::Fire(const Vector3& _positionTarget, float _ratioAngle, float _speedMove, CallBack _callBack) {
  // Two flights running together would both write the object's position each frame.
  controlMove.Stop();
  engine::Transform& t = transform();
  Vector3 p = t.Position();
  p.z = _positionTarget.z;
  t.SetPosition(p);

  // The angle between the way to the target and the up axis, folded into 0..90.
  Vector2 way = Vector2(_positionTarget) - Vector2(p);
  float a = 0;
  if (way.SqrMagnitude() > 0) {
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp.
    a = std::acos(engine::Mathf::Clamp(way.y / way.Magnitude(), -1.f, 1.f)) * engine::Mathf::Rad2Deg;
    if (a > 90) a = 180 - a;
  }
  float ratio = std::max(_ratioAngle, 1.1f);
  // For a level target to the right a is 90, so a ratio of 1.5 launches at 90 - 60 = 30 degrees
  // and a ratio of 3 at 60. To the left the angle is negated, and the negative u then still makes
  // the object rise.
  float launch = _positionTarget.x >= p.x ? 90 - a / ratio : a / ratio - 90;
  float rad = launch * engine::Mathf::Deg2Rad;
  float dx = _positionTarget.x - p.x;
  float dy0 = p.y - _positionTarget.y;
  // A negative value under the root has no flight time: NaN compares false below, so the flight
  // ends at its first step.
  float tEnd = std::sqrt((dy0 + dx * std::tan(rad)) / gravityScale);
  // Chosen so that u x cos(rad) x tEnd equals dx, which brings the object to the target's x
  // exactly when the time is up. With dx 0 the object has no launch speed and just falls.
  float u = dx == 0 ? 0 : dx / (std::cos(rad) * tEnd);
  controlMove = StartCoroutine(Flight(rad, u, tEnd, _speedMove, std::move(_callBack)));
}

engine::Routine MoveCurve::Flight(float angleRad, float u, float tEnd, float speed, CallBack cb) {
  engine::Transform& tr = transform();
  Vector3 start = tr.Position();
  float t = Time::deltaTime;
  for (;;) {
    // Written as a negation so that a NaN tEnd also ends the flight. The object stays where its
    // last step left it.
    if (!(t < tEnd)) {
      if (cb) cb(gameObject);
      co_return;
    }
    float x = start.x + t * u * std::cos(angleRad);
    float y = start.y + t * u * std::sin(angleRad) - t * t * gravityScale;
    Vector3 next(x, y, tr.Position().z);
    // The heading is taken from the present position to the next one, so it must be set before the
    // move.
    tr.SetRotationZ(GetAnglePlugin::AngleFromObjToPos(gameObject, next));
    tr.SetPosition(next);
    co_await engine::NextFrame();
    t += Time::deltaTime * speed;
  }
}

// ---- MoveInLineAB -----------------------------------------------------------------------------

void MoveInLineAB::Start() {
  if (traPosA) posA = traPosA->transform.Position();
  if (traPosB) posB = traPosB->transform.Position();
  posTarget = posA;
  if (traPosA && traPosB)
    transform().SetRotationZ(GetAnglePlugin::AngleFromObjToObj(traPosA.Get(), traPosB.Get()) - 90);
}

void MoveInLineAB::Update() {
  engine::Transform& t = transform();
  if (Time::time > countTimeIdle) {
    Vector3 p = t.Position();
    Vector3 d = posTarget - p;
    float len = d.Magnitude();
    // A last step shorter than speedMove lands on the target itself, as a full step would
    // overshoot it.
    t.SetPosition(len <= speedMove || len == 0 ? posTarget : p + d / len * speedMove);
  }
  Vector2 p = t.Position();
  bool switched = false;
  if (Vector2::Distance(p, posA) < speedMove) {
    posTarget = posB;
    switched = true;
  } else if (Vector2::Distance(p, posB) < speedMove) {
    posTarget = posA;
    switched = true;
  }
  // While resting near an end, the object counts as switched each frame. Arriving at time 10 with
  // timeIdle 0.1 sets the deadline to 10.1, and this test keeps later frames from pushing it back.
  if (switched && countTimeIdle < Time::time) countTimeIdle = Time::time + timeIdle;
}

// ---- ParentNullSetPosParentOld, RotateThisObj -------------------------------------------------

void ParentNullSetPosParentOld::Start() {
  // Read before detaching, since afterwards there is no parent left to ask.
  traParent = transform().Parent();
  transform().SetParent(nullptr, true);
}

void ParentNullSetPosParentOld::Update() {
  // Only the position is followed, and once the former parent is destroyed the object stays where
  // it is.
  if (traParent) transform().SetPosition(traParent->transform.Position());
}

void RotateThisObj::Update() {
  // Tested before isUnTimeScale matters, so a spinner with both flags set still stops in slow
  // motion or pause.
  if (isStopWhenTimeScaleSmall1f && Time::timeScale < 0.99f) return;
  transform().localRotationZ += isUnTimeScale ? speedRotate : speedRotate * Time::timeScale;
}
