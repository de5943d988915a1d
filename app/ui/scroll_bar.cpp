/*
 * Links a scrolled list and its scroll-bar thumb in both directions, using the ratio of two
 * lengths: the content's travel between its soft limits and the thumb's track. While
 * isCheckClickScrollBar is set, ThumbDrag moves the content from the thumb; otherwise
 * ThumbFollowsContent moves the thumb from the content. Each Update runs only one of the two per
 * frame, so they never fight. The variants differ in how a grab is detected and in whether
 * AxisDrag also moves the content.
 */
#include "app/ui/scroll_bar.h"

#include "app/geometry/geometry.h"
#include "data/tutorial_choose_map_flag.h"
#include "engine/input.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// ---- Common -------------------------------------------------------------------------------------

void ScrollBarBase::Start() {
  // Both lengths are measured once here, so the markers must keep their spacing afterwards.
  if (tra_DownMove && tra_UpMove)
    disPosUpDown = Vector2::Distance(tra_DownMove->transform.Position(), tra_UpMove->transform.Position());
  if (tra_DownBGBar && tra_UpBGBar)
    distanBGBar = Vector2::Distance(tra_DownBGBar->transform.Position(), tra_UpBGBar->transform.Position());
}

float ScrollBarBase::PointerAxis(const SwipePointer& p) const {
  return stypeSwipe == StypeSwipe::Horizontal ? p.world.x : p.world.y;
}

void ScrollBarBase::GrabThumb(const SwipePointer& p) {
  isCheckClickScrollBar = true;
  // Remembers the offset so the thumb does not jump to the pointer: thumb at 2, pointer at 1.8
  // stores 0.2, and a pointer at 1 then puts the thumb at 1.2.
  disMouseToSBar = AxisOf(*tra_ScrollBar, stypeSwipe) - PointerAxis(p);
}

void ScrollBarBase::ThumbFollowsContent() {
  GameObject* thumb = tra_ScrollBar.Get();
  if (!thumb) return;
  const float c = AxisOf(*selectMapObject, stypeSwipe);
  const float low = AxisOf(*tra_DownMove, stypeSwipe), high = AxisOf(*tra_UpMove, stypeSwipe);
  if (low < c && c < high) {
    // Coinciding soft limits leave nothing to map; the thumb stays.
    if (disPosUpDown == 0) return;
    const float d = Vector2::Distance(selectMapObject->transform.Position(), tra_UpMove->transform.Position());
    // The thumb runs opposite to the content. With soft limits 0 and 10 and a track from -2 to 2,
    // content at 7.5 is 2.5 below the upper limit, so the thumb goes to -2 + 2.5 x 4 / 10 = -1.
    SetAxis(*thumb, stypeSwipe, AxisOf(*tra_DownBGBar, stypeSwipe) + d * distanBGBar / disPosUpDown);
  } else if (c < low) {
    // Past a soft limit the thumb rests epsilon inside the track's end.
    SetAxis(*thumb, stypeSwipe, AxisOf(*tra_UpBGBar, stypeSwipe) - epsilon);
  } else if (c > high) {
    SetAxis(*thumb, stypeSwipe, AxisOf(*tra_DownBGBar, stypeSwipe) + epsilon);
  }
}

void ScrollBarBase::ThumbDrag(const SwipePointer& p) {
  GameObject& thumb = *tra_ScrollBar;
  float v = PointerAxis(p) + disMouseToSBar;
  const float up = AxisOf(*tra_UpBGBar, stypeSwipe), down = AxisOf(*tra_DownBGBar, stypeSwipe);
  if (v > up)
    v = up - epsilon;
  else if (v < down)
    v = down + epsilon;
  SetAxis(thumb, stypeSwipe, v);
  // Coinciding track ends leave nothing to map; the content stays.
  if (distanBGBar == 0) return;
  const float D = Vector3::Distance(thumb.transform.Position(), tra_DownBGBar->transform.Position());
  // Inverse of ThumbFollowsContent: on the same numbers a thumb at -1 has D = 1 and puts the
  // content at 10 - 1 x 10 / 4 = 7.5. D also counts z, so thumb and track end need equal depth for
  // the two to agree.
  SetAxis(*selectMapObject, stypeSwipe, AxisOf(*tra_UpMove, stypeSwipe) - D * disPosUpDown / distanBGBar);
}

void ScrollBarBase::AxisDrag(const SwipePointer& p) {
  const AxisDragRefs refs{stypeSwipe,
                          selectMapObject.Get(),
                          tra_DownAnchor.Get(),
                          tra_UpAnchor.Get(),
                          tra_DownMove.Get(),
                          tra_UpMove.Get(),
                          speed,
                          force,
                          engine::Time::deltaTime};
  RunAxisDrag(refs, p, grab);
}

// ---- SwipeScrollBar -----------------------------------------------------------------------------

void SwipeScrollBar::Start() {
  ScrollBarBase::Start();
  cameraA = engine::Camera::main();
}

