#pragma once
// The cannon chosen on the information panel, and the panel's show/hide. The panel is not built
// yet: no cannon is ever chosen, so releasing the selection and showing the panel do nothing.
#include "engine/handle.h"
#include "engine/object.h"

class InfoCannonChoosed {
 public:
  /// The cannon shown on the panel; empty while none is.
  static inline engine::Ref<engine::GameObject> objCannonChoosed;
  /// Releases the selected cannon and hides its range.
  static void ResetCannonChoosed() { objCannonChoosed.Reset(); }
};

/// The panel's shared part.
class Cannon_UI_Control_Common {
 public:
  /// Shows or hides the panel.
  static void OnOffObjUICommondStatic(bool /*isOn*/) {}
};

/// A cannon is being moved to another place (the placement controller owns the pointer).
class CheckCannonChangPos {
 public:
  static inline bool isChangingPositionCannon = false;
  static void ResetRunState() { isChangingPositionCannon = false; }
};
