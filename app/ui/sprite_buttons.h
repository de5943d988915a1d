#pragma once
// Two small helpers that give a button a usable and an unusable look. ChangeSpriteBtn swaps the
// button's sprite between its can-click and can-not-click pictures and switches its box collider,
// on request or for a short lock after a tap; the battle's pause and speed buttons derive from it.
// CheckOnOffBtn switches a whole button on or off: collider, and labels and sprites white or gray.
// Main thread only.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/routine.h"

class TextInObj;

enum class TypeBtn : int { CanClick = 0, CanNotClick = 1 };

/// The two looks of a sprite button (sprite names; scene data).
struct SpriteClickBtn {
  std::string sprCanClick;     // shown while the button can be used
  std::string sprCanNotClick;  // shown while it can not
};

class ChangeSpriteBtn : public engine::Component {
 public:
  SpriteClickBtn sprBtnThis;
  /// Taken from the same object at first use when not set.
  engine::Ref<engine::SpriteRenderer> srThis;
  engine::Ref<engine::BoxCollider2D> box2DThis;
  /// The running lock routine of each kind.
  engine::RoutineHandle corOffOnSpriteAuto, corOffOnBoxAuto, corSpriteBoxOffOnAuto;

  /// sprCanClick for CanClick, sprCanNotClick for any other value.
  void SetSpriteThis(TypeBtn type);
  /// sprCanNotClick when indexClick is odd, sprCanClick when it is even (a bool reads as 1 / 0).
  void SetSpriteThis(int indexClick);
  /// Collider enabled exactly for CanClick.
  void SetBoxThis(TypeBtn type);
  /// Collider enabled exactly when indexClick is even.
  void SetBoxThis(int indexClick);
  void SetSpriteAndBoxThis(TypeBtn type);
  void SetSpriteAndBoxThis(TypeBtn typeSpr, TypeBtn typeBox);
  void SetSpriteAndBoxThis(int indexClick);
  void SetSpriteAndBoxThis(int indexClickSpr, int indexClickBox);
  /// Locks the sprite and the collider, then unlocks them 0.1 s of game time later. A new lock of
  /// the same kind replaces the running one, so the unlock comes 0.1 s after the last call.
  void SetSpriteAndBoxOffOnAuto();
  void SetSpriteThisOffOnAuto();
  void SetBoxThisOffOnAuto();

  ChangeSpriteBtn();

 private:
  engine::SpriteRenderer* Sprite();
  engine::BoxCollider2D* Box();
  engine::Routine LockIE(bool sprite, bool box);
};

/// Switches a button on or off as a whole (scene data only).
class CheckOnOffBtn : public engine::Component {
 public:
  engine::Ref<engine::BoxCollider2D> boxBtn;
  std::vector<engine::Ref<engine::SpriteRenderer>> arrSrBtn;
  std::vector<engine::Ref<TextInObj>> arrTexNameBtn;

  /// Collider enabled = isOn; labels, then sprites, white when on and gray (0.5) when off.
  void OnOffBtn(bool isOn);
};
