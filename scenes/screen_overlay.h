#pragma once
// Keeps a full-screen picture (the loading door, the night fade) in front of the camera that draws
// its layer on top, at the size it was laid out for, so it covers whatever that camera and the
// cameras under it show: the battle interface and a panned or zoomed map alike.
#include "engine/object.h"

namespace scenes {

class ScreenOverlay : public engine::Component {
 public:
  /// The view size (half the view height, world units) the picture was laid out for.
  float sizeDesign = 5;

  void Awake() override { Follow(); }
  void LateUpdate() override { Follow(); }
  /// Moves the object in front of the camera (keeping its own depth) and scales it with the view.
  void Follow();
};

/// Puts `root` and every object under it on `layer`.
void SetLayerOfTree(engine::GameObject* root, int layer);

}  // namespace scenes
