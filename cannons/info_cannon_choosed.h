#pragma once
// The selected cannon and its information panel. Not built yet: there is no selected cannon, so
// releasing the selection does nothing.

class InfoCannonChoosed {
 public:
  /// Releases the selected cannon and hides its range.
  static void ResetCannonChoosed() {}
};

/// A cannon is being moved to another place (the placement controller owns the pointer).
class CheckCannonChangPos {
 public:
  static inline bool isChangingPositionCannon = false;
  static void ResetRunState() { isChangingPositionCannon = false; }
};
