/*
 * Paces and carries out the soldier drops of a walking boss. The appear part starts the ordinary
 * appearance and then the drop routine, which waits for the first step, fixes its pace and tries a
 * drop after each wait. A successful try stops the boss and hands over to a group routine, which
 * gives the speed back at the end. Speed 0 is thus the shared sign that a group is under way.
 */
#include <algorithm>
#include <string>

#include "battle/roads/round_controller.h"
#include "battle/sub_game_play.h"
#include "enemies/bosses/boss_soldier.h"
#include "engine/random.h"

// ---- SoldierCallPace ----

void SoldierCallPace::Fix(const Enemy_Data_InObj* data, float timeMax) {
  // Measured on the lane this appearance walks: without one the distance would be meaningless
  // (an earlier appearance's index, or nothing at all), so the waits fall back to their bounds.
  hasLane = data && data->GetIntityPath();
  // Truncated first, so a timeMax below 1 becomes 0 and must not be divided by. With 20000 points
  // left and timeMax 20 the rate is 1000.
  const int t = static_cast<int>(timeMax);
  rate = hasLane && t != 0 ? data->GetDistanIndexFromCurrentToEndPoint() / t : 0;
}

float SoldierCallPace::Bound(int distance) const { return rate != 0 ? static_cast<float>(distance / rate) : 0.f; }

float SoldierCallPace::Draw(const Enemy_Data_InObj* data, float timeMin, float timeMax) const {
  if (!hasLane || !data) return engine::Random::Range(timeMin, timeMax);
  const float bound = Bound(data->GetDistanIndexFromCurrentToEndPoint());
  // At rate 1000 and timeMin 5, 8000 points left give a wait of 5 to 8 s. With 4000 left the bound
  // is 4, below timeMin, so the ends swap and the wait is 4 to 5 s.
  return engine::Random::Range(std::min(timeMin, bound), std::max(timeMin, bound));
}

// ---- Enemy_BossDropSoldierPosThis_DropSolider ----

void Enemy_BossDropSoldierPosThis_DropSolider::Appear() {
  corRandomSoldier.Stop();
  if (auto* a = animator.Get()) a->SetEnabled(true);
  corRandomSoldier = StartCoroutine(DropRoutine());
}

engine::Routine Enemy_BossDropSoldierPosThis_DropSolider::DropRoutine() {
  // The walk sets its lane and index at its first step; measured earlier, the pace would read the
  // lane (or index) of the object's previous appearance.
  while (dataEnemy && !dataEnemy->isMoved) co_await engine::NextFrame();
  SoldierCallPace pace;
  pace.Fix(dataEnemy.Get(), timeMaxDropEnemy);
  // Once the boss is within the last stretch the routine ends, and only a new Appear starts it
  // again.
  while (dataEnemy && dataEnemy->GetDistanIndexFromCurrentToEndPoint() > kDistanceLastDrop) {
    if (dataEnemy->isMoved) BossDropSoldierPosThis();
    co_await engine::WaitForSeconds(pace.Draw(dataEnemy.Get(), timeMinDropEnemy, timeMaxDropEnemy));
  }
}

void Enemy_BossDropSoldierPosThis_DropSolider::BossDropSoldierPosThis() {
  // The upper end is excluded, so draws of 6 to 9 let a group out: four in ten.
  BossDropSoldierPosThis(engine::Random::Range(0, 10));
}

void Enemy_BossDropSoldierPosThis_DropSolider::BossDropSoldierPosThis(int draw) {
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  if (!dataEnemy || dataEnemy->speedMove == 0) return;  // a group is still coming out
  if (draw < 6) return;
  if (auto* a = animator.Get()) a->SetEnabled(false);
  dataEnemy->SetSpeedMove(0);
  const int level = engine::Random::Range(indexSoliderMinMax.indexMin, indexSoliderMinMax.indexMax);
  // The digits are joined, not added: level 3 gives 113 and level 12 gives 1112.
  StartCoroutine(GroupRoutine(std::stoi("11" + std::to_string(level))));
}

engine::Routine Enemy_BossDropSoldierPosThis_DropSolider::GroupRoutine(int id) {
  // Lane and index are taken before the first wait, so the whole group comes out where the boss
  // stopped; the shared pointer keeps the lane alive through the waits.
  const std::shared_ptr<const IntityPath> path = dataEnemy->GetIntityPath();
  const int index = dataEnemy->indexInLisMoveCurrent;
  co_await engine::WaitForSeconds(kTimeBeforeGroup);
  for (int i = 0; i < numberSoldierDrop; ++i) {
    Sub_GamePlay::CallNewEnemyAppearWhenPlaying(id, index, path, false);
    co_await engine::WaitForSeconds(timeDelayToAppearOneEnemy);
  }
  // Undoes the two changes made before the group started; without the speed reset the boss would
  // stand still and later attempts would be refused.
  if (auto* a = animator.Get()) a->SetEnabled(true);
  if (dataEnemy) dataEnemy->SetSpeedMoveReturnDefault();
}

// ---- Enemy_BossDropSoldierPosThis_Appear ----

void Enemy_BossDropSoldierPosThis_Appear::Awake() {
  Enemy_Appear_Parent::Awake();
  if (!bossDropScript) bossDropScript = GetComponent<Enemy_BossDropSoldierPosThis_DropSolider>();
}

void Enemy_BossDropSoldierPosThis_Appear::Appear(int indexPosInLisToMove,
                                                 std::shared_ptr<const IntityPath> intityPathMove,
                                                 bool isAppearFromFly) {
  Enemy_Appear_Parent::Appear(indexPosInLisToMove, std::move(intityPathMove), isAppearFromFly);
  if (auto* drop = bossDropScript.Get()) drop->Appear();
}

// ---- Enemy_BossDropSoldierPosThis_Move ----

void Enemy_BossDropSoldierPosThis_Move::StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<const IntityPath>,
                                                  bool) {
  const int road = RoundController::GetIndexRoadRandom(typeRoadToMove, typeLevelEnemyToCheckMove);
  StartMoveByList(RoundController::GetIntityPathOnRoadIndex(typeRoadToMove, road, 0), indexPosInLisMoveToAppear,
                  nullptr);
}
