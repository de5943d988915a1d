#pragma once
// The lucky wheel's spin, frame by frame at 50 frames per second: holding the spin button speeds
// the wheel up; once it has turned 1369 degrees after the release, the slot to land on is drawn
// (biased toward the lower slots) and the slowing down is planned so that the wheel rests with
// that slot under the pointer; then the slot is reported. The slot markers sit on a holder that
// does not turn, so their angles, measured from the pointer, stay true for every spin. Angles in
// degrees, speeds in degrees per frame. Main thread only.
#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

class ControlWhell;

/// Marks the spin button's press area.
class Btn_CircleWhell : public engine::Component {};

class CircleWhell : public engine::Component {
 public:
  enum class TypeRotate { Circle = 0, Arrow = 1, None = 2 };
  enum class DirecRotate { Clockwise = 1, CounterClockwise = -1 };

  engine::Ref<ControlWhell> controlWhell;
  TypeRotate typeRotate = TypeRotate::Circle;
  int numberClickRotateMax = 1;
  DirecRotate directionRotate = DirecRotate::Clockwise;
  float speedMax = 25;
  float tSpeedIncrease = 0.1f;
  /// The turning picture, the pointer, and one marker per slot in slot order (on a holder that
  /// does not turn).
  engine::Ref<engine::GameObject> traWhell, posStop;
  std::vector<engine::Ref<engine::GameObject>> lisTraPosTarget;
  std::function<void()> acWhenRoateUp, acWhenRoateDown;
  std::function<void(int)> callBackWhenFinishRotate;
  /// Draws a whole number in [min, max) (a reversed or empty range gives min); the game's random
  /// numbers unless a test sets it.
  std::function<int(int, int)> draw;

  int indexTarget = 0;
  float condisionT1 = 1369;
  bool isStopWhell = false, isPlay = false;
  std::vector<float> lisAngleTarget;
  int timeHold = 0;
  float angleZCurrent = 0, zTarget = 0, speedRotateCurrent = 0, speedRotateDegree = 0, angleToDegree = 0;
  bool isDegreeAngle = false, isIncreaseAngle = false, isUp = false, isCheckAngleDgree = false;
  int indexClick = 0;
  bool isClickDownOk = false;

  /// The set-up: runs at start, each time the board opens and after each stop.
  void SetUpWhell();
  /// Draws and stores the slot.
  int GetTarget();
  /// The spin ended on its slot: reports it (once), clears the spin and sets up again.
  void FinishRotate();
  /// Ends any spin without a report.
  void StopWhell();
  void ResetWhell();
  /// A spin is under way (speeding up, waiting to plan or slowing down).
  bool IsSpinning() const { return isIncreaseAngle || isUp || isDegreeAngle; }
  /// −1 clockwise, +1 otherwise.
  int direction() const { return directionRotate == DirecRotate::Clockwise ? -1 : 1; }
  /// a ≤ 180 unchanged; above, into [180, 540).
  static float ConvertAngleZCurrent(float a);
  /// The press and release of the spin button (the frame's input calls them; tests may too).
  void PressSpin();
  void ReleaseSpin();

  void Start() override;
  void Update() override;

 private:
  int Draw(int min, int max) const;
  void MeasureSlots();
  void Motion();
  void ClearPhase();
};
