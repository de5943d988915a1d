#pragma once
// Swipe widgets: the player drags one large scene object, the content, along one axis. While the
// pointer is held the content follows it; on release it flies on with the pointer's last movement
// through its 2D body; beyond its soft limits it eases back to them; it never passes its hard
// limits. The widget can also glide the content until a given point stands at a focus marker.
//
// SwipeMapLarge is the map-choice strip (the one other code addresses), SwipeMapLarge1 the shop
// lists, SwipeMapLarge2 a strip that works only under one chosen popup. The axis drag itself is
// shared with the scroll-bar widgets (scroll_bar.h).
//
// All positions are world positions; every limit is a marker object read at each use, so moving a
// marker moves the limit. Markers are placed low anchor < low move <= high move < high anchor on
// the axis ("Left" markers hold the smaller coordinate, also on a vertical widget), and the soft
// markers share the content's other coordinates. Main thread only; updates run once per frame.
#include "app/flow/control_click_pobup.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/routine.h"

enum class StypeSwipe : int { Horizontal = 0, Vertical = 1 };

/// The pointer as the swipe widgets read it this frame.
struct SwipePointer {
  engine::Vector3 world;  // the pointer's world point through the widget's camera
  bool held = false;      // down this frame (false again in the frame of the release)
  bool pressed = false;
  bool released = false;
  int touchCount = 0;
  float rawX = 0, rawY = 0;  // the pointer's raw movement of the frame ("Mouse X" / "Mouse Y")

  /// This frame's pointer through `camera` (the main camera when null).
  static SwipePointer Read(const engine::Camera* camera = nullptr);
};

/// The grab offsets and the touch count one axis drag keeps between frames.
struct SwipeGrab {
  float yFloat = 0, xFloat = 0;
  int touchIndex = 0;
  float& On(StypeSwipe axis) { return axis == StypeSwipe::Horizontal ? xFloat : yFloat; }
};

/// What one frame of the axis drag works on.
struct AxisDragRefs {
  StypeSwipe axis = StypeSwipe::Horizontal;
  engine::GameObject* content = nullptr;  // carries a Rigidbody2D for the fling
  engine::GameObject* anchorLow = nullptr;
  engine::GameObject* anchorHigh = nullptr;
  engine::GameObject* moveLow = nullptr;
  engine::GameObject* moveHigh = nullptr;
  float speed = 4;      // spring-back rate
  float force = 8;      // fling multiplier
  float frameTime = 0;  // seconds the spring-back step counts for this frame
};

/// The shared drag: touch-count re-grab, follow while held (strictly inside the hard limits) or
/// settle (spring-back toward the soft limit passed), hard clamp 0.1 inside a passed hard limit,
/// and the fling on release (strictly inside the hard limits).
void RunAxisDrag(const AxisDragRefs& refs, const SwipePointer& pointer, SwipeGrab& grab);
/// One spring-back step: the body stops and the content moves the fraction
/// clamp01(frameTime * speed) of the way to the marker's whole position.
void SpringBackStep(engine::GameObject& content, const engine::GameObject& marker, float frameTime, float speed);
/// The object's world coordinate on the axis.
float AxisOf(const engine::GameObject& o, StypeSwipe axis);
/// Sets the object's world coordinate on the axis; the others stay.
void SetAxis(engine::GameObject& o, StypeSwipe axis, float value);

/// The fields and the glide common to the three map swipes.
class SwipeMapBase : public engine::Component {
 public:
  StypeSwipe stypeSwipe = StypeSwipe::Horizontal;
  float speed = 4;
  float force = 8;
  engine::Ref<engine::GameObject> selectMapObject;
  engine::Ref<engine::GameObject> posAnchorLeft, posAnchorRight, posMoveLeft, posMoveRight;
  /// The glide's focus point (SwipeMapLarge1: the content's start position). May be empty.
  engine::Ref<engine::GameObject> posWhenOn;
  /// Dragging is enabled.
  bool isFinishStart = true;
  /// The glide started last.
  engine::RoutineHandle corMoveToPos;
  SwipeGrab grab;

  /// Glides so that the object's point ends at the focus marker.
  void SetMoveToPosWithObj(engine::GameObject* objMapMoveToPosWhenOn);
  /// Stops the running glide and starts one that moves the content by (focus - dis) on the axis,
  /// counted from the content's coordinate: dis = point - content for a point on the content.
  void MoveToPosWhenSetOnIE(float disWithSelectMapObject);

