/*
 * Keeps one cannon's battle values: the shared record is read once, and the start methods copy its
 * per-level lists into this object, where power factors, damage and bonuses change the copies
 * only. Getters then pick the entry for a level, so the start methods must run before damage,
 * range or heart mean anything. Prices, terrain and target tests are worked out on demand from the
 * same state. Changes of heart or level are announced through one callback.
 */
#include "cannons/cannon_data_in_obj.h"

#include <algorithm>
#include <cmath>

#include "app/geometry/static_function.h"
#include "cannons/find_target_parent.h"
#include "data/data_money_game.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

void Cannon_Data_InObj::Awake() { typeTerrainLevel3Script = GetComponent<GetTypeTerrainThis>(); }

void Cannon_Data_InObj::Start() { typeTerrainSet = GetIntityCannon().typeTerrain; }

const IntityCannon& Cannon_Data_InObj::GetIntityCannon() {
  // A pool holds one kind only, so the record read at first use serves every later appearance.
  if (!record) record = Sub_DataCannon::GetDataCannon(indexCannonToGetData)->GetIntityCannon(-1);
  return *record;
}

// The stored level is read once and kept, so a later change in the store is not seen while
// levelProRead stays set.
int Cannon_Data_InObj::GetLevelProCannon() {
  if (!levelProRead) {
    levelProCannon = Sub_DataCannon::GetLevelCannon(indexCannonToGetData);
    levelProRead = true;
  }
  return levelProCannon;
}

// Levels outside the list use its nearest end: with 4 entries, level 6 reads entry 3 and level -1
// entry 0. The empty test must come first, as std::clamp needs a low bound no higher than the high
// one.
float Cannon_Data_InObj::At(const std::vector<float>& v, int level) {
  if (v.empty()) return 0;
  return v[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(v.size()) - 1))];
}

// Heart is stored per level, so damage taken so far stays in the old level's entry and the new
// level starts from its own. The callback runs because the current heart has thereby changed.
void Cannon_Data_InObj::UpLevelCannon() {
  if (levelCannon >= levelCannonMax) return;
  ++levelCannon;
  if (WhenHearChange) WhenHearChange();
}

GameObject* Cannon_Data_InObj::GetObjLevelCannon() const {
  if (levelCannon < 0 || levelCannon >= static_cast<int>(objUpLevel.size())) return nullptr;
  return objUpLevel[static_cast<size_t>(levelCannon)].Get();
}

// The level from which GetTypeTerrainDefault uses the extra terrain component, if there is one.
int Cannon_Data_InObj::levelAttackGunSpecial() const {
  return indexCannonToGetData == 1 || indexCannonToGetData == 4 ? 1 : 3;
}

// Starts from a new copy of the record, so a repeated call does not multiply the factor twice.
void Cannon_Data_InObj::SetDamageWhenStart(float power) {
  damages = GetIntityCannon().damage;
  for (float& d : damages) d *= power;
}

float Cannon_Data_InObj::GetDamage(int level) {
  const float d = At(damages, Level(level));
  return isHellfiring ? d * GetXDamageHellFire() : d;
}

void Cannon_Data_InObj::SetRangerShotStart(float power) {
  rangerShorts = GetIntityCannon().ranger;
  for (float& r : rangerShorts) r *= power;
}

float Cannon_Data_InObj::GetRangerShort(int level) { return At(rangerShorts, Level(level)); }

// Raises the current level's entry only; the bonus does not carry over to the next level.
void Cannon_Data_InObj::AddRangerShort(float v) {
  if (levelCannon >= 0 && levelCannon < static_cast<int>(rangerShorts.size()))
    rangerShorts[static_cast<size_t>(levelCannon)] += v;
}

void Cannon_Data_InObj::SetSpeedGunStart() { speedGun = GetIntityCannon().speedGun; }

float Cannon_Data_InObj::GetSpeedGun(int level) {
  // An empty list gives a small fixed value here, where At would return 0.
  if (speedGun.empty()) return isHellfiring ? 0.01f : 0.02f;
  const float s = At(speedGun, Level(level));
  return isHellfiring ? s * 0.25f : s;
}

// The callback is stored but not run, so the caller has to show the first heart value itself.
void Cannon_Data_InObj::SetHeartStart(std::function<void()> action) {
  WhenHearChange = std::move(action);
  lisHeart = GetIntityCannon().hp;
}

float Cannon_Data_InObj::GetHeart() const { return At(lisHeart, levelCannon); }

float Cannon_Data_InObj::GetHeartDefault() { return At(GetIntityCannon().hp, levelCannon); }

// A negative v takes heart away. The result is capped at the full value but has no lower limit,
// and nothing changes while the cannon is being moved.
void Cannon_Data_InObj::AddHeart(float v) {
  if (isChangePosition || levelCannon < 0 || levelCannon >= static_cast<int>(lisHeart.size())) return;
  float& h = lisHeart[static_cast<size_t>(levelCannon)];
  h = std::min(h + v, GetHeartDefault());
  if (WhenHearChange) WhenHearChange();
}

// Unlike AddHeart this neither caps the value nor stops during a move.
void Cannon_Data_InObj::SetHeart(float v) {
  if (levelCannon < 0 || levelCannon >= static_cast<int>(lisHeart.size())) return;
  lisHeart[static_cast<size_t>(levelCannon)] = v;
  if (WhenHearChange) WhenHearChange();
}

