#pragma once
// The game mode of the battle being prepared or played: 0 campaign, 1 protect ship, 2 castle
// defense. The start-up selector sets it to the campaign; the map screen's mode panel (which
// presents it as Sub_ChooseMode::modeIndex) and the special-mode boards change it. Main thread only.

struct GameMode {
  static inline int modeIndex = 0;
};
