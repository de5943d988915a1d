// The heroes' part of the cloud backup record: the seven stored values of each of heroes 1 to 6.
#include "data/backup_fields.h"

#include "engine/storage.h"
#include "heroes/data_hero.h"

namespace {

constexpr int kBackedUpHeroes = 6;

DataHeroFBase DataHeroFB(int hero) {
  const Data_Hero_Parent h(hero);
  return DataHeroFBase(hero, h.GetCanUseHero(), h.GetLevelHero(), h.GetExpCurrent(), h.GetLevelDamageHero(),
                       h.GetNumberToUpDate(), h.GetLevelDamageSkill1(), h.GetLevelDamageSkill2());
}

void SetDataHero(const DataHeroFBase& hero) {
  using engine::Storage;
  const Data_Hero_Parent h(hero.indexHero);
  Storage::SetInt(h.Key("CanUseHero"), hero.isUsed);
  Storage::SetInt(h.Key("LevelHero"), hero.levelHero);
  Storage::SetInt(h.Key("ExpHerroCurrent"), hero.expCurrent);
  Storage::SetInt(h.Key("LevelDamageHero"), hero.levelDamage);
  Storage::SetInt(h.Key("NumberToUpDateHero"), hero.numberToUp);
  Storage::SetInt(h.Key("LevelDamageSkill1"), hero.levelDamageSkill1);
  Storage::SetInt(h.Key("LevelDamageSkill2"), hero.levelDamageSkill2);
}

void ReadHeroes(UserBackUp& record) {
  record.lisDataHero.clear();
  for (int hero = 1; hero <= kBackedUpHeroes; ++hero) record.lisDataHero.push_back(DataHeroFB(hero));
}

// In the record's order; a hero the record does not mention keeps its local values.
void WriteHeroes(const UserBackUp& record) {
  for (const DataHeroFBase& hero : record.lisDataHero) SetDataHero(hero);
}

const BackupFields kHeroFields(BackupPart::Heroes, &ReadHeroes, &WriteHeroes);

}  // namespace
