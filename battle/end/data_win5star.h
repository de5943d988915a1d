#pragma once
// The amounts of a victory by map, mode, difficulty and progress, and the five-star gift the map
// screen's stage board worked out for the map it shows (so that a perfect win grants the very
// items the board showed). Main thread only.
#include <optional>

#include "rewards/intity_gift.h"

class Data_Win5Star {
 public:
  /// The five-star gift with the battle it was made for.
  struct StoredGift {
    IntityGiftVictory gift;
    int mapIndex = 0;
    int modeIndex = 0;
    int difficulty = 0;
  };
  /// The five-star gift of the map a stage board showed last; none until a board has shown one.
  static std::optional<StoredGift> intityGiftWin5Star;

  /// Works out the gift of a win with every heart on `mapIndex` in `modeIndex` at the current
  /// difficulty and keeps it.
  static void SetUpWinIf5Star(int mapIndex, int modeIndex);
  /// Prepares the stars, items and amounts of a win with `heart` hearts left on `mapIndex` in
  /// `modeIndex`, for Sub_Victory::GetIntityGift.
  static void SetUpGiftVictory(int mapIndex, int heart, int modeIndex);
  /// The kept five-star gift, when it was made for this map, mode and difficulty.
  static std::optional<IntityGiftVictory> GetIntityGiftWin5Star(int mapIndex, int modeIndex, int difficulty);

  static void ResetRunState() { intityGiftWin5Star.reset(); }
};
