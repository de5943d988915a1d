#pragma once
// The rate prompt's stored map number: local int "MapPopRate", default 3.

class RateAutoPopup {
 public:
  static int GetMapPop();
  static void SetMapPop(int map);
};
