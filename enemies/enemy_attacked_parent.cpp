#include "enemies/enemy_attacked_parent.h"

#include "app/static_function.h"
#include "battle/check_lis_enemy.h"
#include "enemies/enemy_appear_die.h"

void Enemy_Attacked_Parent::Awake() {
  Enemy_GetComponentData::Awake();
  enemyDie = GetComponent<Enemy_Die_Parent>();
}

void Enemy_Attacked_Parent::SetAddHeart(const TypeTerrain& typeTerrain, float) {
  if (!dataEnemy || !Static_Function::IsSameTypeTerrain(typeTerrain, dataEnemy->GetTypeTerrain())) return;
}

void Enemy_Attacked_Parent::Appear() {
  if (!dataEnemy) return;
  dataEnemy->SetHeartDefault([this] { CheckEnemyDie(); });
  isInit = true;
  gameObject->SetActive(true);
  if (dataEnemy->indexEnemyGetData != 1130) CheckLisEnemy::AddEnemyToLisOn(gameObject);
}

void Enemy_Attacked_Parent::CheckEnemyDie() {
  if (dataEnemy && dataEnemy->heart < 1 && enemyDie) enemyDie->Die(TypeEnemyDie::heartZero);
}
