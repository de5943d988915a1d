#pragma once
// The map-1 intro ship: hidden when the battle starts (with the incoming-enemy markers and the
// route preview), it flies in once the battle camera's opening zoom-out has reached the widest
// view, shakes the camera as it lands, shows the first wave text and, when its arrival is over,
// switches the tutorial (when one runs), the markers and the route preview on. If its arrival
// never comes (the opening zoom hangs), a fallback timer switches them on all the same.
// Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/handle.h"
#include "engine/object.h"

class SpaceShipMap1 : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> arrClipAppear, arrClipEnd;
  /// The ship's animations; bool "isLost" plays the leaving.
  engine::Ref<engine::Animator> aniThis;
  /// Run when the leaving animation ends.
  std::function<void()> CallBackEndShip;
  bool isMoveEnd = false;
  int indexVibrate = 1;
  bool isOnThis = false;
  /// The arrival has switched the markers on (by the animation or the fallback).
  bool isArrived = false;
  /// Seconds of game time, counted from when the opening zoom may begin, after which the markers
  /// (and the tutorial) are switched on even though the ship has not arrived.
  float timeFallbackArrive = 12;

  /// The intro ship of the battle; empty when the battle has none.
  static inline engine::Ref<SpaceShipMap1> instan;

  SpaceShipMap1();
  void Awake() override;
  void Start() override;
  /// Called when the opening zoom-out reaches the widest view; acts once, 1 s later.
  void SetOnThis();
  // Animation events.
  void VibrateCamera1();
  void FinishAppearShip();
  void OnShoundEndShip();
  void EndAniShip();
  /// Starts the leaving animation; `callBack` runs at its end.
  void MoveEndShip(std::function<void()> callBack);
  static void ResetRunState() { instan.Reset(); }

 private:
  engine::Routine FallbackArrive();
};
