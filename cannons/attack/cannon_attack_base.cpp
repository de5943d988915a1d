/*
 * Turns the per-frame attack call into hits, firing looks and loop sounds for held beams and burst
 * guns. Target, level, damage and pause are read from dataCannon, and direct hits end in
 * TakeDamage, which lowers life through the target's IHeart. The beam family passes an attackable
 * target straight to its kind's hook, while the burst family counts a pause and a shot gap, then
 * calls WhenCannonGun for a shot or WhenCannonNormal to end the burst. StopAttack re-arms the
 * burst opening.
 */
#include "cannons/attack/cannon_attack_base.h"

#include "app/geometry/static_function.h"
#include "engine/world.h"

using engine::GameObject;

// ---- Common base ----

int Cannon_Attack_Base::levelAttackGunSpecial() const {
  if (!dataCannon) return 3;
  const int kind = dataCannon->indexCannonToGetData;
  return kind == 1 || kind == 4 ? 1 : 3;
}

void Cannon_Attack_Base::Appear() {
  OnOffAnimationAttack(false);
  if (auto* d = dataCannon.Get()) {
    d->SetDamageWhenStart(typePowerUp == TypePowerUp::damage ? 1.6f : 1.f);
    d->SetSpeedGunStart();
  }
}

// AddHeart adds life, so damage goes in negated: 50 damage at xDamage 0.4 becomes AddHeart of -20.
// A target without an IHeart is skipped.
void Cannon_Attack_Base::TakeDamage(GameObject* target, float xDamage) {
  if (!target || !dataCannon) return;
  IHeart* heart = Static_Function::GetHeartOf(*target);
  if (!heart) return;
  heart->AddHeart(dataCannon->GetTypeTerrain(false), -(dataCannon->GetDamage(-1) * xDamage));
}

void Cannon_Attack_Base::OnOffAnimationAttack(bool isOn) {
  GameObject* body = dataCannon ? dataCannon->GetObjLevelCannon() : nullptr;
  // The animator and muzzle list belong to one level's body, so they are looked up again when
  // GetObjLevelCannon answers a different object.
  if (body && objLevelCannonOld.Get() != body) {
    objLevelCannonOld = body;
    animatorThis = body->GetComponent<engine::Animator>();
    objAniOnOffScript = body->GetComponent<GetObjToSetOnOff>();
  }
  if (engine::Animator* a = animatorThis.Get()) {
    // The flag is set only on a shown body with an active parent; the muzzle list below is
    // switched either way.
    GameObject* parent = a->gameObject->transform.Parent();
    if (parent && parent->ActiveInHierarchy() && a->gameObject->activeSelf()) a->SetBool("isGun", isOn);
  }
  if (GetObjToSetOnOff* muzzles = objAniOnOffScript.Get())
    for (const auto& m : muzzles->lisObjToSetOnOff) AttackHelp::SetActive(m, isOn);
}

void Cannon_Attack_Base::DispatchHit(GameObject* target, float xDamage) {
  switch (typeAttack) {
    case TypeCannonAttack::TakeDamage:
      TakeDamage(target, xDamage);
      break;
    case TypeCannonAttack::TakeSpeed:
      TakeSpeedMove(target, xDamage);
      break;
    case TypeCannonAttack::TakeDamageAndSpeed:
    // Despite its name this type takes life, by the same path as TakeDamageAndSpeed.
    case TypeCannonAttack::AddHeart:
      TakeDamage(target, xDamage);
      TakeSpeedMove(target, xDamage);
      break;
    case TypeCannonAttack::OnlyRotateScaleBullet:
      break;
  }
}

// ---- Beam family ----

void Cannon_AttackLaze_Parent::Attack() {
  if (dataCannon && dataCannon->isTagetToAttack())
    WhenCannonRotateFixTarget(dataCannon->GetObjTarget());
  else
    StopAttack();
}

