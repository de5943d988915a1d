#include "heroes/data_hero.h"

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
