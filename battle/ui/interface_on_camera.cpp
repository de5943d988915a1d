/*
 * Scales an object by a camera's view size over a design size (7.5 over 5 gives 1.5), and copies
 * another object's camera-relative x and y.
 */
#include "battle/ui/interface_on_camera.h"

void InterfaceOnCamera::Fit() {
  auto* cam = cameraView.Get();
  if (!cam || sizeDesign <= 0) return;
  const float s = cam->orthographicSize / sizeDesign;
  transform().localScale = {s, s, 1};
}

void FollowOnInterface::Follow() {
  auto* source = traSource.Get();
  auto* cam = cameraInterface.Get();
  if (!source || !cam) return;
  const engine::Vector3 offset = source->transform.Position() - cam->transform().Position();
  transform().localPosition = {offset.x, offset.y, transform().localPosition.z};
}
