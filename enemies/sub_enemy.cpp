/*
 * Passes the battle's calls on to the parts that sit on an enemy or cannon object. Waking looks
 * those parts up and keeps handles to them, so calls made before that find nothing. A call whose
 * part is missing does nothing or answers with a neutral value such as zero or false. The
 * soldiers' look variant stands apart: it draws an index when it wakes, and its shown object and
 * shadow both follow from that index.
 */
#include "enemies/sub_enemy.h"

#include "enemies/attacks/enemy_cannon_attacked.h"
#include "enemies/enemy_appear_die.h"
#include "enemies/enemy_attacked_parent.h"
#include "enemies/enemy_move_parent.h"
#include "engine/random.h"

// ---- Sub_Enemy ----

void Sub_Enemy::Awake() {
  enemyData = GetComponent<Enemy_Data_InObj>();
  enemyAppear = GetComponent<Enemy_Appear_Parent>();
  enemyAttacked = GetComponent<Enemy_Attacked_Parent>();
  enemyMove = GetComponent<Enemy_Move_Parent>();
  // Only the direct parent is searched, not the ancestors above it, so a part nested deeper ends
  // up without a mover.
  if (!enemyMove) {
    isScriptMoveFromParent = true;
    if (auto* parent = gameObject->transform.Parent()) enemyMove = parent->GetComponent<Enemy_Move_Parent>();
  }
}

void Sub_Enemy::AddHeart(const TypeTerrain& mask, float value) {
  if (enemyAttacked) enemyAttacked->SetAddHeart(mask, value);
}

float Sub_Enemy::GetHeart() { return enemyData ? enemyData->heart : 0.f; }

void Sub_Enemy::AppearEnemy(int indexPosInLisToMove, std::shared_ptr<const IntityPath> intityPathMove,
                            bool isAppearFromFly) {
  AppearEnemy1(indexPosInLisToMove, std::move(intityPathMove), isAppearFromFly);
}

void Sub_Enemy::AppearEnemy1(int indexPosInLisToMove, std::shared_ptr<const IntityPath> intityPathMove,
                             bool isAppearFromFly) {
  if (enemyAppear) enemyAppear->Appear(indexPosInLisToMove, std::move(intityPathMove), isAppearFromFly);
}

TypeTerrain Sub_Enemy::GetTypeTerrain() { return enemyData ? enemyData->GetTypeTerrain() : TypeTerrain{}; }

bool Sub_Enemy::GetIsInTunnel() { return enemyMove ? enemyMove->IsCheckIndexPosWithLis() : false; }

engine::Vector3 Sub_Enemy::GetPos(TypeGetPos type, engine::GameObject*) {
  // The parent's mover describes where the parent goes next, not this part, so a borrowed mover is
  // not asked and the part's own position is given.
  if (isScriptMoveFromParent || type != TypeGetPos::posMoveNext || !enemyMove) return transform().Position();
  return enemyMove->GetPosMoveNext();
}

int Sub_Enemy::GetDistanWithExit() { return enemyData ? enemyData->GetDistanIndexFromCurrentToEndPoint() : 0; }

int Sub_Enemy::GetIndexCurrent() { return enemyData ? enemyData->indexInLisMoveCurrent : 0; }

int Sub_Enemy::GetIDEnemy() const { return enemyData ? enemyData->indexEnemyGetData : 0; }

// ---- Sub_EnemyCannon ----

void Sub_EnemyCannon::Awake() {
  enemyData = GetComponent<Enemy_Data_InObj>();
  enemyAttacked = GetComponent<EnemyCannonAttacked>();
}

void Sub_EnemyCannon::AddHeart(const TypeTerrain&, float value) {
  if (enemyAttacked) enemyAttacked->SetAddHeart(value);
}

float Sub_EnemyCannon::GetHeart() { return enemyData ? enemyData->heart : 0.f; }

TypeTerrain Sub_EnemyCannon::GetTypeTerrain() { return enemyData ? enemyData->GetTypeTerrain() : TypeTerrain{}; }

engine::Vector3 Sub_EnemyCannon::GetPos(TypeGetPos, engine::GameObject*) { return transform().Position(); }

// ---- Enemy111 ----

void Enemy111::Awake() {
  Enemy_GetComponentData::Awake();
  // The draw gives 0 to 5: 0 picks look 0, and 1 to 5 pick look 1.
  index = engine::Random::Range(0, 6) > 0 ? 1 : 0;
  Appear();
}

// Works from `index` alone and draws nothing new, so repeated calls keep the same look. `index`
// must stay 0 or 1, since it subscripts both two-element arrays unchecked.
void Enemy111::Appear() {
  for (auto& look : arrObjOn)
    if (look) look->SetActive(false);
  if (dataEnemy) dataEnemy->shadowThis = arrShadow[static_cast<size_t>(index)];
  if (auto* chosen = arrObjOn[static_cast<size_t>(index)].Get()) chosen->SetActive(true);
}
