/*
 * Turns an order into a list of points and headings, then plays it back by index from Update.
 * MoveToPosTarget fills lisPosToMove and lisAngleZ, both read at indexInLisMove; an empty path
 * means standing still. Once the index has passed the end, the next Update calls MoveFinish and
 * empties the path. The guide object is shifted only while a curve is being built.
 */
#include "app/motion/path_mover.h"

#include <cmath>
#include <memory>

#include "app/geometry/geometry.h"
#include "app/geometry/static_function.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/world.h"

using engine::Time;
using engine::Vector3;

void MoveCircleTypeRocket::Awake() {
  if (posSetRotate) {
    disFixRotateZ = posSetRotate->transform.localPosition.y;
    disYDefaultSetPosRotate = posSetRotate->transform.localPosition.y;
  }
}

engine::GameObject* MoveCircleTypeRocket::Pivot() const {
  return posSetRotate ? posSetRotate->transform.Parent() : nullptr;
}

void MoveCircleTypeRocket::MoveGuideAlongUp(float distance) {
  engine::Transform& g = posSetRotate->transform;
  engine::Vector2 up = g.Up();
  g.SetPosition(g.Position() + Vector3(up.x, up.y, 0) * distance);
}

void MoveCircleTypeRocket::RestGuide() {
  if (engine::GameObject* pivot = Pivot()) {
    pivot->transform.localPosition = {};
    pivot->transform.localRotationZ = 0;
  }
  if (posSetRotate) posSetRotate->transform.localPosition = {0, disYDefaultSetPosRotate, 0};
}

void MoveCircleTypeRocket::MoveToPosTarget(const Vector3& target) {
  ResetLis();
  pMouse = target;
  Vector3 S = transform().Position();
  std::vector<Vector3> control{S};
  if (posSetRotate) {
    float a = GetAnglePlugin::AngleFromThreePos(S, posSetRotate->transform.Position(), target);
    if (a > 0.1f) {
      direction = GetPosPlugin::DirectLeftRight(S, posSetRotate->transform.Position(), target);
      // A target nearer than the guide's resting distance pulls the guide in, so the curve stays
      // short; never closer than 0.68 to the pivot.
      float k = (engine::Vector2::Distance(S, target) - disFixRotateZ) * 80.f;
      // With the guide resting at 2.68 and a target 2 units away, k is -0.68 x 80 = -54.4, so a
      // 0.02 s frame draws the guide back by about 1.09.
      if (k < 0) {
        MoveGuideAlongUp(k * Time::deltaTime);
        engine::Transform& g = posSetRotate->transform;
        if (g.localPosition.y < 0.68f) g.localPosition = {0, 0.68f, g.localPosition.z};
      }
      control.push_back(posSetRotate->transform.Position());
      // A turn of 130 against a limit of 100 leaves 30 extra: a 0.02 s frame pushes the guide 0.6
      // further out, then the pivot swings it by 30 degrees. The unswung point is already stored,
      // so the curve gets four control points.
      if (a > angleMaxToSetPosRotate) {
        float extra = a - angleMaxToSetPosRotate;
        MoveGuideAlongUp(extra * Time::deltaTime);
        if (engine::GameObject* pivot = Pivot())
          pivot->transform.localRotationZ = extra * static_cast<float>(direction);
        control.push_back(posSetRotate->transform.Position());
      }
    }
  }
  control.push_back(target);
  GetPosPlugin::GetLisPosBezier(control, lisPosToMove, lisAngleZ, 0.001f, false);
  // StepTilt and the next order measure angles from the guide, so its shift must not outlive this
  // curve.
  RestGuide();
}

void MoveCircleTypeRocket::MoveToPosTarget() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  Vector3 p = cam->ScreenToWorldPoint(engine::Input::mousePosition());
  MoveToPosTarget(Vector3(p.x, p.y, 0));
}

void MoveCircleTypeRocket::StepTilt() {
  float a = 0;
  if (posSetRotate)
    a = GetAnglePlugin::AngleFromThreePos(transform().Position(), posSetRotate->transform.Position(), pMouse);
  a = std::min(a, maxRotateX);
  // The frame time is already game time, so the tilt speed grows with the square of the speed.
  xCurrent = engine::Mathf::MoveTowards(xCurrent, a, speedRotate * Time::deltaTime * Time::timeScale);
  localRotationX = xCurrent * static_cast<float>(direction);
  // Headings count from +x while rotation 0 faces up, so a heading of 90 becomes rotation 0.
  transform().localRotationZ = lisAngleZ[indexInLisMove] - 90.f;
}

void MoveCircleTypeRocket::Advance() {
  int n = static_cast<int>(lisPosToMove.size());
  int i = indexInLisMove;
  // With n = 3000 and i = 1500, speedUp gives 5500 / 3000 = 1.83 and speedDown 1800 / 3000 = 0.6,
  // turning 100 points per frame into 183 or 60.
  float f = 1;
  if (typeMoveRocket == TypeMoveRocket::speedUp) f = static_cast<float>(n + 5 * i / 3) / static_cast<float>(n);
  if (typeMoveRocket == TypeMoveRocket::speedDown) f = static_cast<float>(n - 4 * i / 5) / static_cast<float>(n);
  indexInLisMove += static_cast<int>(Time::timeScale * static_cast<float>(GetSpeedMove()) * f);
}

void MoveCircleTypeRocket::Update() {
  if (lisPosToMove.empty()) return;
  if (indexInLisMove >= static_cast<int>(lisPosToMove.size())) {
    MoveFinish();
    // Coming after MoveFinish, this also empties a path ordered from inside MoveFinish.
    ResetLis();
    return;
  }
  WhenMoving();
  // WhenMoving may have given a new order or stopped the mover.
  if (lisPosToMove.empty() || indexInLisMove >= static_cast<int>(lisPosToMove.size())) return;
  transform().SetPosition(lisPosToMove[indexInLisMove]);
  StepTilt();
  Advance();
  // Runs last because a lost target empties the lists that the steps above read.
  CheckObjTargetLife();
}

void MoveCircleTypeRocket::SetCheckObjTargetLife(const engine::Ref<engine::GameObject>& obj) {
  if (!obj) return;
  struct Watch {
    engine::Ref<engine::GameObject> obj;
    bool forgotten = false;
  };
  auto watch = std::make_shared<Watch>(Watch{obj});
  CheckObjTargetLife = [this, watch] {
    if (watch->forgotten || Static_Function::IsObjLife(watch->obj)) return;
    // The watch outlives this order, so without the flag a dead target would also end the next
    // order on its first frame.
    watch->forgotten = true;
    watch->obj.Reset();
    MoveFinish();
    ResetLis();
  };
}

void MoveCircleTypeRocket::ResetLis() {
  lisPosToMove.clear();
  lisAngleZ.clear();
  indexInLisMove = 0;
}
