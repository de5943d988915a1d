#pragma once
// The battle's interface (information texts, battle bar, end boards) is drawn through the battle
// camera, which pans and zooms. Its root is a child of that camera and keeps a constant size on
// screen: its scale follows the camera's view size against the size the interface was laid out
// for. Whatever slides on the interface slides in the interface camera's fixed world, where a
// slide's places stay put, and the shown object follows it there. Main thread only.
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"

class InterfaceOnCamera : public engine::Component {
 public:
  /// The camera the interface rides on (its parent).
  engine::Ref<engine::Camera> cameraView;
  /// The view size the interface was laid out for (world units).
  float sizeDesign = 5;

  void Awake() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();
};

/// Puts its object (on the interface root) where `traSource` stands relative to the interface
/// camera; its own depth is kept. The interface camera's view size must be the interface's
/// design size, so that a unit there is a unit on the interface.
class FollowOnInterface : public engine::Component {
 public:
  engine::Ref<engine::GameObject> traSource;
  engine::Ref<engine::Camera> cameraInterface;

  void Awake() override { Follow(); }
  void LateUpdate() override { Follow(); }
  void Follow();
};
