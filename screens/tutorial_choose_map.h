#pragma once
// The map screen's tutorial flag: local int "CheckTutorial" (0 when absent = not finished).

class Tutorial_ChooseMap {
 public:
  /// True while the map-screen tutorial is not finished.
  static bool IsTutorialChooseMap();
  /// Counts the map-screen tutorial as finished.
  static void SetTutorialChooseMapFinish();
};
