#pragma once
// The single place every screen and the battle send a shortage of exp, Quarn or items to. Outside
// the battle it opens the shop on the matching tab; inside the battle it opens the battle's own
// Quarn or item board. Main thread only.
enum class TypePlayerNeed : int { moreExp = 0, moreQuarn = 1, item = 2 };

class PlayerNeed {
 public:
  /// moreExp: the shop's exp tab (nothing in "PlayGame"). moreQuarn: the battle's Quarn board in
  /// "PlayGame", else the shop's Quarn tab. item: only in "PlayGame", the battle's item board
  /// (no advertising service exists, so the video that would unlock it is never offered: the
  /// board opens at once and the unlock holds for the rest of the battle).
  static void PNeed(TypePlayerNeed need);
};
