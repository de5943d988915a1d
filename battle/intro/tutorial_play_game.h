#pragma once
// The first-battle tutorial. Not in the battle yet: it never runs unless a test switches it on.
class Tutorial_PlayGame {
 public:
  /// The player's current press is on the spot the tutorial expects (false without the tutorial).
  static inline bool isTutorialClickOk = false;
  /// The tutorial is on; until the tutorial exists only tests set it.
  static inline bool isRunning = false;
  /// The index of the step now shown, −1 before the first step (the cannon panel reads it).
  static inline int indexNext = -1;
  /// True while the first-battle tutorial runs (a campaign battle of map 1 at difficulty 1 whose
  /// tutorial has not finished or been skipped). Without the tutorial: false.
  static bool IsTutorialPlayGame() { return isRunning; }
  static void ResetRunState() {
    isTutorialClickOk = false;
    isRunning = false;
    indexNext = -1;
  }
};
