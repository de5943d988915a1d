#pragma once
// Fitting single objects to the real screen. Every scene is laid out for a 16:9 landscape screen;
// these components scale or shift an object, or size a camera, by the fit ratio
// r = (heightDefault x W) / (widthDefault x H) of the screen's W x H pixels (1 on 16:9, 0.75 on
// 4:3), when their object wakes. Also here: ObjectRenderer (a preview instance under an object)
// and DelayOnBox (a tap box that comes on a moment after its object is shown).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/render.h"

namespace screen_fit {
/// 16 / 9: aspects below it are "narrow".
inline constexpr float kAspect169 = 1.7777778f;
/// The screen's width over height.
float Aspect();
/// The fit ratio for a layout of widthDefault x heightDefault.
float FitRatio(float widthDefault, float heightDefault);
/// The fit ratio of the 16:9 layout on the screen now: the view's width over the layout's.
inline float ViewWidthRatio() { return FitRatio(16, 9); }
}  // namespace screen_fit

enum class TypeAnchor {
  ScaleX = 0,
  Scale = 1,
  PointAnchor = 2,
  PointAnchorReverse = 3,
  ScaleAndPointAnchor = 4,
  AutoFixScale21Or43 = 5,
  OnlyScaleWhenSmall169 = 6,
  None = 7,
};

/// Fits its object once, at wake, by its kind.
class AnchorPoints : public engine::Component {
 public:
  TypeAnchor typeAnchor = TypeAnchor::ScaleAndPointAnchor;  // the resolved kind after the fit
  /// x of a reference point: a shift moves the object as far as that point moves when x is scaled
  /// about the camera's centre line; below 0.01 in size the object's own x is scaled instead.
  float disCameraView = 0;
  float widthDefault = 16;
  float heightDefault = 9;
  float scale = 0;  // the fit ratio once computed

  void Awake() override;
};

enum class CondisionAnchor { none = 0, allRateScreen = 1, small169 = 2, bigger169 = 3 };

/// Fits its object by four conditions, at wake or on request.
class AnchorPointsNew : public engine::Component {
 public:
  CondisionAnchor condiScale = CondisionAnchor::none;
  CondisionAnchor condiScaleX = CondisionAnchor::none;
  CondisionAnchor condiChangePos = CondisionAnchor::none;
  CondisionAnchor condiChangePosXY = CondisionAnchor::none;
  bool isOneFixAnchorWhenClickIcon = false;  // fit each object once per run
  bool isRunAwakeStart = true;               // fit at wake
  float disCameraView = 0;
  float widthDefault = 16;
  float heightDefault = 9;
  float scale = 0;       // the fit ratio of the last Anchor
  float rateScreen = 0;  // the aspect of the last Anchor
  int indexRunAnchorThis = 0;

  /// Objects fitted in this run (by object identity), for the once-per-run rule.
  static std::map<std::shared_ptr<engine::LifeToken>, int> dicSavePos;
  static void ResetRunState() { dicSavePos.clear(); }

  void Awake() override;
  /// Fits now by the four conditions, then runs callBack. Under the once-per-run rule a second
  /// call for the same object does nothing, callBack included.
  void Anchor(const std::function<void()>& callBack = {});
  /// Switches off the fit at wake and scales (condiScale) and shifts x (condiChangePos) by the
  /// ratio of the last Anchor, or of the screen now when Anchor never ran.
  void SetAnchor(CondisionAnchor condiScaleArg, CondisionAnchor condiChangePosArg);

 private:
  bool Holds(CondisionAnchor c) const;
  bool anchored = false;
};

class AnchorPointsNew;
/// Fits an object of the 16:9 layout toward the view's side edges, as a canvas scaled with the
/// screen's width would: its world x is multiplied by the fit ratio on every screen, and on screens
/// narrower than 16:9 its scale too, so a row or column by the edges stays whole and in its
/// proportions on the view. Fits now, once; the object may be hidden.
AnchorPointsNew* FitToViewWidth(engine::GameObject* o);

/// Shifts its object's x or y once, by as much as the screen's shape lies between 16:9 and
/// widthScreenToPlus:heightScreenToPlus, where the full `plus` applies.
class AnchorOnlyPostion : public engine::Component {
 public:
  enum class TypeScale { small169 = 0, bigger169 = 1 };
  enum class TypePosPlus { x = 0, y = 1 };

  TypeScale typeScale = TypeScale::small169;
  TypePosPlus typePlus = TypePosPlus::y;
  float plus = 0;  // world units, reached on the reference shape
  float widthScreenToPlus = 4;
  float heightScreenToPlus = 3;
  float widthDefault = 16;
  float heightDefault = 9;
  bool isRunAwaked = false;

  void Awake() override;
  /// The one-time fit; callable before the object wakes (the board slide reads its target marker
  /// after it). Acts once.
  void RunAnchorOnce();
};

/// Sizes a camera for the screen when it starts: orthographic size = sizeCamDefault x r.
class SizeCamFlowRateScreen : public engine::Component {
 public:
  float sizeCamDefault = 5;
  float widthDefault = 16;
  float heightDefault = 9;
  engine::Ref<engine::Camera> cam;

  void Start() override;
};

/// Shows one fresh instance of a preview template under its object.
class ObjectRenderer : public engine::Component {
 public:
  engine::Ref<engine::GameObject> gameObjectRender;
  /// Replaces the shown instance by a new one of the registered prefab at local (0, 0, 0), scale 1;
  /// nothing for an empty or unknown name.
  void RenderPrefab(const std::string& prefab);
};

/// Switches a tap box on only after its object has been seen active for timeDelay seconds of game
/// time, and off whenever the object is seen hidden or the box is switched off elsewhere.
class DelayOnBox : public engine::Component {
 public:
  float timeDelay = 0.1f;
  engine::Ref<engine::BoxCollider2D> box;
  bool isRunStart = false;
  double timeTarget = 0;
  bool isBoxOn = false;
  bool isPlusTime = false;

  void Start() override;
  void Update() override;
};
