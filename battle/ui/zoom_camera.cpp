#include "battle/ui/zoom_camera.h"

#include <cmath>

#include "app/flow/control_click_pobup.h"
#include "app/motion/vibrate_camera.h"
#include "battle/intro/load_sceen_when_first_play.h"
#include "battle/intro/space_ship_map1.h"
#include "battle/intro/tutorial_play_game.h"
#include "battle/ui/check_click_down_btn_when_play_game.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "screens/sub_choose_mode.h"

namespace ZoomMoveCamera {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

engine::Ref<ZoomCamera> ZoomCamera::instan;

namespace {
// The view size change of one wheel step, in world units.
constexpr float kWheelSizeStep = 0.75f;
// World distance under which the gesture point counts as the view's centre.
constexpr float kSamePoint = 1e-4f;
}  // namespace

void ZoomCamera::Start() {
  if (!instan) instan = this;
  zoomSizeMiddle = (minZoomSize + maxZoomSize) / 2;
  const int mode = Sub_ChooseMode::modeIndex;
  if (mode == 1 || mode == 2) {
    timeDelayWhenStart = 0;
    if (auto* cam = cameraZoomMove.Get()) cam->orthographicSize = maxZoomSize - 2 * epsilon;
    return;
  }
  if (Tutorial_PlayGame::IsTutorialPlayGame()) {
    timeDelayWhenStart = 0;
    IeZoomStart = StartCoroutine(ZoomCameraWhenStart());
  } else {
    timeDelayWhenStart = timeDelayZoomWhenStartGame;
    if (isZoomWhenStartGame) IeZoomStart = StartCoroutine(ZoomCameraWhenStart());
  }
}

void ZoomCamera::ReleaseIntroShip() {
  if (auto* ship = SpaceShipMap1::instan.Get()) ship->SetOnThis();
}

engine::Routine ZoomCamera::ZoomCameraWhenStart() {
  co_await engine::WaitForSeconds(0.86f);
  // Only the tutorial battle holds the zoom for the dialogue's cue (a skipped tutorial no longer
  // does); every other battle goes on in the same frame.
  auto mayZoom = [] { return !Tutorial_PlayGame::IsTutorialPlayGame() || LoadSceenWhenFirstPlay::isStartZoomStatic; };
  if (!mayZoom()) co_await engine::WaitUntil(mayZoom);
  co_await engine::WaitForSeconds(timeDelayWhenStart);
  engine::Camera* cam = cameraZoomMove.Get();
  if (!cam) co_return;
  if (std::fabs(cam->orthographicSize - maxZoomSize) <= epsilon) {
    // Already at the widest view: the ship still waits for this point.
    ReleaseIntroShip();
    co_return;
  }
  co_await engine::WaitForSeconds(0.8f);
  while (true) {
    if (!(cam = cameraZoomMove.Get())) co_return;
    const float rate = engine::Mathf::Clamp01(speedZoomSmoot / 3);
    cam->orthographicSize += (maxZoomSize - cam->orthographicSize) * rate;
    PosCameraCanUse1(*cam);
    co_await engine::WaitForSeconds(0.0001f);
    if (!(cam = cameraZoomMove.Get())) co_return;
    if (std::fabs(cam->orthographicSize - maxZoomSize) < epsilon * 100) ReleaseIntroShip();
    if (std::fabs(cam->orthographicSize - maxZoomSize) <= epsilon) co_return;
  }
}

void ZoomCamera::ResetClickZoom(const Vector3& posMouse) {
  indexClick = 0;
  posMouseDownClick = posMouse;
}

void ZoomCamera::StopIEZoom() {
  corZoomSmoot.Stop();
  IeZoomStart.Stop();
}

void ZoomCamera::Update() {
  if (Tutorial_PlayGame::IsTutorialPlayGame() || VibrateCamera::isVibrate ||
      ControlClickPobup::GetPobupDisplaying() != TypePobup::None)
    return;
  engine::Camera* cam = cameraZoomMove.Get();
  if (!cam) return;
  const Vector3 screen = Input::mousePosition();
  const Vector3 w = cam->ScreenToWorldPoint(screen);
  if (isClickDoubleZoom) DoubleClickZoom(w, screen);
  if (const float wheel = Input::mouseScrollDelta().y; wheel != 0 && Input::touchCount() < 2)
    WheelZoom(*cam, wheel, w, screen);
  if (Input::touchCount() == 2) {
    const engine::Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
    const float before = Vector2::Distance(t0.position - t0.deltaPosition, t1.position - t1.deltaPosition);
    const float now = Vector2::Distance(t0.position, t1.position);
    const float v = (before - now) / 12.68f;
    if (v != 0) StartZoomCameraSmoot(v > 0, w, screen, v);
  }
  if ((cam = cameraZoomMove.Get())) PosCameraCanUse1(*cam);
}

void ZoomCamera::WheelZoom(const engine::Camera& cam, float steps, const Vector3& mouse, const Vector3& screen) {
  // A mouse has no pinch: each step zooms as a small pinch would, about the pointer. Steps that
  // come while the last one still runs add to its goal rather than to the size reached so far.
  const float from = corZoomSmoot ? zoomSizeGoal : cam.orthographicSize;
  const float goal = engine::Mathf::Clamp(from - steps * kWheelSizeStep, minZoomSize, maxZoomSize);
  const float change = goal - cam.orthographicSize;
  if (change != 0) BeginZoom(change > 0, false, mouse, screen, change / 3);
}

bool ZoomCamera::TapOnMapObject(const engine::Camera& cam, const Vector3& screen) const {
  const engine::Ray ray = cam.ScreenPointToRay(Vector2(screen));
  engine::RaycastHit3D hit;
  if (engine::Physics::Raycast(ray, hit)) return true;
  // Placing ground is open map for the double tap.
  const int mask = engine::Physics2D::DefaultRaycastLayers & ~engine::LayerMask::GetMask("PutCannon");
  return static_cast<bool>(
      engine::Physics2D::Raycast(Vector2(ray.origin), Vector2(ray.direction), engine::Physics2D::Infinity, mask));
}

void ZoomCamera::DoubleClickZoom(const Vector3& posMouse, const Vector3& posInPutCLick) {
  const auto reset = [this, &posMouse] {
    isClickZoom = false;
    indexClick = 0;
    posMouseDownClick = posMouse;
  };
  const auto near = [this](const Vector3& a, const Vector3& b) {
    return Vector2::Distance(a, b) < epsilon * rangerHand;
  };
  if (indexClick == 1 && engine::Time::time > timeClick2) reset();
  // With no tap begun and the button neither pressed, held nor released, the pointer over an
  // object would only move the stored press point, which the next press overwrites: the casts
  // (most of this part's cost on a crowded map) wait for a frame where their answer counts.
  const bool idle = indexClick == 0 && !isClickZoom && !Input::GetMouseButtonDown(0) && !Input::GetMouseButton(0) &&
                    !Input::GetMouseButtonUp(0);
  if (idle) return;
  engine::Camera* cam = cameraZoomMove.Get();
  if (!cam || TapOnMapObject(*cam, posInPutCLick)) {
    reset();
    return;
  }
  if (Input::GetMouseButtonDown(0)) {
    isClickZoom = false;
    if (indexClick != 0) {
      if (near(posMouse, posMouseDownClick))
        indexClick = 2;
      else
        reset();
    }
    if (indexClick == 0) posMouseDownClick = posMouse;
  }
  if (!Input::GetMouseButtonUp(0)) return;
  // A tap whose press went to a button or a marker is theirs, even when the object is gone by
  // the release (a marker hides on its press).
  if (CheckClickDownBtnWhenPlayGame::isPressTaken || !near(posMouse, posMouseDownClick)) {
    reset();
    return;
  }
  if (indexClick == 2) {
    isClickZoom = true;
    StartZoomCameraSmoot(cam->orthographicSize < zoomSizeMiddle, posMouse, posInPutCLick, speedZoom);
    indexClick = 0;
    posMouseDownClick = posMouse;
  } else if (indexClick == 0) {
    isClickZoom = false;
    indexClick = 1;
    timeClick2 = engine::Time::time + timeCheckClick;
  }
}

void ZoomCamera::StartZoomCameraSmoot(bool isZoomIn, const Vector3& mouse, const Vector3& posInputMousePosition,
                                      float delta) {
  if (!isClickZoom) {
    if (Input::touchCount() < 2) return;
    const engine::TouchPhase phase = Input::GetTouch(1).phase;
    if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) return;
  }
  BeginZoom(isZoomIn, isClickZoom, mouse, posInputMousePosition, delta);
  isClickZoom = false;
}

