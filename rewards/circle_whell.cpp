/*
 * Turns a press and release into a spin that rests on a drawn slot. Update reads the input and
 * then always runs Motion, which moves through three phases held in flags: speeding up, planning
 * once the button is released and the angle has reached condisionT1, and slowing down. The plan
 * picks the slot with GetTarget and works backward from its angle, measured by MeasureSlots, to
 * the angle where slowing must begin. FinishRotate then clears the phases and reports the slot.
 * SetUpWhell must run after StopWhell before a spin can report again.
 */
#include "rewards/circle_whell.h"

#include <cmath>

#include "engine/input.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render.h"
#include "rewards/control_whell.h"

// Drops whole turns, so the picture does not move: 1369 gives (1369 - 180) / 360 = 3 turns and
// becomes 289.
float CircleWhell::ConvertAngleZCurrent(float a) {
  if (a <= 180) return a;
  return a - 360.f * static_cast<float>((static_cast<long long>(a) - 180) / 360);
}

int CircleWhell::Draw(int min, int max) const {
  if (max <= min) return min;
  return draw ? draw(min, max) : engine::Random::Range(min, max);
}

void CircleWhell::Start() { SetUpWhell(); }

void CircleWhell::SetUpWhell() {
  isStopWhell = false;
  isPlay = true;
  angleZCurrent = ConvertAngleZCurrent(angleZCurrent) - 360;
  MeasureSlots();
}

void CircleWhell::MeasureSlots() {
  // The signed angle from the pointer to each slot marker, about the wheel's centre. The markers do
  // not turn, so this is the same for every spin; a Circle turning clockwise must turn by that
  // angle to bring the slot under the pointer (an Arrow the other way).
  lisAngleTarget.clear();
  if (!posStop) return;
  const engine::Vector3 c = gameObject->transform.Position(), s = posStop->transform.Position();
  const float px = s.x - c.x, py = s.y - c.y;
  const bool clockwise = directionRotate == DirecRotate::Clockwise;
  // For a clockwise Circle, a marker 90 degrees counterclockwise of the pointer gives +90.
  // Reversing the direction, or using an Arrow, flips the sign.
  const float sign = (typeRotate == TypeRotate::Arrow) == clockwise ? -1.f : 1.f;
  for (const auto& m : lisTraPosTarget) {
    float phi = 0;
    if (m) {
      const engine::Vector3 p = m->transform.Position();
      const float vx = p.x - c.x, vy = p.y - c.y;
      if ((px * px + py * py) * (vx * vx + vy * vy) >= 1e-30f)
        phi = std::atan2(px * vy - py * vx, px * vx + py * vy) * 57.29578f;
    }
    // A missing marker still adds an entry of 0, which keeps the indexes equal to the slot
    // numbers.
    lisAngleTarget.push_back(sign * phi);
  }
}

// Redraws favour the lower half. With 12 slots, draws of 9, 7, 10 and 4 give slot 4: 9 and 7 are
// in the upper half, and 10 is one of the last two. A 0 is drawn again from a range that is itself
// drawn.
int CircleWhell::GetTarget() {
  const int n = static_cast<int>(lisTraPosTarget.size());
  int a = Draw(0, n);
  if (a >= n / 2) a = Draw(0, n);
  if (a >= n / 2) a = Draw(0, n);
  if (a >= n - 2) a = Draw(0, n);
  if (a == 0) a = Draw(0, Draw(0, n));
  indexTarget = a;
  return a;
}

void CircleWhell::PressSpin() {
  if (indexClick >= numberClickRotateMax || IsSpinning()) return;
  // The ticket is taken at the press; no ticket, no spin.
  if (controlWhell && !controlWhell->WhenSpin()) return;
  speedRotateDegree = 0;
  angleZCurrent = ConvertAngleZCurrent(angleZCurrent);
  isIncreaseAngle = true;
  isUp = isDegreeAngle = isCheckAngleDgree = false;
  isClickDownOk = true;
}

void CircleWhell::ReleaseSpin() {
  if (isClickDownOk) {
    ++indexClick;
    isUp = true;
  }
  isClickDownOk = false;
}

