/*
 * Turns pointer input into moves of the battle camera, once per frame in Update. Start prepares
 * the touch area and screen size that Update's tests read. Each frame picks a mode (edge scrolling
 * while placing, otherwise dragging), records a new press, then moves the centre and clamps it
 * with the base class's limits.
 */
#include "battle/ui/move_camera.h"

#include "app/flow/control_click_pobup.h"
#include "app/geometry/geometry.h"
#include "app/motion/vibrate_camera.h"
#include "battle/intro/tutorial_play_game.h"
#include "battle/ui/zoom_camera.h"
#include "cannons/choose_obj_on_to_play_put_map.h"
#include "cannons/info_cannon_choosed.h"
#include "engine/input.h"
#include "engine/world.h"
#include "heroes/sub_hero.h"

namespace ZoomMoveCamera {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

void MoveCamera_::Start() {
  if (auto* corner = tra_CheckMouse.Get()) {
    const Vector3 m = corner->transform.Position();
    // The other corners mirror this one through the parent's position: corner (6, 4) with centre
    // (1, 0) gives (6, −4), (−4, −4) and (−4, 4).
    const Vector3 c = corner->transform.Parent() ? corner->transform.Parent()->transform.Position() : Vector3{};
    pCheckMouse1 = {m.x, m.y, 0};
    pCheckMouse2 = {m.x, 2 * c.y - m.y, 0};
    pCheckMouse3 = {2 * c.x - m.x, 2 * c.y - m.y, 0};
    pCheckMouse4 = {2 * c.x - m.x, m.y, 0};
  }
  xScreen = static_cast<float>(engine::Screen::width);
  yScreen = static_cast<float>(engine::Screen::height);
  focusId = engine::Application::FocusChanged().Add(this, [this](bool focus) {
    // With the count at 0, the next touch differs from it and is taken as a new press.
    if (focus) touchCount = 0;
  });
}

void MoveCamera_::OnDestroy() { engine::Application::FocusChanged().Remove(focusId); }

bool MoveCamera_::IsPlacing() const {
  auto* hero = Sub_Hero::instan.Get();
  return CheckCannonChangPos::isChangingPositionCannon || ChooseObjOnToPlayPutMap::isPuttingObj ||
         (hero && hero->isActionSkillHero);
}

// At size 5 on 1920 × 1080 with rate 2/3, the half sizes are about 6.20 × 3.34 in a view of 8.89 ×
// 5. The rectangle is tested as two triangles sharing a diagonal.
bool MoveCamera_::InNoScrollRect(const engine::Camera& cam, const Vector2& w) const {
  const float s = cam.orthographicSize;
  const float r = rateCheckMoveCannon;
  const float W = xScreen, H = yScreen;
  const Vector3 c = cam.transform().Position();
  const float hw = s * r * (W + 50 * W / H) / H;
  const float hh = s * r + H / (50 * W);
  const Vector2 rt{c.x + hw, c.y + hh}, rb{c.x + hw, c.y - hh}, lb{c.x - hw, c.y - hh}, lt{c.x - hw, c.y + hh};
  return GetPosPlugin::IsPointInTriangle(w, rt, rb, lb) || GetPosPlugin::IsPointInTriangle(w, lb, lt, rt);
}

bool MoveCamera_::InTouchArea(const Vector2& p) const {
  return GetPosPlugin::IsPointInTriangle(p, pCheckMouse1, pCheckMouse4, pCheckMouse3) ||
         GetPosPlugin::IsPointInTriangle(p, pCheckMouse3, pCheckMouse2, pCheckMouse1);
}

void MoveCamera_::Update() {
  if (Tutorial_PlayGame::IsTutorialPlayGame() || VibrateCamera::isVibrate ||
      ControlClickPobup::GetPobupDisplaying() != TypePobup::None)
    return;
  engine::Camera* cam = cameraZoomMove.Get();
  if (!cam) return;
  const Vector3 screen = Input::mousePosition();
  const Vector3 w = cam->ScreenToWorldPoint(screen);
  if (IsPlacing()) {
    // Placement skips the touch area test; a pointer in the middle ends the frame here, before any
    // press is recorded or the centre clamped.
    if (InNoScrollRect(*cam, w)) return;
    typeMoveCame = -1;
  } else {
    typeMoveCame = 1;
    engine::Camera* ui = camUI.Get();
    if (!ui || !InTouchArea(ui->ScreenToWorldPoint(screen))) return;
  }

  const int touches = Input::touchCount();
  // The second test also catches a change in the number of fingers: going from two to one
  // re-anchors at the finger left, so the view does not jump.
  if (Input::GetMouseButtonDown(0) || (touches >= 1 && touches != touchCount)) {
    touchCount = touches;
    positionMouseDown = w;
    isMoveCamera = false;
  }
  if (touches > 1) return;

  if (Input::GetMouseButton(0)) {
    if (!isMoveCamera && Vector2::Distance(w, positionMouseDown) > epsilon * rangerHand) {
      isMoveCamera = true;
      // Moving the anchor here keeps the distance spent on passing the tap threshold out of the
      // first step.
      positionMouseDown = w;
      if (auto* zoom = ZoomCamera::instan.Get()) zoom->ResetClickZoom(w);
    }
    if (!isMoveCamera) {
      if (Input::GetMouseButtonUp(0)) isMoveCamera = false;
      PosCameraCanUse1(*cam);
      return;
    }
    if (auto* zoom = ZoomCamera::instan.Get()) zoom->StopIEZoom();
    const Vector3 g = GetPosCameraCanUse(*cam);
    const Vector3 c = cam->transform().Position();
    Vector2 centre;
    if (IsPosNull(g)) {
      const Vector2 delta =
          typeMoveCame == 1 ? Vector2(w) - Vector2(positionMouseDown) : (Vector2(w) - Vector2(c)) * 0.02f;
      // In a drag the anchor stays fixed: pressed at x 2, pointer now at 3, the centre moves by −1
      // and the pointer is over 2 again. In edge scrolling the two minus signs cancel, so a
      // pointer 10 units away pulls the centre 0.2 toward it.
      centre = Vector2(c) - delta * static_cast<float>(typeMoveCame);
    } else {
      // A centre already out of range is brought back first; the pointer's movement is ignored for
      // this frame.
      centre = g;
    }
    SetCentre(*cam, centre);
    // One call corrects one axis, so this and the call at the end of Update together handle a
    // centre beyond a corner.
    PosCameraCanUse1(*cam);
  }
  if (Input::GetMouseButtonUp(0)) isMoveCamera = false;
  PosCameraCanUse1(*cam);
}

}  // namespace ZoomMoveCamera
