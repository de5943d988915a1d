/*
 * Combines a hero's stored progress with fixed tables and damage formulas into the record
 * GetIntityHero returns. Storage keys use the hero number as given, while table rows and formulas
 * use the number Hero() has limited to 1..6, so a stray number cannot index outside a table. The
 * damage methods read their upgrade levels from storage at each call, so a changed upgrade shows
 * in the next record. A record already returned does not change.
 */
#include "heroes/data_hero.h"

#include <algorithm>
#include <cmath>

#include "engine/saturate.h"
#include "engine/storage.h"

using engine::Storage;

namespace {

// Health and range per level 1..30, one block per hero.
struct LevelTable {
  // Entry 0 belongs to level 1, so readers subtract one: hero 1 at level 3 reads heart[2], which
  // is 3200.
  float heart[30];
  float ranger[30];
};
// Rows follow the hero number, hero 1 first. Both arrays of a row need all 30 values, because a
// missing one would silently become 0.
const LevelTable kLevels[6] = {
    {{2500, 2800, 3200, 3500, 4000, 4500, 4500, 4500, 4500, 5000, 5000, 5000, 5000, 5500, 5500,
      5500, 5500, 6000, 6000, 6000, 6500, 6500, 6500, 6500, 6500, 6800, 6800, 6800, 6800, 6800},
     {3.2f, 3.2f, 3.3f, 3.3f, 3.3f, 3.4f, 3.4f, 3.5f, 3.5f, 3.5f, 3.5f, 3.6f, 3.6f, 3.6f, 3.6f,
      3.6f, 3.6f, 3.6f, 3.7f, 3.7f, 3.7f, 3.7f, 3.7f, 3.7f, 3.7f, 3.8f, 3.8f, 3.8f, 3.8f, 3.8f}},
    {{2500, 3000, 3000, 3500, 3500, 4000, 4000, 4500, 4500, 4500, 5000, 5000, 5000, 5000, 5500,
      5500, 5500, 5500, 5500, 6000, 6000, 6000, 6000, 6500, 6500, 6500, 6800, 6800, 6800, 6800},
     {2.5f, 2.6f, 2.6f, 2.7f, 2.7f, 2.8f, 2.8f, 2.9f, 2.9f, 2.9f, 2.9f, 3.0f, 3.0f, 3.0f, 3.1f,
      3.1f, 3.1f, 3.1f, 3.2f, 3.2f, 3.2f, 3.2f, 3.3f, 3.3f, 3.3f, 3.3f, 3.4f, 3.4f, 3.5f, 3.5f}},
    {{3500, 3500, 4000, 4000, 4500, 4600, 4700, 4800, 4900, 5000, 5100, 5200, 5300, 5400, 5500,
      5600, 5700, 5800, 5900, 6000, 6200, 6400, 6600, 6800, 7000, 7300, 7300, 7300, 7300, 7500},
     {1.5f, 1.6f, 1.6f, 1.7f, 1.7f, 1.8f, 1.8f, 1.9f, 1.9f, 1.9f, 1.9f, 2.0f, 2.0f, 2.0f, 2.1f,
      2.1f, 2.1f, 2.1f, 2.2f, 2.2f, 2.2f, 2.2f, 2.3f, 2.3f, 2.3f, 2.3f, 2.3f, 2.3f, 2.3f, 2.3f}},
    {{2500, 2600, 2800, 3000, 3000, 3000, 3100, 3100, 3100, 3200, 3200, 3300, 3300, 3400, 3500,
      3600, 3700, 3800, 3900, 4000, 4200, 4400, 4600, 4800, 5000, 5000, 5000, 5000, 5000, 5000},
     {3.8f, 3.8f, 3.8f, 3.8f, 3.8f, 3.8f, 3.8f, 3.9f, 3.9f, 3.9f, 3.9f, 4.0f, 4.0f, 4.0f, 4.1f,
      4.1f, 4.1f, 4.1f, 4.2f, 4.2f, 4.2f, 4.2f, 4.3f, 4.3f, 4.3f, 4.3f, 4.4f, 4.4f, 4.5f, 4.5f}},
    {{3500, 3500, 3500, 3500, 4000, 4000, 4000, 4000, 4000, 4500, 4500, 4500, 4500, 4500, 5000,
      5000, 5000, 5000, 5000, 5500, 5500, 5500, 5500, 5500, 6000, 6500, 6500, 6500, 6500, 6500},
     {2.5f, 2.6f, 2.6f, 2.7f, 2.7f, 2.8f, 2.8f, 2.9f, 2.9f, 2.9f, 2.9f, 3.0f, 3.0f, 3.0f, 3.1f,
      3.1f, 3.1f, 3.1f, 3.2f, 3.2f, 3.2f, 3.2f, 3.3f, 3.3f, 3.3f, 3.3f, 3.4f, 3.4f, 3.5f, 3.5f}},
    {{3600, 3600, 3800, 4000, 4100, 4200, 4300, 4300, 4400, 4400, 4500, 4500, 4500, 4600, 4600,
      4600, 4700, 4800, 4900, 5000, 5200, 5400, 5600, 5800, 6000, 6200, 6400, 6600, 6800, 6800},
     {3.8f, 3.8f, 3.8f, 3.8f, 3.8f, 3.8f, 3.8f, 3.9f, 3.9f, 3.9f, 3.9f, 4.0f, 4.0f, 4.0f, 4.1f,
      4.1f, 4.1f, 4.1f, 4.2f, 4.2f, 4.2f, 4.2f, 4.3f, 4.3f, 4.3f, 4.3f, 4.4f, 4.4f, 4.5f, 4.5f}},
};

// The row of a level outside 1..30: heart, range, speed.
struct FallbackRow {
  // Speed appears here and not in LevelTable because levels 1..30 share the speed 10 for every
  // hero.
  float heart, ranger, speedMove;
};
const FallbackRow kFallback[6] = {{1200, 3.0f, 10}, {2000, 2.4f, 8}, {3000, 1.5f, 10},
                                  {2000, 3.8f, 8},  {2000, 2.4f, 8}, {2000, 3.8f, 8}};

// Fixed skill parameters: range, reload, action time, charges, button kind.
struct SkillRow {
  // The rows of kSkills are filled by position, so a change in the order of these fields must be
  // made there too.
  float ranger, timeLoadSkill, timeAttackSkill;
  int numberAttackMax;
  TypeClickSkill typeClickSkill;
};
constexpr TypeClickSkill kTap = TypeClickSkill::oneClickUse;
constexpr TypeClickSkill kAim = TypeClickSkill::twoClickUse;
// First index is the hero number minus one, second is 0 for skill 1 and 1 for skill 2. Hero 3's
// skill 1 is the one entry with charges: 5 of them, with a 36 second reload.
const SkillRow kSkills[6][2] = {
    {{1.0f, 40, 0, 0, kAim}, {1.0f, 45, 10, 0, kTap}}, {{1.2f, 78, 0, 0, kAim}, {1.0f, 68, 10, 0, kTap}},
    {{1.0f, 36, 0, 5, kAim}, {1.0f, 68, 8, 0, kTap}},  {{2.0f, 60, 8, 0, kTap}, {2.0f, 98, 0, 0, kTap}},
    {{2.0f, 70, 0, 0, kAim}, {2.0f, 55, 0, 0, kAim}},  {{2.0f, 60, 8, 0, kTap}, {2.0f, 98, 0, 0, kTap}},
};

// Prices in Quarn, rising with the hero number (hero 1 is owned from the start).
const int kPrices[6] = {500, 1500, 3000, 4500, 6000, 8000};

// a·L + b + (integer term), added left to right in single precision.
float Linear(float a, int level, float b) {
  // The product gets a float of its own before b is added. Within a single expression the language
  // allows extra precision to be kept, which could change the last bit of the result.
  const float slope = a * static_cast<float>(level);
  return slope + b;
}

// Damage is passed separately because it depends on the stored upgrade level, while the row is
// constant. Terrain, damage type and the land check keep the defaults of IntitySkillHero.
IntitySkillHero MakeSkill(const SkillRow& row, float damage) {
  IntitySkillHero s;
  s.damageSkill = damage;
  s.ranger = row.ranger;
  s.timeLoadSkill = row.timeLoadSkill;
  s.timeAttackSkill = row.timeAttackSkill;
  s.numberAttackMax = row.numberAttackMax;
  s.typeClickSkill = row.typeClickSkill;
  return s;
}

}  // namespace

