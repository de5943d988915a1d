#pragma once
// The first-play dialogue of map 1. Not in the battle yet: only its flags exist, and without the
// dialogue they never turn true.
class LoadSceenWhenFirstPlay {
 public:
  /// The dialogue is over (read by the map-1 incoming-enemy markers).
  static inline bool isFinishTalk = false;
  /// The dialogue's cue for the tutorial battle's opening zoom-out.
  static inline bool isStartZoomStatic = false;
  /// The dialogue's cue for the hero's first entry.
  static inline bool isStartHeroMoveStatic = false;
  static void ResetRunState() {
    isFinishTalk = false;
    isStartZoomStatic = false;
    isStartHeroMoveStatic = false;
  }
};
