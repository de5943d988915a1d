#pragma once
// The scroll view: a picture (the content sprite, carried by a viewport object) scrolled behind a
// window (the bound sprite) along one axis. A drag moves the viewport's local position once the
// pointer has moved more than 0.15 from where it went down; on release the view carries on with
// inertia that decays by `friction` and springs back when it ran past the content's end, or, in
// step mode, glides to the nearest page or one page on. Conditions can forbid drags;
// ConditionScrollView uses that to freeze the view while any of a set of boards is shown, and
// ScrollView_AutoScroll lets an idle view drift. Main thread only.
#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/routine.h"

namespace scr {

/// Centre and half size of a sprite renderer in world units (half pixel counts in whole pixels).
struct SpriteExtent {
  engine::Vector3 center;
  engine::Vector3 half;
};

class ScrollView : public engine::Component {
 public:
  enum class TypeScroll : int { vertical = 0, horizoltal = 1 };

  /// Converts the pointer; without it the view ignores the pointer.
  engine::Ref<engine::Camera> cameraView;
  /// All must answer true for a drag to start.
  std::vector<std::function<bool()>> condition;
  engine::Ref<engine::GameObject> viewPort;
  engine::Ref<engine::SpriteRenderer> boundImage;  // the window
  engine::Ref<engine::SpriteRenderer> content;     // the picture inside the viewport
  TypeScroll type = TypeScroll::vertical;
  float friction = 0.2f;
  /// The spring-back glide runs at forceAmplitude x 10.
  float forceAmplitude = 1;
  /// Step mode: pages on release, glides kept within the limits.
  bool fixedStep = false;
  /// Squared movement of the last frame from which a release turns a page.
  float forceScroll = 0.2f;
  /// Page length along x, also the grid of the centre notification. With 0 there is no grid:
  /// every page and centre counts as x = 0.
  float distanceStep = 0;
  engine::Vector3 offsetPosition;
  engine::Vector3 oldMousePosition;
  bool push = false;
  bool lockBound = false;
  int touchCount = 0;
  engine::Vector3 pushPos;
  bool canPush = false;
  bool startAction = false;
  /// Called with the paged centre whenever a glide step's centre differs from the one notified
  /// last.
  std::function<void(const engine::Vector3&)> onLookCenter;
  engine::Vector3 posCenter;

  /// When false no drag can start, and a drag in progress ends without release handling.
  bool EnableScrollView() const { return enableScrollView; }
  void SetEnableScrollView(bool value);
  /// The window's extent.
  SpriteExtent bound() const;
  static SpriteExtent GetContent(const engine::SpriteRenderer& sr);

  /// Limits of the viewport's coordinate (recomputed from the sprites at every call).
  float GetLeft() const;    // largest x
  float GetRight() const;   // smallest x
  float GetTop() const;     // smallest y
  float GetBottom() const;  // largest y
  /// The point with its axis coordinate limited to the range above.
  engine::Vector3 GetPositionInBound(const engine::Vector3& position) const;
  /// The point lies in the window, edges included.
  bool InBound(const engine::Vector3& p) const;
  /// No condition, or all answer true (stopping at the first false).
  bool IsActive() const;

  /// Stops all routines and glides the viewport to local (0, 0, 0) at speed 5.
  void MoveToHome();
  /// Stops all routines; after `timeDelay` seconds of game time glides toward the world point.
  void MoveToPosition(const engine::Vector3& end, float speed, float timeDelay);

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  float H() const { return type == TypeScroll::horizoltal ? 1.f : 0.f; }
  engine::Vector3 PointerWorld() const;
  /// The release handling (also when the app gains or loses focus).
  void OnUp(const engine::Vector3& p);
  void MoveViewPort(const engine::Vector3& end, float speed, float timeDelay);
  engine::Routine MoveAdd(engine::Vector3 delta);
  engine::Routine MoveTo(engine::Vector3 end, float speed, float timeDelay);
  engine::Routine ViewPortMoveTo(engine::Vector3 end, float speed);
  /// The nearest page number of x (half to even); 0 without a page length.
  int PageOf(float x) const;
  void LimitDrag(engine::Vector3& target, const engine::Vector3& p);
  bool enableScrollView = true;
};

/// Freezes the view on the same object while any of its boards is shown.
class ConditionScrollView : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> allPopup;
  /// True when none of allPopup is active in the scene.
  bool Condition() const;
  void Awake() override;
};

/// Lets an idle view drift toward larger x or y: `timeDelay` seconds after the last press it
/// starts and speeds up by 1 world unit per second each second up to `speed`.
class ScrollView_AutoScroll : public engine::Component {
 public:
  float speed = 1;
  float timeDelay = 1;
  engine::Ref<ScrollView> scrollView;
  float t = 0;
  float s = 0;
  engine::GameObject* viewPort() const { return scrollView ? scrollView->viewPort.Get() : nullptr; }
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace scr
