/*
 * Runs a scale tween as a coroutine and sets a bar's width from a rate. The public ScaleTo calls
 * go through StartTween, which replaces the tween held in corScale, and ScaleThisObj then writes
 * its steps through SetScale.
 */
#include "app/motion/scale_obj.h"

#include <cmath>

void ScaleObj::SetScale(float _s) {
  engine::Vector3 s = transform().localScale;
  if (isScaleFlowX) s.x = _s;
  // With both flags off y is still written, matching ScaleThisObj, which reads y whenever x is
  // off.
  if (isScaleFlowY || !isScaleFlowX) s.y = _s;
  transform().localScale = s;
  vScale = s;
}

void ScaleObj::StopScale() { corScale.Stop(); }

void ScaleObj::StartTween(float target, CallBack cb) {
  // Stopping first keeps two tweens from writing the same scale; the replaced tween's callback is
  // lost.
  StopScale();
  if (gameObject->ActiveInHierarchy()) corScale = StartCoroutine(ScaleThisObj(target, std::move(cb)));
}

void ScaleObj::ScaleToTarget(CallBack _callBack) { StartTween(scaleTarget, std::move(_callBack)); }

void ScaleObj::ScaleToDefault(CallBack _callBack) {
  if (!gameObject->ActiveInHierarchy()) gameObject->SetActive(true);
  StartTween(scaleDefault, std::move(_callBack));
}

void ScaleObj::ScaleToZero(CallBack _callBack) {
  if (!gameObject->ActiveInHierarchy()) gameObject->SetActive(true);
  StartTween(0, std::move(_callBack));
}

void ScaleObj::ScaleToTargetAutoReturnDefault(float _timeReturnDelay, CallBack _whenInTarget,
                                              CallBack _whenReturnDefault) {
  if (!gameObject->ActiveInHierarchy()) gameObject->SetActive(true);
  SetScale(scaleDefault);
  auto onTarget = [this, _timeReturnDelay, whenIn = std::move(_whenInTarget),
                   whenBack = std::move(_whenReturnDefault)]() {
    if (whenIn) whenIn();
    // Checked again because whenIn may have hidden the object. The handle is not stored, so
    // StopScale cannot reach this wait.
    if (gameObject->ActiveInHierarchy()) StartCoroutine(ReturnDefaultAfter(_timeReturnDelay, whenBack));
  };
  StartTween(scaleTarget, std::move(onTarget));
}

engine::Routine ScaleObj::ReturnDefaultAfter(float delay, CallBack cb) {
  co_await engine::WaitForSeconds(delay);
  ScaleToDefault(std::move(cb));
}

engine::Routine ScaleObj::ScaleThisObj(float target, CallBack cb) {
  scale = isScaleFlowX ? transform().localScale.x : transform().localScale.y;
  for (;;) {
    // A step of 0 or less would never arrive; such a tween lands at once instead.
    if (std::fabs(scale - target) <= 2 * speedScale || speedScale <= 0) {
      // From 0 to 1 in steps of 0.125, the tween reaches 0.75 and then jumps to 1. In fraction
      // mode this jump is what ends an approach that would otherwise only creep closer.
      scale = target;
      SetScale(target);
      if (cb) cb();
      co_return;
    }
    if (isMoveToWard)
      scale = engine::Mathf::MoveTowards(scale, target, speedScale);
    else
      scale += (target - scale) * engine::Mathf::Clamp01(speedScale);
    SetScale(scale);
    // A sliver of game time: one step per frame while the game runs, none while it is paused.
    co_await engine::WaitForSeconds(0.001f);
  }
}

void SetScaleObj::Awake() { scaleDefault = transform().localScale; }

// With scaleMax 2, a rate of 0.25 gives x = 0.5; rates are not clamped. Needs Awake first, or y
// and z become 0.
void SetScaleObj::SetScaleFlowX(float _rate) {
  transform().localScale = {scaleMax * _rate, scaleDefault.y, scaleDefault.z};
}
