#include "heroes/hero_attack.h"

#include "app/services/effect_pool.h"
#include "battle/time_scale_in_game.h"
#include "engine/random.h"
#include "engine/world.h"

using engine::GameObject;

namespace {
// The armour skill makes every gap and pause six times shorter.
float Pace(float seconds) {
  Sub_Hero* hero = Sub_Hero::instan.Get();
  return hero && hero->isSpeedAttackFast ? seconds / 6 : seconds;
}
}  // namespace

// ---- HeroBurst ----

void HeroBurst::Attack() {
  const double now = engine::Time::time;
  if (!isRunning) {
    isRunning = true;
    indexBullet = 0;
    timeNext = now;
  }
  // A shot due within a hair of now is due: summed frame times fall short of round gaps.
  if (now + 1e-4 < timeNext) {
    if (indexBullet == 0 && WhenNotAttack) WhenNotAttack();
    return;
  }
  if (WhenAttack) WhenAttack();
  if (!isRunning) return;  // the shot stopped the attack
  const int gaps = static_cast<int>(arrTimeOneBullet.size());
  if (indexBullet < gaps) {
    timeNext = now + Pace(arrTimeOneBullet[static_cast<size_t>(indexBullet)]);
    ++indexBullet;
  } else {
    timeNext = now + Pace(timeDelayBullets);
    indexBullet = 0;
  }
}

void HeroBurst::StopAttack() { isRunning = false; }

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
  attackScript.timeDelayBullets = timeDelayBullets;
  attackScript.arrTimeOneBullet = arrTimeOneBullet;
  attackScript.WhenAttack = [this] { WhenAttack(); };
  attackScript.WhenNotAttack = [this] { WhenNotAttack(); };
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
  attackScript.Attack();
}

void HeroAttackMachineGun::StopAttack() {
  stepDelay = 0;
  Flash(false);
  attackScript.StopAttack();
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
