#pragma once
// The first-battle tutorial. Not in the battle yet: it never runs.
class Tutorial_PlayGame {
 public:
  /// The player's current press is on the spot the tutorial expects (false without the tutorial).
  static inline bool isTutorialClickOk = false;
  /// True while the first-battle tutorial runs (a campaign battle of map 1 at difficulty 1 whose
  /// tutorial has not finished or been skipped). Without the tutorial: false.
  static bool IsTutorialPlayGame() { return false; }
  static void ResetRunState() { isTutorialClickOk = false; }
};
