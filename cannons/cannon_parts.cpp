/*
 * Carries the calls of the panel, enemies, items and save to a cannon's parts and to the one state
 * component they share. On waking, the control part looks up its sibling parts on the same object;
 * later calls check each reference first, so a kind that lacks a part skips that step. An
 * appearance runs from Sub_Cannon::Appear, which places the object, through
 * Cannon_Control_Base::Appear, which resets the parts, to the battle's wave trigger. Sub_Cannon
 * turns outside calls into reads and writes of the state and answers with neutral values such as 0
 * or pk_Heart while there is none.
 */
#include "cannons/cannon_parts.h"

#include "app/services/effect_pool.h"
#include "battle/end/end_game.h"
#include "battle/sub_game_play.h"
#include "cannons/attack/cannon_targeting.h"
#include "cannons/attack/gun_kinds.h"
#include "cannons/control/cannon_change_position.h"
#include "cannons/control/cannon_control_parts.h"
#include "cannons/info_cannon_choosed.h"
#include "engine/physics.h"
#include "engine/render.h"

using engine::GameObject;

// ---- Range circle ----

void Cannon_Ranger_Base::Appear() {
  // The row is built from the record each time, not multiplied in place, so a reused cannon does
  // not compound its power: a base range of 3 gives 6 on a range slot, and 3 again on a plain one.
  if (auto* d = dataCannon.Get()) d->SetRangerShotStart(typePowerUp == TypePowerUp::ranger ? 2.f : 1.f);
}

void Cannon_Ranger_Base::OnObjRanger() {
  GameObject* circle = objRanger.Get();
  if (!circle) return;
  circle->SetActive(true);
  const float r = dataCannon ? dataCannon->GetRangerShort(-1) : 0;
  // The range is the scale itself, so under an unscaled parent the sprite needs a radius of one
  // unit at scale 1 for its edge to show the true range.
  circle->transform.localScale = {r, r, circle->transform.localScale.z};
}

void Cannon_Ranger_Base::OffObjRanger() {
  if (GameObject* circle = objRanger.Get()) circle->SetActive(false);
}

void Cannon_Ranger_Base::ColorRanger(TypeColorRanger c) {
  GameObject* circle = objRanger.Get();
  auto* sr = circle ? circle->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!sr || color.size() < 2) return;
  // The list runs opposite to the enum: white is 1 in TypeColorRanger but 0 in color, so casting
  // the enum to an index would swap the two.
  sr->color = c == TypeColorRanger::white ? color[0] : color[1];
}

// ---- Control ----

void Cannon_GetComponentToControl_Base::Awake() {
  // This override replaces the base version, so without this call dataCannon would stay empty.
  Cannon_GetDataCommond::Awake();
  cannonAttack = GetComponent<Cannon_Attack_Base>();
  cannonRotateToTarget = GetComponent<Cannon_RotateToTarget_Base>();
  cannonRanger = GetComponent<Cannon_Ranger_Base>();
  cannonHellFire = GetComponent<Cannon_Hellfire_Base>();
  cannonLevelUp = GetComponent<Cannon_LevelUP_Base>();
  cannonFindTarget = GetComponent<Cannon_FindChooseTargetAttack_Base>();
  cannonChangPos = GetComponent<Cannon_ChangePosition_Base>();
  cannonFixHeart = GetComponent<Cannon_FixHeart_Base>();
  cannonAttacked = GetComponent<Cannon_Attacked_Base>();
}

// The range part reads typePowerUp during this call, so the slot's power must be set before the
// cannon appears.
void Cannon_Control_Base::Appear() {
  if (auto* a = cannonAttack.Get()) a->Appear();
  if (auto* h = cannonAttacked.Get()) h->Appear();
  if (auto* m = cannonChangPos.Get()) m->Appear();
  if (auto* r = cannonRanger.Get()) r->Appear();
  InfoCannonChoosed::ResetCannonChoosed();
}

void Cannon_Control_Base::ChooseThisCannon() {
  ChangColorRanger(TypeColorRanger::white);
  Cannon_UI_Control_Common::ChooseNewCannonOnUI(gameObject);
}

void Cannon_Control_Base::OnRanger() {
  if (auto* r = cannonRanger.Get()) r->OnObjRanger();
}

void Cannon_Control_Base::OffRanger() {
  if (auto* r = cannonRanger.Get()) r->OffObjRanger();
}

void Cannon_Control_Base::ChangColorRanger(TypeColorRanger c) {
  if (auto* r = cannonRanger.Get()) {
    // Showing the circle first also rescales it, so a colour change picks up the range of the
    // current level.
    r->OnObjRanger();
    r->ColorRanger(c);
  }
}

void Cannon_Control_Base::AutoAttack() {
  // Past the battle's end new steps are withheld, but nothing is stopped here; that takes
  // StopAttack.
  if (EndGame::isEndGame) return;
  if (auto* a = cannonAttack.Get()) a->Attack();
  if (auto* h = cannonHellFire.Get()) h->CheckHellfire();
}

void Cannon_Control_Base::StopAttack() {
  if (auto* a = cannonAttack.Get()) a->StopAttack();
}

void Cannon_Control_Base::StopAttackOffRanger(bool isOffRanger) {
  StopAttack();
  if (isOffRanger) OffRanger();
}

