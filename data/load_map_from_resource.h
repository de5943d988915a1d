#pragma once
// Counts the campaign's map templates in the packaged folder "Map/MapNormal" (once per run).

class LoadMapFromResource {
 public:
  /// Number of campaign map templates; counted at the first call and held for the run.
  static int GetNumberMapNormal();
  /// −1 until counted. Tests reset it to count again.
  static int numberMapNormal;
};