void CircleWhell::Update() {
  if (indexClick < numberClickRotateMax) {
    if (engine::Input::GetMouseButtonDown(0)) {
      engine::Camera* cam = engine::Camera::main();
      engine::Collider2D* hit = nullptr;
      if (cam) {
        const engine::Vector3 w = cam->ScreenToWorldPoint(engine::Input::mousePosition());
        hit = engine::Physics2D::PickAtPoint({w.x, w.y});
      }
      if (hit && hit->gameObject->GetComponent<Btn_CircleWhell>())
        PressSpin();
      else
        isClickDownOk = false;
    }
    if (engine::Input::GetMouseButtonUp(0)) ReleaseSpin();
  } else {
    isClickDownOk = false;
  }
  Motion();
}

void CircleWhell::Motion() {
  if (isUp) {
    if (angleZCurrent >= condisionT1) {
      angleZCurrent = ConvertAngleZCurrent(angleZCurrent);
      const int slot = GetTarget();
      const float A = slot < static_cast<int>(lisAngleTarget.size()) ? lisAngleTarget[static_cast<size_t>(slot)] : 0;
      const float S = tSpeedIncrease * static_cast<float>(timeHold);
      speedRotateDegree = S;
      zTarget = A + 360.f * static_cast<float>(timeHold / 100) +
                360.f * static_cast<float>((static_cast<long long>(angleZCurrent) - 180) / 360 + 1) + 360000.f;
      // Slowing adds S, then S less one step, and so on down to one step; D is that sum. With
      // timeHold 165 and step 0.1, S is 16.5 and D is 1369.5. For A = 90 slowing starts at 880.5
      // and ends at 2250, which is six turns plus 90. The final + 360 keeps the start ahead of the
      // current angle, which is below 540.
      const float D = 0.5f * S * static_cast<float>(timeHold + 1);
      angleToDegree = ConvertAngleZCurrent(zTarget - D) + 360;
      isUp = false;
      isCheckAngleDgree = true;
    }
    isIncreaseAngle = true;
  }
  if (isIncreaseAngle) {
    timeHold = std::min(timeHold + 1, 500);
    speedRotateCurrent = std::min(speedRotateCurrent + tSpeedIncrease, speedMax);
    angleZCurrent += speedRotateCurrent;
    // Snapping to the planned angle when it is less than a frame's step away makes the slowing
    // distance end on the slot.
    if (isCheckAngleDgree && angleZCurrent >= angleToDegree - speedRotateCurrent) {
      angleZCurrent = angleToDegree;
      isIncreaseAngle = false;
      isDegreeAngle = true;
    }
    if (acWhenRoateUp) acWhenRoateUp();
  } else if (isDegreeAngle) {
    if (acWhenRoateDown) acWhenRoateDown();
    angleZCurrent += speedRotateDegree;
    speedRotateDegree -= tSpeedIncrease;
    speedRotateCurrent = speedRotateDegree;
    --timeHold;
    if (speedRotateDegree <= 0) {
      speedRotateDegree = speedRotateCurrent = 0;
      timeHold = indexClick = 0;
      isDegreeAngle = false;
      FinishRotate();
    }
  }
  if (traWhell) traWhell->transform.localRotationZ = angleZCurrent * static_cast<float>(direction());
}

void CircleWhell::ClearPhase() {
  timeHold = 0;
  speedRotateCurrent = speedRotateDegree = 0;
  isDegreeAngle = isIncreaseAngle = isUp = isCheckAngleDgree = isClickDownOk = false;
  angleToDegree = zTarget = 0;
  indexClick = 0;
}

void CircleWhell::FinishRotate() {
  if (isStopWhell) return;
  const int slot = indexTarget;
  // Cleared before the callback, so the receiver already sees IsSpinning as false and can switch
  // the spin button on again.
  ClearPhase();
  isStopWhell = true;
  SetUpWhell();
  if (callBackWhenFinishRotate) callBackWhenFinishRotate(slot);
}

void CircleWhell::StopWhell() {
  ClearPhase();
  isStopWhell = true;
}

void CircleWhell::ResetWhell() { ClearPhase(); }
