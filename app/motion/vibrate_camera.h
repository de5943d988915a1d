#pragma once
// The battle camera's shake. Callers ask through the static operations; the scene's shaker (the
// first VibrateCamera to wake while none lives) jitters the camera's local position by up to
// levelVibrate in x and y, one tick per 0.01 s of real time (one per frame), so it also runs
// while the game is paused. The battle camera's pan and zoom stand still while IsVibrating().
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

class VibrateCamera : public engine::Component {
 public:
  int tVibrate = 10;                                   // ticks of a plain request
  float levelVibrate = 0.03f;                          // amplitude, world units
  engine::Ref<engine::GameObject> transCameraVibrate;  // the shaken camera
  engine::RoutineHandle corVibrate;
  engine::Vector3 posCamera;  // the rest position (local)
  int count = 0;              // ticks done by the running shake

  static int timeVibrate;     // ticks of the last request
  static int timeVibrateMax;  // cap of the last request
  static int timeVibrateOld;  // length of the running or last shake
  static engine::Ref<VibrateCamera> instan;
  static bool isVibrate;  // a shake is running
  static void ResetRunState();

  /// A shake of the shaker's tVibrate ticks, capped at 195; nothing without a shaker.
  static void ActionVibrateStatic();
  /// A shake of _tiVibrate ticks capped at _timeVibrateMax; nothing without a shaker.
  static void ActionVibrateStatic(int _tiVibrate, int _timeVibrateMax);
  /// Stops a running shake and puts the camera back at rest; nothing without a shaker.
  static void StopVibrateStatic();
  static bool IsVibrating();

  void Awake() override;
  /// The request: ignored while the running shake has at least as many ticks left as asked;
  /// otherwise the running shake stops (camera back at rest) and a new one starts.
  void ActionVibrate();
  /// Stops the shake, sets the cap back to 195, puts the camera at rest and clears isVibrate.
  void SopVibrate();

 private:
  engine::Routine Vibrate();
  bool running = false;  // this shaker's own shake is in progress
};
