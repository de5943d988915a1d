/*
 * Takes the boss's body through three stages: it advances until the stop marker is near, stands
 * while its guns fight, then retreats to a second marker where it dies. SetUpPhases resets the
 * state and installs the wave hook, after which both waves and destroyed guns push the rocket and
 * laser phases on. Update picks the stage from isStopUpdate and isMoveBack, and UpdateStanding
 * decides when the body's collider opens and when the retreat starts.
 */
#include <algorithm>
#include <string>

#include "app/geometry/static_function.h"
#include "battle/call_enemy_appear.h"
#include "battle/check_lis_enemy.h"
#include "battle/sub_game_play.h"
#include "enemies/attacks/e_boss1130_control.h"
#include "enemies/bosses/boss_1130.h"
#include "enemies/bosses/boss_map_hook.h"
#include "enemies/enemy_appear_die.h"
#include "enemies/enemy_data_in_obj.h"
#include "engine/log.h"

using engine::GameObject;

namespace {

bool IsDestroyed(const GameObject& o) {
  const auto* die = o.GetComponent<EBoss1130_Die1>();
  return die && die->isDestroyed;
}

bool IsActive(const engine::Ref<GameObject>& o) { return o && o->activeSelf(); }

}  // namespace

void EBoss1130_Control::Awake() {
  if (!eData) eData = GetComponent<Enemy_Data_InObj>();
  if (!boxBoss1130) boxBoss1130 = GetComponent<engine::BoxCollider2D>();
}

void EBoss1130_Control::SetOnOffObjInLis(const std::vector<engine::Ref<GameObject>>& lis, bool on) {
  // A destroyed part stays off for the rest of the appearance: switching it on again would let it
  // die again every frame and defeat the test for a body with no parts left.
  for (const auto& o : lis)
    if (o && !(on && IsDestroyed(*o))) o->SetActive(on);
}

bool EBoss1130_Control::isAllObjActiveOff(const std::vector<engine::Ref<GameObject>>& lis) {
  // An empty list, or one holding only empty handles, counts as all off, so a boss built without
  // some kind of gun still moves on.
  return std::none_of(lis.begin(), lis.end(), [](const auto& o) { return IsActive(o); });
}

int EBoss1130_Control::NumberObjOffInlis(const std::vector<engine::Ref<GameObject>>& lis) {
  // Empty slots count as off too: four slots with one empty and two inactive give 3.
  return static_cast<int>(std::count_if(lis.begin(), lis.end(), [](const auto& o) { return !IsActive(o); }));
}

void EBoss1130_Control::SetUpPhases() {
  if (auto* box = boxBoss1130.Get()) box->SetEnabled(false);
  // The flags are cleared before WhenNewWave runs below, because OnRocket and OnLazer return early
  // while theirs is set. The guns also go off before it, so that a late wave can switch them on
  // again.
  isOkMinusHeart = isStopUpdate = isMoveBack = isOnRocket = isOnLazer = isIdle = false;
  // A tenth of the default heart: 5000 gives a retreat at 500 or less.
  heartToMoveReturn = eData ? eData->heartDefault * 0.1f : 0;
  SetBossMapHook(this, [this] { WhenNewWave(); });
  SetOnOffObjInLis({objGunLazerLeft, objGunLazerRight}, false);
  SetOnOffObjInLis(lisObjRocket, false);
  SetOnOffObjInLis(lisObjMiniGun, false);
  if (!enemyDieScript) enemyDieScript = GetComponent<Enemy_Die_Parent>();
  EBoss1130_AttackRocket::lisObjAttacking.clear();
  WhenNewWave();
}

void EBoss1130_Control::WhenNewWave() {
  const int w = Sub_GamePlay::GetWaveCurrent();
  if (w >= WaveAttackRocket) OnRocket();
  if (w >= WaveAttackLazer) OnLazer();
  if (w >= Sub_GamePlay::GetWaveMax() - 1) {
    // Listed once: a continued battle runs this hook both at the set-up and at the wave's start.
    const auto& lis = CheckLisEnemy::GetLisEnemyOn();
    if (std::none_of(lis.begin(), lis.end(), [this](const auto& e) { return e.Get() == gameObject; }))
      CheckLisEnemy::AddEnemyToLisOn(gameObject);
  }
}

