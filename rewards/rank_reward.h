#pragma once
// The castle-defense season rewards.
#include <string>

class RankReward {
 public:
  /// Stamps the time of the player's last ranked result. The stamp belongs to the season rewards,
  /// which come with the ranking boards; until then nothing is stored.
  static void SaveLastUpRankTime() {}
};
