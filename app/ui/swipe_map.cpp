/*
 * Moves one content object along one axis, either straight from the pointer or by a glide that
 * runs as a coroutine. An Update reads the pointer and, while isFinishStart is set, hands it to
 * RunAxisDrag, which relies on the grab offset kept from earlier frames. While the flag is clear,
 * the frame only waits for a touch or a release that enables dragging. Glide requests meet in
 * MoveToPosWhenSetOnIE, which replaces the running coroutine, and that coroutine sets the flag
 * again when it ends. SwipeMapLarge and SwipeMapLarge2 share StripUpdate, while SwipeMapLarge1 has
 * its own Update with an additional start glide.
 */
#include "app/ui/swipe_map.h"

#include <cmath>

#include "data/tutorial_choose_map_flag.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

engine::Ref<SwipeMapLarge> SwipeMapLarge::instan;
engine::Ref<SwipeMapLarge1> SwipeMapLarge1::instan;
engine::Ref<SwipeMapLarge2> SwipeMapLarge2::instan;

namespace {

// Must stay above zero: following the pointer needs the content strictly between the hard limits,
// so content placed exactly on one would ignore a held pointer.
constexpr float kClampInset = 0.1f;
// A step that covers only a fraction of the remaining way never quite arrives, so both the
// coroutine glide and the start glide of SwipeMapLarge1 end at this distance.
constexpr float kGlideArrive = 0.1f;
constexpr float kGlideWait = 0.0001f;
constexpr float kShopForce = 8;

}  // namespace

// ---- Pointer and axis drag ----------------------------------------------------------------------

SwipePointer SwipePointer::Read(const engine::Camera* camera) {
  using engine::Input;
  SwipePointer p;
  if (!camera) camera = engine::Camera::main();
  const Vector3 screen = Input::mousePosition();
  // Without any camera the raw screen point stands in for the world point, so offsets are then in
  // screen units.
  p.world = camera ? camera->ScreenToWorldPoint(screen) : screen;
  p.held = Input::GetMouseButton(0);
  p.pressed = Input::GetMouseButtonDown(0);
  p.released = Input::GetMouseButtonUp(0);
  p.touchCount = Input::touchCount();
  p.rawX = Input::GetAxisRaw("Mouse X");
  p.rawY = Input::GetAxisRaw("Mouse Y");
  return p;
}

float AxisOf(const GameObject& o, StypeSwipe axis) {
  const Vector3 p = o.transform.Position();
  return axis == StypeSwipe::Horizontal ? p.x : p.y;
}

void SetAxis(GameObject& o, StypeSwipe axis, float value) {
  Vector3 p = o.transform.Position();
  (axis == StypeSwipe::Horizontal ? p.x : p.y) = value;
  o.transform.SetPosition(p);
}

void SpringBackStep(GameObject& content, const GameObject& marker, float frameTime, float speed) {
  // Velocity left from a fling would carry the content on between steps and work against the
  // easing.
  if (auto* body = content.GetComponent<engine::Rigidbody2D>()) body->velocity = {};
  // At speed 4 a frame of 0.02 s gives 0.08 of the way. A frame of 0.3 s would give 1.2 and
  // overshoot the marker, so the clamp makes it land exactly there.
  const float t = engine::Mathf::Clamp01(frameTime * speed);
  content.transform.SetPosition(Vector3::Lerp(content.transform.Position(), marker.transform.Position(), t));
}

