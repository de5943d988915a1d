/*
 * Keeps one enemy's hit points, attack strength and speed, each derived from a stats row that is
 * copied on first need. An appearance fills the hit points and installs a callback; damage and
 * healing then go through AddHeart, which clamps the result and raises that callback. Speed
 * changes share one guard that holds a parked boss still.
 */
#include "enemies/enemy_data_in_obj.h"

#include <algorithm>

#include "battle/roads/intity_path.h"
#include "battle/sub_game_play.h"
#include "data/data_map_exp_star.h"
#include "enemies/attacks/e_boss1130_control.h"
#include "enemies/enemy_contacts.h"
#include "screens/sub_choose_mode.h"

void Enemy_GetComponentData::Awake() { dataEnemy = GetComponent<Enemy_Data_InObj>(); }

const IntityEnemy& Enemy_Data_InObj::GetIntityEnemy() {
  // The id is read only here, so changing indexEnemyGetData after the first call does not fetch
  // another row.
  if (!intityDataThis) intityDataThis = Data_Enemy_Save::GetIntityEnemy(indexEnemyGetData);
  return *intityDataThis;
}

int Enemy_Data_InObj::GetMoneyWhenDie() { return GetIntityEnemy().moneyWhenDie; }

void Enemy_Data_InObj::AddHeart(float aHeart) {
  if (indexEnemyGetData == kEnemyBoss1130Id) {
    if (!e1130Looked) {
      e1130Control = GetComponent<EBoss1130_Control>();
      e1130Looked = true;
    }
    // Leaving here skips the callback too, so a blocked hit triggers no reaction.
    if (!e1130Control || !e1130Control->isOkMinusHeart) return;
  }
  float h = heart + aHeart;
  // With 5 hit points, a hit of 4 leaves exactly 1 and so gives 0.
  heart = h > 1 ? h : 0;
  if (heart > heartDefault) heart = heartDefault;
  if (indexEnemyGetData == kEnemyBoss1130Id && heart < heartDefault * 0.001f) heart = heartDefault * 0.001f;
  if (CallBackWhenHeartChange) CallBackWhenHeartChange();
}

float Enemy_Data_InObj::RateHeartInBattle() {
  // Single precision throughout: the rate by wave grows in float steps (wave 14 gives exactly 1).
  if (Sub_ChooseMode::modeIndex == 2) return static_cast<float>(Sub_GamePlay::GetWaveCurrent()) * 0.05f + 0.3f;
  return Data_MapExpStar::RateHeartEnemyDefault();
}

void Enemy_Data_InObj::SetHeartDefault() {
  // In castle defense at wave 4 the rate is 0.5, so a row of 200 gives 100.
  heartDefault = GetIntityEnemy().hp * RateHeartInBattle();
  heart = heartDefault;
}

void Enemy_Data_InObj::SetHeartDefault(std::function<void()> callBackWhenHeartChange) {
  // Filling comes first and writes heart directly, so neither the old callback nor the new one
  // runs.
  SetHeartDefault();
  CallBackWhenHeartChange = std::move(callBackWhenHeartChange);
}

float Enemy_Data_InObj::GetDamage() {
  if (damage > 0) return damage;
  damage = GetIntityEnemy().damage;
  return damage;
}

void Enemy_Data_InObj::AddDamage(float aDamage) { damage = std::max(damage, 0.f) + aDamage; }

int Enemy_Data_InObj::GetSpeedMoveDefault() { return GetIntityEnemy().speedMove; }

void Enemy_Data_InObj::SetSpeedMoveDefaultWhenAwake() {
  speedMoveDefault = GetIntityEnemy().speedMove;
  speedMove = speedMoveDefault;
}

bool Enemy_Data_InObj::IsBossParked() const {
  return indexEnemyGetData == kEnemyBoss1130Id && speedMove <= 0 &&
         Sub_GamePlay::GetWaveCurrent() < Sub_GamePlay::GetWaveMax() - 1;
}

void Enemy_Data_InObj::AddSpeedMove(int aSpeedMove) {
  if (!IsBossParked()) speedMove += aSpeedMove;
}

void Enemy_Data_InObj::AddSpeedMoveToSlow(int aSlowSpeedMove) {
  // Slowing stops at standstill: speed 3 with -5 gives 0, never backward movement.
  if (!IsBossParked()) speedMove = std::max(0, speedMove + aSlowSpeedMove);
}

void Enemy_Data_InObj::SetSpeedMoveReturnDefault() {
  if (!IsBossParked()) speedMove = speedMoveDefault;
}

int Enemy_Data_InObj::GetDistanIndexFromCurrentToEndPoint() const {
  // On the last point of a 100-point lane (index 99) this is 1, not 0.
  return (intityPath ? intityPath->PointCount() : 0) - indexInLisMoveCurrent;
}

TypeTerrain Enemy_Data_InObj::GetTypeTerrain() { return GetIntityEnemy().typeTerrain; }
