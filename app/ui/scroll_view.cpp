/*
 * Scrolls a viewport object behind a window sprite from mouse or touch input. Update arms a press
 * inside the window, makes it a drag once the pointer has travelled far enough and writes the
 * viewport's local position; OnUp then starts either decaying inertia or a page glide. Glides
 * finish in ViewPortMoveTo, which also reports page centres. Inertia and glides write the same
 * transform as a drag, so running routines are stopped before a pressed drag or a public move
 * takes over.
 */
#include "app/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/world.h"

namespace scr {

using engine::Vector3;

namespace {

constexpr float kDragThreshold = 0.15f;
// Compared with a squared distance, so a glide counts as done about 0.00001 units from its end.
constexpr float kGlideDone = 9.9999994e-11f;
constexpr float kHomeSpeed = 5;

float SqrMagnitude(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

}  // namespace

// ---- Extents and limits -------------------------------------------------------------------------

SpriteExtent ScrollView::GetContent(const engine::SpriteRenderer& sr) {
  const Vector3 p = sr.transform().Position();
  const Vector3 s = sr.transform().LossyScale();
  // Half the pixel count in whole pixels: an odd count loses its half pixel.
  const float hw = static_cast<float>(sr.pixelsWidth / 2) / sr.pixelsPerUnit * s.x;
  const float hh = static_cast<float>(sr.pixelsHeight / 2) / sr.pixelsPerUnit * s.y;
  return {{p.x, p.y, 0}, {hw, hh, 0}};
}

SpriteExtent ScrollView::bound() const { return GetContent(*boundImage); }

// The four limits make picture and window edges meet. With half widths 10 and 4, scale 1 and all
// centres at 0, the viewport may sit from -6 (GetRight, right edges meet) to 6 (GetLeft, left
// edges meet).
float ScrollView::GetLeft() const {
  const auto E = GetContent(*content), W = bound();
  return (E.half.x - W.half.x) / viewPort->transform.LossyScale().x + W.center.x - content->transform().localPosition.x;
}

float ScrollView::GetRight() const {
  const auto E = GetContent(*content), W = bound();
  return (W.half.x - E.half.x) / viewPort->transform.LossyScale().x + W.center.x - content->transform().localPosition.x;
}

float ScrollView::GetTop() const {
  const auto E = GetContent(*content), W = bound();
  return (W.half.y - E.half.y) / viewPort->transform.LossyScale().y + W.center.y - content->transform().localPosition.y;
}

float ScrollView::GetBottom() const {
  const auto E = GetContent(*content), W = bound();
  return (E.half.y - W.half.y) / viewPort->transform.LossyScale().y + W.center.y - content->transform().localPosition.y;
}

Vector3 ScrollView::GetPositionInBound(const Vector3& position) const {
  Vector3 p = position;
  if (type == TypeScroll::horizoltal)
    p.x = std::min(std::max(p.x, GetRight()), GetLeft());
  else
    p.y = std::min(std::max(p.y, GetTop()), GetBottom());
  return p;
}

bool ScrollView::InBound(const Vector3& p) const {
  const auto W = bound();
  return W.center.x - W.half.x <= p.x && p.x <= W.center.x + W.half.x && W.center.y - W.half.y <= p.y &&
         p.y <= W.center.y + W.half.y;
}

bool ScrollView::IsActive() const {
  for (const auto& c : condition)
    if (c && !c()) return false;
  return true;
}

int ScrollView::PageOf(float x) const {
  // Without a page length there is no grid to divide by: everything is page 0.
  if (distanceStep == 0) return 0;
  // Ties go to the even page in the default rounding mode: with a step of 10, x = 15 and x = 25
  // both give page 2.
  return static_cast<int>(std::nearbyint(x / distanceStep));
}

void ScrollView::SetEnableScrollView(bool value) {
  enableScrollView = value;
  if (!value) push = false;
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void ScrollView::Awake() {
  // Losing and gaining focus both count as a release, so a drag does not stay held when the button
  // comes up outside the app.
  engine::Application::FocusChanged().Add(this, [this](bool) { OnUp(PointerWorld()); });
}

void ScrollView::OnDestroy() { engine::Application::FocusChanged().RemoveOwner(this); }

void ScrollView::OnEnable() { MoveToHome(); }

void ScrollView::OnDisable() { startAction = false; }

Vector3 ScrollView::PointerWorld() const {
  const auto* cam = cameraView.Get();
  return cam ? cam->ScreenToWorldPoint(engine::Input::mousePosition()) : Vector3{};
}

// ---- Per frame ----------------------------------------------------------------------------------

void ScrollView::LimitDrag(Vector3& target, const Vector3& p) {
  const Vector3 v = viewPort->transform.localPosition;
  if (type == TypeScroll::horizoltal) {
    const float right = GetRight(), left = GetLeft();
    if (target.x < right || target.x > left) {
      // Re-grab at the limit, so the viewport comes back as soon as the pointer turns.
      touchCount = engine::Input::touchCount();
      // With the viewport at its limit 6, the pointer at 9 and an offset of 1, the target 8 is too
      // far and the offset becomes 3. A pointer back at 8.5 then gives 5.5 at once; the old offset
      // would give 7.5.
      offsetPosition = p - v;
    }
    target.x = std::min(std::max(target.x, right), left);
  } else {
    const float top = GetTop(), bottom = GetBottom();
    if (target.y < top || target.y > bottom) {
      touchCount = engine::Input::touchCount();
      offsetPosition = p - v;
    }
    target.y = std::min(std::max(target.y, top), bottom);
  }
}

void ScrollView::Update() {
  using engine::Input;
  if (!cameraView || !viewPort || !content || !boundImage) return;
  const Vector3 p = PointerWorld();
  const bool pressed = Input::GetMouseButtonDown(0);
  const int touches = Input::touchCount();
  if (pressed) startAction = true;
  // A changed finger count re-arms as well, because the pointer may have jumped to another finger;
  // the drag threshold must then be passed again.
  if ((pressed || (touches >= 1 && touches != touchCount)) && enableScrollView && InBound(p) && IsActive()) {
    touchCount = touches;
    push = false;
    canPush = true;
    pushPos = p;
  }
  if (IsActive() && !push && canPush && InBound(p)) {
    push = Vector3::Distance(p, pushPos) > kDragThreshold;
    canPush = !push;
    // Retaken on each waiting frame, so when the threshold is passed the drag starts from the
    // viewport's present place without a jump along the scroll axis.
    offsetPosition = p - viewPort->transform.localPosition;
    if (push && startAction) StopAllCoroutines();
  }
  if (Input::GetMouseButton(0) && push) {
    // H is 1 or 0, so the axis that does not scroll is written as 0, not kept.
    const float h = H();
    Vector3 target{(p.x - offsetPosition.x) * h, (p.y - offsetPosition.y) * (1 - h), p.z - offsetPosition.z};
    if (lockBound) LimitDrag(target, p);
    viewPort->transform.localPosition = target;
  }
  if (Input::GetMouseButtonUp(0)) OnUp(p);
  // Stored last, because OnUp measures the release movement against the previous frame's pointer.
  oldMousePosition = p;
}

void ScrollView::OnUp(const Vector3& p) {
  if (push && viewPort) {
    const float h = H();
    Vector3 d{(p.x - oldMousePosition.x) * h, (p.y - oldMousePosition.y) * (1 - h), p.z - oldMousePosition.z};
    if (fixedStep) {
      const Vector3 v = viewPort->transform.localPosition;
      // With distanceStep 10, forceScroll 0.2 and the viewport at x = -13, a last movement of -0.3
      // (squared 0.09) is dropped and the nearest page, -1, is taken, at -10. A movement of -0.5
      // (0.25) adds a full step: -23 rounds to page -2, at -20.
      if (SqrMagnitude(d) < forceScroll) d = {};
      const float len = d.Magnitude();
      const Vector3 u = len > 0.00001f ? d / len : Vector3{};
      const int N = PageOf(v.x + u.x * distanceStep);
      MoveViewPort({distanceStep * static_cast<float>(N), v.y + u.y * distanceStep, v.z + u.z * distanceStep},
                   kHomeSpeed, 0);
    } else {
      StartCoroutine(MoveAdd(d));
    }
  }
  push = false;
  canPush = false;
  startAction = false;
}

// ---- Inertia and glides -------------------------------------------------------------------------

engine::Routine ScrollView::MoveAdd(Vector3 delta) {
  float speed = 1;
  bool springBack = true;
  while (speed > 0 && viewPort) {
    engine::Transform& vt = viewPort->transform;
    const Vector3 q = vt.Position();
    Vector3 next = q + delta * speed;
    // The decay is per frame. With friction 0.2 the factors 1, 0.83, 0.69 and so on add up to 6,
    // so a last movement of 0.5 carries about 3 units.
    speed = speed / (1 + friction);
    const bool h = type == TypeScroll::horizoltal;
    if (lockBound) {
      // The limits are compared with the world position here (the drag uses the local one).
      float& c = h ? next.x : next.y;
      const float high = h ? GetLeft() : GetBottom(), low = h ? GetRight() : GetTop();
      if (c > high) {
        c = high;
        vt.SetPosition(next);
        speed = 0;
      }
      if (c < low) {
        c = low;
        vt.SetPosition(next);
        speed = 0;
      }
    } else if (springBack) {
      // The place before this step is tested, so an overrun is answered one frame later. Clearing
      // springBack keeps further glides from starting while the inertia runs on beside the first.
      const float qc = h ? q.x : q.y;
      const float high = h ? GetLeft() : GetBottom(), low = h ? GetRight() : GetTop();
      const float glide = forceAmplitude * 10;
      if (qc > high) {
        springBack = false;
        StartCoroutine(MoveTo(h ? Vector3{high, q.y, q.z} : Vector3{q.x, high, q.z}, glide, 0));
      }
      if (qc < low) {
        springBack = false;
        StartCoroutine(MoveTo(h ? Vector3{low, q.y, q.z} : Vector3{q.x, low, q.z}, glide, 0));
      }
    }
    vt.SetPosition(next);
    co_await engine::NextFrame();
  }
}

void ScrollView::MoveToHome() {
  StopAllCoroutines();
  MoveViewPort({0, 0, 0}, kHomeSpeed, 0);
}

void ScrollView::MoveToPosition(const Vector3& end, float speed, float timeDelay) {
  StopAllCoroutines();
  StartCoroutine(MoveTo(end, speed, timeDelay));
}

engine::Routine ScrollView::MoveTo(Vector3 end, float speed, float timeDelay) {
  co_await engine::WaitForSeconds(timeDelay);
  if (!viewPort) co_return;
  // Into the parent's space by its position only (its scale and rotation are not applied).
  if (const auto* parent = viewPort->transform.Parent()) {
    const Vector3 pp = parent->transform.Position();
    end.x -= pp.x;
    end.y -= pp.y;
  }
  // Keeping z makes the glide stay in its plane; a z difference would also count in the end test.
  end.z = viewPort->transform.localPosition.z;
  MoveViewPort(end, speed, timeDelay);
}

void ScrollView::MoveViewPort(const Vector3& end, float speed, float /*timeDelay*/) {
  if (gameObject->ActiveInHierarchy()) StartCoroutine(ViewPortMoveTo(end, speed));
}

engine::Routine ScrollView::ViewPortMoveTo(Vector3 end, float speed) {
  while (viewPort) {
    const Vector3 v = viewPort->transform.localPosition;
    if (SqrMagnitude(v - end) < kGlideDone) co_return;
    // At speed 5 and a 0.02 s frame f is 0.1, so a gap of 10 shrinks to 9, then 8.1. Unscaled time
    // keeps glides moving while game time is stopped.
    const float f = speed * engine::Time::unscaledDeltaTime;
    Vector3 next = v + (end - v) * f;
    if (fixedStep) {
      if (type == TypeScroll::horizoltal)
        next.x = std::max(std::min(next.x, GetLeft()), GetRight());
      else
        next.y = std::max(std::min(next.y, GetBottom()), GetTop());
    }
    const Vector3 centre{distanceStep * static_cast<float>(PageOf(next.x)), next.y, next.z};
    // With a step of 10 and y at rest, x going from 4 to 6 moves the centre from 0 to 10 and
    // notifies once. The callback runs before the viewport takes its new place.
    if (SqrMagnitude(centre - posCenter) >= kGlideDone) {
      posCenter = centre;
      if (onLookCenter) onLookCenter(centre);
    }
    viewPort->transform.localPosition = next;
    co_await engine::NextFrame();
  }
}

// ---- Condition and drift ------------------------------------------------------------------------

bool ConditionScrollView::Condition() const {
  bool none = true;
  for (const auto& o : allPopup)
    if (o && o->ActiveInHierarchy()) none = false;
  return none;
}

void ConditionScrollView::Awake() {
  if (auto* view = GetComponent<ScrollView>()) {
    engine::Ref<ConditionScrollView> self(this);
    // The view may outlive this component; once it is gone the entry answers true and no longer
    // blocks drags.
    view->condition.push_back([self] { return !self || self->Condition(); });
  }
}

void ScrollView_AutoScroll::Awake() {
  if (!scrollView) scrollView = GetComponent<ScrollView>();
}

void ScrollView_AutoScroll::LateUpdate() {
  using engine::Input;
  ScrollView* view = scrollView.Get();
  engine::GameObject* vp = viewPort();
  if (!view || !vp) return;
  const float dt = engine::Time::deltaTime;
  if (Input::GetMouseButtonDown(0)) {
    t = 0;
    s = 0;
  }
  if (!Input::GetMouseButton(0) && t > timeDelay) {
    Vector3 v = vp->transform.localPosition;
    (view->type == ScrollView::TypeScroll::horizoltal ? v.x : v.y) += dt * s;
    vp->transform.localPosition = view->GetPositionInBound(v);
    if (s < speed) s += dt;
  } else {
    // Time counts during a hold too, so after a hold longer than timeDelay the drift starts right
    // at the release.
    t += dt;
  }
}

}  // namespace scr
