#pragma once
// Zooming the battle camera: two fingers pinch (or the mouse wheel turns, one step as a small
// pinch), a double tap on empty map space zooms out to the widest view or in to the narrowest
// (whichever is farther; a tap whose press a button or a marker took is no part of one), and a
// campaign battle opens with a slow zoom out to the widest view, which also releases the map-1
// intro ship. Protect-ship and castle-defense battles start at the widest view. Each zoom keeps
// the gesture's world point near the finger and the centre within the bounds. Nothing happens
// while the tutorial runs, the camera shakes or a board is open. Waits are in game time. Main
// thread only.
#include "battle/ui/condision_zoom_move_camera.h"
#include "engine/routine.h"

namespace ZoomMoveCamera {

class ZoomCamera : public CondisionZoomMoveCamera {
 public:
  /// The zoom camera of the battle: the first that starts while none is set.
  static engine::Ref<ZoomCamera> instan;

  /// The amount handed over by a double tap (0.01 to 0.999).
  float speedZoom = 0.6f;
  /// Fraction of the remaining size difference closed by each smooth-zoom step (0.01 to 0.5);
  /// the opening zoom closes a third of it per step.
  float speedZoomSmoot = 0.08f;
  /// The narrowest view size.
  float minZoomSize = 1;
  bool isClickDoubleZoom = true;
  /// The opening zoom runs outside the tutorial.
  bool isZoomWhenStartGame = true;
  /// Seconds before the opening zoom outside the tutorial.
  float timeDelayZoomWhenStartGame = 1;
  engine::Ref<engine::GameObject> objTutorialParent;

  float timeDelayWhenStart = 0;
  float zoomSizeMiddle = 0;
  /// The double-tap window, seconds of game time.
  float timeCheckClick = 1;
  engine::RoutineHandle IeZoomStart, corZoomSmoot;
  bool isClickZoom = false;
  engine::Vector3 posMouseDownClick;
  /// 0 idle, 1 first tap done, 2 second press near the first tap.
  int indexClick = 0;
  double timeClick2 = 0;
  float zoomSizeOld = -1;
  /// The view size the running smooth zoom heads for.
  float zoomSizeGoal = 0;

  void ResetClickZoom(const engine::Vector3& posMouse);
  /// Stops the smooth zoom and the opening zoom.
  void StopIEZoom();
  void StartZoomCameraSmoot(bool isZoomIn, const engine::Vector3& mouse, const engine::Vector3& posInputMousePosition,
                            float delta);

  void Start() override;
  void Update() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  void DoubleClickZoom(const engine::Vector3& posMouse, const engine::Vector3& posInPutCLick);
  /// Starts the smooth zoom toward the new size (the end of the range for a double tap).
  void BeginZoom(bool isZoomIn, bool isClick, const engine::Vector3& mouse, const engine::Vector3& screen, float delta);
  /// Zooms by `steps` wheel steps (> 0: closer in) about the pointer's world point `mouse`.
  void WheelZoom(const engine::Camera& cam, float steps, const engine::Vector3& mouse, const engine::Vector3& screen);
  bool TapOnMapObject(const engine::Camera& cam, const engine::Vector3& screen) const;
  engine::Routine ZoomCameraWhenStart();
  engine::Routine ZoomCameraTypeSmoot(bool isZoomIn, bool isClick, engine::Vector3 mouse, engine::Vector3 screen,
                                      float delta);
  static void ReleaseIntroShip();
};

}  // namespace ZoomMoveCamera
