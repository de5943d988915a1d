#pragma once
// The game mode of the battle being prepared or played: 0 campaign, 1 protect ship, 2 castle defense.

class Sub_ChooseMode {
 public:
  static int modeIndex;
};