void Cannon_AttackLaze_Parent::OnOffBullet(bool isOn) {
  GameObject* beam = bullet.objBullet.Get();
  if (!beam) return;
  if (!isOn) {
    AttackHelp::SetActive(bullet.objBullet, false);
    return;
  }
  AttackHelp::SetActive(bullet.objBullet, true);
  GameObject* turret = dataCannon ? dataCannon->GetObjRotate() : nullptr;
  if (turret && beam->transform.Parent() != turret) beam->transform.SetParent(turret, false);
  beam->transform.localPosition = {0, 0, beam->transform.localPosition.z};
  beam->transform.localRotationZ = 0;
}

void Cannon_AttackLaze_Parent::StartLoop() {
  // The flag lets a kind ask for the loop on successive frames: it starts once, and StopLoop ends
  // just what was started here.
  if (isPlaySoundAttack) return;
  isPlaySoundAttack = true;
  Sub_Sound::PlaySoundLoopStatic(arr_AudioClipGunLoop);
}

void Cannon_AttackLaze_Parent::StopLoop() {
  if (!isPlaySoundAttack) return;
  isPlaySoundAttack = false;
  Sub_Sound::StopSoundLoopStatic(arr_AudioClipGunLoop);
}

// ---- Burst family ----

void Cannon_AttackTypeMachineGun_Parent::Awake() {
  Cannon_Attack_Base::Awake();
  isFirstAttack = true;
  if (auto* d = dataCannon.Get()) d->SetSpeedGunStart();
  const std::string name = gameObject->name;
  AttackHelp::CheckLevels(timeDelayToFireOneBullet.size(), 5, name + ": timeDelayToFireOneBullet");
  AttackHelp::CheckLevels(numberBulletInTurnFire.size(), 5, name + ": numberBulletInTurnFire");
}

bool Cannon_AttackTypeMachineGun_Parent::RocketSpecial() const {
  return dataCannon && dataCannon->indexCannonToGetData == 4 && dataCannon->isHellfiring;
}

float Cannon_AttackTypeMachineGun_Parent::GetTimeAttackTurn() const {
  const float turn = dataCannon ? dataCannon->GetSpeedGun(-1) : 0.02f;
  return RocketSpecial() ? turn / 5 : turn;
}

float Cannon_AttackTypeMachineGun_Parent::GetTimeAttackOne() const {
  const float one = AttackHelp::AtLevel(timeDelayToFireOneBullet, Level(), "timeDelayToFireOneBullet");
  return RocketSpecial() ? one / 5 : one;
}

// Example with turn 1, gap 0.1 and 3 shots: the opening pause counts from 0.5, and the first step
// past 1 fires because the gap timer starts full. Two more shots follow, a gap apart; one further
// gap ends the burst and zeroes the timers. Later bursts wait the whole pause plus one gap before
// their first shot.
void Cannon_AttackTypeMachineGun_Parent::Attack() {
  if (!dataCannon || !dataCannon->isTagetToAttack()) {
    StopAttack();
    return;
  }
  const float turn = GetTimeAttackTurn();
  const float one = GetTimeAttackOne();
  if (isFirstAttack) {
    // An engagement opens after half a pause, its first shot at once.
    timeDelaySpeed = turn * 0.5f;
    timeDelayFireOne = one;
  }
  if (timeDelaySpeed > turn) {
    timeDelayFireOne += engine::Time::fixedDeltaTime;
    if (timeDelayFireOne > one) {
      if (indexBullet < AttackHelp::AtLevel(numberBulletInTurnFire, Level(), "numberBulletInTurnFire")) {
        WhenCannonGun(dataCannon->GetObjTarget());
        ++indexBullet;
      } else {
        WhenCannonNormal();
        timeDelaySpeed = 0;
        indexBullet = 0;
      }
      timeDelayFireOne = 0;
    }
  } else {
    timeDelaySpeed += engine::Time::fixedDeltaTime;
  }
  isFirstAttack = false;
}

// The shot count is not cleared here; a kind does that by calling ResetMachineGun from
// WhenCannonNormal, as the machine gun does.
void Cannon_AttackTypeMachineGun_Parent::StopAttack() {
  isFirstAttack = true;
  WhenCannonNormal();
}

void Cannon_AttackTypeMachineGun_Parent::ResetMachineGun() {
  indexBullet = 0;
  timeDelayFireOne = 0;
  timeDelaySpeed = 0;
}