void ZoomCamera::BeginZoom(bool isZoomIn, bool isClick, const Vector3& mouse, const Vector3& screen, float delta) {
  StopIEZoom();
  corZoomSmoot = StartCoroutine(ZoomCameraTypeSmoot(isZoomIn, isClick, mouse, screen, delta));
}

engine::Routine ZoomCamera::ZoomCameraTypeSmoot(bool isZoomIn, bool isClick, Vector3 mouse, Vector3 screen,
                                                float delta) {
  engine::Camera* cam = cameraZoomMove.Get();
  if (!cam) co_return;
  zoomSizeOld = cam->orthographicSize;
  IeZoomStart.Stop();
  const float amount = std::fabs(delta) * 3;
  float zoomSizeNew;
  if (isZoomIn) {
    const float grown = cam->orthographicSize + amount;
    zoomSizeNew = isClick ? maxZoomSize - epsilon : (grown < maxZoomSize ? grown : maxZoomSize);
  } else {
    const float shrunk = cam->orthographicSize - amount;
    zoomSizeNew = isClick ? minZoomSize + epsilon : (shrunk > minZoomSize ? shrunk : minZoomSize);
  }
  zoomSizeGoal = zoomSizeNew;
  while ((cam = cameraZoomMove.Get()) && std::fabs(cam->orthographicSize - zoomSizeNew) > epsilon) {
    IeZoomStart.Stop();
    cam->orthographicSize += (zoomSizeNew - cam->orthographicSize) * engine::Mathf::Clamp01(speedZoomSmoot);
    const Vector3 g = GetPosCameraCanUse(*cam);
    Vector2 centre = cam->transform().Position();
    if (!IsPosNull(g)) {
      centre = g;
    } else {
      const Vector3 p = cam->ScreenToWorldPoint(screen);
      const float f = Vector2::Distance(mouse, p);
      if (isZoomIn) {
        // A gesture point on the view's centre leaves no direction to move in: the view stays.
        const bool onCentre = Vector2::Distance(mouse, centre) < kSamePoint;
        if (!onCentre && f < std::fabs(cam->orthographicSize - zoomSizeOld) * 10) centre = PosC(mouse, centre, f);
      } else {
        const Vector2 toMouse = Vector2(mouse) - centre;
        centre = toMouse.Magnitude() <= f ? Vector2(mouse) : centre + toMouse.Normalized() * f;
      }
    }
    SetCentre(*cam, centre);
    PosCameraCanUse1(*cam);
    zoomSizeOld = cam->orthographicSize;
    co_await engine::NextFrame();
  }
  ReleaseIntroShip();
}

}  // namespace ZoomMoveCamera
