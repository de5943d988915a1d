#pragma once
// The scale tween (ScaleObj): grows or shrinks its object's local scale toward a value one step
// per frame of running game time, then runs a callback. And the bar fill (SetScaleObj), whose x
// scale shows a rate.
#include <functional>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

class ScaleObj : public engine::Component {
 public:
  using CallBack = std::function<void()>;

  bool isMoveToWard = true;  // fixed steps of speedScale (true) or a fraction of what is left
  bool isScaleFlowX = true;  // the tween writes the local x scale
  bool isScaleFlowY = true;  // ... and the local y scale (always y when isScaleFlowX is off)
  float scaleDefault = 0;    // the resting value
  float scaleTarget = 0;     // the value of ScaleToTarget
  float speedScale = 0;      // amount per step, or fraction (clamped to 0..1)
  engine::RoutineHandle corScale;
  float scale = 0;         // the tween's current value
  engine::Vector3 vScale;  // the local scale last written

  /// Tweens to scaleTarget when the object is active in the scene; otherwise nothing, and the
  /// callback never runs.
  void ScaleToTarget(CallBack _callBack);
  /// Activates the object when needed, then tweens to scaleDefault.
  void ScaleToDefault(CallBack _callBack);
  /// Activates the object when needed, then tweens to 0.
  void ScaleToZero(CallBack _callBack);
  /// Activates, snaps to scaleDefault, tweens to scaleTarget, runs _whenInTarget, and
  /// _timeReturnDelay seconds of game time later behaves as ScaleToDefault(_whenReturnDefault).
  /// That return is not cancelled by StopScale or later tweens, only by hiding the object.
  void ScaleToTargetAutoReturnDefault(float _timeReturnDelay, CallBack _whenInTarget, CallBack _whenReturnDefault);
  /// Stops the running tween where it is; no callback.
  void StopScale();
  /// Writes the value to x (isScaleFlowX) and y (isScaleFlowY, or when x is off); z never.
  void SetScale(float _s);

 private:
  void StartTween(float target, CallBack cb);
  engine::Routine ScaleThisObj(float target, CallBack cb);
  engine::Routine ReturnDefaultAfter(float delay, CallBack cb);
};

class SetScaleObj : public engine::Component {
 public:
  float scaleMax = 1;                     // the x scale of a full bar
  engine::Vector3 scaleDefault{0, 0, 0};  // the local scale taken at wake (y and z are kept)

  void Awake() override;
  /// Local scale becomes (scaleMax x _rate, y and z taken at wake).
  void SetScaleFlowX(float _rate);
};
