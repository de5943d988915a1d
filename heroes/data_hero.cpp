#include "heroes/data_hero.h"

#include "engine/saturate.h"
#include "engine/storage.h"

using engine::Storage;

int Data_Hero_Parent::GetCanUseHero() const { return Storage::GetInt(Key("CanUseHero"), indexHero == 1 ? 1 : 0); }
void Data_Hero_Parent::SetHeroIsBuyed() const { Storage::SetInt(Key("CanUseHero"), 1); }
int Data_Hero_Parent::GetLevelHero() const { return Storage::GetInt(Key("LevelHero"), 1); }
int Data_Hero_Parent::GetExpCurrent() const { return Storage::GetInt(Key("ExpHerroCurrent"), 0); }
int Data_Hero_Parent::GetLevelDamageHero() const { return Storage::GetInt(Key("LevelDamageHero"), 0); }
int Data_Hero_Parent::GetNumberToUpDate() const { return Storage::GetInt(Key("NumberToUpDateHero"), 1); }
int Data_Hero_Parent::GetLevelDamageSkill1() const { return Storage::GetInt(Key("LevelDamageSkill1"), 0); }
int Data_Hero_Parent::GetLevelDamageSkill2() const { return Storage::GetInt(Key("LevelDamageSkill2"), 0); }

void Data_Hero_Parent::SetLevelHero(int level) const { Storage::SetInt(Key("LevelHero"), level); }
void Data_Hero_Parent::SetExpCurrent(int exp) const { Storage::SetInt(Key("ExpHerroCurrent"), exp); }
void Data_Hero_Parent::AddNumberToUpDate(int n) const {
  Storage::SetInt(Key("NumberToUpDateHero"), engine::SaturatingAdd(n, GetNumberToUpDate()));
}

void Data_Hero_Parent::UplevelHero() const {
  engine::Storage::Transaction save;
  SetLevelHero(engine::SaturatingAdd(GetLevelHero(), 1));
  AddNumberToUpDate(1);
}

int Data_Hero_Parent::GetIndexHeroUse() { return Storage::GetInt("HeroUsing", 1); }
void Data_Hero_Parent::SetIndexHeroUse(int indexHero) { Storage::SetInt("HeroUsing", indexHero); }

std::vector<int> Data_Hero_Parent::GetLisExpToUp() const {
  // One column per hero; heroes 4 and 5 share theirs.
  static const std::vector<int> kHero1 = {0,     300,   500,   800,   1200,  1500,  1800,  2100,  2680,  3500, 4000,
                                          4500,  5000,  5800,  6600,  7400,  8200,  9000,  10000, 11000, 13500,
                                          15000, 16500, 18000, 20000, 22000, 25000, 30000, 35000, 40000, 999999999};
  static const std::vector<int> kHero2 = {0,     300,   500,   800,   1200,  1500,  1800,  2100,  2680,  3500, 4000,
                                          5000,  6000,  7000,  8000,  9000,  10000, 11500, 13000, 14500, 16000,
                                          18000, 20000, 22000, 25000, 30000, 35000, 40000, 50000, 60000, 999999999};
  static const std::vector<int> kHero3 = {0,     500,   900,   1400,  1800,  2300,  2800,  3500,  4300,  5500, 6800,
                                          9000,  11000, 12000, 14000, 15000, 16000, 17000, 18000, 19000, 20000,
                                          24000, 28000, 32000, 36000, 40000, 45000, 50000, 55000, 68000, 999999999};
  static const std::vector<int> kHero45 = {0,     500,   1000,  1500,  2000,  2600,  3200,  4200,  5500,  7000, 9000,
                                           11000, 12500, 15000, 17000, 19000, 21000, 23000, 25000, 28000, 31000,
                                           34000, 38000, 42000, 46000, 50000, 55000, 60000, 75000, 88000, 999999999};
  static const std::vector<int> kHero6 = {0,     1000,  2000,  2600,  3200,  4200,  5500,  6500,  7000,  8000, 9000,
                                          11000, 12500, 15000, 17000, 19000, 21000, 23000, 25000, 28000, 31000,
                                          34000, 38000, 42000, 46000, 50000, 55000, 60000, 75000, 88000, 999999999};
  switch (indexHero) {
    case 2: return kHero2;
    case 3: return kHero3;
    case 4:
    case 5: return kHero45;
    case 6: return kHero6;
    default: return kHero1;
  }
}