// The content and all four markers must be set, since they are dereferenced without a test. The
// order is re-grab, follow or settle, clamp, fling, and each step works on the position the one
// before it left.
void RunAxisDrag(const AxisDragRefs& r, const SwipePointer& pointer, SwipeGrab& grab) {
  GameObject& content = *r.content;
  const StypeSwipe axis = r.axis;
  const bool h = axis == StypeSwipe::Horizontal;
  const float p = h ? pointer.world.x : pointer.world.y;
  float& offset = grab.On(axis);
  // Reads the position anew on each call, because the steps below move the content and their later
  // tests need the current value.
  auto c = [&] { return AxisOf(content, axis); };
  const float AL = AxisOf(*r.anchorLow, axis), AR = AxisOf(*r.anchorHigh, axis);
  const float ML = AxisOf(*r.moveLow, axis), MR = AxisOf(*r.moveHigh, axis);

  // A finger added or lifted during a drag takes a new grab, so the content does not jump.
  if (pointer.touchCount != grab.touchIndex) {
    grab.touchIndex = pointer.touchCount;
    offset = p - c();
  }
  if (pointer.held) {
    // The target itself is not limited here. With AL at -10 and a target of -12 the content goes
    // to -12, and the clamp below brings it to -9.9 within the same call.
    if (AL < c() && c() < AR) SetAxis(content, axis, p - offset);
  } else {
    // While the pointer is up the offset follows it, so a later hold starts from the last measured
    // distance and not from that of an old drag.
    offset = p - c();
    if (c() > MR || c() < ML) SpringBackStep(content, c() < ML ? *r.moveLow : *r.moveHigh, r.frameTime, r.speed);
  }
  if (h) {
    if (c() < AL)
      SetAxis(content, axis, AL + kClampInset);
    else if (c() > AR)
      SetAxis(content, axis, AR - kClampInset);
  } else {
    if (c() > AR)
      SetAxis(content, axis, AR - kClampInset);
    else if (c() < AL)
      SetAxis(content, axis, AL + kClampInset);
  }
  // Has to come after the spring-back: held is already false in the release frame, so a content
  // beyond a soft limit has just had its velocity zeroed, and a fling set earlier would be lost. A
  // raw movement of 0.5 at force 8 gives a velocity of 4.
  if (pointer.released && AL < c() && c() < AR)
    if (auto* body = content.GetComponent<engine::Rigidbody2D>())
      body->velocity = h ? Vector2{pointer.rawX * r.force, 0} : Vector2{0, pointer.rawY * r.force};
}

// ---- Common map-swipe parts ---------------------------------------------------------------------

AxisDragRefs SwipeMapBase::Refs(float frameTime) const {
  return {stypeSwipe,
          selectMapObject.Get(),
          posAnchorLeft.Get(),
          posAnchorRight.Get(),
          posMoveLeft.Get(),
          posMoveRight.Get(),
          speed,
          force,
          frameTime};
}

float SwipeMapBase::ContentAxis() const { return AxisOf(*selectMapObject, stypeSwipe); }

void SwipeMapBase::GrabAt(const SwipePointer& p) {
  grab.On(stypeSwipe) = (stypeSwipe == StypeSwipe::Horizontal ? p.world.x : p.world.y) - ContentAxis();
}

void SwipeMapBase::SetMoveToPosWithObj(GameObject* obj) {
  if (!obj || !selectMapObject) return;
  MoveToPosWhenSetOnIE(AxisOf(*obj, stypeSwipe) - ContentAxis());
}

void SwipeMapBase::MoveToPosWhenSetOnIE(float dis) {
  // Two glides running at once would each pull the content toward a goal of their own.
  corMoveToPos.Stop();
  BeforeGlide();
  corMoveToPos = StartCoroutine(MoveToPosWhenSetOn(dis, GlideLocksDrag()));
}

engine::Routine SwipeMapBase::MoveToPosWhenSetOn(float dis, bool lockDrag) {
  if (lockDrag) isFinishStart = false;
  // A glide needs its focus marker and content; without them it only re-enables dragging.
  if (posWhenOn && selectMapObject) {
    // With the focus at 0, the content at 2 and the wanted point at 5, dis is 3 and the goal is
    // -3. Moving the content there by -5 brings the point to 0. The marker is read once, so moving
    // it later does not change a running glide.
    const float goal = AxisOf(*posWhenOn, stypeSwipe) - dis;
    // Fixed for the whole glide and not scaled by frame time. The clamp matters above speed 50,
    // where a step would pass the goal.
    const float rate = engine::Mathf::Clamp01(speed * 0.02f);
    // The content is tested again after each wait, because it may be destroyed while the routine
    // is suspended.
    while (selectMapObject && std::fabs(ContentAxis() - goal) >= kGlideArrive) {
      const float c = ContentAxis();
      SetAxis(*selectMapObject, stypeSwipe, c + (goal - c) * rate);
      co_await engine::WaitForSeconds(kGlideWait);
    }
  }
  // Even a glide that begins at its goal passes through one wait before dragging is enabled.
  co_await engine::WaitForSeconds(kGlideWait);
  isFinishStart = true;
}