// The price of the next level is the entry after the current one; at the top level the last entry
// repeats.
int Cannon_Data_InObj::GetMoneyUpLevel() {
  const std::vector<int>& m = GetIntityCannon().moneyUpNormal;
  if (m.empty()) return 0;
  return m[static_cast<size_t>(std::min(levelCannon + 1, static_cast<int>(m.size()) - 1))];
}

// Takes the share timeUpLevel off the price and rounds down to a step of a tenth of the rounded
// price. For 250 at 0.5: rounded is 300, step 30, and 125 becomes 120. At 0.95 the remaining 12 is
// below one step, so the price is 300 / 20 = 15.
int Cannon_Data_InObj::GetMoneyUpNow() {
  const int m = GetMoneyUpLevel();
  const int rounded = (m + 90) / 100 * 100;
  const int step = rounded / 10;
  if (step <= 0) return m;  // no price below 20 in the tables; a placeholder record has none
  int v = static_cast<int>(static_cast<float>(m) - static_cast<float>(m) * timeUpLevel);
  v = v / step * step;
  return v < step ? rounded / 20 : v;
}

int Cannon_Data_InObj::GetMoneyToFixFullHeart() {
  const float lost = GetHeartDefault() - GetHeart();
  if (!(lost > 0)) return 0;  // full (or above, after a restore): nothing to pay, nothing paid back
  // Price rises with the kind: 100 lost heart costs 5 for kind 3 and 10 for kind 8.
  const float price = lost / 20.f * (static_cast<float>(indexCannonToGetData + 2) / 5.f);
  // A small loss truncated to 0 made a full repair free.
  return std::max(1, static_cast<int>(price));
}

// The repair price formula solved for heart, without its truncation and minimum of 1: for kind 3,
// 5 money gives 100 heart.
float Cannon_Data_InObj::GetHeartFromMoney(int money) const {
  return static_cast<float>(money) * 20.f / (static_cast<float>(indexCannonToGetData + 2) / 5.f);
}

int Cannon_Data_InObj::GetMoneyFixHeartToDisplay() {
  return std::min(Data_MoneyGame::GetMoney(), GetMoneyToFixFullHeart());
}

TypeTerrain Cannon_Data_InObj::GetTypeTerrainDefault() {
  if (auto* extra = typeTerrainLevel3Script.Get(); extra && levelCannon >= levelAttackGunSpecial())
    return extra->typeTerrainThis;
  return GetIntityCannon().typeTerrain;
}

// The terrain given to SetTypeTerrain wins over the level's default, unless the caller asks for
// the default.
TypeTerrain Cannon_Data_InObj::GetTypeTerrain(bool isGetTyterrainDefault) {
  if (isGetTyterrainDefault || !isTypeTerrainSeted) return GetTypeTerrainDefault();
  return typeTerrainSet;
}

void Cannon_Data_InObj::SetTypeTerrain(const TypeTerrain& t) {
  typeTerrainSet = t;
  isTypeTerrainSeted = true;
}

// Turning uses the search range, while isTagetToAttack uses the shooting range; both fall back to
// the current target when given null.
bool Cannon_Data_InObj::isTagetToRotate(GameObject* o) {
  GameObject* t = o ? o : objTarget.Get();
  return Static_Function::IsObjInRanger(t, *gameObject, GetRangerToFindEnemy());
}

bool Cannon_Data_InObj::isTagetToAttack(GameObject* o) {
  GameObject* t = o ? o : objTarget.Get();
  return Static_Function::IsObjInRanger(t, *gameObject, GetRangerShort(-1));
}

// With an object this is a plain query. With null it tests the current target and also drops it
// when dead, so later calls find no target.
bool Cannon_Data_InObj::isTargetLife(GameObject* o) {
  if (o) return Static_Function::IsObjLife(o);
  const bool alive = Static_Function::IsObjLife(objTarget);
  if (!alive) objTarget.Reset();
  return alive;
}

GameObject* Cannon_Data_InObj::GetObjRotate() const {
  if (levelCannon < 0 || levelCannon >= static_cast<int>(objRotate.size())) return nullptr;
  return objRotate[static_cast<size_t>(levelCannon)].Get();
}

Vector3 Cannon_Data_InObj::GetPosForwardObjRotate(float distance) const {
  GameObject* turn = GetObjRotate();
  const Vector3 from = turn ? turn->transform.Position() : transform().Position();
  GameObject* target = objTarget.Get();
  if (!target) return from;
  const Vector3 to = target->transform.Position();
  const Vector3 d = to - from;
  const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // A target nearer than distance gives its own position, so the point never overshoots; the zero
  // test prevents a division by 0. With the target 5 away and distance 2.5, the result is halfway.
  if (len <= distance || len == 0) return to;
  return from + d * (distance / len);
}

// The per-level lists are not touched here; heart, damage, range and speed come back to their
// start values only through the start methods.
void Cannon_Data_InObj::ResetDataCannon() {
  levelCannon = 0;
  isUpLeveling = false;
  persentHellFire = 100;
  typeTargetAttack = TypeTarget::TargetNearest;
  objTarget.Reset();
}