 protected:
  AxisDragRefs Refs(float frameTime) const;
  /// The glide: 8 % of the remaining way per frame at speed 4 until within 0.1 of the goal.
  /// `lockDrag` clears isFinishStart at its start; the end always sets it.
  engine::Routine MoveToPosWhenSetOn(float dis, bool lockDrag);
  virtual bool GlideLocksDrag() const { return true; }
  /// Runs when a glide is about to start (after the previous one was stopped).
  virtual void BeforeGlide() {}
  /// Registration and the lock after waking; the class's own registry is given.
  template <class T>
  void WakeInto(engine::Ref<T>& instan) {
    if (!instan) instan = static_cast<T*>(this);
    if (posWhenOn) isFinishStart = false;
  }
  /// The frame's pointer and content coordinate, and the grab on the widget's axis.
  float ContentAxis() const;
  void GrabAt(const SwipePointer& p);
  /// One frame of a strip with content: while dragging is enabled, a press grabs and later frames
  /// drag (nothing when `dragAllowed` is false); during a glide a touch ends it, otherwise the
  /// grab keeps up with the pointer.
  void StripUpdate(bool dragAllowed);
};

/// The statics and glide requests shared by the strips that can be addressed from other code.
/// `T` is the strip class itself; it declares `static engine::Ref<T> instan`, its registry.
/// Static operations address the registered widget and do nothing without one.
template <class T>
class SwipeMapStrip : public SwipeMapBase {
 public:
  static void MoveToPosWhenSetOnStatic(engine::GameObject* objMapMoveToposWhenOn) {
    if (auto* s = T::instan.Get()) s->SetMoveToPosWithObj(objMapMoveToposWhenOn);
  }
  static void MoveToPosStatic(const engine::Vector3& _posTarget) {
    if (auto* s = T::instan.Get()) s->SetMoveToPos(_posTarget);
  }
  static void MoveToPosWhenSetOnStatic(float disWithSelectMapObject) {
    if (auto* s = T::instan.Get()) s->MoveToPosWhenSetOnIE(disWithSelectMapObject);
  }
  static void SetFinishMoveWhenSetOn() {
    if (auto* s = T::instan.Get()) s->isFinishStart = true;
  }
  static void ResetRunState() { T::instan.Reset(); }

  /// Glides so that the world point ends at the focus marker.
  void SetMoveToPos(const engine::Vector3& _posTarget) {
    if (!selectMapObject) return;
    const float point = stypeSwipe == StypeSwipe::Horizontal ? _posTarget.x : _posTarget.y;
    MoveToPosWhenSetOnIE(point - ContentAxis());
  }
  /// Stops the glide and enables dragging.
  void StopMoveToPos() {
    corMoveToPos.Stop();
    isFinishStart = true;
  }

  void Awake() override { WakeInto(T::instan); }
};

/// The map-choice strip.
class SwipeMapLarge : public SwipeMapStrip<SwipeMapLarge> {
 public:
  static engine::Ref<SwipeMapLarge> instan;
  /// Ignore all input while the map-choice tutorial runs.
  bool isNotMoveWhenTutorial = false;

  void Update() override;
};

/// A strip that works only while its popup is on top of the popup stack.
class SwipeMapLarge2 : public SwipeMapStrip<SwipeMapLarge2> {
 public:
  static engine::Ref<SwipeMapLarge2> instan;
  TypePobup typePobupUseThis = TypePobup::None;

  void Update() override;
};

/// A shop list: drags only under its popup, eases to its start position after waking, and is
/// put back there whenever its tab opens.
class SwipeMapLarge1 : public SwipeMapBase {
 public:
  static engine::Ref<SwipeMapLarge1> instan;
  TypePobup typePobupToClick = TypePobup::None;
  /// The content's local position when the widget woke.
  engine::Vector3 posDefault;
  engine::Ref<engine::Rigidbody2D> rigidbodyMapObj;
  /// The start glide toward posWhenOn is armed.
  bool isMoveToPosWhenOn = true;

  static void MoveToPosWhenSetOnStatic(engine::GameObject* objMapMoveToposWhenOn);
  static void MoveToPosWhenSetOnStatic(float disWithSelectMapObject);
  static void SetFinishMoveWhenSetOn();
  /// Back to the start position; no fling until the pointer has been released once (force 8 then).
  void SetSeleceMapObjReturnPosDefault();
  /// Arms the start glide again.
  void MoveToPosWhenOnAAAAA();

  void Awake() override;
  void Update() override;
  static void ResetRunState();

 protected:
  bool GlideLocksDrag() const override { return false; }
  /// A requested glide disarms the start glide, so the two never pull against each other.
  void BeforeGlide() override { isMoveToPosWhenOn = false; }
};
