#pragma once
// Whether the map screen's tutorial is still to be played, kept in local storage ("CheckTutorial":
// 0 until the tutorial is finished, then 1 for good). The tutorial itself belongs to the map screen;
// the frame and the restore flows read and set the flag here. Main thread only.

class TutorialChooseMapFlag {
 public:
  /// True while "CheckTutorial" is 0.
  static bool IsTutorialChooseMap();
  /// Stores "CheckTutorial" = 1.
  static void SetTutorialChooseMapFinish();
};