void Cannon_Control_Base::SetNotRotateTarget() {
  if (auto* r = cannonRotateToTarget.Get()) r->SetNotRotate();
}

// ---- Adapter ----

void Sub_Cannon::Awake() {
  if (!dataCannon) dataCannon = GetComponent<Cannon_Data_InObj>();
  if (!cannonLevelUpScript) cannonLevelUpScript = GetComponent<Cannon_LevelUP_Base>();
}

// The state's damage already holds the slot's power and the special's factor; this multiplies on
// top, so 40 with a factor of 1.5 deals 60. The object hit plays no part.
float Sub_Cannon::GetDamage(GameObject*) { return dataCannon ? dataCannon->GetDamage(-1) * xDamageWhenEnemyGet : 0; }

TypeDamageAttack Sub_Cannon::GetTypeDamageAttack() {
  return dataCannon ? dataCannon->GetTypeDamageAttack() : TypeDamageAttack::pk_Heart;
}

TypeTerrain Sub_Cannon::GetTypeTerrain() {
  // One set flag is enough for the fixed terrain to win over the state's.
  if (typeTerrainThis.isLand || typeTerrainThis.isSea || typeTerrainThis.isFly) return typeTerrainThis;
  return dataCannon ? dataCannon->GetTypeTerrain(false) : TypeTerrain{};
}

int Sub_Cannon::GetIndexToGetData() {
  // A template copy that never woke has not taken its state yet.
  auto* d = dataCannon ? dataCannon.Get() : GetComponent<Cannon_Data_InObj>();
  return d ? d->indexCannonToGetData : -1;
}

void Sub_Cannon::Appear(const engine::Vector3& pos) {
  Sub_Sound::PlaySoundSingleStatic(arrClipAppear);
  transform().SetPosition(pos);
  auto* control = GetComponent<Cannon_Control_Base>();
  if (control) control->Appear();
  // Comes after the parts are reset; isPlacedByMap must therefore be set before Appear is called,
  // or a map cannon would release the wave.
  if (!isPlacedByMap) Sub_GamePlay::NextWaveFromCannon();
  if (control && control->isCannonItem)
    if (auto* item6 = GetComponent<Cannon_Item6_Attack>()) item6->AppearItem6();
}

void Sub_Cannon::AddHeart(const TypeTerrain&, float value) {
  if (value > 0) Sub_Efx::CallEfx(TypeEfx::efxPlusHeart, transform().Position(), 0.5f);
  if (auto* d = dataCannon.Get()) d->AddHeart(value);
}

float Sub_Cannon::GetHeart() { return dataCannon ? dataCannon->GetHeart() : 0; }

void Sub_Cannon::LockThis() {
  // Runs the callback given to SetUpLock and leaves isLock alone; without a callback nothing
  // happens. LockThisSetUp is the call that sets the flag directly.
  if (auto* d = dataCannon.Get()) d->CheckLockThis();
}

void Sub_Cannon::LockThisSetUp() {
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  if (auto* d = dataCannon.Get()) d->LockThis();
}

void Sub_Cannon::UnLockThisSetUp() {
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
  if (auto* d = dataCannon.Get()) d->UnLockThis();
}

int Sub_Cannon::GetLevel() { return dataCannon ? dataCannon->GetLevelCannon() : 0; }

// Writes the bare number: no clamping to 0..4 and no WhenHearChange, so the caller has to pass a
// valid level.
void Sub_Cannon::Setlevel(int level) {
  // Showing the level's body belongs to the level-up part.
  if (auto* d = dataCannon.Get()) d->SetLevelCannon(level);
}

void Sub_Cannon::SetHeart(float v) {
  if (auto* d = dataCannon.Get()) d->SetHeart(v);
}

bool Sub_Cannon::GetIsAutoHellfire() { return dataCannon && dataCannon->GetIsAutoHellFire(); }

void Sub_Cannon::SetIsAutoHellfire(bool v) {
  if (auto* d = dataCannon.Get()) d->SetAutoHellfire(v);
}

bool Sub_Cannon::GetIsUpLeving() { return dataCannon && dataCannon->GetIsUpLeveling(); }

// The save codes keep the order nearest, nearest exit, strongest, weakest, which is not the
// order of the modes themselves.
int Sub_Cannon::GetTypeTarget() {
  switch (dataCannon ? dataCannon->GetTypeTargetAttack() : TypeTarget::TargetNearest) {
    case TypeTarget::TargetNearest:
      return 1;
    case TypeTarget::TargetNearExitMost:
      return 2;
    case TypeTarget::TargetStrong:
      return 3;
    default:
      return 4;
  }
}

void Sub_Cannon::SetTypeTargetAttack(int code) {
  // Must stay the inverse of GetTypeTarget, or a saved mode would load as another: code 3 picks
  // slot 2, TargetStrong, which GetTypeTarget writes as 3 again.
  static constexpr TypeTarget kByCode[4] = {TypeTarget::TargetNearest, TypeTarget::TargetNearExitMost,
                                            TypeTarget::TargetStrong, TypeTarget::TargetWeak};
  if (code < 1 || code > 4) return;
  if (auto* d = dataCannon.Get()) d->SetTypeTargetAttack(kByCode[code - 1]);
}
