#pragma once
// Set when a hero gained a level from a victory; the hero board shows its badge and clears it.

class CheckHeroUpStatic {
 public:
  static inline bool isHeroUped = false;
  static void ResetRunState() { isHeroUped = false; }
};