float HeroBattleValue(float value, float factor) {
  // Rounding also absorbs small single-precision errors: 244.99998 with factor 1 becomes 245,
  // where a plain cast to int would give 244.
  const float product = value * factor;
  // nearbyint follows the default rounding mode: to nearest, halves to even.
  return std::nearbyint(product);
}

void Data_Hero_Parent::SetInt(const std::string& name, int value) const { Storage::SetInt(Key(name), value); }

// The default looks at the number as given, not at Hero(): a store made for hero 7 computes as
// hero 1 but is not owned until its own key says so.
int Data_Hero_Parent::GetCanUseHero() const { return Storage::GetInt(Key("CanUseHero"), indexHero == 1 ? 1 : 0); }
void Data_Hero_Parent::SetHeroIsBuyed() const { SetInt("CanUseHero", 1); }
int Data_Hero_Parent::GetMoneyToBuy() const { return kPrices[Hero() - 1]; }
int Data_Hero_Parent::GetLevelHero() const { return Storage::GetInt(Key("LevelHero"), 1); }
// The spelling "ExpHerroCurrent" is part of the stored key and is shared with SetExpCurrent and
// the backup code. Changing it would make existing progress read as 0.
int Data_Hero_Parent::GetExpCurrent() const { return Storage::GetInt(Key("ExpHerroCurrent"), 0); }
int Data_Hero_Parent::GetNumberToUpDate() const { return Storage::GetInt(Key("NumberToUpDateHero"), 1); }
int Data_Hero_Parent::GetLevelDamageHero() const { return Storage::GetInt(Key("LevelDamageHero"), 0); }
int Data_Hero_Parent::GetLevelDamageSkill1() const { return Storage::GetInt(Key("LevelDamageSkill1"), 0); }
int Data_Hero_Parent::GetLevelDamageSkill2() const { return Storage::GetInt(Key("LevelDamageSkill2"), 0); }

