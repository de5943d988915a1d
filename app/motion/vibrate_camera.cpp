/*
 * Shakes a camera by random offsets around a stored rest position. The static requests write the
 * shared length and cap, then call ActionVibrate on the shaker in instan, which decides whether to
 * start the Vibrate routine. Both an early stop and a finished shake end in SopVibrate, which
 * restores the camera.
 */
#include "app/motion/vibrate_camera.h"

#include <algorithm>

#include "engine/random.h"

int VibrateCamera::timeVibrate = 10;
int VibrateCamera::timeVibrateMax = 195;
int VibrateCamera::timeVibrateOld = 0;
engine::Ref<VibrateCamera> VibrateCamera::instan;
bool VibrateCamera::isVibrate = false;

// Only shared fields are reset; a shaker's own running flag and routine are left untouched.
void VibrateCamera::ResetRunState() {
  timeVibrate = 10;
  timeVibrateMax = 195;
  timeVibrateOld = 0;
  instan.Reset();
  isVibrate = false;
}

void VibrateCamera::Awake() {
  if (!instan) {
    instan = this;
    // A scene cut in the middle of a shake leaves the shared flags of the old shaker behind; a
    // new shaker starts from rest, or the battle camera would stand still for good.
    isVibrate = false;
    timeVibrateOld = 0;
    timeVibrateMax = 195;
  }
  timeVibrate = tVibrate;
  if (transCameraVibrate) posCamera = transCameraVibrate->transform.localPosition;
}

void VibrateCamera::ActionVibrateStatic() {
  VibrateCamera* v = instan.Get();
  if (!v) return;
  timeVibrateMax = 195;
  timeVibrate = v->tVibrate;
  v->ActionVibrate();
}

void VibrateCamera::ActionVibrateStatic(int _tiVibrate, int _timeVibrateMax) {
  VibrateCamera* v = instan.Get();
  if (!v) return;
  timeVibrate = _tiVibrate;
  timeVibrateMax = _timeVibrateMax;
  v->ActionVibrate();
}

void VibrateCamera::StopVibrateStatic() {
  if (VibrateCamera* v = instan.Get()) v->SopVibrate();
}

bool VibrateCamera::IsVibrating() { return isVibrate; }

void VibrateCamera::ActionVibrate() {
  // With length 10 and count 4, 6 ticks are left: a request for 6 is ignored, one for 7 restarts
  // the shake.
  if (running && timeVibrateOld - count >= timeVibrate) return;
  if (running) SopVibrate();
  // Set before the routine starts, so that the clearing at the end of a shake comes after it.
  running = true;
  corVibrate = StartCoroutine(Vibrate());
}

void VibrateCamera::SopVibrate() {
  // The routine stops before the camera is put back, so no later tick can displace it again.
  corVibrate.Stop();
  running = false;
  timeVibrateMax = 195;
  if (transCameraVibrate) transCameraVibrate->transform.localPosition = posCamera;
  isVibrate = false;
}

engine::Routine VibrateCamera::Vibrate() {
  isVibrate = true;
  float amplitude = levelVibrate;
  // Read afresh because the camera may have moved since the last shake. It must be at rest here,
  // or the old jitter would become part of the rest position.
  if (transCameraVibrate) posCamera = transCameraVibrate->transform.localPosition;
  // The loop runs on this local copy, so an ignored request that overwrites timeVibrate does not
  // change the running shake.
  int length = std::min(timeVibrate, timeVibrateMax);
  timeVibrate = length;
  timeVibrateOld = length;
  count = 0;
  while (count < length) {
    ++count;
    if (transCameraVibrate) {
      float dx = engine::Random::EffectRange(-amplitude, amplitude);
      float dy = engine::Random::EffectRange(-amplitude, amplitude);
      // Each offset is added to the rest position, not to the last jittered one, so the camera
      // cannot drift.
      transCameraVibrate->transform.localPosition = posCamera + engine::Vector3(dx, dy, 0);
    }
    co_await engine::WaitForSecondsRealtime(0.01f);
  }
  isVibrate = false;
  SopVibrate();
}
