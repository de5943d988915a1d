/*
 * Turns one corner marker into a rectangle about the origin and keeps a camera's centre inside it.
 * Awake must run first: it fills the corners, depth and maxZoomSize the rest relies on. RangeX and
 * RangeY turn a view size into limits for the centre; PosCameraCanUse1 applies them to the camera,
 * while GetPosCameraCanUse only reports a corrected centre.
 */
#include "battle/ui/condision_zoom_move_camera.h"

#include <cmath>

#include "app/geometry/geometry.h"

namespace ZoomMoveCamera {

namespace {
float ScreenW() { return static_cast<float>(engine::Screen::width); }
float ScreenH() { return static_cast<float>(engine::Screen::height); }
}  // namespace

void CondisionZoomMoveCamera::Awake() {
  if (auto* cam = cameraZoomMove.Get()) zCameraDefault = cam->transform().Position().z;
  // GetPosCameraCanUse answers with this depth, so posNull must carry it too or IsPosNull would
  // not match.
  posNull.z = zCameraDefault;
  if (engine::GameObject* corner = transform().GetChild(0)) {
    const engine::Vector3 p = corner->transform.Position();
    pos1 = {p.x, p.y};
    pos2 = {p.x, -p.y};
    pos3 = {-p.x, -p.y};
    pos4 = {-p.x, p.y};
  }
  maxZoomSize = GetOrthographicSizeMax();
  rangerHand = 24;
}

// With the corner at (8, 5) on a 1920 × 1080 screen, a is 4.5 and b is 10, so width decides: 4.5.
// At (10, 5) a is 5.625 and height decides: 5.
float CondisionZoomMoveCamera::GetOrthographicSizeMax() const {
  const float a = std::fabs(pos1.x - pos4.x) / 2 * ScreenH() / ScreenW();
  const float b = engine::Vector2::Distance(pos1, pos2);
  return 2 * a > b ? b / 2 : a;
}

float CondisionZoomMoveCamera::RangeX(float s) const {
  return std::fabs(std::fabs(pos1.x - pos3.x) / 2 - s * ScreenW() / ScreenH());
}

float CondisionZoomMoveCamera::RangeY(float s) const { return std::fabs(std::fabs(pos1.y - pos3.y) / 2 - s); }

void CondisionZoomMoveCamera::SetCentre(engine::Camera& camera, const engine::Vector2& centre) const {
  camera.transform().SetPosition({centre.x, centre.y, zCameraDefault});
}

void CondisionZoomMoveCamera::PosCameraCanUse1(engine::Camera& camera) const {
  engine::Vector3 c = camera.transform().Position();
  const float bx = RangeX(camera.orthographicSize);
  const float by = RangeY(camera.orthographicSize);
  if (c.x > bx)
    c.x = bx - epsilon;
  else if (c.x < -bx)
    c.x = -bx + epsilon;
  else if (c.y > by)
    c.y = by - epsilon;
  else if (c.y < -by)
    c.y = -by + epsilon;
  else
    return;
  camera.transform().SetPosition(c);
}

engine::Vector3 CondisionZoomMoveCamera::GetPosCameraCanUse(const engine::Camera& camera) const {
  const engine::Vector3 c = camera.transform().Position();
  const float bx = RangeX(camera.orthographicSize);
  const float by = RangeY(camera.orthographicSize);
  if (c.x > bx) return {bx, c.y, zCameraDefault};
  if (c.x < -bx) return {-bx, c.y, zCameraDefault};
  if (c.y > by) return {c.x, by, zCameraDefault};
  if (c.y < -by) return {c.x, -by, zCameraDefault};
  return {posNull.x, posNull.y, zCameraDefault};
}

bool CondisionZoomMoveCamera::IsPosNull(const engine::Vector3& p) const {
  const engine::Vector3 d = p - posNull;
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

engine::Vector2 CondisionZoomMoveCamera::PosC(const engine::Vector2& A, const engine::Vector2& B, float g) {
  return GetPosPlugin::GetPosOutAB(A, B, g);
}

}  // namespace ZoomMoveCamera
