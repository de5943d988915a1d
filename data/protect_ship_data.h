#pragma once
// The highest unlocked protect-ship stage, kept in local storage ("MapBrakmoorMaxProtect", default 1).

class ProtectShipData {
 public:
  static int GetMapCurrent();
  static void SetMapCurrent(int stage);
};
