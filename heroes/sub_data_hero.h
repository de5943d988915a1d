#pragma once
// The hero data facade, as far as a battle's end uses it: which hero is in use, that hero's
// stored record, and the hero pictures. The hero board that selects a hero to look at is not
// built, so the "selected" hero is the hero in use.
#include <string>
#include <vector>

#include "heroes/data_hero.h"

class Sub_DataHero {
 public:
  /// Sprites of the six heroes, entry hero − 1 (may be empty).
  static std::vector<std::string> lisSprHero;

  /// The hero in use, 1 to 6 ("HeroUsing", default 1).
  static int GetIndexHeroUse() { return Data_Hero_Parent::GetIndexHeroUse(); }
  /// The stored record of the hero in use.
  static Data_Hero_Parent GetDataHeroScript() { return Data_Hero_Parent(GetIndexHeroUse()); }
  /// The stored level of the hero in use.
  static int GetLevelHeroUse() { return GetDataHeroScript().GetLevelHero(); }
  /// The hero in use gains a level and one upgrade point.
  static void UplevelHero() { GetDataHeroScript().UplevelHero(); }

  static void ResetRunState() { lisSprHero.clear(); }
};