void Data_Hero_Parent::SetLevelHero(int level) const { SetInt("LevelHero", level); }
void Data_Hero_Parent::SetExpCurrent(int exp) const { SetInt("ExpHerroCurrent", exp); }
void Data_Hero_Parent::AddNumberToUpDate(int n) const {
  // With 3 points stored, n = -1 leaves 2. There is no lower limit here, so a caller that spends a
  // point checks first that one is left.
  SetInt("NumberToUpDateHero", engine::SaturatingAdd(n, GetNumberToUpDate()));
}

void Data_Hero_Parent::UplevelHero() const {
  // Lives to the end of the method so that it spans both writes, the level and its point. A hero
  // at level 4 with 2 free points ends at level 5 with 3.
  engine::Storage::Transaction save;
  SetLevelHero(engine::SaturatingAdd(GetLevelHero(), 1));
  AddNumberToUpDate(1);
}

void Data_Hero_Parent::ResetNumberToUpDate() const {
  engine::Storage::Transaction save;
  // A new hero has level 1 and 1 point, and UplevelHero raises both by one, so the level equals
  // the points gained that way. Storing it while the three upgrades return to 0 refunds them:
  // level 5 with 2 points left goes back to 5.
  SetInt("NumberToUpDateHero", GetLevelHero());
  ResetLevelDamageHero();
  ResetLevelDamageSkill1();
  ResetLevelDamageSkill2();
}