void SwipeMapBase::StripUpdate(bool dragAllowed) {
  const SwipePointer p = SwipePointer::Read();
  if (isFinishStart) {
    if (!dragAllowed) return;
    if (p.pressed) {
      GrabAt(p);  // the content does not move in the frame of the press
      return;
    }
    RunAxisDrag(Refs(engine::Time::deltaTime), p, grab);
    return;
  }
  if (p.held) {
    // A touch ends a glide where it stands; dragging takes over from the next frame.
    corMoveToPos.Stop();
    isFinishStart = true;
    GrabAt(p);
    return;
  }
  const Vector3 c = selectMapObject->transform.Position();
  grab.xFloat = p.world.x - c.x;
  grab.yFloat = p.world.y - c.y;
}

// ---- SwipeMapLarge ------------------------------------------------------------------------------

void SwipeMapLarge::Update() {
  if (isNotMoveWhenTutorial && TutorialChooseMapFlag::IsTutorialChooseMap()) return;
  if (!selectMapObject) return;
  // An open popup stops only the dragging. A touch can still end a glide, since StripUpdate looks
  // at dragAllowed only once isFinishStart is set.
  StripUpdate(ControlClickPobup::GetPobupDisplaying() == TypePobup::None);
}

// ---- SwipeMapLarge2 -----------------------------------------------------------------------------

void SwipeMapLarge2::Update() {
  if (ControlClickPobup::GetPobupDisplaying() != typePobupUseThis || !selectMapObject) return;
  StripUpdate(true);
}

// ---- SwipeMapLarge1 -----------------------------------------------------------------------------

void SwipeMapLarge1::Awake() {
  WakeInto(instan);
  if (auto* content = selectMapObject.Get()) {
    rigidbodyMapObj = content->GetComponent<engine::Rigidbody2D>();
    // Kept in local coordinates, so the return position stays right when the parent has moved.
    posDefault = content->transform.localPosition;
  }
}

void SwipeMapLarge1::ResetRunState() { instan.Reset(); }

void SwipeMapLarge1::MoveToPosWhenSetOnStatic(GameObject* obj) {
  if (auto* s = instan.Get()) s->SetMoveToPosWithObj(obj);
}

void SwipeMapLarge1::MoveToPosWhenSetOnStatic(float dis) {
  if (auto* s = instan.Get()) s->MoveToPosWhenSetOnIE(dis);
}

void SwipeMapLarge1::SetFinishMoveWhenSetOn() {
  if (auto* s = instan.Get()) s->isFinishStart = true;
}

void SwipeMapLarge1::SetSeleceMapObjReturnPosDefault() {
  isFinishStart = false;
  force = 0;
  if (auto* content = selectMapObject.Get()) content->transform.localPosition = posDefault;
}

void SwipeMapLarge1::MoveToPosWhenOnAAAAA() {
  // The start glide takes over from a requested glide rather than pulling against it.
  corMoveToPos.Stop();
  isMoveToPosWhenOn = true;
}

void SwipeMapLarge1::Update() {
  GameObject* content = selectMapObject.Get();
  if (!content) return;
  // The fixed step length makes the easing cover the same fraction in each frame, whatever the
  // frame rate.
  const float dt = engine::Time::fixedDeltaTime;
  // Stands before the popup test, so the content settles at its start whichever popup is
  // displayed. The easing moves the whole position, while the arrival test leaves out z.
  if (posWhenOn && isMoveToPosWhenOn) {
    SpringBackStep(*content, *posWhenOn, dt, speed);
    if (Vector2::Distance(content->transform.Position(), posWhenOn->transform.Position()) < kGlideArrive)
      isMoveToPosWhenOn = false;
  }
  const SwipePointer p = SwipePointer::Read();
  if (isFinishStart) {
    if (ControlClickPobup::GetPobupDisplaying() == typePobupToClick) RunAxisDrag(Refs(dt), p, grab);
    return;
  }
  // Reached only while dragging is locked, so the release that unlocks it does not fling. The
  // first fling takes a later release.
  if (p.released) {
    isFinishStart = true;
    force = kShopForce;
  }
}
