#pragma once
// The stored shop level of each cannon kind (local storage, read at every call).
//
// Kinds 1 to 10 and 106 (the cannon of battle item 6). Levels: -1 = kind not owned yet, 0 to 4 =
// owned at that shop level.

class Sub_DataCannon {
 public:
  /// The stored level: kind 1 defaults to 0, kinds 2 to 10 to -1, kind 106 to 4; any other kind
  /// answers -1.
  static int GetLevelCannon(int kind);
  /// Stores the level under the kind's key; any other kind stores nothing.
  static void SetLevelCannon(int kind, int level);
};
