// The control part's orders: what the panel's buttons and the other parts ask of a cannon.
#include "app/services/effect_pool.h"
#include "battle/sub_game_play.h"
#include "cannons/attack/cannon_attack_base.h"
#include "cannons/attack/cannon_targeting.h"
#include "cannons/cannon_parts.h"
#include "cannons/control/cannon_change_position.h"
#include "cannons/control/cannon_control_parts.h"
#include "cannons/creat_obj.h"
#include "cannons/info_cannon_choosed.h"
#include "engine/log.h"

// Clears a cannon for reuse: the pooled object comes back with the same components, so whatever is
// not reset here carries into its next life. The parts are reset before the data, so the defaults
// written to the data are the last word.
void Cannon_Control_Base::OffThisCannon() {
  InfoCannonChoosed::ResetCannonChoosed();
  if (auto* h = cannonHellFire.Get()) h->ResetHellfire();
  if (auto* l = cannonLevelUp.Get()) l->ResetLevelUp();
  StopAttack();
  if (auto* a = cannonAttack.Get()) a->StopSoundLoopWhenDie();
  if (auto* m = cannonChangPos.Get()) m->ResetChangePos();
  if (auto* d = dataCannon.Get()) {
    d->SetLevelCannon(0);
    d->SetIsUpLeveling(false);
    d->SetPersentHellFire(100);
    d->SetTypeTargetAttack(TypeTarget::TargetNearest);
    d->SetObjTarget(nullptr);
  }
  OffRanger();
  Sub_Efx::CallEfx(gameObject, transform().Position());
  // Deactivation has to come before pooling, because GetObjCannonOff throws out entries that are
  // active.
  gameObject->SetActive(false);
  Sub_CreatNewObj::AddCannonToLisOff(gameObject);
}

void Cannon_Control_Base::SellThisCannon() {
  if (isCannonItem) {
    // Item 6's cannon pays nothing and has no pool, but it must not stay selected, keep its
    // special running or take repairs once it is gone.
    InfoCannonChoosed::ResetCannonChoosed();
    if (auto* h = cannonHellFire.Get()) h->ResetHellfire();
    if (auto* l = cannonLevelUp.Get()) l->ResetLevelUp();
    StopAttack();
    OffRanger();
    StopAllCoroutines();
    gameObject->SetActive(false);
    return;
  }
  engine::LogDebug("Sell");
  // Credited before OffThisCannon, which puts the level back to 0; afterwards the price would be
  // read from reset data.
  if (auto* d = dataCannon.Get()) Sub_GamePlay::AddMoneyControlStatic(d->GetMoneySell(), nullptr);
  OffThisCannon();
}

void Cannon_Control_Base::ChooseUpLevel() {
  if (auto* l = cannonLevelUp.Get()) l->UpLevelCannon();
}

void Cannon_Control_Base::ChooseUpNow() {
  if (auto* l = cannonLevelUp.Get()) l->UpNow();
}

bool Cannon_Control_Base::IsUpLeveling() { return dataCannon && dataCannon->GetIsUpLeveling(); }

void Cannon_Control_Base::UplevelFinish() {
  Cannon_Data_InObj* d = dataCannon.Get();
  if (!d) return;
  if (auto* find = cannonFindTarget.Get()) find->FindNewTargetWhenUpFinish();
  if (auto* turn = cannonRotateToTarget.Get()) turn->WhenLevelUp();
  // Level 1 is the first level at which ChooseHellFire accepts an order, so the special is checked
  // on reaching it and not on later level-ups.
  if (d->GetLevelCannon() == 1)
    if (auto* h = cannonHellFire.Get()) h->CheckHellfire();
  if (InfoCannonChoosed::objCannonChoosed.Get() == gameObject) OnRanger();
}

void Cannon_Control_Base::ChooseHellFire() {
  if (!dataCannon || dataCannon->GetLevelCannon() < 1) return;
  if (auto* h = cannonHellFire.Get()) h->HellFire();
}

void Cannon_Control_Base::ChooseAutoHellFire() {
  if (auto* d = dataCannon.Get()) d->SetAutoHellfire(!d->GetIsAutoHellFire());
}

// The callback is answered with false when there is no repair part; otherwise the answer is left
// to that part.
void Cannon_Control_Base::FixHeart(const std::function<void(bool)>& callBack) {
  if (auto* f = cannonFixHeart.Get())
    f->FixHeart(callBack);
  else if (callBack)
    callBack(false);
}

// Dropping the current target keeps the cannon from staying on one picked under the old rule.
void Cannon_Control_Base::ChooseTarget(TypeTarget t) {
  if (auto* d = dataCannon.Get()) {
    d->SetTypeTargetAttack(t);
    d->SetObjTarget(nullptr);
  }
}

void Cannon_Control_Base::ChooseTargetNewTyterrain(const TypeTerrain& t) {
  if (auto* d = dataCannon.Get()) {
    d->SetTypeTerrain(t);
    d->SetObjTarget(nullptr);
  }
}

TypeTerrain Cannon_Control_Base::GetTypetrrainCannonChoosed() {
  return dataCannon ? dataCannon->GetTypeTerrain(false) : TypeTerrain{};
}

// Both parts are checked before anything changes, so the flags are not raised without a Begin to
// follow. The second flag is static and so shared by all cannons. Begin comes last, when the
// attack is stopped and the target dropped.
void Cannon_Control_Base::ChangPosition() {
  auto* m = cannonChangPos.Get();
  Cannon_Data_InObj* d = dataCannon.Get();
  if (!m || !d) return;
  d->isChangePosition = true;
  StopAttack();
  OffRanger();
  d->SetObjTarget(nullptr);
  CheckCannonChangPos::isChangingPositionCannon = true;
  m->Begin();
}
