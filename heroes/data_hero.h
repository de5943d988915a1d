#pragma once
// The stored values of the six heroes. Each key is the text followed by the hero number (1 to 6):
// "CanUseHero" (1 = owned; hero 1 owned from the start), "LevelHero", "ExpHerroCurrent",
// "LevelDamageHero", "NumberToUpDateHero", "LevelDamageSkill1", "LevelDamageSkill2".
// Local storage, read at every call.
#include <string>
#include <vector>

class Data_Hero_Parent {
 public:
  explicit Data_Hero_Parent(int indexHero) : indexHero(indexHero) {}
  virtual ~Data_Hero_Parent() = default;

  /// The hero's key for `name` ("LevelHero" of hero 3 is "LevelHero3").
  std::string Key(const std::string& name) const { return name + std::to_string(indexHero); }

  /// "CanUseHero" != 0. Default: owned for hero 1, not for heroes 2 to 6.
  bool GetIsBuyThisHero() const { return GetCanUseHero() != 0; }
  /// The stored "CanUseHero" value.
  int GetCanUseHero() const;
  /// "CanUseHero" := 1.
  void SetHeroIsBuyed() const;
  int GetLevelHero() const;          // default 1
  int GetExpCurrent() const;         // default 0
  int GetLevelDamageHero() const;    // default 0
  int GetNumberToUpDate() const;     // default 1
  int GetLevelDamageSkill1() const;  // default 0
  int GetLevelDamageSkill2() const;  // default 0

  void SetLevelHero(int level) const;
  void SetExpCurrent(int exp) const;
  /// "NumberToUpDateHero" := n + its current value.
  void AddNumberToUpDate(int n) const;
  /// Level + 1 and one more upgrade point.
  void UplevelHero() const;
  /// A new list of 31 entries: entry i is the exp needed at level i to reach level i + 1; entry 30
  /// (999999999) stops levelling at 30.
  std::vector<int> GetLisExpToUp() const;

  /// The hero in use, the one that fights ("HeroUsing", default 1).
  static int GetIndexHeroUse();
  static void SetIndexHeroUse(int indexHero);

  int indexHero;
};

class Data_Hero6 : public Data_Hero_Parent {
 public:
  Data_Hero6() : Data_Hero_Parent(6) {}
};
