#include "heroes/hero_attack.h"

#include "app/flow/time_scale_in_game.h"
#include "app/services/effect_pool.h"
#include "engine/random.h"
#include "engine/world.h"

using engine::GameObject;

// ---- HeroAttackParent ----

void HeroAttackParent::MinusHeartTarget(float damage, GameObject* target) {
  if (damage == -1) damage = Sub_Hero::instan ? Sub_Hero::instan->GetDamage(TypeGetDamage::damageHero) : 0;
  if (!target) target = objTarget.Get();
  if (!target) return;
  if (auto* heart = target->GetComponent<IHeart>()) heart->AddHeart(typeTerrain, -damage);
}

// ---- HeroAttackMachineGun ----

void HeroAttackMachineGun::Start() {
  if (DataHeroInObj* d = DataHeroInObj::instan.Get()) typeTerrain = d->typeTerrain;
  // The shot is the kind's own (the laser gun's override); the pauses clear the burst count.
  attackScript = gameObject->AddComponent<AttackMachineGunParent>();
  attackScript->SetUp(
      timeDelayBullets, [this] { WhenAttack(); }, nullptr, [this] { WhenNotAttack(); }, arrTimeOneBullet);
  Flash(false);
}

void HeroAttackMachineGun::Flash(bool on) {
  if (GameObject* f = objGunAnimation.Get()) f->SetActive(on);
}

void HeroAttackMachineGun::Attack() {
  DataHeroInObj* d = DataHeroInObj::instan.Get();
  if (typeObjThis == TypeObj::hero && d && d->isMoving) {
    StopAttack();
    return;
  }
  if (AttackMachineGunParent* burst = attackScript.Get()) burst->Attack();
}

void HeroAttackMachineGun::StopAttack() {
  stepDelay = 0;
  Flash(false);
  if (AttackMachineGunParent* burst = attackScript.Get()) burst->StopAttack();
}

void HeroAttackMachineGun::WhenNotAttack() {
  stepDelay = 0;
  Flash(false);
}

void HeroAttackMachineGun::WhenAttack() {
  GameObject* target = objTarget.Get();
  // An enemy wall or anything else without a position or health takes no shot; the hero keeps
  // turning and searching.
  auto* pos = target ? target->GetComponent<IGetPos>() : nullptr;
  if (!pos || !target->GetComponent<IHeart>()) return;
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  const float base = TimeScaleInGame::timeScaleDefault();
  const float b = engine::Time::timeScale > base + 0.1f ? 2.f : base;
  stepDelay += engine::Time::deltaTime / b;
  if (typeObjThis != TypeObj::hero) {
    if (stepDelay > timeDelayMinusHeart)
      MinusHeartTarget(Sub_Hero::instan ? Sub_Hero::instan->GetDamage(TypeGetDamage::damageSkill1) : 0, target);
  } else {
    DataHeroInObj* d = DataHeroInObj::instan.Get();
    if (d && d->isMoving) {
      StopAttack();
      return;
    }
    if (stepDelay > timeDelayMinusHeart) MinusHeartTarget(-1, target);
  }
  Flash(true);
  Sub_Efx::CallEfx(TypeEfx::efxHitBullet, pos->GetPos(TypeGetPos::posCurrent, gameObject), 1);
}

// ---- HeroAttackBurnFire ----

void HeroAttackBurnFire::Awake() {
  RegisterMethod("SetOffBullet", [this] { SetOffBullet(); });
}

void HeroAttackBurnFire::Start() {
  if (DataHeroInObj* d = DataHeroInObj::instan.Get()) typeTerrain = d->typeTerrain;
  // The beam hurts by contact through its own damage component, so it needs no hit callback.
  attackLazeScript = gameObject->AddComponent<AttackLazeParent>();
  attackLazeScript->SetUp(bullet, nullptr);
  SetOnOffBullet(false);
}

void HeroAttackBurnFire::Attack() {
  GameObject* beam = bullet.objBullet.Get();
  if (beam && beam->transform.localPosition.z < 0) {
    // Parked by a stop: back to the muzzle before it is stretched again.
    SetOnOffBullet(false);
    const engine::Vector3 muzzle = traPosBullet ? traPosBullet->transform.Position() : transform().Position();
    beam->transform.SetPosition({muzzle.x, muzzle.y, muzzle.z});
  }
  TickBoxTimer();
  if (AttackLazeParent* laze = attackLazeScript.Get()) laze->Attack(objTarget.Get());
  if (!isPlaySound) {
    Sub_Sound::PlaySoundLoopStatic(arrClip);
    isPlaySound = true;
  }
}

void HeroAttackBurnFire::StopAttack() {
  isPlaySound = false;
  Sub_Sound::StopSoundLoopStatic(arrClip);
  if (GameObject* beam = bullet.objBullet.Get()) {
    const engine::Vector3 muzzle = traPosBullet ? traPosBullet->transform.Position() : transform().Position();
    beam->transform.SetPosition({muzzle.x, muzzle.y, -100});
  }
  // The pending switch-off also runs when the attack resumes within it; the next Attack frame
  // shows the beam again.
  Invoke("SetOffBullet", 0.1f);
}

void HeroAttackBurnFire::SetOnOffBullet(bool on) {
  AttackHelp::SetActive(bullet.objBullet, on);
  if (on) return;
  if (engine::BoxCollider2D* box = boxToMinusHeartEnemy.Get()) box->SetEnabled(false);
  timeDelayOnBoxMinusHeartEnemy = 0;
  isCheckOnBoxAttack = true;
}

// The second area's timer: it only runs; nothing switches the area on from it.
void HeroAttackBurnFire::TickBoxTimer() {
  const float now = static_cast<float>(engine::Time::time);
  if (isCheckOnBoxAttack && now > timeDelayOnBoxMinusHeartEnemy)
    isCheckOnBoxAttack = false;
  else if (timeDelayOnBoxMinusHeartEnemy == 0)
    timeDelayOnBoxMinusHeartEnemy = now + 0.4f;
}

// ---- Sub_HeroAttack ----

float Sub_HeroAttack::GetDamage(GameObject*) {
  return Sub_Hero::instan ? Sub_Hero::instan->GetDamage(typeGetDamage) : 0;
}
TypeDamageAttack Sub_HeroAttack::GetTypeDamageAttack() {
  return Sub_Hero::instan ? Sub_Hero::instan->GetTypeDamageAttack() : TypeDamageAttack::pk_Heart;
}
TypeTerrain Sub_HeroAttack::GetTypeTerrain() {
  if (typeGetDamage == TypeGetDamage::damageHero && Sub_Hero::instan) return Sub_Hero::instan->GetTypeTerrain();
  return TypeTerrain{true, true, true};
}
float Sub_HeroAttack::GetHeart() { return Sub_Hero::instan ? Sub_Hero::instan->GetHeart() : 0; }