// Raises the upgrade level without touching the free points; the same holds for the two skill
// methods below. Paying for the upgrade is a separate AddNumberToUpDate(-1).
void Data_Hero_Parent::UplevelDamageHero() const {
  SetInt("LevelDamageHero", engine::SaturatingAdd(GetLevelDamageHero(), 1));
}
void Data_Hero_Parent::UplevelDamageSkill1() const {
  SetInt("LevelDamageSkill1", engine::SaturatingAdd(GetLevelDamageSkill1(), 1));
}
void Data_Hero_Parent::UplevelDamageSkill2() const {
  SetInt("LevelDamageSkill2", engine::SaturatingAdd(GetLevelDamageSkill2(), 1));
}
void Data_Hero_Parent::ResetLevelDamageHero() const { SetInt("LevelDamageHero", 0); }
void Data_Hero_Parent::ResetLevelDamageSkill1() const { SetInt("LevelDamageSkill1", 0); }
void Data_Hero_Parent::ResetLevelDamageSkill2() const { SetInt("LevelDamageSkill2", 0); }

// Returned as stored, with no range check, so code that uses it as an index must limit it first.
int Data_Hero_Parent::GetIndexHeroUse() { return Storage::GetInt("HeroUsing", 1); }
void Data_Hero_Parent::SetIndexHeroUse(int indexHero) { Storage::SetInt("HeroUsing", indexHero); }

// At upgrade level 0 each formula leaves its last constant, the base damage. Hero 4 at upgrade
// level 2 deals 145 * 2 + 120 = 410.
float Data_Hero_Parent::GetDamageHero() const {
  const int l = GetLevelDamageHero();
  switch (Hero()) {
    case 2:
      return Linear(56, l, 300);
    case 3:
      return Linear(39, l, 68);
    case 4:
      return Linear(145, l, 120);
    case 5:
      return Linear(200, l, 550);
    case 6: {
      // (1.3·L + 1) · 50 with 1.3 in single precision: level 3 gives 244.99998.
      const float inner = Linear(1.3f, l, 1);
      return inner * 50.f;
    }
    default:
      return Linear(50, l, 130);
  }
}

// The linear part is summed first, then a whole-number term is converted and added; keep that
// order for identical rounding. Hero 1 at upgrade level 3 gets 500 * 3 + 8000 = 9500, plus 100 *
// 9, giving 10400. Hero 3's extra term grows with the cube of the level, the others with the
// square.
float Data_Hero_Parent::GetDamageSkill1() const {
  const int l = GetLevelDamageSkill1();
  switch (Hero()) {
    case 2:
      return Linear(800, l, 4500) + static_cast<float>(36 * l * l);
    case 3:
      return Linear(800, l, 3500) + static_cast<float>(36 * l * l * l);
    case 4:
      return Linear(668, l, 800) + static_cast<float>(168 * l * l);
    case 5:
      return Linear(600, l, 3000) + static_cast<float>(68 * l * l);
    case 6:
      return Linear(668, l, 1000) + static_cast<float>(200 * l * l);
    default:
      return Linear(500, l, 8000) + static_cast<float>(100 * l * l);
  }
}

float Data_Hero_Parent::GetDamageSkill2() const {
  const int l = GetLevelDamageSkill2();
  switch (Hero()) {
    case 2:
      return Linear(68, l, 500) + static_cast<float>(36 * l * l);
    case 3:
      return Linear(180, l, 800) + static_cast<float>(68 * l * l);
    case 4:
      // Cubic here and for hero 6. Hero 4 at upgrade level 2 gets 1188 * 2 + 1680 = 4056, plus 66
      // * 8 = 528, giving 4584.
      return Linear(1188, l, 1680) + static_cast<float>(66 * l * l * l);
    case 5:
      return Linear(2500, l, 8800) + static_cast<float>(68 * l * l);
    case 6:
      return Linear(1688, l, 2000) + static_cast<float>(150 * l * l * l);
    default:
      // The division is between integers and drops the half: upgrade level 1 gives 7 + 1 = 8, and
      // level 3 gives 7 + 4 = 11.
      return 7.f + static_cast<float>(3 * l / 2);
  }
}

