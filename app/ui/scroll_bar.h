#pragma once
// Scroll-bar widgets: a dragged content paired with a thumb that slides along a track. The thumb
// follows the content (running the other way: the content near its upper soft limit puts the thumb
// near the lower end of the track), and the player can grab the thumb to move the content.
//
// - SwipeScrollBar drags the content with the axis drag (swipe_map.h) and grabs the thumb when a
//   press lands on its 3D box collider.
// - SwipeScrollBarCheckMouse never drags the content itself; the thumb is grabbed whenever the
//   held pointer lies inside a rectangle.
// - SwipeScrollBarCheckPosMouse drags the content only while the pointer is up or held inside a
//   check zone, grabs the thumb with a 2D query at the pointer, and stops all input during the
//   map-choice tutorial when asked to.
//
// Positions are world positions. The two distances the thumb maps through (soft limits, track
// ends) are taken when a widget starts; where either is zero the mapping through it is skipped
// (the thumb or the content stays). Main thread only.
#include "app/ui/swipe_map.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/render.h"

/// Fields and steps common to the three widgets.
class ScrollBarBase : public engine::Component {
 public:
  using StypeSwipe = ::StypeSwipe;
  StypeSwipe stypeSwipe = StypeSwipe::Vertical;
  float speed = 4;
  float force = 8;
  /// How far inside the track's ends the thumb stops.
  float epsilon = 0.01f;
  engine::Ref<engine::GameObject> selectMapObject;
  engine::Ref<engine::GameObject> tra_DownAnchor, tra_UpAnchor, tra_DownMove, tra_UpMove;
  /// The thumb.
  engine::Ref<engine::GameObject> tra_ScrollBar;
  engine::Ref<engine::GameObject> tra_DownBGBar, tra_UpBGBar;
  engine::Ref<engine::Camera> cameraA;
  float disPosUpDown = 0;  // soft limit to soft limit, in the plane
  float distanBGBar = 0;   // track end to track end, in the plane
  bool isCheckClickScrollBar = false;
  float disMouseToSBar = 0;
  SwipeGrab grab;

  void Start() override;

 protected:
  /// The thumb's place from the content's (skipped without a thumb).
  void ThumbFollowsContent();
  /// One frame of a thumb drag: the thumb under the pointer (kept epsilon inside the track), the
  /// content placed from the thumb.
  void ThumbDrag(const SwipePointer& p);
  void AxisDrag(const SwipePointer& p);
  void GrabThumb(const SwipePointer& p);
  float PointerAxis(const SwipePointer& p) const;
};

class SwipeScrollBar : public ScrollBarBase {
 public:
  engine::RaycastHit3D hit;
  engine::Ray ray;
  /// Takes the main camera as cameraA.
  void Start() override;
  void Update() override;
};

class SwipeScrollBarCheckMouse : public ScrollBarBase {
 public:
  /// Right and left edges of the grab rectangle (its bottom and top are the track's ends).
  engine::Ref<engine::GameObject> tra_XRight, tra_XLeft;
  void Update() override;
};

class SwipeScrollBarCheckPosMouse : public ScrollBarBase {
 public:
  bool isNotMoveWhenTutorial = false;
  /// One corner of the check zone; its parent's position is the zone's centre.
  engine::Ref<engine::GameObject> tra_CheckMouse;
  /// The fling multiplier inside the zone; taken from `force` at start.
  float forceDefault = 8;
  engine::Vector3 pCheckMouse1, pCheckMouse2, pCheckMouse3, pCheckMouse4;
  engine::Ray ray;

  /// Whether the point lies in the check zone as last computed (edges count by the
  /// point-in-triangle test).
  bool InZone(const engine::Vector2& point) const;

  void Start() override;
  void Update() override;

 private:
  void ComputeZone();
};