void EBoss1130_Control::StopEnemy() {
  if (isMoveBack) return;  // the marker never holds a retreating body
  if (eData) eData->speedMove = 0;
  isIdle = true;
  // The marker object can call this on many physics steps; SetOnOffObjInLis keeps guns destroyed
  // since the first call off.
  SetOnOffObjInLis(lisObjMiniGun, true);
}

void EBoss1130_Control::MoveBack() {
  isMoveBack = true;
  isStopUpdate = true;
  if (eData) eData->speedMove = -eData->GetSpeedMoveDefault();
  isIdle = false;
}

void EBoss1130_Control::OnLazer() {
  if (isOnLazer) return;
  SetOnOffObjInLis({objGunLazerLeft, objGunLazerRight}, true);
  isOnLazer = true;
}

void EBoss1130_Control::OnRocket() {
  if (isOnRocket) return;
  SetOnOffObjInLis(lisObjRocket, true);
  isOnRocket = true;
}

bool EBoss1130_Control::IsMarkerNear(int layerMask) const {
  const engine::Vector3 p = transform().Position();
  return engine::Physics2D::OverlapCircle({p.x, p.y}, 0.5f, layerMask) != nullptr;
}

void EBoss1130_Control::Update() {
  if (!isStopUpdate) {
    if (IsMarkerNear(Static_Function::GetMask(TypeLayer::PosStopEBoss1130))) {
      StopEnemy();
      isStopUpdate = true;
    }
    return;
  }
  if (isMoveBack) {
    if (IsMarkerNear(Static_Function::GetMask(TypeLayer::PosEBoss1130Die)))
      if (auto* die = enemyDieScript.Get()) die->Die(TypeEnemyDie::heartZero);
    return;
  }
  UpdateStanding();
}

void EBoss1130_Control::UpdateStanding() {
  // The two phase flags are needed because rockets and lasers are also inactive before their phase
  // begins; without them the collider would open as soon as the miniguns were gone.
  if (isOnRocket && isOnLazer && !isOkMinusHeart && isAllObjActiveOff(lisObjRocket) &&
      isAllObjActiveOff(lisObjMiniGun) && !IsActive(objGunLazerLeft) && !IsActive(objGunLazerRight)) {
    isOkMinusHeart = true;
    if (auto* box = boxBoss1130.Get()) box->SetEnabled(true);
  }
  bool goOn = true;
  if (!isOnRocket) {
    const bool firstTwoGone = lisObjMiniGun.size() >= 2 && !IsActive(lisObjMiniGun[0]) && !IsActive(lisObjMiniGun[1]);
    if (firstTwoGone || isAllObjActiveOff(lisObjMiniGun))
      OnRocket();
    else
      goOn = false;
  }
  // Three launchers off start the lasers; a list of two can never reach three, so all off serves
  // as well.
  if (goOn && isOnRocket && !isOnLazer && (NumberObjOffInlis(lisObjRocket) > 2 || isAllObjActiveOff(lisObjRocket)))
    OnLazer();
  if (eData && eData->heart <= heartToMoveReturn) {
    engine::Log("MOVE BACK HEAR: " + std::to_string(eData->heart));
    MoveBack();
    return;
  }
  const int w = Sub_GamePlay::GetWaveCurrent();
  const auto& lis = CheckLisEnemy::GetLisEnemyOn();
  // The retreat needs the body to be the only registered enemy, which is why WhenNewWave registers
  // it near the last wave. The size test also protects the access to lis[0].
  if (w >= Sub_GamePlay::GetWaveMax() - 1 && CallEnemyAppear::isCallEnemyFinish && lis.size() == 1 &&
      lis[0].Get() == gameObject) {
    engine::Log("MOVE BACK WAVE: " + std::to_string(w));
    MoveBack();
  }
}

void EBoss1130_Control::OnDestroy() { ClearBossMapHook(this); }