// The argument selects health, range, speed and exp. All three damage values come from the stored
// upgrade levels instead, so a record for another level still carries the current damage.
IntityHero Data_Hero_Parent::GetIntityHero(int level) const {
  const int h = Hero() - 1;
  IntityHero r;
  r.skill1 = MakeSkill(kSkills[h][0], GetDamageSkill1());
  r.skill2 = MakeSkill(kSkills[h][1], GetDamageSkill2());
  // Resolved before the range test, so that -1 never selects the fallback row and the record
  // carries the real level.
  if (level == -1) level = GetLevelHero();
  if (level >= 1 && level <= 30) {
    r.heart = kLevels[h].heart[level - 1];
    r.ranger = kLevels[h].ranger[level - 1];
    r.speedMove = 10;
  } else {
    // Reached by level 0 or 31, for example: hero 2 then gets health 2000, range 2.4 and speed 8.
    r.heart = kFallback[h].heart;
    r.ranger = kFallback[h].ranger;
    r.speedMove = kFallback[h].speedMove;
  }
  // Indexed by the level itself, unlike the level table, since entry 0 stands for level 0. Hero 1
  // at level 3 needs entry 3, which is 800.
  const std::vector<int> exp = GetLisExpToUp();
  // A level past the table (a damaged save) reads the last entry, which stops levelling.
  r.expToUp = exp[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(exp.size()) - 1))];
  r.damageNormal = GetDamageHero();
  // Keeps the level unclamped: a stored level of 40 takes its exp from entry 30 but is still
  // reported as 40.
  r.level = level;
  return r;
}

// The static lists are built on the first call and then kept. Returning by value hands each caller
// a copy it may change freely.
std::vector<int> Data_Hero_Parent::GetLisExpToUp() const {
  // One column per hero; heroes 4 and 5 share theirs.
  static const std::vector<int> kHero1 = {
      0,    300,  500,   800,   1200,  1500,  1800,  2100,  2680,  3500,  4000,  4500,  5000,  5800,  6600,     7400,
      8200, 9000, 10000, 11000, 13500, 15000, 16500, 18000, 20000, 22000, 25000, 30000, 35000, 40000, 999999999};
  static const std::vector<int> kHero2 = {
      0,     300,   500,   800,   1200,  1500,  1800,  2100,  2680,  3500,  4000,  5000,  6000,  7000,  8000,     9000,
      10000, 11500, 13000, 14500, 16000, 18000, 20000, 22000, 25000, 30000, 35000, 40000, 50000, 60000, 999999999};
  static const std::vector<int> kHero3 = {
      0,     500,   900,   1400,  1800,  2300,  2800,  3500,  4300,  5500,  6800,  9000,  11000, 12000, 14000,    15000,
      16000, 17000, 18000, 19000, 20000, 24000, 28000, 32000, 36000, 40000, 45000, 50000, 55000, 68000, 999999999};
  static const std::vector<int> kHero45 = {
      0,     500,   1000,  1500,  2000,  2600,  3200,  4200,  5500,  7000,  9000,  11000, 12500, 15000, 17000,    19000,
      21000, 23000, 25000, 28000, 31000, 34000, 38000, 42000, 46000, 50000, 55000, 60000, 75000, 88000, 999999999};
  // Differs from the column of heroes 4 and 5 only in entries 1 to 9; from entry 10 on, the two
  // are equal.
  static const std::vector<int> kHero6 = {
      0,     1000,  2000,  2600,  3200,  4200,  5500,  6500,  7000,  8000,  9000,  11000, 12500, 15000, 17000,    19000,
      21000, 23000, 25000, 28000, 31000, 34000, 38000, 42000, 46000, 50000, 55000, 60000, 75000, 88000, 999999999};
  // Uses the raw number, but the default branch gives numbers outside 1..6 the column of hero 1,
  // in line with Hero().
  switch (indexHero) {
    case 2:
      return kHero2;
    case 3:
      return kHero3;
    case 4:
    case 5:
      return kHero45;
    case 6:
      return kHero6;
    default:
      return kHero1;
  }
}
