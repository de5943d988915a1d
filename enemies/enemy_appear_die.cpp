#include "enemies/enemy_appear_die.h"

#include "battle/check_lis_enemy.h"
#include "battle/sub_game_play.h"
#include "enemies/enemy_attacked_parent.h"
#include "enemies/enemy_move_parent.h"
#include "enemies/sub_enemy.h"

// ---- Enemy_Appear_Parent ----

void Enemy_Appear_Parent::Awake() {
  enemyMove = GetComponent<Enemy_Move_Parent>();
  enemyAttacked = GetComponent<Enemy_Attacked_Parent>();
  enemyDie = GetComponent<Enemy_Die_Parent>();
  enemy111Script = GetComponent<Enemy111>();
}

void Enemy_Appear_Parent::Appear(int indexPosInLisToMove, std::shared_ptr<const IntityPath> intityPathMove,
                                 bool isAppearFromFly) {
  if (enemy111Script) enemy111Script->Appear();
  if (enemyAttacked) enemyAttacked->Appear();
  if (enemyMove) enemyMove->Appear();
  if (enemyDie) enemyDie->Appear();
  // A mover added after waking (a boss that takes over a body) is looked for again.
  if (!enemyMove) enemyMove = GetComponent<Enemy_Move_Parent>();
  if (enemyMove) enemyMove->StartMove(indexPosInLisToMove, std::move(intityPathMove), isAppearFromFly);
}

// ---- Enemy_Die_Parent ----

void Enemy_Die_Parent::Awake() { enemy_Data_InObj = GetComponent<Enemy_Data_InObj>(); }

void Enemy_Die_Parent::Die(TypeEnemyDie typeDie) {
  if (isDieHandled) return;
  isDieHandled = true;
  WhenDieDefault(typeDie);
}

void Enemy_Die_Parent::WhenDieDefault(TypeEnemyDie typeDie) {
  const int id = enemy_Data_InObj ? enemy_Data_InObj->indexEnemyGetData : 0;
  Sub_GamePlay::EnemyDieAddLisOff(gameObject, id);
  if (typeDie == TypeEnemyDie::heartZero) {
    if (enemy_Data_InObj) Sub_GamePlay::AddMoneyControlStatic(enemy_Data_InObj->GetMoneyWhenDie(), nullptr);
    Sub_GamePlay::countEnemiesDie += 1;
  } else {
    Sub_GamePlay::AddHeartControlStatic(-1);
  }
  CheckLisEnemy::RemoveEnemyInLisOn(gameObject);
  gameObject->SetActive(false);
}
