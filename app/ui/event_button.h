#pragma once
// The common button and the menu scenes' tap dispatcher.
//
// A menu scene's CheckClickPobup turns pointer presses and releases into taps on the object under
// the pointer; that object's Event_Button decides whether it may react (the popup on top of the
// stack must be in its allowed list), whether the tap kind fits, counts taps when it needs two,
// shows its selection look and, when the sequence completes, runs the actions bound to it in the
// scene and plays its click sound. Main thread only; press effects step once per frame.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/flow/control_click_pobup.h"
#include "engine/audio.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/routine.h"

/// The pointer event handed to a button.
enum class TypeClick : int {
  ClickDown = 0,                 // the pointer is pressed
  ClickUp = 1,                   // released near its press point after a hold (menu: > 0.5 s)
  ClickUpNowSortDisplayEfx = 2,  // menu only: released near its press point after at most 0.5 s
};

/// The look a tap gives the button.
enum class TypeDisplayEfxWhenChoosed : int {
  None = 0,
  ChangeSprite = 1,
  ChangeColor = 2,
  ChangePosObj = 3,
  ChangePosObjSave = 4,
  ChangeSizeScale = 5,
  ChangSizeAndColor = 6,
};

/// How long that look stays; only AutoOff undoes itself.
enum class TypeHoldEfxWhenChoosed : int { None = 0, KeepEfxUntilOffBoard = 1, AutoOff = 2 };

/// One selection effect (scene data).
struct TypeEfxWhenChoosed {
  TypeDisplayEfxWhenChoosed typeDisplay = TypeDisplayEfxWhenChoosed::None;
  TypeHoldEfxWhenChoosed typeHold = TypeHoldEfxWhenChoosed::None;
};

/// An action bound in the scene: a method of a target component called by name, with an optional
/// argument. Menu code reads `methodName` to find buttons by what they do.
struct BoundAction {
  engine::Ref<engine::Component> target;
  std::string methodName;
  engine::CallArg arg;
  /// Calls the method; nothing when the target is gone (logged when it has no such method).
  void Invoke() const;
};

/// The effect data of a button (on the same object; scene data).
class DataStateTouchInObj : public engine::Component {
 public:
  int typeData = 1;                            // the editor's code of the configured effects; not read in play
  float sizeScaleClick = 0.8f;                 // scale of a pressed button
  float sizeScaleDefault = 1.f;                // scale at rest
  float speedClick = 0.05f;                    // scale change per frame
  std::string spr1_1, spr1_2;                  // rest and selected sprite of tap 1
  std::string spr2_1, spr2_2;                  // of tap 2 and later
  engine::Ref<engine::GameObject> obj1, obj2;  // markers moved onto the button by tap 1 / tap 2+

  /// [rest white, selected gray] for every tap number.
  std::array<engine::Color, 2> GetArrColor(int n) const;
  /// [rest, selected] sprite of tap n.
  std::array<std::string, 2> GetArrSpr(int n) const;
  /// The marker of tap n.
  engine::GameObject* GetObj(int n) const;
};

class Event_Button : public engine::Component {
 public:
  TypeClick typeClick = TypeClick::ClickDown;
  bool isOnSound = true;
  /// None: the scene's default click (GetAudioClip).
  std::shared_ptr<engine::AudioClip> clipClick;
  /// A child that keeps its size while the button shrinks and grows.
  engine::Ref<engine::GameObject> traChildNotScale;
  /// The effect of tap n is entry n-1.
  std::vector<TypeEfxWhenChoosed> lisEfxWhenChoosed;
  /// The popups under which the button reacts; empty means under any.
  std::vector<TypePobup> arrCanTypeClick{TypePobup::None};
  /// The button's actions, bound by the scene builder (nothing in play adds to them).
  std::vector<BoundAction> myEvent;
  /// Run just before myEvent (typically undoing the looks of other buttons).
  std::vector<BoundAction> eventOffEfxButton;
  engine::Ref<DataStateTouchInObj> dSScript;
  /// The button that accepted the last tap, over all buttons.
  static engine::Ref<engine::GameObject> objChoosedFirstTime;
  engine::Ref<engine::SpriteRenderer> srThis;
  engine::Ref<engine::SpriteRenderer> srChild;
  engine::Ref<engine::TextRenderer> texThis;
  int indexTouch = 0;
  int targetTouch = 1;

  /// A tap of `type`: ignored unless the popup gate and the tap kind allow it (a ClickUp button
  /// also takes quick releases); counts it, shows its look and, at `targetTouch` taps, runs
  /// eventOffEfxButton then myEvent and plays the click.
  void OnClick(TypeClick type);
  /// The popup on top of the stack is in arrCanTypeClick (or the list is empty).
  bool isCanClick() const;
  /// Back to the rest look, dimmed (label and child sprite at alpha 0.3). Leaves the tap count.
  void OffEfxThis();
  /// The full look: label alpha 1 with the sprite white, child sprite opaque white.
  void ForceOnButtonEffect();

  void Awake() override;
  void OnEnable() override;

  static void ResetRunState();

 private:
  void ShowEfxWhenShoosed(int n);
  void RunActions();
  void PlayClick();
  void MoveMarker(int n, bool save);
  void SetLabelAlpha(float a);
  void SetSprite(const std::string& name);
  void SetColor(const engine::Color& c);

  // Size routines: the x scale steps toward the target once per frame by speedClick.
  /// One step; true when the phase has ended (within 0.01, then set exactly).
  bool StepScale(float target, float speed);
  engine::Routine ScaleIE1(float target, float speed, std::function<void()> end);
  engine::Routine ScaleIE2(float target, float speed, std::function<void()> end);
  engine::Routine AutoScaleIE(float click, float rest, float speed);
  engine::Routine AutoSpriteIE(std::array<std::string, 2> sprites);
  engine::Routine AutoColorIE(std::array<engine::Color, 2> colors);
  void DetachChild();
  void AttachChild();

  engine::Ref<engine::GameObject> traParent;
  engine::RoutineHandle corAutoScale, corAutoSpriteIE, corAutoColorIE;
};

/// The tap dispatcher of a menu scene (one per scene).
class CheckClickPobup : public engine::Component {
 public:
  /// Tried in order; the first also converts pointer positions to world points (scene data).
  std::vector<engine::Ref<engine::Camera>> arrCameraCheck;
  engine::RaycastHit3D hit;
  engine::Vector3 posMoseDown;
  /// Longest hold (seconds of game time) that still counts as a quick release.
  float timeUpNow = 0.5f;
  /// How long the pointer has been held (game time: it does not grow at speed 0).
  float timeCheck = 0;

  void Update() override;

 private:
  void Dispatch(TypeClick type);
  engine::Vector3 PointerWorld() const;
};
