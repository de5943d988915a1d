#pragma once
// The battle camera's bounds: a rectangle symmetric about the world origin, given by the world
// position of the component object's first child (one corner), that the view centre never
// leaves, and the widest view that fits in it. Base of the pan (MoveCamera_) and zoom
// (ZoomCamera) components. Sizes are world units; the view size is the camera's orthographic
// size (half the visible height). Main thread only.
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"

namespace ZoomMoveCamera {

class CondisionZoomMoveCamera : public engine::Component {
 public:
  /// The battle camera moved and zoomed (scene data).
  engine::Ref<engine::Camera> cameraZoomMove;
  /// The widest view size; computed when the object wakes.
  float maxZoomSize = 10;
  /// Tolerance of zoom ends and the inset after a clamp.
  float epsilon = 0.01f;
  /// epsilon × rangerHand is the movement that separates a tap from a drag (0.24).
  float rangerHand = 24;
  /// The bounds corners: (x, y), (x, −y), (−x, −y), (−x, y) of the first child's world position.
  engine::Vector2 pos1, pos2, pos3, pos4;
  /// The camera's depth when the object woke; every position set uses it.
  float zCameraDefault = 0;
  /// The "inside the bounds" answer of GetPosCameraCanUse.
  engine::Vector3 posNull{-10000, -10000, 10000};

  /// The widest view that fits the rectangle: the smaller of |x| × H / W and |y|.
  float GetOrthographicSizeMax() const;
  /// Puts the centre back inside the range of the current view size, one axis per call (x first),
  /// ending `epsilon` inside the limit.
  void PosCameraCanUse1(engine::Camera& camera) const;
  /// The corrected centre (same test order, no inset), or posNull when the centre is inside.
  engine::Vector3 GetPosCameraCanUse(const engine::Camera& camera) const;
  bool IsPosNull(const engine::Vector3& p) const;
  /// The point on the line from A through B lying g beyond B; (0, 0) when A equals B.
  static engine::Vector2 PosC(const engine::Vector2& A, const engine::Vector2& B, float g);

  void Awake() override;

 protected:
  /// Half the range of allowed centres for view size s: x and y.
  float RangeX(float s) const;
  float RangeY(float s) const;
  void SetCentre(engine::Camera& camera, const engine::Vector2& centre) const;
};

}  // namespace ZoomMoveCamera
