#include <algorithm>

#include "app/motion/move_obj_to_pos.h"
#include "battle/roads/draw_path.h"
#include "enemies/bosses/boss_soldier.h"
#include "engine/object.h"

namespace {
constexpr float kTimeBeforeFlight = 0.1f;  // seconds of game time between the detach and the throw
}

// ---- Enemy_Boss_CallSoldierRandom ----

void Enemy_Boss_CallSoldierRandom::Appear() {
  gameObject->SetActive(true);
  corCall.Stop();
  inFlight.clear();
  ++appearance;
  SetAttack(false);
  corCall = StartCoroutine(CallRoutine());
}

void Enemy_Boss_CallSoldierRandom::SetAttack(bool on) {
  if (auto* a = animator.Get()) a->SetBool("isAttack", on);
}

engine::Routine Enemy_Boss_CallSoldierRandom::CallRoutine() {
  // Measured once the walk has taken its first step, on this appearance's lane (see the drop
  // routine): a boss met for the first time in a battle paces itself like a pooled one.
  while (dataEnemy && !dataEnemy->isMoved) co_await engine::NextFrame();
  SoldierCallPace pace;
  pace.Fix(dataEnemy.Get(), timeMaxDropEnemy);
  co_await engine::WaitForSeconds(pace.Draw(dataEnemy.Get(), timeMinDropEnemy, timeMaxDropEnemy));
  while (true) {
    const std::vector<PosAppearEnemyInMap*> points =
        GetLisPosAppearEnemyInMap(typeCallEnemyAppear, rangerCheckPosAppearEnemy);
    for (size_t i = 0; i < points.size() && i < lisMoveEfxScript.size(); ++i) {
      co_await Throw(lisMoveEfxScript[i].Get(), points[i]);
      co_await engine::WaitForSeconds(timeAppearOneEfx);
    }
    co_await engine::WaitForSeconds(pace.Draw(dataEnemy.Get(), timeMinDropEnemy, timeMaxDropEnemy));
  }
}

engine::Routine Enemy_Boss_CallSoldierRandom::Throw(MoveObjToPos* efx, PosAppearEnemyInMap* point) {
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  SetAttack(true);
  if (dataEnemy) dataEnemy->SetSpeedMove(0);
  const int throwId = ++nextThrowId;
  inFlight.push_back(throwId);
  // A throw that cannot fly (its effect gone or switched off meanwhile) or never lands would
  // leave the boss standing for good: the watch gives its speed back at the time-out.
  StartCoroutine(WatchThrow(throwId));
  engine::Vector3 target;
  if (!efx || !point || !CreatEnemyAppearRandomInMap::GetPosEnemyAppear(*point, target)) {
    DropThrow(throwId);
    co_return;
  }
  engine::Ref<MoveObjToPos> efxRef(efx);
  engine::Ref<PosAppearEnemyInMap> pointRef(point);
  efx->gameObject->SetActive(false);
  efx->transform().SetParent(nullptr, true);
  co_await engine::WaitForSeconds(kTimeBeforeFlight);
  MoveObjToPos* e = efxRef.Get();
  if (!e) co_return;  // the watch gives the speed back
  e->gameObject->SetActive(true);
  const int thisAppearance = appearance;
  engine::Ref<Enemy_Boss_CallSoldierRandom> self(this);
  e->StartMove(false, target, transform().Position(), [self, throwId, thisAppearance, pointRef](engine::GameObject*) {
    if (auto* boss = self.Get()) boss->EffectLanded(throwId, thisAppearance, pointRef);
  });
  // The mover does nothing for an object that is not on in the scene: no flight, so no group.
  if (!e->IsThisOn()) DropThrow(throwId);
}

engine::Routine Enemy_Boss_CallSoldierRandom::WatchThrow(int throwId) {
  co_await engine::WaitForSeconds(timeOutEfx);
  DropThrow(throwId);
}

void Enemy_Boss_CallSoldierRandom::DropThrow(int throwId) {
  const auto it = std::find(inFlight.begin(), inFlight.end(), throwId);
  if (it == inFlight.end()) return;
  inFlight.erase(it);
  GroupDone();
}

void Enemy_Boss_CallSoldierRandom::EffectLanded(int throwId, int thisAppearance,
                                                engine::Ref<PosAppearEnemyInMap> point) {
  // A boss that died (or died and came back) since the throw sends nothing; so does a throw that
  // already timed out.
  if (thisAppearance != appearance || !gameObject->ActiveInHierarchy()) return;
  const auto it = std::find(inFlight.begin(), inFlight.end(), throwId);
  if (it == inFlight.end()) return;
  inFlight.erase(it);
  PosAppearEnemyInMap* p = point.Get();
  if (!p) {
    GroupDone();
    return;
  }
  engine::Ref<Enemy_Boss_CallSoldierRandom> self(this);
  const int groupAppearance = appearance;
  CreatEnemys(*p, [self, groupAppearance] {
    if (auto* boss = self.Get(); boss && boss->appearance == groupAppearance) boss->GroupDone();
  });
}

void Enemy_Boss_CallSoldierRandom::GroupDone() {
  if (dataEnemy) dataEnemy->SetSpeedMoveReturnDefault();
  SetAttack(false);
}

// ---- Enemy_Boss_CallSoldierRandom_Appear ----

void Enemy_Boss_CallSoldierRandom_Appear::Appear(int indexPosInLisToMove,
                                                 std::shared_ptr<const IntityPath> intityPathMove,
                                                 bool isAppearFromFly) {
  Enemy_Appear_Parent::Appear(indexPosInLisToMove, std::move(intityPathMove), isAppearFromFly);
  if (auto* call = callSoliderRandomScript.Get()) call->Appear();
}
