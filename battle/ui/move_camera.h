#pragma once
// Panning the battle camera: one finger dragged inside the touch area moves the view so that the
// world point under the finger stays under it; while a cannon or item is placed or moved, or the
// hero aims a skill, holding the pointer outside the middle of the view creeps the view toward it
// (2 % of the way per frame). A movement of 0.24 world units or less is a tap, never a drag.
// Nothing happens while the tutorial runs, the camera shakes or a board is open. Main thread only.
#include "battle/ui/condision_zoom_move_camera.h"
#include "engine/events.h"

namespace ZoomMoveCamera {

class MoveCamera_ : public CondisionZoomMoveCamera {
 public:
  /// Size of the no-scroll rectangle relative to the view during placement.
  float rateCheckMoveCannon = 2.f / 3.f;
  /// One corner of the touch area (in the interface camera's world); its parent is the centre.
  engine::Ref<engine::GameObject> tra_CheckMouse;
  /// The interface camera.
  engine::Ref<engine::Camera> camUI;
  /// The pointer's world point at the last press, re-anchored when a drag begins.
  engine::Vector3 positionMouseDown;
  engine::Vector3 pCheckMouse1, pCheckMouse2, pCheckMouse3, pCheckMouse4;
  float xScreen = 0, yScreen = 0;
  /// 1 for an ordinary drag, −1 for edge scrolling.
  int typeMoveCame = 1;
  /// Touches at the last press; 0 again when the application regains focus.
  int touchCount = 0;
  /// A drag is under way.
  bool isMoveCamera = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool IsPlacing() const;
  bool InNoScrollRect(const engine::Camera& cam, const engine::Vector2& w) const;
  bool InTouchArea(const engine::Vector2& p) const;
  engine::SubscriptionId focusId = 0;
};

}  // namespace ZoomMoveCamera