void SwipeScrollBar::Update() {
  if (!selectMapObject) return;
  const SwipePointer p = SwipePointer::Read(cameraA.Get());
  // Tested only on the press itself, so a pointer that slides onto the thumb later does not grab
  // it.
  if (p.pressed && !isCheckClickScrollBar) {
    bool onThumb = false;
    if (auto* cam = cameraA.Get()) {
      ray = cam->ScreenPointToRay(Vector2(engine::Input::mousePosition()));
      onThumb = engine::Physics::Raycast(ray, hit) && hit.collider->gameObject == tra_ScrollBar.Get();
    }
    // Grabbing the thumb turns the fling around, so the content flies on the way the thumb drove it.
    if (onThumb) {
      GrabThumb(p);
      // The sign checks make this repeatable: a second grab in a row leaves force negative, and a
      // press elsewhere makes it positive again.
      if (force > 0) force = -force;
    } else if (force < 0) {
      force = -force;
    }
  }
  if (p.released) {
    // The release frame goes on to the normal path below, so AxisDrag sees the release as well.
    isCheckClickScrollBar = false;
  } else if (isCheckClickScrollBar) {
    ThumbDrag(p);
    return;
  }
  AxisDrag(p);
  ThumbFollowsContent();
}

// ---- SwipeScrollBarCheckMouse -------------------------------------------------------------------

void SwipeScrollBarCheckMouse::Update() {
  if (!selectMapObject) return;
  const SwipePointer p = SwipePointer::Read(cameraA.Get());
  if (p.held && !isCheckClickScrollBar && tra_XLeft && tra_XRight) {
    const Vector3 w = p.world;
    // The whole strip counts, not just the thumb, and held lets a pointer that slides in grab it.
    // The track is compared on y whatever stypeSwipe is.
    if (tra_DownBGBar->transform.Position().y < w.y && w.y < tra_UpBGBar->transform.Position().y &&
        tra_XLeft->transform.Position().x < w.x && w.x < tra_XRight->transform.Position().x)
      GrabThumb(p);
  }
  if (p.released) {
    isCheckClickScrollBar = false;
  } else if (isCheckClickScrollBar) {
    ThumbDrag(p);
    return;
  }
  ThumbFollowsContent();
}

// ---- SwipeScrollBarCheckPosMouse ----------------------------------------------------------------

void SwipeScrollBarCheckPosMouse::Start() {
  ScrollBarBase::Start();
  // Update overwrites force every frame, so the configured value is kept here.
  forceDefault = force;
}

// Builds a rectangle centred on the parent, or on the world origin without one, with
// tra_CheckMouse as one corner. A corner at (3, 2) and a parent at (1, 0) give (3, 2), (3, -2),
// (-1, -2) and (-1, 2).
void SwipeScrollBarCheckPosMouse::ComputeZone() {
  if (!tra_CheckMouse) return;
  const GameObject* parent = tra_CheckMouse->transform.Parent();
  const Vector3 k = tra_CheckMouse->transform.Position();
  const Vector3 m = parent ? parent->transform.Position() : Vector3{};
  pCheckMouse1 = k;
  pCheckMouse2 = {k.x, 2 * m.y - k.y, 0};
  pCheckMouse3 = {2 * m.x - k.x, 2 * m.y - k.y, 0};
  pCheckMouse4 = {2 * m.x - k.x, k.y, 0};
}

bool SwipeScrollBarCheckPosMouse::InZone(const Vector2& v) const {
  // The rectangle is split along its diagonal from corner 1 to corner 3.
  return GetPosPlugin::IsPointInTriangle(v, pCheckMouse1, pCheckMouse4, pCheckMouse3) ||
         GetPosPlugin::IsPointInTriangle(v, pCheckMouse3, pCheckMouse2, pCheckMouse1);
}

void SwipeScrollBarCheckPosMouse::Update() {
  if (isNotMoveWhenTutorial && TutorialChooseMapFlag::IsTutorialChooseMap()) return;
  if (!selectMapObject) return;
  ComputeZone();
  const SwipePointer p = SwipePointer::Read(cameraA.Get());
  force = InZone(p.world) ? forceDefault : 0;
  if (p.held && !isCheckClickScrollBar) {
    if (force != forceDefault) {
      // Held outside the zone: the list stands still (a fling under way runs on).
      isCheckClickScrollBar = false;
      return;
    }
    bool onThumb = false;
    if (auto* cam = cameraA.Get()) {
      ray = cam->ScreenPointToRay(Vector2(engine::Input::mousePosition()));
      const auto hit2D = engine::Physics2D::Raycast(Vector2(ray.origin), Vector2(ray.direction));
      onThumb = hit2D && hit2D.collider->gameObject == tra_ScrollBar.Get();
    }
    if (onThumb)
      GrabThumb(p);
    else
      isCheckClickScrollBar = false;
  }
  if (p.released) {
    // Letting go of the thumb runs this frame's AxisDrag without force; the next Update sets force
    // from the zone again.
    if (isCheckClickScrollBar) force = 0;
    isCheckClickScrollBar = false;
  } else if (isCheckClickScrollBar) {
    ThumbDrag(p);
    return;
  }
  AxisDrag(p);
  ThumbFollowsContent();
}
