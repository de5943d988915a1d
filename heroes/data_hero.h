#pragma once
// The six heroes' stored progress and their records. Each key is the text followed by the hero
// number (1 to 6): "CanUseHero" (1 = owned; hero 1 owned from the start), "LevelHero",
// "ExpHerroCurrent", "NumberToUpDateHero" (free upgrade points), "LevelDamageHero",
// "LevelDamageSkill1", "LevelDamageSkill2"; "HeroUsing" (no suffix) is the hero that fights.
// Local storage, read at every call: a store holds nothing but its hero number, so it is cheap to
// make one per request. Values are single-precision floats, computed in the order the tables give
// them, so the hero board and the battle agree to the last bit. Main thread only.
#include <string>
#include <vector>

#include "app/geometry/battle_interfaces.h"

/// How a skill button is used: a tap fires it, or it is dragged onto the map to aim.
enum class TypeClickSkill : int { oneClickUse = 0, twoClickUse = 1 };

/// One skill of a hero at the stored upgrade level.
struct IntitySkillHero {
  TypeTerrain typeTerrain{true, true, true};
  TypeDamageAttack typeDamageAttack = TypeDamageAttack::pk_Heart;
  TypeClickSkill typeClickSkill = TypeClickSkill::oneClickUse;
  bool isCheckPutOnLand = false;
  int numberAttackMax = 0;  // charges; 0 = one use per reload
  float damageSkill = 0;    // before the battle factor
  float ranger = 0;
  float timeLoadSkill = 0;    // seconds
  float timeAttackSkill = 0;  // seconds; 0 = instant
};

/// One hero at one level.
struct IntityHero {
  int level = 0;
  TypeTerrain typeTerrain{true, true, true};
  TypeDamageAttack typeDamageAttack = TypeDamageAttack::pk_Heart;
  float speedMove = 10;
  float heart = 0;   // full health
  float ranger = 0;  // attack and search range, world units
  int expToUp = 0;   // exp to gather at this level for the next one
  float damageNormal = 0;
  IntitySkillHero skill1, skill2;
};

/// A battle value shown on the board and dealt in the battle: value x factor in single precision,
/// rounded to the nearest integer with halves to the even one (10.5 -> 10, 19.5 -> 20).
float HeroBattleValue(float value, float factor);

class Data_Hero_Parent {
 public:
  /// Numbers outside 1..6 read and write under their own keys but compute as hero 1.
  explicit Data_Hero_Parent(int indexHero) : indexHero(indexHero) {}
  virtual ~Data_Hero_Parent() = default;

  /// The hero's key for `name` ("LevelHero" of hero 3 is "LevelHero3").
  std::string Key(const std::string& name) const { return name + std::to_string(indexHero); }

  // ---- Stored progress (every call reads or writes local storage) ----
  /// "CanUseHero" != 0. Default: owned for hero 1, not for heroes 2 to 6.
  bool GetIsBuyThisHero() const { return GetCanUseHero() != 0; }
  /// The stored "CanUseHero" value.
  int GetCanUseHero() const;
  /// "CanUseHero" := 1.
  void SetHeroIsBuyed() const;
  /// The price in Quarn; rises with the hero number.
  int GetMoneyToBuy() const;
  int GetLevelHero() const;          // default 1
  int GetExpCurrent() const;         // default 0
  int GetNumberToUpDate() const;     // default 1
  int GetLevelDamageHero() const;    // default 0
  int GetLevelDamageSkill1() const;  // default 0
  int GetLevelDamageSkill2() const;  // default 0

  void SetLevelHero(int level) const;
  void SetExpCurrent(int exp) const;
  /// "NumberToUpDateHero" := n + its current value (−1 spends a point).
  void AddNumberToUpDate(int n) const;
  /// Level + 1 and one more upgrade point. Caps are the callers'.
  void UplevelHero() const;
  /// The respec: points := level, then the three upgrade levels := 0.
  void ResetNumberToUpDate() const;
  void UplevelDamageHero() const;
  void UplevelDamageSkill1() const;
  void UplevelDamageSkill2() const;
  void ResetLevelDamageHero() const;
  void ResetLevelDamageSkill1() const;
  void ResetLevelDamageSkill2() const;

  // ---- Computed values ----
  /// Normal attack, skill 1 and skill 2 at the stored upgrade level, before the battle factor.
  float GetDamageHero() const;
  float GetDamageSkill1() const;
  float GetDamageSkill2() const;
  /// A new list of 31 entries: entry i is the exp needed at level i to reach level i + 1; entry 30
  /// (999999999) stops levelling at 30.
  std::vector<int> GetLisExpToUp() const;
  /// A new record at `level` (−1 = the stored level). Levels 1..30 take the level table, any
  /// other the hero's fallback row. The exp entry of a level past 30 (a damaged save) is entry 30,
  /// of a level below 0 entry 0: the list is never read beyond its ends.
  IntityHero GetIntityHero(int level) const;

  /// The hero in use, the one that fights ("HeroUsing", default 1).
  static int GetIndexHeroUse();
  static void SetIndexHeroUse(int indexHero);

  int indexHero;

 private:
  int Hero() const { return indexHero >= 1 && indexHero <= 6 ? indexHero : 1; }
  void SetInt(const std::string& name, int value) const;
};

// The six stores, as the rest of the game names them.
class Data_Hero1 : public Data_Hero_Parent {
 public:
  Data_Hero1() : Data_Hero_Parent(1) {}
};
class Data_Hero2 : public Data_Hero_Parent {
 public:
  Data_Hero2() : Data_Hero_Parent(2) {}
};
class Data_Hero3 : public Data_Hero_Parent {
 public:
  Data_Hero3() : Data_Hero_Parent(3) {}
};
class Data_Hero4 : public Data_Hero_Parent {
 public:
  Data_Hero4() : Data_Hero_Parent(4) {}
};
class Data_Hero5 : public Data_Hero_Parent {
 public:
  Data_Hero5() : Data_Hero_Parent(5) {}
};
class Data_Hero6 : public Data_Hero_Parent {
 public:
  Data_Hero6() : Data_Hero_Parent(6) {}
};
