#pragma once
// The map data of one battle: hearts and start money for the mode, map and difficulty in force.
#include <optional>
#include <string>

/// The map data of one battle (a plain record, made anew on every request).
struct IntityDataMapPlay {
  std::string nameTypeMap;
  int heartMax = 0;
  int moneyBegin = 0;
  int levelMap = 0;
};

class Sub_DataMapPlay {
 public:
  /// Stores the map number of the next battle ("LevelMapToPlay").
  static void SetDataMapPlay(int map);
  /// The stored map number ("LevelMapToPlay", 1 when absent).
  static int GetLevelMapPlay();
  /// A new record for the current mode, stored map number and difficulty; none when it cannot be made.
  static std::optional<IntityDataMapPlay> GetIntityMapPlay();
};
