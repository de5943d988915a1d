/*
 * Matches an object's position and scale to whichever camera draws its layer, looked up afresh on
 * every call.
 */
#include "scenes/screen_overlay.h"

#include "engine/render.h"

namespace scenes {

void ScreenOverlay::Follow() {
  const engine::Camera* cam = engine::Camera::ForLayer(gameObject->layer);
  if (!cam || sizeDesign <= 0) return;
  const engine::Vector3 eye = cam->transform().Position();
  transform().SetPosition({eye.x, eye.y, transform().Position().z});
  // With sizeDesign 5, an orthographicSize of 10 gives a scale of 2.
  const float s = cam->orthographicSize / sizeDesign;
  transform().localScale = {s, s, 1};
}

void SetLayerOfTree(engine::GameObject* root, int layer) {
  root->layer = layer;
  for (engine::GameObject* child : root->transform.Children()) SetLayerOfTree(child, layer);
}

}  // namespace scenes
