#pragma once
// The gift map's wait: after a gift-map battle is started, the next gift map of that difficulty
// is offered 9 hours later. The wait is the named time point "idGiftTime8h" + the difficulty
// (1, 2 or 3) on the device's local clock; unset counts as passed. Main thread only.
#include <string>

class GiftPlay {
 public:
  /// The wait between two gift maps of one difficulty, in hours.
  static constexpr int kHoursBetweenGifts = 9;
  /// The time point's id for a difficulty.
  static std::string TimeId(int difficulty) { return "idGiftTime8h" + std::to_string(difficulty); }
  /// Starts the wait at the current difficulty: its point becomes now + 9 hours.
  static void SetTimeTargetNextGift();
  /// True when the current difficulty's wait has passed (or never started).
  static bool IsReady();
};
